/*
 * Plays stored games on the replay screen frame by frame and checks what it shows and which calls
 * reach the host. Each test stores game lines, opens the history list, taps a row and then waits
 * on conditions such as the move counter or a flying piece. The screen found is kept in replay_,
 * which the helpers read without a null check, so it has to be set before they run. host().take()
 * hands over the calls made since it was last used, so its place among the taps decides which
 * calls a check sees.
 */
#include "scenes/watch/HistoryWatchScene.h"

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "popups/GameFinishPopUp.h"
#include "tests/scenes/watch/HistoryTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Red's cannon h2-e2, green's horse h9-g7, and the cannon taking the soldier on e6.
constexpr char kGame[] = "1,1/3/2024,2,1,Ann,724279674246";

// A stored normal game replayed from the history list.
class NormalReplay : public HistoryTest {
 protected:
  // The game and the mode are in place before the list is opened, because its first row is tapped
  // straight away. The result is null if no replay came up.
  HistoryWatchScene* open(const std::string& line = kGame) {
    storeGames({line});
    UserModel::getInstance()->setHistoryMode(HISTORY_CHESS);
    openList();
    openRow(0);
    replay_ = findMainLayer<HistoryWatchScene>();
    return replay_;
  }
  // An empty text stands for a label that does not exist yet, which is the state before the first
  // move lands.
  std::string counter() const {
    auto* label = replay_->childNamed<engine::Label>(HistoryWatchScene::kMoveCounterName);
    return label ? label->text() : "";
  }
  bool isFinishShown() const { return replay_->childNamed(GameFinishPopUp::kNodeName) != nullptr; }
  bool isFlying() const { return replay_->getBoard()->getPieceFlying(); }
  std::string playPicture() const {
    const auto& shown = replay_->playButton()->shownPicture();
    return shown && shown->texture ? shown->texture->name : "";
  }

  HistoryWatchScene* replay_ = nullptr;
};

TEST_F(NormalReplay, PausesResumesEndsWithTheStoredResultAndRestartsOnANewBoard) {
  ASSERT_NE(open(), nullptr);
  EXPECT_THAT(host().take(), Contains(R"(logEventWithFirebase("watch_history_game"))"));
  EXPECT_EQ(counter(), "") << "no counter before the first move lands";
  ASSERT_TRUE(runUntil("the first move", [&] { return counter() == "1/3"; }));

  // Pausing in mid-flight is the hard case: the piece still lands and is counted, but the next
  // move must not start. The 120 frames after the landing give it time to show up if it did.
  ASSERT_TRUE(runUntil("the second flight", [&] { return isFlying(); }));
  tap(*replay_->playButton());
  EXPECT_EQ(playPicture(), "review_btn.png");
  EXPECT_THAT(host().take(), Contains(R"(logEventWithFirebase("pause_watching_game"))"));
  tap(*replay_->playButton());
  EXPECT_EQ(playPicture(), "review_btn.png") << "play does nothing while the piece flies";
  ASSERT_TRUE(runUntil("the paused landing", [&] { return counter() == "2/3"; }));
  step(120);
  EXPECT_EQ(counter(), "2/3");

  tap(*replay_->playButton());
  EXPECT_TRUE(isFlying()) << "a resume goes on at once";
  EXPECT_THAT(host().take(), Contains(R"(logEventWithFirebase("resume_watching_game"))"));
  ASSERT_TRUE(runUntil("the last move", [&] { return counter() == "3/3"; }));
  ASSERT_TRUE(runUntil("the wait before the result", [&] {
    const auto texts = textsIn(*replay_);
    return std::find(texts.begin(), texts.end(), "Loading Ad...") != texts.end();
  }));
  EXPECT_FALSE(isFinishShown());
  // The limit of 61 frames bounds the wait for the result once the advert text is up.
  ASSERT_TRUE(runUntil(
      "the result", [&] { return isFinishShown(); }, 61));
  EXPECT_THAT(textsIn(*replay_->childNamed(GameFinishPopUp::kNodeName)), Contains("You Win!"));
  const auto calls = host().take();
  EXPECT_THAT(calls, Contains("showAdmobInterstitial()"));
  EXPECT_THAT(calls, Contains(R"(logEventWithFirebase("watch_historygame_til_end"))"));
  EXPECT_EQ(playPicture(), "review_btn.png");

  // The reference is held so that the sprite outlives its board and its parent can still be read
  // after the restart.
  const engine::Retained<engine::Sprite> ended = replay_->getBoard()->getSprite();
  tap(*replay_->playButton());
  EXPECT_FALSE(isFinishShown());
  EXPECT_EQ(ended->parent(), nullptr) << "the ended board left";
  EXPECT_EQ(counter(), "3/3") << "the old count stays until the first move of the new run";
  EXPECT_THAT(host().take(), Contains(R"(logEventWithFirebase("watch_history_game"))"));
  ASSERT_TRUE(runUntil("the first move again", [&] { return counter() == "1/3"; }));
}

TEST_F(NormalReplay, RestartDuringTheWaitBeforeTheResultCancelsThatResult) {
  open();
  // The moves are over here but the result is still pending. The 90 frames after the tap outlast
  // that wait, so a result that was not cancelled would appear.
  ASSERT_TRUE(runUntil(
      "the end of the moves", [&] { return !replay_->getBoard()->getIsWatching(); }, 1200));
  tap(*replay_->playButton());
  step(90);
  EXPECT_FALSE(isFinishShown());
  EXPECT_TRUE(replay_->getBoard()->getIsWatching());
  EXPECT_THAT(host().take(), Not(Contains("showAdmobInterstitial()")));
}

TEST_F(NormalReplay, SpeedButtonsChangeTheWaitWithinItsBoundsOnlyWhileReplaying) {
  // Both limits are checked from a start of 0.75. Dividing by 1.2 seven times gives 0.2093, and
  // the eighth press changes nothing; multiplying by 1.25 six times gives 2.861, and the seventh
  // changes nothing.
  const struct {
    const char* label;
    bool faster;
    int presses;
    float speed;
  } cases[] = {{"faster seven times", true, 7, 0.2093f},
               {"faster eight times", true, 8, 0.2093f},
               {"slower six times", false, 6, 2.861f},
               {"slower seven times", false, 7, 2.861f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserModel::getInstance()->setReviewSpeed(0.75f);
    open();
    for (int i = 0; i < c.presses; ++i) {
      tap(c.faster ? *replay_->fasterButton() : *replay_->slowerButton());
    }
    EXPECT_NEAR(UserModel::getInstance()->getReviewSpeed(), c.speed, 0.0001f);
    ASSERT_TRUE(runUntil("a landing", [&] { return counter() == "1/3"; }));
    tap(*replay_->playButton());
    // Drops the pause event just logged, so that the empty list expected below speaks for the two
    // speed buttons alone.
    host().take();
    tap(*replay_->fasterButton());
    tap(*replay_->slowerButton());
    EXPECT_NEAR(UserModel::getInstance()->getReviewSpeed(), c.speed, 0.0001f);
    EXPECT_THAT(host().take(), IsEmpty()) << "paused: the buttons do nothing";
  }
}

TEST_F(NormalReplay, GreenPlayersGameShowsGreenBelowAndItsGeneralBesideTheUser) {
  // The fourth field is 0 here and 1 in kGame; it makes green the user's side. The long name tests
  // the label that starts at its left edge instead of being centred.
  open("2,1/3/2024,2,0,An opponent whose name is far too long for its frame,7262");
  const WatchBoard& board = *replay_->getBoard();
  ASSERT_NE(board.getPieceAdGrid(4, 0), nullptr);
  EXPECT_EQ(board.getPieceAdGrid(4, 0)->getColor(), GREEN);
  const auto pictures = picturesIn(*replay_->panelLayer());
  const auto green = std::find(pictures.begin(), pictures.end(), "tuong_xanh_1.png");
  const auto red = std::find(pictures.begin(), pictures.end(), "tuong_do_1.png");
  ASSERT_TRUE(green != pictures.end() && red != pictures.end());
  EXPECT_LT(green - pictures.begin(), red - pictures.begin()) << "the user's icon comes first";
  EXPECT_EQ(replay_->rightNameLabel()->anchor(), (engine::Point{0, 0.5f}));
  EXPECT_EQ(replay_->leftNameLabel()->anchor(), (engine::Point{0.5f, 0.5f}));
}

TEST_F(NormalReplay, MoveTextThatIsNotWholeEndsAtItsLastWholeMove) {
  // A move takes four digits, so 72427 is the move 7242 and one digit left over. The count is 1/1,
  // and the leading 0 gives a draw.
  open("0,1/3/2024,2,1,Ann,72427");
  ASSERT_TRUE(runUntil(
      "the result", [&] { return isFinishShown(); }, 600));
  EXPECT_EQ(counter(), "1/1");
  EXPECT_THAT(textsIn(*replay_->childNamed(GameFinishPopUp::kNodeName)), Contains("Draw!"));
}

TEST_F(NormalReplay, EmptyGameGoesStraightToTheResultWithoutACounter) {
  // Nothing follows the last comma, so no move ever lands to create the counter. The leading 2 is
  // a lost game.
  open("2,1/3/2024,2,1,Ann,");
  ASSERT_TRUE(runUntil(
      "the result", [&] { return isFinishShown(); }, 90));
  EXPECT_EQ(counter(), "");
  EXPECT_THAT(textsIn(*replay_->childNamed(GameFinishPopUp::kNodeName)), Contains("You Lose!"));
}

TEST_F(NormalReplay, ConfirmedDeletionRemovesTheGameAndReturnsToTheRefreshedList) {
  storeGames({"2,1/3/2024,2,1,Bob,7242", kGame});
  UserModel::getInstance()->setHistoryMode(HISTORY_CHESS);
  openList();
  // Rows run from the newest game down while the store runs from the oldest, so row 1 is Bob's
  // game, the first one stored.
  openRow(1);
  replay_ = findMainLayer<HistoryWatchScene>();
  ASSERT_NE(replay_, nullptr);
  ASSERT_TRUE(pressButton(*replay_, "exit_btn.png"));
  ASSERT_TRUE(pressButton(*replay_, "No"));
  step();
  EXPECT_EQ(findMainLayer<HistoryWatchScene>(), replay_) << "No keeps the replay";

  host().take();
  ASSERT_TRUE(pressButton(*replay_, "exit_btn.png"));
  ASSERT_TRUE(pressButton(*replay_, "Yes"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("remove_history_in_watching"))"));
  step();
  EXPECT_EQ(runningScreen(), list_);
  // The store and the list are checked separately: the list is the same object as before, so its
  // row has to be refreshed and numbered 1 again.
  EXPECT_THAT(UserDataController::getInstance()->getGameHistory(), ElementsAre(kGame));
  EXPECT_THAT(row(0), ElementsAre("1", "Win", "1/3/2024", "Ann"));
  EXPECT_EQ(list_->numberOfCellsInTableView(), 1);
}

TEST_F(NormalReplay, HomeAndTheDoubleBackKeyReturnToTheList) {
  for (const bool home : {true, false}) {
    SCOPED_TRACE(home ? "home" : "double back key");
    open();
    pressBack();
    step();
    EXPECT_EQ(findMainLayer<HistoryWatchScene>(), replay_) << "one press does nothing";
    if (home) {
      ASSERT_TRUE(pressButton(*replay_, "home_btn.png"));
      // The second press comes before a frame has run. If both counted, the list would be left as
      // well.
      ASSERT_TRUE(pressButton(*replay_, "home_btn.png"));
    } else {
      pressBack();
    }
    step();
    EXPECT_EQ(runningScreen(), list_) << "one step back, however often it is asked";
  }
}

}  // namespace
