/*
 * Checks the list of past games: which of the two stored lists it shows, how a stored line becomes
 * a row, and where rows, tabs and ways out lead. A test fills the store first, then sets the
 * history mode or the device where that matters, and opens the list after that. Lines are stored
 * oldest first and shown newest first, so row 0 is the last line stored.
 */
#include "scenes/watch/HistoryScene.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Label.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/watch/BlindHistoryWatchScene.h"
#include "scenes/watch/HistoryWatchScene.h"
#include "tests/scenes/watch/HistoryTest.h"
#include "tests/support/PopUpButtons.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A line holds the result, date, game mode, own colour, opponent and moves. Result 1 is a win, 2 a
// loss and 0 a draw. The third game has no moves but keeps the comma before them.
const std::vector<std::string> kThreeGames = {"1,1/3/2024,2,1,Ann,1242", "2,2/3/2024,2,0,Bob,7062",
                                              "0,3/3/2024,2,1,Cy,"};
// Game mode 5 marks a face-down game, which carries two layouts behind its moves, red's and then
// green's.
constexpr char kFaceDownGame[] = "1,4/3/2024,5,1,Dee,030406058384,602065641125646,625445201106666";

class HistoryList : public HistoryTest {
 protected:
  // Whole texts are compared, so a search for "Chess" does not stop at "Blind Chess".
  const engine::Label* findFirstLabel(const std::string& text) const {
    return labelIn(*list_, text);
  }

 private:
  // Goes depth first and tests a child before what lies below it; the root itself is not tested.
  // Gives null when no label matches.
  static const engine::Label* labelIn(const engine::Node& root, const std::string& text) {
    for (const auto& child : root.children()) {
      const auto* label = dynamic_cast<const engine::Label*>(child.get());
      if (label && label->text() == text) return label;
      if (const engine::Label* below = labelIn(*child, text)) return below;
    }
    return nullptr;
  }
};

TEST_F(HistoryList, ShowsTheNewestGameFirstWithItsNumberResultDateAndOpponent) {
  storeGames(kThreeGames);
  openList();
  EXPECT_THAT(list_->records(), ElementsAre(kThreeGames[2], kThreeGames[1], kThreeGames[0]));
  EXPECT_THAT(row(0), ElementsAre("1", "Draw", "3/3/2024", "Cy"));
  EXPECT_THAT(row(1), ElementsAre("2", "Lose", "2/3/2024", "Bob"));
  EXPECT_THAT(row(2), ElementsAre("3", "Win", "1/3/2024", "Ann"));
}

// A damaged or foreign store may hold more than a list keeps; the next stored game would cut it.
TEST_F(HistoryList, AnOverfullStoredListShowsOnlyItsNewestGamesAsAFullListWould) {
  std::vector<std::string> games;
  // The opponents are numbered P0 to P1199, so that each game can be told from the rest.
  for (int i = 0; i < 1200; ++i) games.push_back("1,1/3/2024,2,1,P" + std::to_string(i) + ",");
  storeGames(games);
  openList();
  ASSERT_EQ(list_->records().size(), 999u);
  EXPECT_EQ(list_->records().front(), games.back());
  // Of the indices 0 to 1199 the newest 999 are 1199 down to 201.
  EXPECT_EQ(list_->records().back(), games[201]);
}

TEST_F(HistoryList, ADateWiderThanTheRoomBeforeTheNameShrinksIntoItAndAShortOneKeepsItsSize) {
  // The wide date is stored first, so it belongs to the older game and stands in row 1.
  storeGames({"1,29/12/2026,2,1,Ann,1242", "1,1/1/2026,2,1,Bob,1242"});
  openList();
  const struct {
    const char* label;
    int row;
    bool isShrunk;
  } cases[] = {{"ten characters", 1, true}, {"eight characters", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto* cell = dynamic_cast<HistoryCell*>(list_->tableView()->cellAt(c.row));
    ASSERT_NE(cell, nullptr);
    const engine::Rect date = cell->dateLabel->boundsInParent();
    const engine::Rect name = cell->nameLabel->boundsInParent();
    EXPECT_FLOAT_EQ(date.origin.x, 720);
    // The date starts at 720 and the name at 1000, so with a gap of 15 the date may be at most 265
    // wide.
    EXPECT_FLOAT_EQ(name.origin.x, 1000);
    // A gap as wide as a space at least, so that the date and the name read as two words.
    EXPECT_LE(date.right(), name.origin.x - 15);
    EXPECT_EQ(cell->dateLabel->scale().x < 1, c.isShrunk) << cell->dateLabel->size().width;
  }
}

TEST_F(HistoryList, TheListsPanelSpansAPhonesWidthAndShowsWhollyOnATablet) {
  // The list stands to the right of the centre: on a phone the panel's sides lie beyond both
  // edges of the screen, so that no side shows off the centre; on a tablet, scaled down, its edge
  // shows on both sides of the middle row.
  constexpr engine::Color kFrameEdge{176, 122, 60, 255};
  constexpr engine::Color kPanel{61, 42, 26, 255};
  const auto near = [](engine::Color a, engine::Color b) {
    // Colours match when each channel differs by less than 16, which allows for small differences
    // in drawing.
    const auto close = [](int x, int y) { return x - y < 16 && y - x < 16; };
    return close(a.red, b.red) && close(a.green, b.green) && close(a.blue, b.blue);
  };
  const struct {
    const char* label;
    engine::Size pixels;
    bool isTablet;
  } cases[] = {{"phone", {1080, 2340}, false}, {"tablet", {1536, 2048}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The restart brings a screen of another size, so the design size and the device are set again
    // before the list is built.
    restart(c.pixels);
    engine::director().fitDesignToWidth({1440, 2560});
    UserModel::getInstance()->setIsTablet(c.isTablet);
    openList();
    const engine::Image shot = engine::renderer().drawRunningScene();
    const auto colorAtX = [&](int x) {
      // Samples the middle of a pixel on the middle row of the picture.
      return engine::colorAt(shot, {x + 0.5f, shot.height / 2.0f});
    };
    // -1 stands for no edge found, which is the result wanted on a phone.
    int leftmost = -1;
    int rightmost = -1;
    for (int x = 0; x < shot.width; ++x) {
      if (!near(colorAtX(x), kFrameEdge)) continue;
      if (leftmost < 0) leftmost = x;
      rightmost = x;
    }
    if (c.isTablet) {
      // In a picture 1536 wide the left edge has to lie between 1 and 383, and the right one
      // between 1153 and 1534.
      EXPECT_GT(leftmost, 0);
      EXPECT_LT(leftmost, shot.width / 4);
      EXPECT_GT(rightmost, 3 * shot.width / 4);
      EXPECT_LT(rightmost, shot.width - 1);
    } else {
      EXPECT_EQ(leftmost, -1) << "a side of the panel shows";
      // Finding no edge could also mean that no panel was drawn, so the panel's own colour is
      // looked for at both sides of the screen.
      EXPECT_TRUE(near(colorAtX(0), kPanel));
      EXPECT_TRUE(near(colorAtX(shot.width - 1), kPanel));
    }
  }
}

// Only a draw and a loss have their own texts; a record that holds no digit reads as a draw.
TEST_F(HistoryList, EveryResultDigitButZeroAndTwoShowsAWin) {
  storeGames({"x,1/3/2024,2,1,A,", "9,1/3/2024,2,1,A,", "3,1/3/2024,2,1,A,", "2,1/3/2024,2,1,A,",
              "1,1/3/2024,2,1,A,", "0,1/3/2024,2,1,A,"});
  openList();
  // Read from the last line stored to the first: 0 is a draw, 1 a win, 2 a loss, 3 and 9 are wins,
  // and x is a draw.
  const char* const shown[] = {"Draw", "Win", "Lose", "Win", "Win", "Draw"};
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE(list_->records()[static_cast<std::size_t>(index)]);
    EXPECT_EQ(row(index).at(1), shown[index]);
  }
}

TEST_F(HistoryList, HistoryModeChoosesTheListAndTheLongerListWinsOnlyWhenStrictlyLonger) {
  const struct {
    const char* label;
    HISTORY_MODE mode;
    // Each case stores three normal games beside these. With three face-down games the tie goes to
    // the normal list. A chosen tab decides whatever the lengths, so the face-down tab shows its
    // empty list against three normal games.
    int faceDownGames;
    GAME_MODE shown;
  } cases[] = {{"longer, 3 and 3", HISTORY_LONGER, 3, MODE_CHESS},
               {"longer, 3 and 4", HISTORY_LONGER, 4, MODE_BLIND_CHESS},
               {"normal tab", HISTORY_CHESS, 4, MODE_CHESS},
               {"face-down tab", HISTORY_BLIND_CHESS, 0, MODE_BLIND_CHESS}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    storeGames(kThreeGames);
    storeFaceDownGames(
        std::vector<std::string>(static_cast<std::size_t>(c.faceDownGames), kFaceDownGame));
    UserModel::getInstance()->setHistoryMode(c.mode);
    openList();
    EXPECT_EQ(list_->getGameMode(), c.shown);
    EXPECT_EQ(list_->numberOfCellsInTableView(), c.shown == MODE_CHESS ? 3 : c.faceDownGames);
    const auto* active = findFirstLabel(c.shown == MODE_CHESS ? "Chess" : "Blind Chess");
    const auto* other = findFirstLabel(c.shown == MODE_CHESS ? "Blind Chess" : "Chess");
    ASSERT_TRUE(active && other);
    EXPECT_TRUE(active->effects().isBold);
    EXPECT_TRUE(active->effects().outline.has_value());
    EXPECT_FALSE(other->effects().isBold);
  }
}

TEST_F(HistoryList, ReadsEachRecordThroughTheStoresParser) {
  // The empty date in the second line has to stay a field of its own. In the face-down line the
  // moves go to blindMoves and leave moves empty. The comma in "A, comma" belongs to the name, so
  // the moves cannot be taken as the sixth part of a plain split.
  const struct {
    const char* line;
    int result, gameMode, color;
    const char* date;
    const char* name;
    const char* moves;
    const char* blindMoves;
    const char* redMap;
    const char* greenMap;
  } cases[] = {
      {"1,5/3/2024,2,1,Ann,1242", 1, 2, 1, "5/3/2024", "Ann", "1242", "", "", ""},
      {"1,,2,0,Bob,7062", 1, 2, 0, "", "Bob", "7062", "", "", ""},
      {"2,1/1/2025,5,0,Cy,1242,0123,4567", 2, 5, 0, "1/1/2025", "Cy", "", "1242", "0123", "4567"},
      {"0,1/1/2025,2,1,A, comma,1242", 0, 2, 1, "1/1/2025", "A, comma", "1242", "", "", ""},
      {"", 0, 0, 0, "", "", "", "", "", ""},
  };
  // One cell serves all the cases, so each parse has to overwrite what the last one left. The
  // empty line has to clear every field checked below.
  HistoryCell* cell = HistoryCell::create();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    HistoryScene::parseRecord(*cell, c.line,
                              c.gameMode == MODE_BLIND_CHESS ? HISTORY_BLIND_CHESS : HISTORY_CHESS);
    EXPECT_EQ(cell->result, c.result);
    EXPECT_EQ(cell->gameMode, c.gameMode);
    EXPECT_EQ(cell->myColor, c.color);
    EXPECT_EQ(cell->date, c.date);
    EXPECT_EQ(cell->opponentName, c.name);
    EXPECT_EQ(cell->moves, c.moves);
    EXPECT_EQ(cell->blindMoves, c.blindMoves);
    EXPECT_EQ(cell->redMap, c.redMap);
    EXPECT_EQ(cell->greenMap, c.greenMap);
  }
}

TEST_F(HistoryList, DeletingRowOneRemovesTheNewestGameOnceConfirmed) {
  storeGames(kThreeGames);
  openList();
  auto* cell = dynamic_cast<HistoryCell*>(list_->tableView()->cellAt(0));
  ASSERT_NE(cell, nullptr);

  tap(*cell->deleteButton);
  // The question uses the number shown in the row, which is the row's index plus one.
  EXPECT_THAT(textsIn(*list_), testing::Contains("Remove match 1\nfrom history?"));
  ASSERT_TRUE(pressButton(*list_, "No"));
  EXPECT_EQ(UserDataController::getInstance()->getGameHistory(), kThreeGames);

  host().take();
  tap(*cell->deleteButton);
  ASSERT_TRUE(pressButton(*list_, "Yes"));
  // The newest game is the last line stored, so deleting row 0 takes away kThreeGames[2]. The rows
  // left are numbered anew, and the former second row becomes number 1.
  EXPECT_THAT(UserDataController::getInstance()->getGameHistory(),
              ElementsAre(kThreeGames[0], kThreeGames[1]));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("remove_history_record"))"));
  EXPECT_THAT(row(0), ElementsAre("1", "Lose", "2/3/2024", "Bob"));
}

TEST_F(HistoryList, RowOpensTheReplayOfItsVariantAndTheReplayReturnsToTheSameList) {
  storeGames(kThreeGames);
  storeFaceDownGames({kFaceDownGame});
  UserModel::getInstance()->setHistoryMode(HISTORY_CHESS);
  openList();
  openRow(2);
  auto* replay = findMainLayer<HistoryWatchScene>();
  ASSERT_NE(replay, nullptr);
  // The replay keeps the row's index in the list, not its place in the store, where this oldest
  // game has index 0.
  EXPECT_EQ(replay->getRecordIndex(), 2);
  EXPECT_EQ(replay->getHistoryMoves(), "1242");
  EXPECT_EQ(replay->getOpponentName(), "Ann");
  EXPECT_EQ(replay->getMyColor(), RED);

  // The replay is left by two presses of the back key.
  pressBack();
  pressBack();
  step();
  EXPECT_EQ(runningScreen(), list_) << "the list under the replay shows again";

  UserModel::getInstance()->setHistoryMode(HISTORY_BLIND_CHESS);
  // The list is already open, so it has to be refreshed to take up the new mode.
  list_->refresh();
  openRow(0);
  auto* faceDown = findMainLayer<BlindHistoryWatchScene>();
  ASSERT_NE(faceDown, nullptr);
  EXPECT_EQ(faceDown->getHistoryMoves(), "030406058384");
  EXPECT_EQ(faceDown->getRedMap(), "602065641125646");
  EXPECT_EQ(faceDown->getGreenMap(), "625445201106666");
}

TEST_F(HistoryList, TabsReopenTheListOnTheirVariantAndEveryWayOutGoesToTheMenu) {
  storeFaceDownGames({kFaceDownGame});
  openList();
  EXPECT_EQ(list_->getGameMode(), MODE_BLIND_CHESS);
  tap(*findButton(*list_, "empty_btn.png"));
  step();
  EXPECT_EQ(UserModel::getInstance()->getHistoryMode(), HISTORY_CHESS);
  auto* reopened = findMainLayer<HistoryScene>();
  ASSERT_NE(reopened, nullptr);
  // A tab opens a new list instead of refilling the old one, so list_ still points to the former
  // screen and is only compared here.
  EXPECT_NE(reopened, list_);
  EXPECT_EQ(reopened->getGameMode(), MODE_CHESS);

  for (const char* way : {"home_btn.png", "back_btn.png", "back key"}) {
    SCOPED_TRACE(way);
    // Each way out ends in the menu, so the next one has to start from a list opened anew.
    list_ = show<HistoryScene>(HistoryScene::createScene());
    if (std::string(way) == "back key") {
      pressBack();
    } else {
      ASSERT_TRUE(pressButton(*list_, way));
    }
    step();
    EXPECT_NE(findMainLayer<MenuScene>(), nullptr);
  }
}

}  // namespace
