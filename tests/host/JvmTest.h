#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include "engine/Engine.h"
#include "host/HeadlessSession.h"
#include "tests/support/engine/LogRecorder.h"

// An engine whose host calls go into a real Java VM, with the desktop host and the class Probe on
// its class path. A process can make one VM only, so all tests share it; any warning of its JNI
// checks fails the test.
class JvmTest : public testing::Test {
 protected:
  JvmTest();

  // Lines as "tag: text".
  std::vector<std::string> logLines() const { return log_.lines(); }

  LogRecorder log_;
  HeadlessSession session_;
};
