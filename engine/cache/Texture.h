#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"

namespace engine {

// A picture ready to be shown, shared by everything that shows it.
struct Texture {
  // The name it was loaded by; empty when it came from memory.
  std::string name;
  Image image;

  Size size() const { return {static_cast<float>(image.width), static_cast<float>(image.height)}; }
};

}  // namespace engine
