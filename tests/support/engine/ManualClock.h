#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

#include "engine/platform/Clock.h"

// A wall clock that stands still until a test moves it. It starts on 5 March 2024 at 14:07:09,
// local time.
class ManualClock : public engine::Clock {
 public:
  ManualClock() { setDate(5, 3, 2024); }

  void setDate(int day, int month, int year) {
    std::tm time{};
    time.tm_mday = day;
    time.tm_mon = month - 1;
    time.tm_year = year - 1900;
    time.tm_hour = 14;
    time.tm_min = 7;
    time.tm_sec = 9;
    now_ = std::chrono::seconds(std::mktime(&time));
  }
  void advance(std::chrono::milliseconds time) { now_ += time; }

  std::int64_t millisecondsSinceEpoch() const override { return now_.count(); }

 private:
  std::chrono::milliseconds now_{};
};
