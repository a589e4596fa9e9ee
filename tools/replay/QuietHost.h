#pragma once

#include <optional>

#include "engine/platform/HostTransport.h"

// A host for the tools and benchmarks that play games: it takes every call and answers none, so
// nothing is logged as missing.
class QuietHost : public engine::HostTransport {
 public:
  std::optional<engine::HostValue> send(const engine::HostCall&) override {
    return engine::HostValue{};
  }
};
