#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/cache/Font.h"

namespace engine {

// The fonts opened so far, by file name.
class FontCache {
 public:
  // The file that stands in for a font of the phone's own, such as "arial".
  static std::string systemFontFile(const std::string& family);

  // Null, with a log line, when the file is missing or is no font.
  std::shared_ptr<const Font> load(const std::string& file);

 private:
  std::map<std::string, std::shared_ptr<const Font>> fonts_;
};

}  // namespace engine
