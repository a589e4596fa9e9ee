/*
 * Converts textures to surfaces on first request and hands back the kept one afterwards. A tinted
 * surface is made from the untinted one, so asking for a tint stores both. Each request marks its
 * entry as used, and endDrawing() clears the marks for the next drawing.
 */
#include "engine/render/detail/TextureSurfaces.h"

namespace engine::detail {
namespace {

// Alpha is left out, so tints that differ only in alpha share one entry.
std::uint32_t packed(Color color) {
  return std::uint32_t{color.red} << 16 | std::uint32_t{color.green} << 8 | color.blue;
}

}  // namespace

const Surface& TextureSurfaces::find(const std::shared_ptr<const Texture>& texture, Color tint) {
  const bool isTinted = !(tint.red == 255 && tint.green == 255 && tint.blue == 255);
  const Key key{texture.get(), packed(tint)};
  auto found = entries_.find(key);
  // A dead texture's address can come back with a new one.
  if (found != entries_.end() && found->second.texture.expired()) {
    entries_.erase(found);
    found = entries_.end();
  }
  if (found == entries_.end()) {
    Surface surface =
        isTinted ? find(texture, kWhite).tinted(tint) : Surface::fromImage(texture->image);
    found = entries_.emplace(key, Entry{texture, std::move(surface), isTinted}).first;
  }
  found->second.isUsed = true;
  return found->second.surface;
}

void TextureSurfaces::endDrawing() {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    Entry& kept = entry->second;
    const bool isStale = kept.texture.expired() || (kept.isTinted && !kept.isUsed);
    kept.isUsed = false;
    entry = isStale ? entries_.erase(entry) : std::next(entry);
  }
}

}  // namespace engine::detail
