/*
 * Counts an object's holders and deletes it when the last one leaves.
 */
#include "engine/base/Counted.h"

#include <cassert>

namespace engine {

void Counted::addHolder() { ++holders_; }

void Counted::dropHolder() {
  assert(holders_ > 0);
  if (--holders_ == 0) delete this;
}

}  // namespace engine
