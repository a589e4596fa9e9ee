#include "engine/platform/JniTransport.h"

#include "bridge/PluginHelper.h"
#include "core/UserModel.h"
#include "tests/host/JvmTest.h"
#include "tests/support/HostCallTable.h"

namespace {

using JniCalls = JvmTest;

TEST_F(JniCalls, CarryEveryTypeAndRealUtf8BothWays) {
  const std::string text = std::string("Cờ😀\0!", 10);
  // Often enough for a leaked local reference to trip the VM's checks.
  for (int call = 0; call < 100; ++call) {
    engine::host().call("Probe", "take", {-7, 1.5f, true, text});
    ASSERT_EQ(engine::host().askText("Probe", "seen"), "-7 1.5 true " + text + " 5");
  }
  EXPECT_EQ(engine::host().askInt("Probe", "twice", {21}), 42);
  EXPECT_EQ(engine::host().askText("Probe", "nothing"), "");

  engine::host().call("Probe", "take", {0, 0.0f, false, std::string("\xFF")});
  EXPECT_EQ(engine::host().askText("Probe", "seen"), "0 0.0 false \uFFFD 1");
  EXPECT_THAT(logLines_, testing::IsEmpty());
}

TEST_F(JniCalls, MissOrExceptionIsLoggedAndLeavesTheVmUsable) {
  EXPECT_EQ(engine::host().askText("NoSuchClass", "seen"), "");
  EXPECT_EQ(engine::host().askInt("Probe", "noSuchMethod"), 0);
  EXPECT_EQ(engine::host().askInt("Probe", "twice", {true}), 0);
  EXPECT_EQ(engine::host().askInt("Probe", "fail"), 0);
  EXPECT_EQ(logLines_.size(), 4u);
  EXPECT_EQ(engine::host().askInt("Probe", "twice", {2}), 4);
}

TEST_F(JniCalls, DesktopActivityHasEveryMethodTheGameCalls) {
  UserModel::getInstance()->setIsInlineAd(1);
  for (const HostCallCase& c : hostCallTable()) c.call(*PluginHelper::getInstance());
  EXPECT_THAT(logLines_, testing::IsEmpty());
  EXPECT_EQ(PluginHelper::getInstance()->getClipboard(), "7");
}

}  // namespace
