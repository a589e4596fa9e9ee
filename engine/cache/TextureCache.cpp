/*
 * Reads and decodes a picture at its first load and hands out the same shared texture afterwards.
 * Failures are not stored, so a later load tries the file again. Both loadFrame and loadLater go
 * through load.
 */
#include "engine/cache/TextureCache.h"

#include <utility>

#include "engine/Engine.h"

namespace engine {

std::shared_ptr<const Texture> TextureCache::load(const std::string& name) {
  if (const auto cached = textures_.find(name); cached != textures_.end()) return cached->second;
  const auto bytes = files().read(name);
  auto image = bytes ? Image::decode(*bytes) : std::nullopt;
  if (!image) {
    log("textures", "cannot load picture " + name);
    return nullptr;
  }
  return textures_[name] = std::make_shared<const Texture>(Texture{name, std::move(*image)});
}

std::optional<SpriteFrame> TextureCache::loadFrame(const std::string& name) {
  auto texture = load(name);
  if (!texture) return std::nullopt;
  return SpriteFrame::whole(std::move(texture));
}

void TextureCache::loadLater(const std::string& name, LifeToken::Watch receiver,
                             Callback callback) {
  // The function holds its own copy of the name, as the caller's string may be gone when it runs,
  // but only a pointer to this cache, which must still exist then.
  scheduler().post([this, name, receiver = std::move(receiver), callback = std::move(callback)] {
    auto texture = load(name);
    if (receiver.expired()) {
      log("textures", "the receiver of picture " + name + " is gone; answer dropped");
      return;
    }
    callback(std::move(texture));
  });
}

}  // namespace engine
