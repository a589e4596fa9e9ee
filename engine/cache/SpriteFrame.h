#pragma once

#include <memory>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/cache/Texture.h"

namespace engine {

// A region of a texture, in pixels from its top-left corner.
struct SpriteFrame {
  static SpriteFrame whole(std::shared_ptr<const Texture> texture) {
    const Size size = texture->size();
    return {std::move(texture), {{}, size}};
  }

  std::shared_ptr<const Texture> texture;
  Rect region;
};

}  // namespace engine
