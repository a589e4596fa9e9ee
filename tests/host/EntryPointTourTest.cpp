#include "tests/host/JvmTest.h"

namespace {

using NativeEntryPoints = JvmTest;

// The tour lists, on failure, each entry point with what it should have done and what it did.
TEST_F(NativeEntryPoints, EachDoesItsWorkThroughTheLoadedLibrary) {
  const std::string failures = engine::host().askText(
      "com/korvessa/app/EntryPointTour", "run",
      {std::string(GAME_LIBRARY), session_.setup().assetRoot, engine::files().writableFolder()});
  EXPECT_EQ(failures, "");
  EXPECT_THAT(logLines(), testing::IsEmpty());
}

}  // namespace
