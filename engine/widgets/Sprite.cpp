/*
 * Funnels the factories into the one that takes a frame: a file becomes a texture and a texture a
 * whole-picture frame. setFrame() keeps the node's size equal to the frame's region.
 */
#include "engine/widgets/Sprite.h"

#include <utility>

#include "engine/Engine.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) { return create(textures().load(file)); }

Sprite* Sprite::create(std::shared_ptr<const Texture> texture) {
  // A null texture ends here as a null sprite.
  return texture ? create(SpriteFrame::whole(std::move(texture))) : nullptr;
}

Sprite* Sprite::create(const SpriteFrame& frame) { return finishCreate(new Sprite(frame)); }

Sprite::Sprite(const SpriteFrame& frame) {
  setAnchor(kCenterAnchor);
  setFrame(frame);
}

void Sprite::setFrame(const SpriteFrame& frame) {
  frame_ = frame;
  setSize(frame.region.size);
}

bool Sprite::setPicture(const std::string& file) {
  const auto loaded = textures().loadFrame(file);
  if (loaded) setFrame(*loaded);
  return loaded.has_value();
}

}  // namespace engine
