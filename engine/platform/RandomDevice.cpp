#include "engine/platform/RandomDevice.h"

#include <chrono>
#include <exception>
#include <random>

#include "engine/platform/Log.h"

namespace engine {

// A device that cannot be opened or read must not stop a game: the time is the seed then.
std::uint32_t RandomDevice::next() {
  try {
    return std::random_device("/dev/urandom")();
  } catch (const std::exception& failure) {
    log("random", std::string("no random device (") + failure.what() + "); seeding from the clock");
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

}  // namespace engine
