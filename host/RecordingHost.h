#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/HostTransport.h"

// The host's double for tests: it keeps every call and answers from a script. Reading the calls
// consumes them, so an unexpected one shows up in the next check.
class RecordingHost : public engine::HostTransport {
 public:
  // Nothing plays a host that lacks the method.
  void answer(const std::string& method, std::optional<engine::HostValue> result);

  std::vector<engine::HostCall> takeCalls() { return std::exchange(calls_, {}); }
  // The calls as texts, such as: startLoginIn("u1", true)
  std::vector<std::string> take();
  static std::string describe(const engine::HostCall& call);

  std::optional<engine::HostValue> send(const engine::HostCall& call) override;

 private:
  std::map<std::string, std::optional<engine::HostValue>> answers_;
  std::vector<engine::HostCall> calls_;
};
