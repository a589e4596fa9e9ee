#pragma once

#include <vector>

#include "engine/cache/SpriteFrame.h"

namespace engine {

// Pictures that a sprite shows one after another.
struct Animation {
  std::vector<SpriteFrame> frames;
  float secondsPerFrame = 0;
  int loops = 1;
};

}  // namespace engine
