/*
 * Checks the screen that offers a quick normal or face-down game on two cards. The fixture puts
 * the screen on show while it is being constructed, so each test starts with it already running.
 * Tapping a card stores the time and game mode in the shared UserModel and leads to the
 * theme-loading screen, which in the face-down case signs in once more. Further tests cover the
 * texts in both languages, the layout, and the ways back to the menu.
 */
#include "scenes/lobby/SelectTableScene.h"

#include "core/UserModel.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"

namespace {

class SelectTable : public EngineTest {
 protected:
  template <class Screen>
  static bool runs() {
    // Looks at the running scene's first child only. No scene, or a scene without children, counts
    // as not running the screen asked for.
    const engine::Scene* scene = engine::scenes().running();
    return scene && !scene->children().empty() &&
           dynamic_cast<Screen*>(scene->children().front().get());
  }
  // The normal card, then the face-down one.
  engine::Node* card(int index) {
    const auto cards = nodesShowing(*screen_, "puzzle_frame.png");
    // Gives null unless exactly two frames are found, so an index cannot quietly pick a wrong card
    // when the layout changes.
    return cards.size() == 2 ? cards[index] : nullptr;
  }

  engine::Node* screen_ = show(SelectTableScene::createScene());
};

TEST_F(SelectTable, NormalCardOpensAnEightMinuteTable) {
  // Starts from another time mode, so that the eight minutes found later must come from the tap.
  UserModel::getInstance()->setTimeMode(TIME_20_MIN);
  tap(*card(0));
  // The normal card sends nothing but the log event; signing in belongs to the face-down game.
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("quick_chess_select"))"));
  EXPECT_EQ(UserModel::getInstance()->getTimeMode(), TIME_8_MIN);
  EXPECT_EQ(UserModel::getInstance()->getGameMode(), MODE_CHESS);
  step();
  EXPECT_TRUE(runs<ThemeLoadingScene>());
}

TEST_F(SelectTable, FaceDownCardSignsInAndSoDoesTheThemeLoadingAfterIt) {
  UserModel::getInstance()->setIsFirstOpen(true);
  tap(*card(1));
  step();
  EXPECT_TRUE(runs<ThemeLoadingScene>());
  EXPECT_EQ(UserModel::getInstance()->getTimeMode(), TIME_8_MIN);
  EXPECT_EQ(UserModel::getInstance()->getGameMode(), MODE_BLIND_CHESS);
  // Taken after step(), so the list holds both sign-ins in order: the card's with 0 first, then
  // the loading screen's with 2.
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("quick_blind_select"))",
                                         "blindChessSignIn(0, 1, 0)", "blindChessSignIn(2, 1, 0)"));
}

TEST_F(SelectTable, ShowsBothGamesInTheUsersLanguage) {
  EXPECT_THAT(textsIn(*card(0)), ElementsAre("Play"));
  for (const char* text : {"Blitz", "8 min/match\n1 min/move", "Chess", "Blind Chess"}) {
    EXPECT_TRUE(labelReading(*screen_, text)) << text;
  }
  UserModel* model = UserModel::getInstance();
  model->setLanguage(LANGUAGE_VIETNAMESE);
  model->loadLanguage();
  // The screen is made anew after the language change, and screen_ must follow it because the
  // searches below start there.
  screen_ = show(SelectTableScene::createScene());
  for (const char* text : {"Chơi", "Cờ Chớp", "8 phút/ván\n1 phút/nước", "Cờ Tướng", "Cờ Úp"}) {
    EXPECT_TRUE(labelReading(*screen_, text)) << text;
  }
}

// Each picture keeps its own place on the panel, whatever the order the panel draws them in.
TEST_F(SelectTable, LaysTheFlashUnderTheCardsAndMarksThePlacesOfThePieces) {
  const engine::Node* panel = nodesShowing(*screen_, "setting_bg.png").at(0);
  const float W = panel->size().width;
  const float H = panel->size().height;
  const auto flashes = nodesShowing(*panel, "flash.png");
  ASSERT_EQ(flashes.size(), 1u);
  // Places are fractions of the panel: on one of 800 by 1000 the flash stands at (400, 175). Its
  // anchor is the middle of its lower edge, so it reaches upwards from there.
  EXPECT_THAT(flashes[0]->position(), IsAt(0.5f * W, 0.175f * H));
  EXPECT_THAT(flashes[0]->anchor(), IsAt(0.5f, 0));

  const auto places = nodesShowing(*panel, "empty_btn.png");
  ASSERT_EQ(places.size(), 2u);
  EXPECT_THAT(places[0]->position(), IsAt(0.325f * W, 0.575f * H));
  EXPECT_THAT(places[1]->position(), IsAt(0.7f * W, 0.575f * H));
}

TEST_F(SelectTable, CardsStandBetweenTheTimeControlAndTheFlash) {
  constexpr float kGap = 10;
  const engine::Rect time = labelReading(*screen_, "8 min/match\n1 min/move")->boundsInWorld();
  const engine::Rect flash = nodesShowing(*screen_, "flash.png").at(0)->boundsInWorld();
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    const engine::Rect cardBounds = card(index)->boundsInWorld();
    // Heights grow upwards, so the gap is the upper node's bottom less the lower node's top. A
    // text ending at 900 over a card topping out at 885 leaves 15; an overlap would be negative.
    EXPECT_GE(time.origin.y - cardBounds.top(), kGap) << "under the time control";
    EXPECT_GE(cardBounds.origin.y - flash.top(), kGap) << "over the flash";
  }
}

TEST_F(SelectTable, HomeButtonAndBackKeyBothLeadToTheMenu) {
  tap(*nodesShowing(*screen_, "home_btn.png").at(0));
  step();
  EXPECT_TRUE(runs<MenuScene>());

  show(SelectTableScene::createScene());
  // The second press comes before step() has run, and still must not count as the double press
  // that ends the app.
  pressBack();
  pressBack();
  step();
  EXPECT_TRUE(runs<MenuScene>());
  EXPECT_FALSE(engine::director().hasEnded());
}

}  // namespace
