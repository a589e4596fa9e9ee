#pragma once

#include <optional>

#include <jni.h>

#include "engine/platform/HostTransport.h"

namespace engine {

// Makes host calls in a Java VM, on the calling thread, which must be attached to it. A call
// leaves no local reference and no pending exception behind.
class JniTransport : public HostTransport {
 public:
  explicit JniTransport(JavaVM& vm) : vm_(vm) {}

  std::optional<HostValue> send(const HostCall& call) override;

 private:
  JavaVM& vm_;
};

}  // namespace engine
