/*
 * Drives the account deletion screen from its opening, through the host's report, to the two ways
 * out, Play and Exit. Opening wipes the avatar and the user's record at once and asks the host to
 * delete the account; the stored settings are emptied only when the host reports back through
 * onAccountDeleted(). That report takes effect only while the deletion screen runs, so a test must
 * show the screen first, then report, and only then press Play or Exit. signIn() fills the shared
 * user model, the data controller and the stores, and the saved games it leaves are expected to
 * outlive the whole path.
 */
#include "scenes/lobby/DeleteAccountScene.h"

#include <string>
#include <vector>

#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "core/UserSaveData.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/lobby/AccountScreenEvents.h"
#include "scenes/lobby/LoadingScene.h"
#include "scenes/lobby/MenuEvents.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/UserProfileScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

// Both saved games use these two moves. The tests compare whole histories before and after a
// deletion and never look at the moves themselves.
const MoveList kOpening = {{Position{2, 7}, Position{2, 4}}, {Position{0, 1}, Position{2, 2}}};

class AccountDeletion : public EngineTest {
 protected:
  // A signed-in user with a stored document, a downloaded avatar and a game of each variant.
  void signIn() {
    model_.setUserID("u-1234");
    model_.setCoin(40);
    model_.getUser()->setName("Ann");
    model_.getUser()->setElo(1510);
    model_.getUser()->setWin(12);
    model_.getBlindUser()->setElo(1333);
    model_.addFollowing("u-77", "Bob");
    // Writes the settings document that the tests later expect unchanged or emptied.
    model_.commitSetting();
    model_.setMyAvatar(engine::Sprite::create("crane_1.png"));
    model_.setHasAvatar(true);
    model_.setAvaDownloading(false);
    // The content is arbitrary, since the tests only ask whether a file exists at this path.
    engine::files().write(UserDataController::avatarPath(), "picture");
    data_.saveGameHistory(kOpening, RESULT_WIN, "Bob", RED);
    model_.setGameMode(MODE_BLIND_CHESS);
    data_.saveBlindGameHistory(kOpening, "001122445566666", "666665544221100", RESULT_LOSS, "Cy",
                               GREEN);
    // Taken after both saves, so that games_ holds exactly what must still be there after the
    // deletion.
    games_ = {data_.getGameHistory(), data_.getBlindGameHistory()};
  }
  // Reads the store directly, not the model. The two differ during a deletion: the name is wiped
  // from the model on opening while the stored document still stands.
  static std::string storedSettings() { return engine::store().get(UserSaveData::kStoreKey); }
  static bool isAvatarStored() { return engine::files().exists(UserDataController::avatarPath()); }

  UserModel& model_ = *UserModel::getInstance();
  UserDataController& data_ = *UserDataController::getInstance();
  std::vector<std::vector<std::string>> games_;
};

TEST_F(AccountDeletion, OpeningWipesTheAvatarAndTheRecordAndAsksTheHost) {
  signIn();
  const std::string settings = storedSettings();
  ASSERT_TRUE(isAvatarStored());
  const auto* screen = show(DeleteAccountScene::createScene());
  // ElementsAre allows no other call, so opening the screen may not log an event beside the
  // request.
  EXPECT_THAT(host().take(), ElementsAre("deleteAccount()"));
  EXPECT_THAT(textsIn(*screen), ElementsAre("Deleting your account"));
  EXPECT_NE(findNamed(*screen, DeleteAccountScene::kLoadingSpinner), nullptr);

  EXPECT_FALSE(isAvatarStored());
  EXPECT_EQ(model_.getMyAvatar(), nullptr);
  EXPECT_FALSE(model_.getHasAvatar());
  EXPECT_EQ(model_.getUser()->getName(), "");
  EXPECT_EQ(model_.getUser()->getElo(), 0);
  EXPECT_EQ(model_.getUser()->getWin(), 0);
  EXPECT_EQ(model_.getBlindUser()->getElo(), 1333) << "the face-down record stays";
  EXPECT_EQ(model_.getCoin(), 40);
  EXPECT_EQ(storedSettings(), settings) << "until the host has deleted the account";
}

TEST_F(AccountDeletion, AUserWithoutAvatarPassesTheWipe) {
  // No avatar is set and no picture file is written here, so the empty log shows that the wipe
  // takes a missing avatar as normal and reports nothing.
  model_.setUserID("u-1234");
  show(DeleteAccountScene::createScene());
  EXPECT_FALSE(model_.getHasAvatar());
  EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(AccountDeletion, TheReportForgetsTheSettingsKeepsTheGamesAndOffersPlayAndExit) {
  const struct {
    GAME_LANGUAGE language;
    const char* deleted;
    const char* play;
    const char* exit;
  } cases[] = {
      {LANGUAGE_ENGLISH, "Account is totally deleted!", "Play", "Exit"},
      {LANGUAGE_VIETNAMESE, "Tài Khoản Đã Được Xoá!", "Chơi\nTiếp", "Thoát"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deleted);
    // Runs on each pass and takes a new snapshot, so whatever the earlier language's pass left in
    // the histories is part of what the next pass expects.
    signIn();
    model_.setLanguage(c.language);
    const auto* screen = show(DeleteAccountScene::createScene());
    // Throws away the calls recorded on opening, so that the last check of the pass sees only what
    // the report itself sends.
    host().take();
    AccountScreenEvents::onAccountDeleted();
    EXPECT_EQ(storedSettings(), "");
    EXPECT_EQ(std::vector<std::vector<std::string>>(
                  {data_.getGameHistory(), data_.getBlindGameHistory()}),
              games_);
    EXPECT_EQ(findNamed(*screen, DeleteAccountScene::kLoadingSpinner), nullptr);
    EXPECT_THAT(textsIn(*screen), Contains(c.deleted));
    EXPECT_NE(findButton(*screen, c.play), nullptr);
    EXPECT_NE(findButton(*screen, c.exit), nullptr);
    EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("account_deleted"))"));
  }
}

TEST_F(AccountDeletion, PlayAndExitStandEitherSideOfTheFramesMiddle) {
  show(DeleteAccountScene::createScene());
  AccountScreenEvents::onAccountDeleted();
  const engine::Button& play = *findButton(*runningScreen(), "Play");
  const engine::Button& exit = *findButton(*runningScreen(), "Exit");
  // Both places are fractions of the frame that holds the buttons. Play is anchored at its right
  // edge and Exit at its left, so in a frame 1000 wide Play ends at 400 and Exit begins at 500,
  // whatever the widths of the buttons.
  const engine::Size frame = play.parent()->size();
  EXPECT_EQ(play.anchor(), (engine::Point{1, 0}));
  EXPECT_THAT(play.position(), IsAt(0.4f * frame.width, 0.35f * frame.height));
  EXPECT_EQ(exit.anchor(), (engine::Point{0, 0}));
  EXPECT_THAT(exit.position(), IsAt(0.5f * frame.width, 0.35f * frame.height));
}

TEST_F(AccountDeletion, AReportWhileAnotherScreenRunsIsDropped) {
  signIn();
  const std::string settings = storedSettings();
  // The profile screen is running when the report comes, so the stored settings must survive it
  // and the log must name the event that was dropped.
  show(UserProfileScene::createScene());
  AccountScreenEvents::onAccountDeleted();
  EXPECT_EQ(storedSettings(), settings);
  EXPECT_THAT(logLines(), Contains(HasSubstr("onAccountDeleted")));
}

TEST_F(AccountDeletion, ExitOrADoubleBackPressEndsTheApp) {
  show(DeleteAccountScene::createScene());
  // One press leaves the app running, and only the second ends it.
  pressBack();
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());

  // The two presses have already ended the app. Without a new start the Exit check below would
  // pass even if the button did nothing.
  restart();
  show(DeleteAccountScene::createScene());
  AccountScreenEvents::onAccountDeleted();
  ASSERT_TRUE(pressButton(*runningScreen(), "Exit"));
  EXPECT_TRUE(engine::director().hasEnded());
}

// From the profile's question to the menu of a fresh install, as the user goes.
TEST_F(AccountDeletion, PlayStartsOverAsAFreshInstallThatKeepsTheGames) {
  signIn();
  show(UserProfileScene::createScene());
  ASSERT_TRUE(pressButton(*runningScreen(), "Delete Account"));
  // The popup is looked up again for each of the three presses, so it does not matter whether the
  // questions share one popup or each open their own.
  for (int tap = 0; tap < 3; ++tap) {
    ASSERT_TRUE(pressButton(*findFirst<ConfirmPopUp>(*runningScreen()), "Yes"));
  }
  step();
  ASSERT_NE(findMainLayer<DeleteAccountScene>(), nullptr);
  EXPECT_THAT(host().take(), Contains("deleteAccount()"));

  AccountScreenEvents::onAccountDeleted();
  ASSERT_TRUE(pressButton(*runningScreen(), "Play"));
  step();
  ASSERT_NE(findMainLayer<LoadingScene>(), nullptr);
  // Checked while the loading screen still runs: the model is reset by then, with the 40 coins of
  // signIn() replaced by the 8 of a new user.
  EXPECT_EQ(model_.getUserID(), "");
  EXPECT_EQ(model_.getCoin(), 8);
  EXPECT_EQ(model_.getLanguage(), LANGUAGE_ENGLISH);
  EXPECT_TRUE(model_.getJustInstall());

  ASSERT_TRUE(runUntil("the menu", [] { return findMainLayer<MenuScene>() != nullptr; }));
  // The empty first argument shows that the login starts without the deleted user's id. The rest
  // of the call is left open.
  EXPECT_THAT(host().take(), Contains(HasSubstr(R"(startLoginIn("", )")));
  EXPECT_EQ(
      std::vector<std::vector<std::string>>({data_.getGameHistory(), data_.getBlindGameHistory()}),
      games_);
  // Forces the model's present state into the store. Otherwise the store could still be empty from
  // the report, and the search for the followed uid would prove nothing.
  model_.commitSetting();
  EXPECT_EQ(storedSettings().find("u-77"), std::string::npos)
      << "the deleted account's followed players are gone";
}

// Whatever saves between the host's report and "Play" (a daily answer that no screen takes, a
// rename of a followed player), the deleted account is not written back.
TEST_F(AccountDeletion, NothingOfTheDeletedAccountIsWrittenAfterTheReport) {
  signIn();
  show(DeleteAccountScene::createScene());
  AccountScreenEvents::onAccountDeleted();
  MenuEvents::syncDailyCoinValue(1, 0);
  // The name differs from the "Bob" that signIn() stored, so there is a real change that could
  // trigger a save.
  model_.checkFollowing("u-77", "Bobby");
  model_.commitSetting();
  EXPECT_EQ(storedSettings(), "");
  // A refused save leaves a line in the log, so it can be told from a save that was never tried.
  EXPECT_THAT(logLines(), Contains(HasSubstr("settings")));

  ASSERT_TRUE(pressButton(*runningScreen(), "Play"));
  step();
  EXPECT_EQ(model_.getUserID(), "");
  ASSERT_TRUE(runUntil("the menu", [] { return findMainLayer<MenuScene>() != nullptr; }));
  EXPECT_THAT(host().take(), Contains(HasSubstr(R"(startLoginIn("", )")));
  model_.commitSetting();
  EXPECT_NE(storedSettings(), "") << "the fresh install saves again";
}

// The earlier run's daily coins were granted already; the fresh install waits for its own answer.
TEST_F(AccountDeletion, PlayGrantsTheDailyCoinsOnceAfterTheHostsNewAnswer) {
  signIn();
  model_.setDailyCoin(4);
  show(DeleteAccountScene::createScene());
  AccountScreenEvents::onAccountDeleted();
  ASSERT_TRUE(pressButton(*runningScreen(), "Play"));
  ASSERT_TRUE(runUntil("the menu", [] { return findMainLayer<MenuScene>() != nullptr; }));
  // The 4 set before the deletion must not be added on the way to the menu, which would give 12
  // too early. The host's answer then adds its own 4 to the 8.
  EXPECT_EQ(model_.getCoin(), 8);
  MenuEvents::syncDailyCoinValue(4, 0);
  EXPECT_EQ(model_.getCoin(), 12);
}

}  // namespace
