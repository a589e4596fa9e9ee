#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour, or with a gradient from its top to its bottom edge.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color fill);
  static ColorLayer* createGradient(Color top, Color bottom);

  // The colour's alpha becomes the layer's opacity, so fading starts from it.
  void setFill(Color fill);
  void setGradient(Color top, Color bottom);
  Color topColor() const { return top_; }
  Color bottomColor() const { return bottom_; }

 protected:
  ColorLayer() = default;

 private:
  Color top_;
  Color bottom_;
};

}  // namespace engine
