/*
 * Drives the theme list from opening to leaving and checks the mark, the short preview, the stored
 * choice and the log. The fixture pushes the list over a settings screen, so leaving returns to
 * that same screen. A tap changes the user model and the mark at once, while saving and logging
 * the choice wait until the list is left. Thumbnails are hidden during the preview, so a test must
 * step past it before it can tap another theme.
 */
#include "scenes/lobby/BoardSettingScene.h"

#include <string>

#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/widgets/ScrollView.h"
#include "scenes/lobby/SettingScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

class BoardThemes : public EngineTest {
 protected:
  // The theme screen pushed over the settings screen, as its theme row does.
  BoardSettingScene* open(int theme) {
    UserModel::getInstance()->setBoardType(theme);
    settings_ = show<SettingScene>(SettingScene::createScene());
    engine::scenes().push(BoardSettingScene::createScene());
    step();
    screen_ = findMainLayer<BoardSettingScene>();
    // Overwrites whatever opening may have stored, so a value seen later was written by the
    // actions of the test.
    engine::store().set("SAVE_DATA", "");
    return screen_;
  }
  engine::Sprite* thumbnail(int theme) const {
    // During a preview two nodes show the same picture; the first one found is taken as the
    // thumbnail.
    return dynamic_cast<engine::Sprite*>(
        nodesShowing(*screen_, "style_board_" + std::to_string(theme) + ".jpg").at(0));
  }
  std::vector<int> markedThemes() const {
    std::vector<int> marked;
    for (int theme = 1; theme <= BoardSettingScene::kThemeCount; ++theme) {
      if (thumbnail(theme)->childNamed(BoardSettingScene::kSelectionMark)) marked.push_back(theme);
    }
    return marked;
  }
  // Scrolls the list so that the theme can be tapped, and taps it.
  void tapTheme(int theme) {
    auto* list = nodesBelow<engine::ScrollView>(*screen_).at(0);
    // Themes 1, 8, 7 and 4 can be reached with the list at its top; the others need it scrolled to
    // its end.
    list->scrollTo(theme == 1 || theme == 8 || theme == 7 || theme == 4 ? 0 : list->maxOffset());
    tap(*thumbnail(theme));
  }
  bool areThumbnailsShown() const {
    for (int theme = 1; theme <= BoardSettingScene::kThemeCount; ++theme) {
      if (!thumbnail(theme)->isVisible()) return false;
    }
    return true;
  }

  SettingScene* settings_ = nullptr;
  BoardSettingScene* screen_ = nullptr;
};

TEST_F(BoardThemes, OpensWithTheCurrentThemeMarkedInItsPlace) {
  open(6);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("THEME_SETTING_OPEN"))"));
  EXPECT_THAT(markedThemes(), ElementsAre(6));

  // Row 4, left column: three rows of thumbnails and gaps below the top of the list.
  const engine::Node& content = *thumbnail(6)->parent();
  const float width = nodesShowing(*screen_, "setting_bg.png").at(0)->size().width;
  const engine::Size thumb = thumbnail(6)->size();
  EXPECT_THAT(thumbnail(6)->position(),
              IsAt(0.494f * width, content.size().height - 3 * (thumb.height + 0.02f * width)));
  // The anchor makes 0.494 of the width the right edge of theme 6. Theme 2 is placed at the same
  // height, at 0.521.
  EXPECT_EQ(thumbnail(6)->anchor().x, 1);
  EXPECT_THAT(thumbnail(2)->position(),
              IsAt(0.521f * width, content.size().height - 3 * (thumb.height + 0.02f * width)));
}

TEST_F(BoardThemes, TwoTapsThenLeavingLogTheLastThemeOnceAndTheSettingsShowIt) {
  open(1);
  host().take();
  tapTheme(3);
  // Outlasts the preview of three quarters of a second, about 45 frames; before that the tap on
  // theme 7 would meet a hidden thumbnail.
  step(50);
  tapTheme(7);
  EXPECT_THAT(markedThemes(), ElementsAre(7));
  EXPECT_EQ(UserModel::getInstance()->getBoardType(), 7);
  EXPECT_EQ(engine::store().get("SAVE_DATA"), "") << "nothing is stored before leaving";

  ASSERT_TRUE(pressButton(*screen_, "back_btn.png"));
  // Theme 3 is not logged, because only the choice in force on leaving counts.
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("select_THEME_7"))"));
  EXPECT_THAT(engine::store().get("SAVE_DATA"), HasSubstr(R"("skin":7)"));
  step();
  EXPECT_EQ(findMainLayer<SettingScene>(), settings_);
  // The settings screen was built with theme 1, so showing this piece means it was updated on
  // return.
  EXPECT_TRUE(nodesShowing(*settings_, "tuong_do_7.png").size() == 1);
}

TEST_F(BoardThemes, PreviewHidesTheThumbnailsForThreeQuartersOfASecond) {
  open(2);
  tapTheme(2);
  EXPECT_THAT(markedThemes(), ElementsAre(2)) << "the current theme keeps its mark";
  // One is the thumbnail, now hidden, and the other is the preview.
  EXPECT_EQ(nodesShowing(*screen_, "style_board_2.jpg").size(), 2u);
  EXPECT_FALSE(areThumbnailsShown());
  tapTheme(5);
  EXPECT_EQ(UserModel::getInstance()->getBoardType(), 2) << "a hidden thumbnail takes no tap";

  // 44 frames stay just short of 45, and two more go just past.
  step(44);
  EXPECT_FALSE(areThumbnailsShown());
  step(2);
  EXPECT_TRUE(areThumbnailsShown());
  EXPECT_EQ(nodesShowing(*screen_, "style_board_2.jpg").size(), 1u) << "the preview is gone";

  pressBack();
  // Tapping the theme already in use still counts as a choice and is logged.
  EXPECT_THAT(host().take(), Contains(R"(logEventWithFirebase("select_THEME_2"))"));
}

TEST_F(BoardThemes, LeavingWithoutATapStoresAndLogsNoChoice) {
  open(4);
  host().take();
  pressBack();
  EXPECT_THAT(host().take(), IsEmpty());
  // Leaving saves even when nothing was tapped; only the log entry depends on a tap.
  EXPECT_THAT(engine::store().get("SAVE_DATA"), HasSubstr(R"("skin":4)"));
  step();
  EXPECT_EQ(findMainLayer<SettingScene>(), settings_);
}

}  // namespace
