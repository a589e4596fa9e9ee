#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// The device's wall clock. Tests start the engine with one they set by hand.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::int64_t millisecondsSinceEpoch() const;

  // The date and time in the device's time zone.
  static std::tm localTime(std::int64_t secondsSinceEpoch);
};

}  // namespace engine
