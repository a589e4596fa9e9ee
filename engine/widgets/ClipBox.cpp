/*
 * Sets the size and the clipping and cascading flags once, at construction.
 */
#include "engine/widgets/ClipBox.h"

namespace engine {

ClipBox* ClipBox::create(Size size) { return finishCreate(new ClipBox(size)); }

ClipBox::ClipBox(Size size) {
  setSize(size);
  setClipsChildren(true);
  setCascadesTint(true);
  setCascadesOpacity(true);
}

}  // namespace engine
