/*
 * Replays stored face-down games from the history list and checks the trays, the final position,
 * the early end when a general is taken, and deletion. The fixture stores one record, opens the
 * list and taps its first row, then turns the trays and the board into text that can be compared.
 * The same short game is stored twice, once from each player's side, so the tests can check that
 * both records tell one story. Waiting is done with runUntil(), which gives up after a limit.
 */
#include "scenes/watch/BlindHistoryWatchScene.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "popups/GameFinishPopUp.h"
#include "tests/scenes/watch/HistoryTest.h"
#include "tests/support/PopUpButtons.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRedLayout[] = "602065641125646";
constexpr char kGreenLayout[] = "625445201106666";
// Red's face-down cannon b2 takes the face-down piece on b9 (a horse by green's layout), then
// green's face-down cannon h7 takes the face-down piece on h0 (a soldier by red's layout). Each
// player's record in the player's own frame, the user at the bottom.
const std::string kAsRed =
    std::string("1,1/3/2024,5,1,Ann,12197770,") + kRedLayout + "," + kGreenLayout;
// The same two moves as in red's record, with the column digit kept and each row r written as 9 -
// r: 1219 (b2 to b9) becomes 1710, and 7770 (h7 to h0) becomes 7279.
const std::string kAsGreen =
    std::string("2,1/3/2024,5,0,Ann,17107279,") + kRedLayout + "," + kGreenLayout;

// A stored face-down game replayed from the history list.
class FaceDownReplay : public HistoryTest {
 protected:
  // The game and the history mode are set before the list opens, and the only stored game is row
  // 0. The result is null if the tap did not bring up the replay.
  BlindHistoryWatchScene* open(const std::string& line) {
    storeFaceDownGames({line});
    UserModel::getInstance()->setHistoryMode(HISTORY_BLIND_CHESS);
    openList();
    openRow(0);
    replay_ = findMainLayer<BlindHistoryWatchScene>();
    return replay_;
  }
  // The tray icons as drawn: the upper tray from the right, then the lower one from the left.
  std::vector<std::string> trays() const {
    std::vector<std::string> shown;
    for (const auto& child : replay_->children()) {
      if (child->name() != CapturedPieceTrays::kNodeName) continue;
      const auto* icon = dynamic_cast<const engine::Sprite*>(child.get());
      // The count label lies two levels below the icon, as the first child of its first child.
      const auto* label =
          dynamic_cast<const engine::Label*>(icon->children().front()->children().front().get());
      shown.push_back(icon->frame().texture->name + " " + label->text() +
                      (icon->opacity() == 255 ? "" : " dim"));
    }
    return shown;
  }
  // Every square as the user sees it, from the user's bottom-left corner.
  std::string position() const {
    std::string cells;
    const BlindWatchBoard& board = *replay_->getBoard();
    for (int row = 0; row < kBoardRows; ++row) {
      for (int col = 0; col < kBoardColumns; ++col) {
        const BlindPiece* piece = board.getPieceAdGrid(col, row);
        // A piece is written as its type with "+" when open or "-" when face down, and an empty
        // square as ".". The space after each square lets a test split the text again.
        cells += piece ? std::to_string(piece->getUniqueType()) + (piece->getIsOpened() ? "+" : "-")
                       : ".";
        cells += " ";
      }
    }
    return cells;
  }
  bool isFinishShown() const { return replay_->childNamed(GameFinishPopUp::kNodeName) != nullptr; }

  BlindHistoryWatchScene* replay_ = nullptr;
};

TEST_F(FaceDownReplay, TraysGrowWithTheUsersFaceDownLossesGatheredAndEndAsTheFinalRows) {
  const struct {
    const char* label;
    const std::string& line;
    // During the game the user's own face-down loss shows only as a covered icon; the final rows
    // reveal it. Red's soldier goes from blind_do_1.png to tot_do_1.png, dimmed, while the
    // opponent's horse keeps its icon throughout.
    std::vector<std::string> inGame;
    std::vector<std::string> finalRows;
  } cases[] = {
      {"as red",
       kAsRed,
       {"blind_do_1.png 1", "ma_xanh_1.png 1 dim"},
       {"tot_do_1.png 1 dim", "ma_xanh_1.png 1 dim"}},
      {"as green",
       kAsGreen,
       {"blind_xanh_1.png 1", "tot_do_1.png 1 dim"},
       {"ma_xanh_1.png 1 dim", "tot_do_1.png 1 dim"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_NE(open(c.line), nullptr);
    // The trays have to be read between the second capture and the result, because the result
    // replaces the covered icons.
    ASSERT_TRUE(runUntil(
        "both captures", [&] { return trays().size() == 2; }, 600));
    EXPECT_EQ(trays(), c.inGame);
    ASSERT_TRUE(runUntil(
        "the result", [&] { return isFinishShown(); }, 600));
    EXPECT_EQ(trays(), c.finalRows);
    EXPECT_FALSE(replay_->getBoard()->getPieceAdGrid(0, 9)->getIsOpened())
        << "pieces never moved stay face down";

    tap(*replay_->playButton());
    EXPECT_THAT(trays(), IsEmpty()) << "a restart empties the trays";
  }
}

TEST_F(FaceDownReplay, BothPlayersRecordsEndInOnePositionSeenFromEitherSide) {
  std::vector<std::string> seen;
  // Iterating over pointers lets the loop tell the two records apart by address.
  for (const std::string* line : {&kAsRed, &kAsGreen}) {
    open(*line);
    ASSERT_TRUE(runUntil(
        "the result", [&] { return isFinishShown(); }, 600));
    std::string cells = position();
    if (line == &kAsGreen) {
      // Green's view from the opposite corner, its colours as they are.
      std::vector<std::string> squares;
      std::string square;
      for (char ch : cells) {
        if (ch == ' ') {
          squares.push_back(square);
          square.clear();
        } else {
          square += ch;
        }
      }
      cells.clear();
      // Reading the squares backwards turns the board by half a turn. Whole squares are reversed,
      // not characters, since "5-" would otherwise become "-5".
      for (auto it = squares.rbegin(); it != squares.rend(); ++it) cells += *it + " ";
    }
    seen.push_back(cells);
    // The user's own colour must stand at the bottom. Without this check, two replays shown from
    // the same side could go unnoticed.
    EXPECT_EQ(replay_->getBoard()->getPieceAdGrid(4, 0)->getColor(), line == &kAsRed ? RED : GREEN);
  }
  EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(FaceDownReplay, GameInWhichAGeneralIsTakenReturnsToTheList) {
  // The single move 0049 goes from column 0, row 0 to column 4, row 9 and takes the general there.
  open(std::string("1,1/3/2024,5,1,Ann,0049,") + kRedLayout + "," + kGreenLayout);
  host().take();
  ASSERT_TRUE(runUntil(
      "the list", [&] { return runningScreen() == list_; }, 600));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("king_caught_blindwatch"))"));
  // The extra steps give a late result or host call time to appear, so the two checks below cover
  // more than the moment of return.
  step(120);
  EXPECT_EQ(runningScreen(), list_);
  EXPECT_THAT(host().take(), IsEmpty()) << "no result and no stop to the host";
}

TEST_F(FaceDownReplay, ConfirmedDeletionRemovesTheFaceDownGame) {
  open(kAsRed);
  host().take();
  tap(*replay_->deleteButton());
  ASSERT_TRUE(pressButton(*replay_, "Yes"));
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logEventWithFirebase("remove_blindhistory_in_watching"))"));
  step();
  EXPECT_EQ(runningScreen(), list_);
  // The deleted game was the only one stored, so the list has to report no rows at all.
  EXPECT_EQ(list_->numberOfCellsInTableView(), 0);
}

}  // namespace
