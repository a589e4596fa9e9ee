#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A box that cuts its children off at its edges and passes its tint and opacity on to them.
class ClipBox : public Node {
 public:
  static ClipBox* create(Size size);

 protected:
  explicit ClipBox(Size size);
};

}  // namespace engine
