#pragma once

#include <vector>

#include "engine/base/Counted.h"
#include "engine/base/Retained.h"

namespace engine {

// Keeps objects alive until the end of the frame: fresh nodes that have no parent yet, and nodes
// and scenes that have just left the tree, so that the code working on them can finish.
class ReleasePool {
 public:
  void hold(Counted& object) { held_.emplace_back(&object); }
  void drain();

 private:
  std::vector<Retained<Counted>> held_;
};

}  // namespace engine
