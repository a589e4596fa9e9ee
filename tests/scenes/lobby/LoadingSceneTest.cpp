/*
 * Drives the loading screen frame by frame from its creation to the menu. Two things have to
 * finish before the menu opens: the sign-in answer, and a chain of pictures followed by the
 * sounds. Progress is read from outside, through the texture cache, the audio calls and the calls
 * made to the host.
 */
#include "scenes/lobby/LoadingScene.h"

#include "bridge/SignInAnswer.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "scenes/lobby/MenuScene.h"
#include "tests/support/EngineTest.h"

namespace {

class Loading : public EngineTest {
 protected:
  static bool isOnMenu() { return findMainLayer<MenuScene>(); }
  static std::vector<std::string> preloadedSounds() {
    std::vector<std::string> sounds;
    for (const auto& call : engine::audio().calls()) {
      if (call.command == engine::AudioPlayer::Command::Preload) sounds.push_back(call.file);
    }
    return sounds;
  }
};

TEST_F(Loading, SignsInOnceEarlyAndWaitsForTheAnswerWithoutLimit) {
  UserModel::getInstance()->setUserID("uid-1");
  show(LoadingScene::createScene());
  EXPECT_THAT(host().take(), ElementsAre(R"(startLoginIn("uid-1", true))"));
  EXPECT_TRUE(engine::textures().holds("clear_level_btn.png"));
  EXPECT_FALSE(engine::textures().holds("short_button.png")) << "a chain loads one at a time";

  // 3600 steps are a minute, long enough for the loading to be over, so what holds the screen is
  // the missing answer.
  step(3600);
  EXPECT_FALSE(isOnMenu());
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_THAT(logLines(), IsEmpty()) << "every picture and sound exists";

  SignInAnswer().post();
  step(2);
  EXPECT_TRUE(isOnMenu());
}

TEST_F(Loading, EarlyAnswerStillWaitsForAllPicturesAndThenTheSounds) {
  UserModel::getInstance()->setAvaDownloading(false);
  show(LoadingScene::createScene());
  // The fifteenth step brings in the last picture and requests the sounds; the menu follows two
  // steps later.
  step(14);
  EXPECT_THAT(preloadedSounds(), IsEmpty());
  step();
  EXPECT_TRUE(engine::textures().holds("leaderboard_btn.png"));
  EXPECT_THAT(
      preloadedSounds(),
      ElementsAre("BambooStickClash01.mp3", "Button_2.mp3", "door_close.mp3", "clock_sound_7.mp3",
                  "event3.mp3", "event7.mp3", "Stinger11.mp3", "door_bell.mp3", "ruby_sound.mp3"));
  step();
  EXPECT_FALSE(isOnMenu());
  step();
  EXPECT_TRUE(isOnMenu());
}

TEST_F(Loading, MissingPicturesDoNotStopTheChains) {
  // Cached before the search folders are emptied, because the menu falls back on this picture for
  // the avatar.
  engine::textures().load("human_icon.png");
  engine::files().setSearchFolders({});
  show(LoadingScene::createScene());
  SignInAnswer().post();
  EXPECT_TRUE(runUntil("the menu", isOnMenu));
}

TEST_F(Loading, ScreenReplacedEarlyHearsOfNoMorePictures) {
  show(LoadingScene::createScene());
  show(engine::Scene::create());
  // Twice the 15 steps a whole chain takes.
  step(30);
  EXPECT_FALSE(engine::textures().holds("leaderboard_btn.png"));
}

TEST_F(Loading, LabelGainsADotEveryFifthOfASecond) {
  const auto* screen = show(LoadingScene::createScene());
  for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
    EXPECT_THAT(textsIn(*screen), ElementsAre(text));
    // 12 steps at 60 a second are 0.2 s.
    step(12);
  }
}

TEST_F(Loading, OnlyADoubleBackPressEndsTheApp) {
  show(LoadingScene::createScene());
  pressBack();
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());
}

}  // namespace
