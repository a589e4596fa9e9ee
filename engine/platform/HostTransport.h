#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// An argument or a result of a host method; the empty alternative is the result of a void one.
using HostValue = std::variant<std::monostate, int, float, bool, std::string>;

// A call of one static Java method.
struct HostCall {
  std::string classPath;
  std::string method;
  std::string signature;
  std::vector<HostValue> arguments;
};

// Carries calls to the host: through JNI in the app, to a recording double in tests.
class HostTransport {
 public:
  virtual ~HostTransport() = default;

  // Nothing when the host lacks the class or the method, or when the method threw.
  virtual std::optional<HostValue> send(const HostCall& call) = 0;
};

}  // namespace engine
