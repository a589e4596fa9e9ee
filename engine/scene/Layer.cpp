/*
 * The visible size is read once, so a design fitted later leaves existing layers unchanged.
 */
#include "engine/scene/Layer.h"

#include "engine/Engine.h"

namespace engine {

Layer* Layer::create() { return finishCreate(new Layer); }

Layer::Layer() {
  placeByCorner();
  setAnchor(kCenterAnchor);
  setSize(director().visibleSize());
}

}  // namespace engine
