/*
 * Keeps a layer's fill as a top and a bottom colour, a plain fill being two equal ones.
 */
#include "engine/scene/ColorLayer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color fill) {
  ColorLayer* layer = finishCreate(new ColorLayer);
  layer->setFill(fill);
  return layer;
}

ColorLayer* ColorLayer::createGradient(Color top, Color bottom) {
  ColorLayer* layer = finishCreate(new ColorLayer);
  layer->setGradient(top, bottom);
  return layer;
}

void ColorLayer::setFill(Color fill) {
  // Alpha 128 becomes opacity 128 and both colours turn opaque.
  setOpacity(fill.alpha);
  fill.alpha = 255;
  setGradient(fill, fill);
}

void ColorLayer::setGradient(Color top, Color bottom) {
  top_ = top;
  bottom_ = bottom;
}

}  // namespace engine
