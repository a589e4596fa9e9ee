#pragma once

#include <chrono>
#include <cstdint>

#include "core/DateUtils.h"
#include "engine/platform/Clock.h"

// A wall clock that stands still until a test moves it. It starts on 5 March 2024 at 14:07:09,
// local time.
class ManualClock : public engine::Clock {
 public:
  ManualClock() { setDate(5, 3, 2024); }

  void setDate(int day, int month, int year) {
    now_ = std::chrono::seconds(DateUtils::dateStringToTime(day, month, year, 14, 7, 9));
  }
  void advance(std::chrono::milliseconds time) { now_ += time; }

  std::int64_t millisecondsSinceEpoch() const override { return now_.count(); }

 private:
  std::chrono::milliseconds now_{};
};
