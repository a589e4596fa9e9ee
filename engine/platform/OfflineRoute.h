#pragma once

#include <optional>
#include <string>

#include "engine/platform/HttpRoute.h"

namespace engine {

// A device without a network.
class OfflineRoute : public HttpRoute {
 public:
  std::optional<std::string> resolve(const std::string&) override { return std::nullopt; }
};

}  // namespace engine
