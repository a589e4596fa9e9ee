/*
 * Sends calls from C++ through the JNI transport into the Java class Probe and checks what
 * arrives, what comes back and what is logged. A call that cannot be made gives an empty text, a
 * zero or nullopt and logs one line, so the tests read the log as well as the result. Most go
 * through the engine's host; one builds a transport of its own to send signatures that askInt and
 * askText have no form for.
 */
#include "engine/platform/JniTransport.h"

#include <optional>
#include <string>
#include <vector>

#include "bridge/PluginHelper.h"
#include "core/UserModel.h"
#include "tests/host/JvmTest.h"
#include "tests/support/HostCallTable.h"

namespace {

using JniCalls = JvmTest;

TEST_F(JniCalls, CarryEveryTypeAndRealUtf8BothWays) {
  // The length is given because the text holds a zero byte: 1 + 3 + 4 + 1 + 1 = 10 bytes. JNI's
  // own modified UTF-8 writes both the zero and the emoji differently from real UTF-8.
  const std::string text = std::string("Cờ😀\0!", 10);
  // Often enough for a leaked local reference to trip the VM's checks.
  for (int call = 0; call < 100; ++call) {
    engine::host().call("Probe", "take", {-7, 1.5f, true, text});
    // The closing 5 fits the text's count of code points; in UTF-16 it would be 6, as the emoji
    // takes two units.
    ASSERT_EQ(engine::host().askText("Probe", "seen"), "-7 1.5 true " + text + " 5");
  }
  EXPECT_EQ(engine::host().askInt("Probe", "twice", {21}), 42);
  EXPECT_EQ(engine::host().askText("Probe", "nothing"), "");

  // The byte FF occurs in no valid UTF-8, so it arrives as one replacement character.
  engine::host().call("Probe", "take", {0, 0.0f, false, std::string("\xFF")});
  EXPECT_EQ(engine::host().askText("Probe", "seen"), "0 0.0 false \uFFFD 1");
  EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(JniCalls, MissOrExceptionIsLoggedAndLeavesTheVmUsable) {
  EXPECT_EQ(engine::host().askText("NoSuchClass", "seen"), "");
  EXPECT_EQ(engine::host().askInt("Probe", "noSuchMethod"), 0);
  // The argument's type is part of the signature looked up, so a bool does not find the twice that
  // takes an int.
  EXPECT_EQ(engine::host().askInt("Probe", "twice", {true}), 0);
  EXPECT_EQ(engine::host().askInt("Probe", "fail"), 0);
  EXPECT_EQ(logLines().size(), 4u);
  // An exception left pending would spoil this call, since JNI allows very few calls until it is
  // cleared.
  EXPECT_EQ(engine::host().askInt("Probe", "twice", {2}), 4);
}

// Any other result would be taken for a text, which the VM's checks call a fault.
TEST_F(JniCalls, OnlyVoidIntAndTextResultsAreCalled) {
  JavaVM* vm = nullptr;
  jsize count = 0;
  ASSERT_EQ(JNI_GetCreatedJavaVMs(&vm, 1, &count), JNI_OK);
  engine::JniTransport transport(*vm);
  const struct {
    const char* method;
    const char* signature;
    std::optional<engine::HostValue> result;
  } cases[] = {
      {"twice", "(I)I", engine::HostValue(8)},
      {"nothing", "()Ljava/lang/String;", engine::HostValue(std::string())},
      {"yes", "()Z", std::nullopt},
      {"big", "()J", std::nullopt},
      {"nothing", "()Ljava/lang/Object;", std::nullopt},
      {"twice", "(I)", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signature);
    // The character after the bracket tells whether the method takes an int; those that do get 4,
    // hence the 8 from twice.
    const std::vector<engine::HostValue> arguments = c.signature[1] == 'I'
                                                         ? std::vector<engine::HostValue>{4}
                                                         : std::vector<engine::HostValue>{};
    EXPECT_EQ(transport.send({"Probe", c.method, c.signature, arguments}), c.result);
  }
  // The two supported cases log nothing; the four refused ones log their signatures in the table's
  // order.
  EXPECT_THAT(logLines(), testing::ElementsAre(testing::HasSubstr("()Z"), testing::HasSubstr("()J"),
                                               testing::HasSubstr("()Ljava/lang/Object;"),
                                               testing::HasSubstr("(I)")));
}

TEST_F(JniCalls, DesktopActivityHasEveryMethodTheGameCalls) {
  UserModel::getInstance()->setIsInlineAd(1);
  // A method missing on the Java side would show here as a log line, even for calls that return
  // nothing.
  for (const HostCallCase& c : hostCallTable()) c.call(*PluginHelper::getInstance());
  EXPECT_THAT(logLines(), testing::IsEmpty());
  EXPECT_EQ(PluginHelper::getInstance()->getClipboard(), "7");
}

}  // namespace
