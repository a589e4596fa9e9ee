#pragma once

#include <cstdint>
#include <random>

#include "engine/platform/RandomDevice.h"

namespace engine {

// Seeds drawn from one fixed seed: a device started with the same seed shuffles the same way, so
// that a run of the desktop host can be played again.
class SeededRandom : public RandomDevice {
 public:
  explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}

  std::uint32_t next() override;

 private:
  std::mt19937 generator_;
};

}  // namespace engine
