#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/base/Color.h"
#include "engine/cache/Texture.h"
#include "engine/render/detail/Surface.h"

namespace engine::detail {

// The textures in the drawing format, converted on first use. An entry lasts as long as its
// texture; a tinted one only until a drawing that does not use it, since tints are animated.
class TextureSurfaces {
 public:
  // The texture as drawn with the tint; white leaves it as it is.
  const Surface& find(const std::shared_ptr<const Texture>& texture, Color tint);
  // Drops what the drawing just ended did not need.
  void endDrawing();

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    Surface surface;
    bool isTinted;
    bool isUsed = true;
  };
  using Key = std::pair<const Texture*, std::uint32_t>;

  std::map<Key, Entry> entries_;
};

}  // namespace engine::detail
