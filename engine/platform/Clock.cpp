/*
 * Reads the system clock in whole milliseconds and splits seconds into local calendar fields.
 */
#include "engine/platform/Clock.h"

#include <chrono>

namespace engine {

std::int64_t Clock::millisecondsSinceEpoch() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::tm Clock::localTime(std::int64_t secondsSinceEpoch) {
  const std::time_t time = secondsSinceEpoch;
  std::tm local{};
  // Fills this call's own struct, where localtime would share one between threads.
  localtime_r(&time, &local);
  return local;
}

}  // namespace engine
