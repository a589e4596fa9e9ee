#include "core/UserModel.h"
#include "tests/host/JvmTest.h"

namespace {

// Java loads the shared library, which runs an engine of its own on this test's writable folder.
class DesktopRun : public JvmTest {
 protected:
  std::string runWithServer(const std::string& state) {
    const std::string folder = engine::files().writableFolder();
    engine::files().write(folder + "server", state);
    const std::string failure = engine::host().askText(
        "com/korvessa/app/DesktopHost", "run",
        {std::string(GAME_LIBRARY), session_.setup().assetRoot, folder, folder + "server", false});
    EXPECT_THAT(logLines_, testing::IsEmpty());
    return failure;
  }
};

TEST_F(DesktopRun, ReachesTheMenuOnlyThroughTheSignInRoundTrip) {
  EXPECT_THAT(runWithServer("name=nobody"), testing::HasSubstr("still on LoadingScene"));

  EXPECT_EQ(runWithServer("userId=kỳ-😀\nname=Ann\nlanguageFlag=1"), "");
  EXPECT_EQ(UserModel::getInstance()->getUserID(), "kỳ-😀");
  EXPECT_EQ(UserModel::getInstance()->getLanguage(), LANGUAGE_VIETNAMESE);

  EXPECT_GT(engine::host().askInt("Probe", "callEveryEntryPoint"), 0)
      << "each must be exported, and harmless while the engine is stopped";
}

}  // namespace
