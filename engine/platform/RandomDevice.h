#pragma once

#include <cstdint>

namespace engine {

// The system's source of seeds. Tests start the engine with one that gives known values.
class RandomDevice {
 public:
  virtual ~RandomDevice() = default;

  virtual std::uint32_t next();
};

}  // namespace engine
