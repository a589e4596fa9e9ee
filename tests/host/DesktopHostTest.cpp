/*
 * Runs the desktop host's Java entry inside the test's VM and judges the run by the failure text
 * it returns, where empty means success. Each test hands runWithServer the server's state, which
 * goes to the run as a file, and afterwards looks at the user model or at the saved screenshots.
 * Both sides work in the same writable folder, so the pictures can be read back here.
 */
#include "core/UserModel.h"
#include "engine/render/Renderer.h"
#include "tests/host/JvmTest.h"

namespace {

// Java loads the shared library, which runs an engine of its own on this test's writable folder.
class DesktopRun : public JvmTest {
 protected:
  std::string runWithServer(const std::string& state, const std::string& screenshots = "",
                            const std::string& area = "") {
    const std::string folder = engine::files().writableFolder();
    engine::files().write(folder + "server", state);
    const std::string failure =
        engine::host().askText("com/korvessa/app/DesktopHost", "run",
                               {std::string(GAME_LIBRARY), session_.setup().assetRoot, folder,
                                folder + "server", false, screenshots, area});
    // A call that misses its Java method also returns an empty text but leaves a log line, so
    // without this check it would pass for a good run.
    EXPECT_THAT(logLines(), testing::IsEmpty());
    return failure;
  }
};

TEST_F(DesktopRun, ReachesTheMenuOnlyThroughTheSignInRoundTrip) {
  EXPECT_THAT(runWithServer("name=nobody"), testing::HasSubstr("still on LoadingScene"));

  // The id mixes characters of one, three and four UTF-8 bytes, and all must arrive unchanged.
  EXPECT_EQ(runWithServer("userId=kỳ-😀\nname=Ann\nlanguageFlag=1"), "");
  EXPECT_EQ(UserModel::getInstance()->getUserID(), "kỳ-😀");
  EXPECT_EQ(UserModel::getInstance()->getLanguage(), LANGUAGE_VIETNAMESE);

  // A failed askInt gives 0, so the result has to be above that.
  EXPECT_GT(engine::host().askInt("Probe", "callEveryEntryPoint"), 0)
      << "each must be exported, and harmless while the engine is stopped";
}

TEST_F(DesktopRun, WalksFromTheMenuThroughTheThemeLoadingToASeatedTable) {
  const std::string folder = engine::files().writableFolder() + "screens/";
  EXPECT_EQ(runWithServer("userId=u-1\nname=Ann", folder, "chess"), "");
  // The number is the screen's place in the run: with an area named, the third picture is the
  // theme loading screen instead of the menu at the end.
  for (const char* file : {"03-ThemeLoadingScene.png", "04-OnlineScene.png"}) {
    EXPECT_TRUE(engine::files().exists(folder + file)) << file;
  }
}

TEST_F(DesktopRun, SavesEachScreenOnceSettledAndOnceMoreAtTheEnd) {
  const std::string folder = engine::files().writableFolder() + "screens/";
  EXPECT_EQ(runWithServer("userId=u-1\nname=Ann", folder), "");

  for (const char* file : {"01-LoadingScene.png", "02-MenuScene.png", "03-MenuScene.png"}) {
    SCOPED_TRACE(file);
    const auto picture = engine::Image::decode(engine::files().read(folder + file).value());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1440) << "the design's width, one pixel a unit";
    EXPECT_EQ(picture->height, 3120);
  }
  // A blank picture of the right size would pass the checks above, so one pixel near a corner is
  // compared too.
  const auto loading =
      engine::Image::decode(engine::files().read(folder + "01-LoadingScene.png").value());
  EXPECT_EQ(engine::colorAt(*loading, {5, 5}), (engine::Color{156, 204, 201}));
}

}  // namespace
