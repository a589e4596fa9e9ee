#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HostTransport.h"

namespace engine {

// Calls the host's static methods, with the JNI signature derived from the arguments' types. A
// call that fails is logged and gives 0 or an empty text.
class HostBridge {
 public:
  using Arguments = std::vector<HostValue>;

  explicit HostBridge(std::shared_ptr<HostTransport> transport);

  void call(const std::string& classPath, const std::string& method, Arguments arguments = {});
  int askInt(const std::string& classPath, const std::string& method, Arguments arguments = {});
  std::string askText(const std::string& classPath, const std::string& method,
                      Arguments arguments = {});

 private:
  // The neutral value is what a failed call gives; its type is the method's result type.
  HostValue send(const std::string& classPath, const std::string& method, Arguments arguments,
                 HostValue neutral);

  std::shared_ptr<HostTransport> transport_;
};

}  // namespace engine
