#pragma once

#include <optional>
#include <string>

namespace engine {

// Decides where a request really goes. The real route leaves every address as it is; tests send
// them all to a server of their own.
class HttpRoute {
 public:
  virtual ~HttpRoute() = default;

  // Nothing makes the request fail without touching the network.
  virtual std::optional<std::string> resolve(const std::string& address) { return address; }
};

}  // namespace engine
