#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node as large as the visible screen, placed by its lower-left corner and scaled about its
// anchor, which starts at its centre.
class Layer : public Node {
 public:
  static Layer* create();

 protected:
  Layer();
};

}  // namespace engine
