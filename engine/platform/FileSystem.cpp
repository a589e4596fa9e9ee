/*
 * Finds files by name, reads them whole and replaces them through a draft. Reading and existence
 * tests both go through locate(), so they agree on which file a name means. Writing and removing
 * take the path as given and ignore the search folders.
 */
#include "engine/platform/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kLogTag[] = "files";

std::string absoluteFolder(const std::string& folder) {
  std::error_code ignored;
  // Joining with an empty path adds the closing slash that locate() builds on: "/a/b" becomes
  // "/a/b/".
  return (fs::absolute(folder, ignored) / "").string();
}

bool isFile(const std::string& path) {
  std::error_code ignored;
  // A folder of that name does not count, and a failed query reads as no file.
  return fs::is_regular_file(path, ignored);
}

}  // namespace

FileSystem::FileSystem(const std::string& assetRoot, const std::string& writableFolder)
    : assetRoot_(absoluteFolder(assetRoot)), writableFolder_(absoluteFolder(writableFolder)) {}

void FileSystem::setSearchFolders(std::vector<std::string> folders) {
  searchFolders_ = std::move(folders);
}

std::optional<std::string> FileSystem::locate(const std::string& name) const {
  if (fs::path(name).is_absolute()) return isFile(name) ? std::optional(name) : std::nullopt;
  for (const std::string& folder : searchFolders_) {
    // Root "/app/", folder "hd" and name "a.png" give "/app/hd/a.png".
    std::string path = assetRoot_ + folder + "/" + name;
    if (isFile(path)) return path;
  }
  std::string path = assetRoot_ + name;
  return isFile(path) ? std::optional(path) : std::nullopt;
}

std::optional<std::string> FileSystem::read(const std::string& name) const {
  std::ifstream file(locate(name).value_or(""), std::ios::binary);
  if (!file) {
    log(kLogTag, "missing file " + name);
    return std::nullopt;
  }
  std::ostringstream bytes;
  // An empty file sets the stream's fail bit without being an error.
  if (file.peek() != std::ifstream::traits_type::eof() && !(bytes << file.rdbuf())) {
    log(kLogTag, "cannot read file " + name);
    return std::nullopt;
  }
  return bytes.str();
}

bool FileSystem::write(const std::string& path, std::string_view bytes) const {
  const std::string draft = path + ".part";
  std::ofstream file(draft, std::ios::binary | std::ios::trunc);
  file << bytes;
  // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
  file.close();

  std::error_code error;
  // Until this step the old file is untouched.
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  log(kLogTag, "cannot write " + path);
  remove(draft);
  return false;
}

bool FileSystem::remove(const std::string& path) const {
  std::error_code ignored;
  return fs::remove(path, ignored);
}

}  // namespace engine
