/*
 * Parses a sprite sheet into a map of its own and merges that into the cache only when the whole
 * text was good, so an error in the last line leaves no frames behind. The frames of a sheet share
 * one texture, which comes from the texture cache.
 */
#include "engine/cache/SpriteFrameCache.h"

#include <optional>
#include <sstream>

#include "engine/Engine.h"

namespace engine {
namespace {

std::optional<std::map<std::string, SpriteFrame>> parseSheet(const std::string& text) {
  std::istringstream sheet(text);
  std::string keyword, name;
  if (!(sheet >> keyword >> name) || keyword != "texture") return std::nullopt;
  const auto texture = textures().load(name);
  if (!texture) return std::nullopt;

  std::map<std::string, SpriteFrame> frames;
  while (sheet >> keyword) {
    Rect region;
    sheet >> name >> region.origin.x >> region.origin.y >> region.size.width >> region.size.height;
    if (!sheet || keyword != "frame") return std::nullopt;
    frames[name] = {texture, region};
  }
  return frames;
}

}  // namespace

bool SpriteFrameCache::addSheet(const std::string& file) {
  const auto text = files().read(file);
  auto frames = text ? parseSheet(*text) : std::nullopt;
  if (!frames) {
    log("frames", "cannot load sheet " + file);
    return false;
  }
  // Names already cached are skipped: the first sheet to bring a name wins, while within one sheet
  // the last line does.
  frames_.merge(*frames);
  return true;
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : &found->second;
}

}  // namespace engine
