#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The app's assets and its writable folder. A name is an absolute path, or is looked up in each
// search folder in order and at the asset root last. File contents are byte strings.
class FileSystem {
 public:
  FileSystem(const std::string& assetRoot, const std::string& writableFolder);

  void setSearchFolders(std::vector<std::string> folders);
  // Ends with a slash.
  const std::string& writableFolder() const { return writableFolder_; }

  std::optional<std::string> locate(const std::string& name) const;
  bool exists(const std::string& name) const { return locate(name).has_value(); }
  // Nothing, and a log line, when the file is missing or unreadable; an empty file gives "".
  std::optional<std::string> read(const std::string& name) const;

  // Replaces the file as a whole or, on failure, not at all.
  bool write(const std::string& path, std::string_view bytes) const;
  bool remove(const std::string& path) const;

 private:
  std::string assetRoot_;
  std::string writableFolder_;
  std::vector<std::string> searchFolders_;
};

}  // namespace engine
