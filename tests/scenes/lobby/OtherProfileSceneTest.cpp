/*
 * Checks the screen that shows another player's name, rating and results. The fixture holds one
 * filled ChessUser, and each test hands its address to the scene's factory, brings the scene up
 * through the engine's scene handling, and then reads back the texts, pictures or drawn pixels.
 * Leaving is covered in both ways: the OK button returns to the scene below, while the back key
 * must be pressed twice to end the app.
 */
#include "scenes/lobby/OtherProfileScene.h"

#include <string>

#include "core/ChessUser.h"
#include "core/UserModel.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

class OtherProfileScreen : public EngineTest {
 protected:
  OtherProfileScreen() {
    player_.setName("Bob");
    player_.setElo(1720);
    player_.setWin(31);
    player_.setLoose(8);
  }

  // Searches depth first and returns the first match: a child is tested before its own subtree,
  // and that subtree before the next sibling. The root itself is not tested, and null means no
  // label has exactly this text.
  static const engine::Label* labelReading(const engine::Node& root, const std::string& text) {
    for (const auto& child : root.children()) {
      const auto* label = dynamic_cast<const engine::Label*>(child.get());
      if (label && label->text() == text) return label;
      if (const engine::Label* below = labelReading(*child, text)) return below;
    }
    return nullptr;
  }

  ChessUser player_;
};

TEST_F(OtherProfileScreen, ShowsThePlayersRecordAndGoesBack) {
  // A plain scene goes underneath first, so that the OK button has something to return to; its
  // address is compared at the end.
  show(engine::Scene::create());
  const engine::Scene* under = engine::scenes().running();
  engine::scenes().push(OtherProfileScene::createScene(&player_, nullptr));
  step();
  const auto* screen = findMainLayer<OtherProfileScene>();
  ASSERT_NE(screen, nullptr);
  EXPECT_THAT(textsIn(*screen), ElementsAre("Bob", "Elo: 1720", "Win: 31", "Lose: 8"));
  EXPECT_THAT(picturesIn(*screen), Contains("human_icon.png")) << "without a picture";

  ASSERT_TRUE(pressButton(*screen, "ok_circle_btn.png"));
  step();
  EXPECT_EQ(engine::scenes().running(), under);
}

TEST_F(OtherProfileScreen, WithoutAPlayerItStaysEmptyAndTheUsersAvatarReplacesTheRating) {
  EXPECT_THAT(show(OtherProfileScene::createScene())->children(), IsEmpty());

  auto* screen = show<OtherProfileScene>(
      OtherProfileScene::createScene(&player_, engine::Sprite::create("crane_2.png")));
  EXPECT_THAT(picturesIn(*screen), Contains("crane_2.png"));
  UserModel::getInstance()->getUser()->setName("Ann");
  UserModel::getInstance()->setMyAvatar(engine::Sprite::create("Coin_1.png"));
  screen->updateAvatar();
  EXPECT_THAT(textsIn(*screen), ElementsAre("Ann", "Elo: 1720", "Win: 31", "Lose: 8"));
  // The rating label is hidden but keeps its text, so the text list above still contains it.
  // Visibility has to be asked of the label itself.
  EXPECT_FALSE(labelReading(*screen, "Elo: 1720")->isVisible());
  EXPECT_THAT(picturesIn(*screen), Contains("Coin_1.png"));
}

// The crane hangs from above the card's top edge; nothing of it may show over that edge.
TEST_F(OtherProfileScreen, CraneStandsOnTheCardUnderItsTopEdge) {
  show(OtherProfileScene::createScene(&player_, nullptr));
  const engine::Image shot = engine::renderer().drawRunningScene();
  const engine::Rect frame =
      nodesShowing(*runningScreen(), "menu_frame_tall.png").at(0)->boundsInWorld();
  // The card's top edge, down a column right of the avatar that nothing else on the card reaches.
  const float edgeColumn = frame.origin.x + 0.75f * frame.size.width;
  // Steps down one unit at a time while the drawing is still white, so the first other colour
  // marks the card's edge. Reaching the frame's bottom means no card was found, which the
  // assertion below reports.
  float edge = frame.top();
  while (edge > frame.origin.y && engine::colorAt(shot, {edgeColumn, edge}) == engine::kWhite) {
    --edge;
  }
  ASSERT_GT(edge, frame.origin.y) << "the card";
  // Samples every 4 units from the frame's left side to the edge column, 4 units above the edge
  // found. Any colour but white there is a picture sticking out over the card.
  for (float x = frame.origin.x; x < edgeColumn; x += 4) {
    EXPECT_EQ(engine::colorAt(shot, {x, edge + 4}), engine::kWhite) << "over the edge at " << x;
  }
}

TEST_F(OtherProfileScreen, OnlyADoubleBackPressEndsTheApp) {
  show(OtherProfileScene::createScene(&player_, nullptr));
  pressBack();
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());
}

}  // namespace
