/*
 * Checks how captured pieces are counted and then drawn as two rows of icons beside a board
 * picture. A test hands captures to count(), draws them with drawInGameLostPieces() or
 * drawLostPieces(), and reads the icons back from the layer's children. The rows drawn during play
 * may hide what was taken face down, while the final ones name it. Counts last until reset(), and
 * a new draw takes the place of the one before.
 */
#include "scenes/watch/CapturedPieceTrays.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TrayMarks.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The trays beside a theme-1 board picture centred on a phone screen of 1440 x 2560.
class Trays : public EngineTest {
 protected:
  struct Icon {
    std::string picture;
    std::string count;
    int opacity;
    engine::Point position;
  };

  // The picture hangs by its centre in the middle of the screen, so the upper and lower rows can
  // be measured from the same height, 1280.
  Trays() {
    layer_ = onStage(engine::Layer::create());
    board_ = engine::Sprite::create("chess_board_1.png");
    board_->setAnchor({0.5f, 0.5f});
    board_->setPosition({720, 1280});
    layer_->attach(board_.get());
  }

  // The last two values are the board theme and the scale; tests of either build a stage of their
  // own.
  CapturedPieceTrays::Stage stage() const { return {*layer_, *board_, 1, 1}; }

  // The icons in the order drawn: the upper tray from the right, then the lower from the left.
  std::vector<Icon> icons() const {
    std::vector<Icon> found;
    for (const auto& child : layer_->children()) {
      // The board picture is a child of the same layer and is skipped by its name.
      if (child->name() != CapturedPieceTrays::kNodeName) continue;
      const auto* icon = dynamic_cast<const engine::Sprite*>(child.get());
      const auto* badge = icon->children().front().get();
      const auto* label = dynamic_cast<const engine::Label*>(badge->children().front().get());
      found.push_back(
          {icon->frame().texture->name, label->text(), icon->opacity(), icon->position()});
    }
    return found;
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> texts;
    for (const Icon& icon : icons()) {
      texts.push_back(icon.picture + " " + icon.count + (icon.opacity == 255 ? "" : " dim"));
    }
    return texts;
  }

  engine::Layer* layer_ = nullptr;
  engine::Retained<engine::Sprite> board_;
};

TEST_F(Trays, FaceDownTakesShowAsOneFaceDownIconUntilTheFinalRowsName) {
  CapturedPieceTrays trays(RED, true);
  // The last argument tells whether the piece had been turned over when it was taken.
  trays.count(HORSE, RED, false);
  trays.count(CHARIOT, RED, false);
  trays.count(HORSE, RED, true);
  trays.drawInGameLostPieces(stage());
  EXPECT_THAT(shown(), ElementsAre("blind_do_1.png 2", "ma_do_1.png 1"));

  // The same counts are drawn again. The two face-down takes split into a horse and a chariot,
  // both dim, and the horse taken in the open keeps an icon of its own instead of raising the
  // count to 2.
  trays.drawLostPieces(stage());
  EXPECT_THAT(shown(), ElementsAre("ma_do_1.png 1 dim", "xe_do_1.png 1 dim", "ma_do_1.png 1"));
}

TEST_F(Trays, KindTakenLastStandsLastAndTheFaceDownIconWhereTheLastFaceDownKindStands) {
  CapturedPieceTrays trays(RED, true);
  trays.count(CANNON, RED, true);
  trays.count(SOLDIER, RED, false);
  // The second cannon moves its kind behind the soldier: cannon, soldier becomes soldier, cannon.
  trays.count(CANNON, RED, true);
  trays.drawInGameLostPieces(stage());
  // From the right: the face-down icon, then the cannon with its count raised.
  EXPECT_THAT(shown(), ElementsAre("blind_do_1.png 1", "phao_do_1.png 2"));
  EXPECT_EQ(trays.myLostMark.back(), CANNON);
  // The list holds 15 marks after three captures, so its length does not tell how many pieces were
  // taken.
  EXPECT_EQ(trays.myLostMark.size(), 15u);
}

TEST_F(Trays, SpectatorGathersBothTraysButTheReplayNamesItsLowerTrayAtOnce) {
  for (const bool lowerGathers : {true, false}) {
    SCOPED_TRACE(lowerGathers ? "spectator" : "replay");
    // The second argument is about the lower tray, here green's: true keeps face-down takes in one
    // icon, false names them during play.
    CapturedPieceTrays trays(RED, lowerGathers);
    trays.count(HORSE, GREEN, false);
    trays.count(CHARIOT, GREEN, false);
    trays.drawInGameLostPieces(stage());
    if (lowerGathers) {
      EXPECT_THAT(shown(), ElementsAre("blind_xanh_1.png 2"));
    } else {
      EXPECT_THAT(shown(), ElementsAre("ma_xanh_1.png 1 dim", "xe_xanh_1.png 1 dim"));
    }
  }
}

TEST_F(Trays, GreenPlayersReplayKeepsGreenAbove) {
  // The first argument picks the colour whose losses go to the upper tray.
  CapturedPieceTrays trays(GREEN, false);
  trays.count(ELEPHANT, GREEN, true);
  trays.count(ADVISOR, RED, true);
  trays.drawInGameLostPieces(stage());
  EXPECT_THAT(shown(), ElementsAre("bo_xanh_1.png 1", "xi_do_1.png 1"));
}

TEST_F(Trays, RowsStartAtTheScreensEdgesOnAPhoneAndAtTheBoardsInsetOnATablet) {
  const float boardWidth = board_->size().width;
  const float boardHeight = board_->size().height;
  // A picture 1440 wide leaves no margin, so the inset is 51 and the upper row starts at 1389, as
  // in the tables further down.
  const float inset = (1440 - boardWidth) / 2 + 51;
  const struct {
    const char* label;
    bool isTablet;
    float upperX, lowerX, lowerRaise;
  } cases[] = {{"phone", false, 1440, 0, 0}, {"tablet", true, 1440 - inset, inset, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserModel::getInstance()->setIsTablet(c.isTablet);
    CapturedPieceTrays trays(RED, true);
    trays.count(CHARIOT, RED, true);
    trays.count(HORSE, RED, true);
    trays.count(CHARIOT, GREEN, true);
    trays.drawInGameLostPieces(stage());
    const auto drawn = icons();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_THAT(drawn[0].position, IsAt(c.upperX, 1280 + 0.49f * boardHeight));
    // The lower row mirrors the upper one about 1280, and a tablet lifts it by 10.
    EXPECT_THAT(drawn[2].position, IsAt(c.lowerX, 1280 - 0.49f * boardHeight + c.lowerRaise));
    const float iconWidth = engine::Sprite::create("xe_do_1.png")->size().width;
    // An icon 144 wide gives a step of 108 on a phone and of about 110.9 on a tablet.
    const float step = c.isTablet ? 1.1f * 0.7f * iconWidth : 0.75f * iconWidth;
    EXPECT_NEAR(drawn[0].position.x - drawn[1].position.x, step, 0.01f);
  }
}

TEST_F(Trays, ResetEmptiesTheTraysAndTheNextCaptureDrawsFromNothing) {
  CapturedPieceTrays trays(RED, true);
  trays.drawLostPieces(stage());
  EXPECT_THAT(icons(), IsEmpty()) << "nothing taken";
  trays.count(SOLDIER, RED, true);
  trays.count(SOLDIER, GREEN, false);
  trays.drawInGameLostPieces(stage());
  trays.reset(*layer_);
  EXPECT_THAT(icons(), IsEmpty());
  // Reset has to clear the counts along with the icons: the soldiers taken before must not come
  // back with the horse.
  trays.count(HORSE, RED, true);
  trays.drawInGameLostPieces(stage());
  EXPECT_THAT(shown(), ElementsAre("ma_do_1.png 1"));
}

TEST_F(Trays, EachIconKeepsItsPlacePictureAndBadge) {
  const struct {
    const char* label;
    bool isTablet;
    // Each line gives picture, anchor, position, scale, opacity and count. Opacity 153 is the dim
    // state, 0.6 of 255. Upper icons hang by their right edge and lower ones by their left.
    std::vector<std::string> inGame, final;
  } cases[] = {{"phone",
                false,
                {"Sprite blind_do_1.png (1,0) @(1440.0,2055.7) x0.560,0.560 o255 #2",
                 "Sprite xe_do_1.png (1,0) @(1332.0,2055.7) x0.560,0.560 o255 #1",
                 "Sprite blind_xanh_1.png (0,1) @(0.0,504.3) x0.560,0.560 o255 #1",
                 "Sprite tot_xanh_1.png (0,1) @(108.0,504.3) x0.560,0.560 o255 #1"},
                {"Sprite ma_do_1.png (1,0) @(1440.0,2055.7) x0.560,0.560 o153 #1",
                 "Sprite phao_do_1.png (1,0) @(1332.0,2055.7) x0.560,0.560 o153 #1",
                 "Sprite xe_do_1.png (1,0) @(1224.0,2055.7) x0.560,0.560 o255 #1",
                 "Sprite ma_xanh_1.png (0,1) @(0.0,504.3) x0.560,0.560 o153 #1",
                 "Sprite tot_xanh_1.png (0,1) @(108.0,504.3) x0.560,0.560 o255 #1"}},
               {"tablet",
                true,
                {"Sprite blind_do_1.png (1,0) @(1389.0,2055.7) x0.560,0.560 o255 #2",
                 "Sprite xe_do_1.png (1,0) @(1300.3,2055.7) x0.560,0.560 o255 #1",
                 "Sprite blind_xanh_1.png (0,1) @(51.0,514.3) x0.560,0.560 o255 #1",
                 "Sprite tot_xanh_1.png (0,1) @(139.7,514.3) x0.560,0.560 o255 #1"},
                {"Sprite ma_do_1.png (1,0) @(1389.0,2055.7) x0.560,0.560 o153 #1",
                 "Sprite phao_do_1.png (1,0) @(1300.3,2055.7) x0.560,0.560 o153 #1",
                 "Sprite xe_do_1.png (1,0) @(1211.6,2055.7) x0.560,0.560 o255 #1",
                 "Sprite ma_xanh_1.png (0,1) @(51.0,514.3) x0.560,0.560 o153 #1",
                 "Sprite tot_xanh_1.png (0,1) @(139.7,514.3) x0.560,0.560 o255 #1"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserModel::getInstance()->setIsTablet(c.isTablet);
    CapturedPieceTrays trays(RED, true);
    trays.count(HORSE, RED, false);
    trays.count(CANNON, RED, false);
    trays.count(CHARIOT, RED, true);
    trays.count(HORSE, GREEN, false);
    trays.count(SOLDIER, GREEN, true);
    // At scale 0.8 the icons are drawn at 0.7 * 0.8 = 0.56. The tablet's step shrinks along with
    // them, from 110.9 to 88.7, while the phone's stays at 108.
    trays.drawInGameLostPieces({*layer_, *board_, 1, 0.8f});
    EXPECT_EQ(describeTrayMarks(*layer_, CapturedPieceTrays::kNodeName), c.inGame);
    // Several icons give a single description, so their badges have to be alike.
    EXPECT_THAT(describeTrayBadges(*layer_, CapturedPieceTrays::kNodeName),
                ElementsAre(kTrayBadge));
    // The face-down icon with its count of 2 becomes a horse and a cannon, which pushes the
    // chariot one step on: from 1332 to 1224 on the phone.
    trays.drawLostPieces({*layer_, *board_, 1, 0.8f});
    EXPECT_EQ(describeTrayMarks(*layer_, CapturedPieceTrays::kNodeName), c.final);
    EXPECT_THAT(describeTrayBadges(*layer_, CapturedPieceTrays::kNodeName),
                ElementsAre(kTrayBadge));
  }
}

// The rows' first icons beside the same board picture under each board theme, on a tablet.
TEST_F(Trays, EachThemeStartsTheRowsAtItsOwnEdgeAndInset) {
  UserModel::getInstance()->setIsTablet(true);
  const struct {
    int theme;
    // In each row the two x values add up to 1440, and the lower y is 2560 minus the upper y plus
    // the tablet's 10. Theme 1 gives 2560 - 2055.67 + 10 = 514.33.
    float upperX, upperY, lowerX, lowerY;
  } cases[] = {
      {1, 1389.000f, 2055.670f, 51.000f, 514.330f}, {2, 1440.000f, 2087.330f, 0.000f, 482.670f},
      {3, 1394.000f, 2067.542f, 46.000f, 502.458f}, {4, 1395.000f, 2063.585f, 45.000f, 506.415f},
      {5, 1391.000f, 2063.585f, 49.000f, 506.415f}, {6, 1440.000f, 2087.330f, 0.000f, 482.670f},
      {7, 1430.000f, 2087.330f, 10.000f, 482.670f}, {8, 1430.000f, 2087.330f, 10.000f, 482.670f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theme);
    CapturedPieceTrays trays(RED, true);
    trays.count(HORSE, RED, true);
    trays.count(HORSE, GREEN, true);
    trays.drawInGameLostPieces({*layer_, *board_, c.theme, 1});
    const auto drawn = icons();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_THAT(drawn[0].position, IsAt(c.upperX, c.upperY));
    EXPECT_THAT(drawn[1].position, IsAt(c.lowerX, c.lowerY));
  }
}

}  // namespace
