/*
 * Runs two Java cases on the shared VM, one with a device that dies and one without, which pass by
 * returning an empty text.
 */
#include "tests/host/JvmTest.h"

namespace {

using DeviceWatch = JvmTest;

TEST_F(DeviceWatch, ADeviceThatDiesStopsTheOthersAndIsNamedWithItsLastLines) {
  EXPECT_EQ(
      engine::host().askText("com/korvessa/app/DeviceWatchCases", "aDeviceThatDiesStopsTheOthers"),
      "");
}

TEST_F(DeviceWatch, DevicesThatEndWellAreNoFailure) {
  EXPECT_EQ(
      engine::host().askText("com/korvessa/app/DeviceWatchCases", "devicesThatEndWellAreNoFailure"),
      "");
}

}  // namespace
