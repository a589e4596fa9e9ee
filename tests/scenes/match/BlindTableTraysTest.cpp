/*
 * Checks the two trays of captured pieces at a face-down table: how losses are counted, ordered,
 * drawn, revealed and placed on phone and tablet. One test works on LostPieces alone; the others
 * open a table, start a game as first mover, report captures through onPieceGetCaught and read the
 * result back from the scene's nodes. With that start RED losses land in the user's tray and GREEN
 * ones in the opponent's. Time passes only through step, at 60 steps a second, so the step counts
 * are chosen to fall just before or after a deadline.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "kit/LostPieceTray.h"
#include "scenes/match/LostPieces.h"
#include "tests/scenes/match/BlindTableTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TrayMarks.h"

namespace {

class BlindTrays : public BlindTableTest {
 protected:
  // A snapshot of one drawn mark. The node is a borrowed pointer into the table's children, so
  // take marks() again after anything that may redraw the trays.
  struct Mark {
    std::string picture;
    int count;
    const engine::Node* node;
  };
  // The marks on the table, in the order they were drawn.
  std::vector<Mark> marks() const {
    std::vector<Mark> found;
    for (const auto& child : table_->children()) {
      // The table has other children too; the shared node name is what sets tray marks apart.
      if (child->name() != BlindChessScene::kLostPiece) continue;
      const auto* badgeLabel = findFirst<engine::Label>(*child);
      std::string picture;
      // The picture stays empty for a node that is no Sprite or has no texture, so a wrong mark
      // fails a comparison instead of crashing the test.
      if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
          sprite && sprite->frame().texture) {
        picture = sprite->frame().texture->name;
      }
      // A count of -1 means the mark carries no label, which no real count can equal.
      found.push_back({picture, badgeLabel ? std::stoi(badgeLabel->text()) : -1, child.get()});
    }
    return found;
  }
  // Recognises the mark by its type: during the game the opponent's face-down mark is a Button
  // while the others are plain sprites. Returns null when there is none, which the reveal test
  // relies on at its end.
  const engine::Node* opponentFaceDownMark() const {
    for (const Mark& mark : marks()) {
      if (dynamic_cast<const engine::Button*>(mark.node)) return mark.node;
    }
    return nullptr;
  }
};

TEST(LostPiecesTray, KeepsEachKeyOnceAndNeverCountsBelowZero) {
  LostPieces tray;
  tray.reset();
  tray.add(LostPieces::keyOf(HORSE, false));
  tray.add(LostPieces::keyOf(CHARIOT, true));
  EXPECT_EQ(tray.marks.size(), 15u);
  // A face-down key is the kind plus 7, so HORSE (2) gives 9, and the face-up chariot keeps key 0.
  // Each add takes its key to the end of the order: 9 went last, then 0 pushed it back to index
  // 13.
  EXPECT_EQ(tray.marks[13], 9);
  EXPECT_EQ(tray.marks[14], 0);
  EXPECT_TRUE(tray.move(9, 2));
  // The first move took the only count from key 9, so a second one must refuse and leave both
  // counts as they are.
  EXPECT_FALSE(tray.move(9, 2));
  EXPECT_EQ(tray.countOf(9), 0);
  EXPECT_EQ(tray.countOf(2), 1);
  // Key 14 has a slot but stands for the shared face-down picture, not a kind that can be lost,
  // and -1 is outside the range. Both adds must change nothing.
  tray.add(14);
  tray.add(-1);
  EXPECT_EQ(tray.counts.size(), 15u);
  EXPECT_EQ(tray.countOf(14), 0);
  // Key 9 is a face-down horse yet names the horse picture; only key 14 gives the blind one. The
  // last argument becomes the number in the file name.
  EXPECT_EQ(lostPiecePicture(9, GREEN, 3), "ma_xanh_3.png");
  EXPECT_EQ(lostPiecePicture(14, RED, 1), "blind_do_1.png");
}

TEST_F(BlindTrays, FaceDownLossesShowAsOneMarkUntilTheOpponentRevealsOne) {
  openTable();
  startGame(/*movesFirst=*/true);
  // Three different kinds, one each, so the count of 3 expected below has to be a sum over the
  // face-down keys and not the count of one key.
  for (const PIECE_TYPE type : {HORSE, CANNON, ELEPHANT})
    table_->onPieceGetCaught(type, RED, false);
  table_->onPieceGetCaught(CHARIOT, RED, true);
  std::vector<Mark> shown = marks();
  ASSERT_EQ(shown.size(), 2u);
  // The face-down mark stands where the last face-down kind is in the order: before the chariot.
  EXPECT_EQ(shown[0].picture, "blind_do_1.png");
  EXPECT_EQ(shown[0].count, 3);
  EXPECT_EQ(shown[1].picture, "xe_do_1.png");
  // On a phone the user's tray grows leftwards from the right edge.
  EXPECT_GT(shown[0].node->position().x, shown[1].node->position().x);
  EXPECT_EQ(shown[0].node->position().x, engine::director().visibleSize().width);

  BlindTableEvents::onPieceOpened(CANNON);
  shown = marks();
  // Opening the cannon takes one from the shared mark, 3 to 2, and puts the cannon's face-up key
  // last, behind the chariot.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].picture, "blind_do_1.png");
  EXPECT_EQ(shown[0].count, 2);
  EXPECT_EQ(shown[2].picture, "phao_do_1.png");
  // The revealed kind flips: flat after 0.45 s.
  step(27);
  EXPECT_LT(shown[2].node->scale().y, 0.05f);
  EXPECT_THAT(textsIn(*board().getSprite()), testing::Contains("Player just opens a piece!"));
  // Brings the time since the reveal to 165 steps, or 2.75 s; the 27 already stepped are
  // subtracted.
  step(60 * 2 + 45 - 27);
  EXPECT_THAT(textsIn(*board().getSprite()),
              testing::Not(testing::Contains("Player just opens a piece!")));

  // A captured general ends the game instead of being counted.
  table_->onPieceGetCaught(GENERAL, RED, true);
  EXPECT_EQ(table_->getMyLostPieces().countOf(GENERAL), 0);
  EXPECT_TRUE(table_->getStartPending());
}

TEST_F(BlindTrays, ADoubleTapWithinASecondRevealsTheOpponentsFaceDownPiece) {
  openTable();
  startGame(/*movesFirst=*/true);
  table_->onPieceGetCaught(HORSE, GREEN, false);
  const engine::Node* mark = opponentFaceDownMark();
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->opacity(), 153);
  // On a phone the opponent's tray grows rightwards from the left edge.
  EXPECT_EQ(mark->position().x, 0);

  // One tap, then the second after the second is over: nothing.
  tap(*mark);
  // 61 steps is just over one second, so the first tap has expired and the next one counts as a
  // first tap again.
  step(61);
  EXPECT_FALSE(table_->getIsShowPieceArmed());
  tap(*mark);
  EXPECT_TRUE(table_->getIsShowPieceArmed());
  // Drops the host calls made so far, so that the list compared below holds only what the second
  // tap sends.
  host().take();
  step(59);
  tap(*mark);
  // The mark turns opaque at the tap itself, before any further step.
  EXPECT_EQ(mark->opacity(), 255);
  // The host is given the kind, 2 for HORSE, and not the face-down key 9.
  EXPECT_EQ(host().take(), (std::vector<std::string>{"showPiece(2)"}));
  EXPECT_EQ(table_->getOpponentLostPieces().countOf(HORSE + 7), 0);
  EXPECT_EQ(table_->getOpponentLostPieces().countOf(HORSE), 1);
  // Once the next second has passed the mark is drawn anew as a plain sprite, so the old mark
  // pointer must not be used from here on.
  step(61);
  ASSERT_EQ(marks().size(), 1u);
  EXPECT_EQ(marks()[0].picture, "ma_xanh_1.png");
  EXPECT_FALSE(opponentFaceDownMark());
}

TEST_F(BlindTrays, TheTipShowsOnceARunOnTheFirstFaceDownCaptureWhileTheCountIsBelowThree) {
  const std::string tip = "Double tap to open this piece";
  const struct {
    const char* label;
    int showCount;
    bool opened;
    bool shown;
  } cases[] = {{"first run", 0, false, true},
               {"third run", 2, false, true},
               {"fourth run", 3, false, false},
               {"face-up capture", 0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserModel* model = UserModel::getInstance();
    // UserModel is a single shared object, so the flag and the count would otherwise carry over
    // from the previous case.
    model->setIsTipShowed(false);
    model->setShowCount(c.showCount);
    openTable();
    startGame(true);
    table_->onPieceGetCaught(SOLDIER, GREEN, c.opened);
    const auto tips = [&] {
      const std::vector<std::string> texts = textsIn(*table_);
      return std::count(texts.begin(), texts.end(), tip);
    };
    EXPECT_EQ(tips(), c.shown ? 1 : 0);
    // The stored count rises only when the tip is shown: 0 becomes 1 and 2 becomes 3, while 3
    // stays 3.
    EXPECT_EQ(model->getShowCount(), c.showCount + (c.shown ? 1 : 0));
    // Never a second time in the same run.
    table_->onPieceGetCaught(HORSE, GREEN, false);
    // At most one rather than exactly one, because in the face-up case this horse is the first
    // face-down capture and the tip may appear only now.
    EXPECT_LE(tips(), 1);
  }
}

TEST_F(BlindTrays, OnATabletTheTraysMoveInFromTheBoardsEdges) {
  UserModel::getInstance()->setIsTablet(true);
  openTable();
  startGame(true);
  table_->onPieceGetCaught(HORSE, GREEN, true);
  table_->onPieceGetCaught(HORSE, RED, true);
  const std::vector<Mark> shown = marks();
  ASSERT_EQ(shown.size(), 2u);
  const engine::Sprite* picture = table_->boardPicture();
  const float width = engine::director().visibleSize().width;
  // The margin is half the gap between screen and scaled picture, plus 51. It goes negative when
  // the picture is much wider than the screen: 1560 on 1440 gives -60 + 51 = -9, which puts the
  // marks at 1449 and -9.
  const float margin = (width - picture->size().width * picture->scale().x) * 0.5f + 51;
  // The user's tray is drawn first, so the red horse is shown[0] although the green one was
  // captured before it.
  EXPECT_FLOAT_EQ(shown[0].node->position().x, width - margin);
  EXPECT_FLOAT_EQ(shown[1].node->position().x, margin);
}

// Each mark as the player sees it, during the game, with a revealed kind flipping, and in the final
// rows of an unfinished and a finished game.
TEST_F(BlindTrays, EachMarkKeepsItsPlacePictureAndBadge) {
  const struct {
    const char* label;
    bool isTablet;
    int theme;
    // Each string gives node type, picture, anchor, position, scale, opacity and badge count. The
    // flipping cannon is anchored at mid-height and moved by half its height, 2114.8 to 2165.2, so
    // it shrinks about its middle without leaving its place.
    std::vector<std::string> inGame, flipping, unfinished, finished;
  } cases[] = {
      {"phone, theme 1",
       false,
       1,
       {"Sprite blind_do_1.png (1,0) @(1440.0,2114.8) x0.700,0.700 o255 #2",
        "Sprite xe_do_1.png (1,0) @(1332.0,2114.8) x0.700,0.700 o255 #1",
        "Button ma_xanh_1.png (0,1) @(0.0,445.2) x0.700,0.700 o153 #1",
        "Sprite tot_xanh_1.png (0,1) @(108.0,445.2) x0.700,0.700 o255 #1"},
       {"Sprite blind_do_1.png (1,0) @(1440.0,2114.8) x0.700,0.700 o255 #1",
        "Sprite xe_do_1.png (1,0) @(1332.0,2114.8) x0.700,0.700 o255 #1",
        "Sprite phao_do_1.png (1,0.5) @(1224.0,2165.2) x0.700,0.700 o255 #1",
        "Button ma_xanh_1.png (0,1) @(0.0,445.2) x0.700,0.700 o153 #1",
        "Sprite tot_xanh_1.png (0,1) @(108.0,445.2) x0.700,0.700 o255 #1"},
       {"Sprite blind_do_1.png (1,0) @(1440.0,2114.8) x0.700,0.700 o255 #1",
        "Sprite xe_do_1.png (1,0) @(1332.0,2114.8) x0.700,0.700 o255 #1",
        "Sprite phao_do_1.png (1,0) @(1224.0,2114.8) x0.700,0.700 o255 #1",
        "Sprite ma_xanh_1.png (0,1) @(0.0,445.2) x0.700,0.700 o153 #1",
        "Sprite tot_xanh_1.png (0,1) @(108.0,445.2) x0.700,0.700 o255 #1"},
       {"Sprite ma_do_1.png (1,0) @(1440.0,2114.8) x0.700,0.700 o153 #1",
        "Sprite xe_do_1.png (1,0) @(1332.0,2114.8) x0.700,0.700 o255 #1",
        "Sprite phao_do_1.png (1,0) @(1224.0,2114.8) x0.700,0.700 o255 #1",
        "Sprite ma_xanh_1.png (0,1) @(0.0,445.2) x0.700,0.700 o153 #1",
        "Sprite tot_xanh_1.png (0,1) @(108.0,445.2) x0.700,0.700 o255 #1"}},
      {"tablet, theme 3",
       true,
       3,
       {"Sprite blind_do_3.png (1,0) @(1443.1,2138.8) x0.700,0.700 o255 #2",
        "Sprite xe_do_3.png (1,0) @(1332.2,2138.8) x0.700,0.700 o255 #1",
        "Button ma_xanh_3.png (0,1) @(-3.1,431.2) x0.700,0.700 o153 #1",
        "Sprite tot_xanh_3.png (0,1) @(107.8,431.2) x0.700,0.700 o255 #1"},
       {"Sprite blind_do_3.png (1,0) @(1443.1,2138.8) x0.700,0.700 o255 #1",
        "Sprite xe_do_3.png (1,0) @(1332.2,2138.8) x0.700,0.700 o255 #1",
        "Sprite phao_do_3.png (1,0.5) @(1221.3,2189.2) x0.700,0.700 o255 #1",
        "Button ma_xanh_3.png (0,1) @(-3.1,431.2) x0.700,0.700 o153 #1",
        "Sprite tot_xanh_3.png (0,1) @(107.8,431.2) x0.700,0.700 o255 #1"},
       {"Sprite blind_do_3.png (1,0) @(1443.1,2138.8) x0.700,0.700 o255 #1",
        "Sprite xe_do_3.png (1,0) @(1332.2,2138.8) x0.700,0.700 o255 #1",
        "Sprite phao_do_3.png (1,0) @(1221.3,2138.8) x0.700,0.700 o255 #1",
        "Sprite ma_xanh_3.png (0,1) @(-3.1,431.2) x0.700,0.700 o153 #1",
        "Sprite tot_xanh_3.png (0,1) @(107.8,431.2) x0.700,0.700 o255 #1"},
       {"Sprite ma_do_3.png (1,0) @(1443.1,2138.8) x0.700,0.700 o153 #1",
        "Sprite xe_do_3.png (1,0) @(1332.2,2138.8) x0.700,0.700 o255 #1",
        "Sprite phao_do_3.png (1,0) @(1221.3,2138.8) x0.700,0.700 o255 #1",
        "Sprite ma_xanh_3.png (0,1) @(-3.1,431.2) x0.700,0.700 o153 #1",
        "Sprite tot_xanh_3.png (0,1) @(107.8,431.2) x0.700,0.700 o255 #1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserModel::getInstance()->setIsTablet(c.isTablet);
    UserModel::getInstance()->setBoardType(c.theme);
    openTable();
    startGame(/*movesFirst=*/true);
    table_->onPieceGetCaught(HORSE, RED, false);
    table_->onPieceGetCaught(CANNON, RED, false);
    table_->onPieceGetCaught(CHARIOT, RED, true);
    table_->onPieceGetCaught(HORSE, GREEN, false);
    table_->onPieceGetCaught(SOLDIER, GREEN, true);
    const auto check = [&](const char* when, const std::vector<std::string>& expected) {
      SCOPED_TRACE(when);
      EXPECT_EQ(describeTrayMarks(*table_, BlindChessScene::kLostPiece), expected);
      // One entry is expected however many marks there are, so every badge has to match the same
      // description.
      EXPECT_THAT(describeTrayBadges(*table_, BlindChessScene::kLostPiece),
                  testing::ElementsAre(kTrayBadge));
    };
    check("in game", c.inGame);
    BlindTableEvents::onPieceOpened(CANNON);
    check("flipping", c.flipping);
    step(60 * 3);
    // Drawn directly while the game is still open: the opponent's hidden horse becomes a plain
    // sprite, and the user's own stays behind the blind picture.
    table_->drawLostPieces();
    check("final rows of an unfinished game", c.unfinished);
    // Only the end of the game uncovers the user's last face-down loss, as a horse at opacity 153.
    TableEvents::onUserWin(1);
    step(35);
    check("final rows", c.finished);
  }
}

// The rows' first marks beside each board theme's picture on a tablet.
TEST_F(BlindTrays, EachThemeStartsTheRowsAtItsOwnEdgeAndInset) {
  UserModel::getInstance()->setIsTablet(true);
  const struct {
    int theme;
    // Upper is the user's row and lower the opponent's. In each case the two points mirror each
    // other: the x values add up to 1440 and the y values to 2570.
    float upperX, upperY, lowerX, lowerY;
  } cases[] = {
      {1, 1443.864f, 2114.776f, -3.864f, 455.224f}, {2, 1440.000f, 2103.650f, 0.000f, 466.350f},
      {3, 1443.104f, 2138.790f, -3.104f, 431.210f}, {4, 1443.024f, 2133.275f, -3.024f, 436.725f},
      {5, 1443.560f, 2131.409f, -3.560f, 438.591f}, {6, 1440.000f, 2111.810f, 0.000f, 458.190f},
      {7, 1430.000f, 2084.780f, 10.000f, 485.220f}, {8, 1430.000f, 2101.610f, 10.000f, 468.390f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theme);
    UserModel::getInstance()->setBoardType(c.theme);
    openTable();
    startGame(/*movesFirst=*/true);
    table_->onPieceGetCaught(HORSE, RED, true);
    table_->onPieceGetCaught(HORSE, GREEN, true);
    const std::vector<Mark> shown = marks();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_THAT(shown[0].node->position(), IsAt(c.upperX, c.upperY));
    EXPECT_THAT(shown[1].node->position(), IsAt(c.lowerX, c.lowerY));
  }
}

}  // namespace
