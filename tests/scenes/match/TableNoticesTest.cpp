#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenes/match/BlindTableTest.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/BoardNotices.h"

namespace {

using testing::ElementsAreArray;

// One notice over a table's board: how the table is brought to show it, and what then shows.
struct NoticeCase {
  const char* label;
  std::function<void()> show;
  const char* text;
  const char* look;
  std::vector<int> waits;
  std::vector<std::string> states;
};

// A notice that waits 2 s and fades over 0.5 s, bar and text alike.
const std::vector<int> kTwoSecondWaits = {118, 7, 30};
const std::vector<std::string> kTwoSecondStates = {
    "bar shown, text shown", "bar fading, text fading", "bar gone, text gone"};
// The slow-connection notice stays until the connection is back.
const std::vector<int> kStayingWaits = {300};
const std::vector<std::string> kStayingStates = {"bar shown, text shown"};

// Each on the board picture's centre, the bar under the text.
constexpr char kPlainLook[] =
    "text fonts/arial.ttf 80 '' z9999 g0 (0.5,0.5) @(+0.0,+0.0) | "
    "bar '' z9999 g0 (0.5,0.5) @(+0.0,+0.0) width 1.100 x text, y 0.700";
// Smaller, with a wider and flatter bar, the text one above the bar.
constexpr char kMoveOrderLook[] =
    "text fonts/arial.ttf 64 '' z10000 g0 (0.5,0.5) @(+0.0,+0.0) | "
    "bar '' z9999 g0 (0.5,0.5) @(+0.0,+0.0) width 1.220 x text, y 0.560";
// Named, so that the reconnection finds it; the bar was sized for the text and three spaces, which
// the first dot has already replaced.
constexpr char kSlowLook[] =
    "text fonts/arial.ttf 80 'CONNECTION_TEXT' z9999 g0 (0.5,0.5) @(+0.0,+0.0) | "
    "bar 'CONNECTION_TEXT' z9999 g0 (0.5,0.5) @(+0.0,+0.0) width 1.155 x text, y 0.700";
// Smaller, on a flatter bar; the bar stays half a second longer than the text.
constexpr char kPieceOpenedLook[] =
    "text fonts/arial.ttf 75 '' z9999 g0 (0.5,0.5) @(+0.0,+0.0) | "
    "bar '' z9999 g0 (0.5,0.5) @(+0.0,+0.0) width 1.100 x text, y 0.475";

// A table of either variant with the notices both tables show alike.
template <class Fixture>
class TableNotices : public Fixture {
 protected:
  // Seated and both started, up to the move order notice.
  virtual void startUpToTheMoveOrder() = 0;

  void awaitMoveOrder() {
    ASSERT_TRUE(this->runUntil("the move order notice", [&] {
      return static_cast<bool>(
          findBoardNotice(*this->table_->boardPicture(), "You move first").text);
    }));
  }

  // The table's own notices, which follow the move order, between those both tables show.
  void expectNoticesWith(const std::vector<NoticeCase>& own) {
    UserModel::getInstance()->setLanguage(LANGUAGE_ENGLISH);
    std::vector<NoticeCase> cases = {
        {"waiting for an accepted challenge", [&] { this->openTable("", false, /*accept=*/true); },
         "Player is getting ready, please wait!", kPlainLook, kTwoSecondWaits, kTwoSecondStates},
        {"move order at the start",
         [&] {
           this->openTable();
           startUpToTheMoveOrder();
         },
         "You move first", kMoveOrderLook, kTwoSecondWaits, kTwoSecondStates},
    };
    cases.insert(cases.end(), own.begin(), own.end());
    cases.push_back({"draw refused", [] { TableEvents::onDrawRefuse(); },
                     "Opponent refuses to draw", kPlainLook, kTwoSecondWaits, kTwoSecondStates});
    cases.push_back({"slow connection", [] { TableEvents::onSlowConnection(); },
                     "Slow internet connection", kSlowLook, kStayingWaits, kStayingStates});
    for (const auto& c : cases) {
      SCOPED_TRACE(c.label);
      c.show();
      engine::Node& board = *this->table_->boardPicture();
      const BoardNoticeParts notice = findBoardNotice(board, c.text);
      ASSERT_TRUE(notice.text);
      EXPECT_EQ(notice.text->parent(), &board);
      EXPECT_EQ(describeBoardNotice(notice), c.look);
      EXPECT_THAT(boardNoticeTimeline(
                      notice, [&](int frames) { this->step(frames); }, c.waits),
                  ElementsAreArray(c.states));
    }
  }
};

class NormalTableNotices : public TableNotices<TableTest> {
 protected:
  void startUpToTheMoveOrder() override {
    seatOpponent(true);
    startGame(true);
    awaitMoveOrder();
  }
};

TEST_F(NormalTableNotices, EachNoticeKeepsItsLookAndTimes) { expectNoticesWith({}); }

class BlindTableNotices : public TableNotices<BlindTableTest> {
 protected:
  void startUpToTheMoveOrder() override {
    seatOpponent(true);
    BlindTableEvents::updatePlayerMaps(kTheirs, kMine, 1);
    TableEvents::onUserStart(true, false, true);
    TableEvents::onUserStart(false, true, true);
    awaitMoveOrder();
  }
};

TEST_F(BlindTableNotices, EachNoticeKeepsItsLookAndTimes) {
  expectNoticesWith({
      {"a piece opened",
       [&] {
         table_->onPieceGetCaught(CANNON, RED, false);
         BlindTableEvents::onPieceOpened(CANNON);
       },
       "Player just opens a piece!",
       kPieceOpenedLook,
       {118, 7, 30, 30},
       {"bar shown, text shown", "bar shown, text fading", "bar fading, text gone",
        "bar gone, text gone"}},
  });
}

}  // namespace
