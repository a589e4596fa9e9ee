#include "engine/base/ReleasePool.h"

#include <utility>

namespace engine {

void ReleasePool::drain() {
  // A dying object may hand further ones to the pool.
  while (!held_.empty()) std::exchange(held_, {});
}

}  // namespace engine
