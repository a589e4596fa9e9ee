#include "engine/scene/Director.h"

#include <cmath>
#include <utility>

namespace engine {

Director::Director(Size screenPixels) : screenPixels_(screenPixels), visibleSize_(screenPixels) {}

void Director::openView(std::string name) { viewName_ = std::move(name); }

void Director::fitDesignToWidth(Size design) {
  // Multiplying first keeps an exact height exact, so that it is not rounded up by one.
  const double height = double{screenPixels_.height} * design.width / screenPixels_.width;
  visibleSize_ = {design.width, static_cast<float>(std::ceil(height))};
}

}  // namespace engine
