/*
 * Opens each font file once and shares it; a failed one stays in the map as null, so the next load
 * tries it again.
 */
#include "engine/cache/FontCache.h"

#include "engine/Engine.h"

namespace engine {

std::string FontCache::systemFontFile(const std::string& family) {
  const std::string file = "fonts/" + family + ".ttf";
  return files().exists(file) ? file : "fonts/arial.ttf";
}

std::shared_ptr<const Font> FontCache::load(const std::string& file) {
  auto& font = fonts_[file];
  if (!font) font = Font::open(files().locate(file).value_or(""));
  if (!font) log("fonts", "cannot load font " + file);
  return font;
}

}  // namespace engine
