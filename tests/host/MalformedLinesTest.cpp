/*
 * Runs two Java cases in which malformed lines reach the server and then the device; an empty text
 * means success.
 */
#include "tests/host/JvmTest.h"

namespace {

using LoopbackPeers = JvmTest;

TEST_F(LoopbackPeers, ServerKeepsTheLinkOfAPeerThatSendsMalformedLines) {
  EXPECT_EQ(engine::host().askText("com/korvessa/app/MalformedLines", "atTheServer"), "");
}

TEST_F(LoopbackPeers, DeviceDropsMalformedEventsAndGoesOn) {
  EXPECT_EQ(engine::host().askText("com/korvessa/app/MalformedLines", "atTheDevice"), "");
}

}  // namespace
