#pragma once

#include <cstdint>

#include "engine/platform/RandomDevice.h"

// A random device that gives the value a test chose, and counts how often it was read.
class FixedRandomDevice : public engine::RandomDevice {
 public:
  void setValue(std::uint32_t value) { value_ = value; }
  int reads() const { return reads_; }

  std::uint32_t next() override {
    ++reads_;
    return value_;
  }

 private:
  // The standard generator's default seed.
  std::uint32_t value_ = 5489;
  int reads_ = 0;
};
