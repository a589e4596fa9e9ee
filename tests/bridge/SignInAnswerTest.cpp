/*
 * Posts a sign-in answer and checks what it changes in the user model, the stored data, the web
 * requests and the screen on show. Posting only queues the answer, so a frame has to run before
 * its effects can be seen.
 */
#include "bridge/SignInAnswer.h"

#include "core/UserModel.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/match/OnlineScene.h"
#include "tests/support/EngineTest.h"

namespace {

class SignIn : public EngineTest {
 protected:
  static UserModel& model() { return *UserModel::getInstance(); }
  // The first step applies the answer; the second lets requests started by it receive their
  // replies.
  void answer() {
    answer_.post();
    step();
    stepWithHttpAnswers();
  }

  SignInAnswer answer_{"Ann", "", "uid-1", 3, 4, 1500, 0};
};

TEST_F(SignIn, IsAppliedInALaterFrameEvenBeforeAnySceneRuns) {
  answer_.post();
  // The avatar counts as downloading from the post until the answer is applied, here without a
  // photo address.
  EXPECT_TRUE(model().getAvaDownloading());
  step();
  const ChessUser& user = *model().getUser();
  EXPECT_EQ(std::tuple(user.getName(), user.getWin(), user.getLoose(), user.getElo()),
            std::tuple("Ann", 3, 4, 1500));
  EXPECT_FALSE(model().getAvaDownloading());
  EXPECT_EQ(model().getCountryName("VN"), "Vietnam");
  restart();
  EXPECT_EQ(model().getUserID(), "uid-1");
}

// An empty store means a fresh install, while "{}" already counts as saved data and keeps English.
TEST_F(SignIn, SwitchesToVietnameseOnlyOnAFreshInstallWithFlagOne) {
  const struct {
    const char* stored;
    int flag;
    GAME_LANGUAGE language;
  } cases[] = {
      {"", 1, LANGUAGE_VIETNAMESE}, {"", 2, LANGUAGE_ENGLISH}, {"{}", 1, LANGUAGE_ENGLISH}};
  for (const auto& c : cases) {
    engine::store().set("SAVE_DATA", c.stored);
    restart();
    answer_.languageFlag = c.flag;
    answer();
    restart();
    EXPECT_EQ(model().getLanguage(), c.language) << c.stored << c.flag;
  }
}

TEST_F(SignIn, FetchesTheAvatarOnceAndOnlyFromARealAddress) {
  // A complete country code keeps the country lookup out of the list of requests.
  model().setCountryCode("VN");
  const std::string request = "http://p/me?height=200&width=200";
  server().serve(request, {200, engine::files().read("rose.png").value()});
  // The ten-character address is ignored, the eleven-character one is fetched, and its repeat
  // causes no second request.
  for (const char* address : {"http://p/m", "http://p/me", "http://p/me"}) {
    answer_.photoUrl = address;
    answer();
  }
  EXPECT_THAT(server().requestedAddresses(), ElementsAre(request));
  EXPECT_TRUE(model().fileExist());
}

TEST_F(SignIn, LooksTheCountryUpWhileItsCodeIsIncomplete) {
  model().setCountryCode("V");
  answer();
  EXPECT_THAT(server().requestedAddresses(), Contains(testing::EndsWith("/api/json")));
}

TEST_F(SignIn, RefreshesTheNameOnARunningMenuOrTable) {
  const auto* menu = show(MenuScene::createScene());
  answer();
  EXPECT_THAT(textsIn(*menu), Contains("Ann"));

  const auto* table = show(OnlineScene::createScene("", false, false, false));
  answer_.name = "Anna";
  answer_.elo = 1512;
  answer();
  EXPECT_THAT(textsIn(*table), testing::IsSupersetOf({"Anna", "1512"}));
}

}  // namespace
