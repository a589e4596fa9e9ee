#include "engine/platform/RandomDevice.h"

#include <random>

namespace engine {

std::uint32_t RandomDevice::next() { return std::random_device()(); }

}  // namespace engine
