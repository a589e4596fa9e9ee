/*
 * Checks the settings screen: sound, drag input, language, links, theme preview and tablet
 * scaling. A switch changes the shared UserModel and logs at once, but reaches the store only when
 * the screen is left or the language changes, since either writes the whole document. The fixture
 * therefore blanks the stored document after opening, and whatever stored() returns later was
 * written during the test. Where a control can be worked in two ways, a table of lambdas runs the
 * same checks for both.
 */
#include "scenes/lobby/SettingScene.h"

#include <string>

#include "core/UserModel.h"
#include "engine/Engine.h"
#include "scenes/lobby/BoardSettingScene.h"
#include "scenes/lobby/MenuScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

// The helpers are public because the lambdas in the tests' tables call them through a
// SettingScreen reference, which protected access would not allow from a derived test class.
class SettingScreen : public EngineTest {
 public:
  SettingScene* open() {
    UserModel::getInstance()->loadLanguage();
    screen_ = show<SettingScene>(SettingScene::createScene());
    // Blanking comes after the screen is up, so anything stored or sent to the host while opening
    // does not count.
    engine::store().set("SAVE_DATA", "");
    host().take();
    return screen_;
  }
  // Null stands for a picture that is not found, so the result serves both as a check and as the
  // node to tap.
  engine::Node* showing(const std::string& picture, std::size_t index = 0) const {
    const auto nodes = nodesShowing(*screen_, picture);
    return index < nodes.size() ? nodes[index] : nullptr;
  }
  // Taps whichever of the two pictures shows.
  void tapEither(const std::string& picture, const std::string& otherPicture) {
    engine::Node* node = showing(picture);
    // The second picture is tried only when the first is missing, so one call works in either
    // state of a switch.
    if (!node) node = showing(otherPicture);
    ASSERT_TRUE(node) << picture;
    tap(*node);
  }
  // The rows are the screen-wide buttons: the theme's, the sound's, the drag input's.
  void tapRow(std::size_t row) {
    ASSERT_TRUE(showing("clear_level_btn.png", row));
    tap(*showing("clear_level_btn.png", row));
  }
  static std::string stored() { return engine::store().get("SAVE_DATA"); }
  static UserModel* model() { return UserModel::getInstance(); }

  SettingScene* screen_ = nullptr;
};

TEST_F(SettingScreen, SoundSwitchAndItsRowToggleAtOnceAndStoreNothing) {
  const struct {
    const char* label;
    std::function<void(SettingScreen&)> toggle;
  } cases[] = {
      {"switch", [](SettingScreen& t) { t.tapEither("sound_on.png", "sound_off.png"); }},
      {"row", [](SettingScreen& t) { t.tapRow(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    open();
    // Each case toggles twice, off and on again, so the next case finds the sound on as this one
    // did.
    c.toggle(*this);
    EXPECT_TRUE(showing("sound_off.png"));
    EXPECT_FALSE(model()->getIsSoundFx());
    EXPECT_EQ(model()->getAudioVolume(), 0);
    c.toggle(*this);
    EXPECT_TRUE(showing("sound_on.png"));
    EXPECT_TRUE(model()->getIsSoundFx());
    EXPECT_EQ(model()->getAudioVolume(), 1);
    EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("sound_off"))",
                                           R"(logEventWithFirebase("sound_on"))"));
    // Nothing has been written yet: the new state lives in the model alone until the screen is
    // left.
    EXPECT_EQ(stored(), "");
  }
}

TEST_F(SettingScreen, DragBoxAndItsRowToggleAtOnceAndStoreNothing) {
  // Starts with dragging off, so the box is unchecked at first. Two toggles per case bring it back
  // there for the next one.
  model()->setIsDrag(false);
  const struct {
    const char* label;
    std::function<void(SettingScreen&)> toggle;
  } cases[] = {
      {"box", [](SettingScreen& t) { t.tapEither("check_box.png", "uncheck_box.png"); }},
      {"row", [](SettingScreen& t) { t.tapRow(2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    open();
    ASSERT_TRUE(showing("uncheck_box.png"));
    c.toggle(*this);
    EXPECT_TRUE(showing("check_box.png"));
    EXPECT_TRUE(model()->getIsDrag());
    c.toggle(*this);
    EXPECT_FALSE(model()->getIsDrag());
    EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("dragdrop_on"))",
                                           R"(logEventWithFirebase("dragdrop_off"))"));
    EXPECT_EQ(stored(), "");
  }
}

TEST_F(SettingScreen, LanguageFlagRelabelsExactlyTheFourLabelsStoresAtOnceAndBack) {
  open();
  // The English texts serve as a baseline for the whole screen, in tree order. Later comparisons
  // with the full list also catch a label that changed without being meant to.
  const auto english = textsIn(*screen_);
  EXPECT_THAT(english, testing::IsSupersetOf({"Setting", "Skin", "Sound", "Drag & Drop",
                                              "Privacy Policy", "Fanpage"}));
  const engine::Node* mark = showing("popup_bg_50.png");
  const engine::Point onEnglish = mark->position();

  tap(*showing("uk_flag.png"));
  EXPECT_THAT(host().take(), IsEmpty()) << "the current language's flag does nothing";
  EXPECT_EQ(stored(), "");

  // Turns the sound off without storing it. Finding that value in the store after the language
  // change proves that more than the language was written.
  tapRow(1);
  host().take();
  tap(*showing("vn_flag.png"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("set_Vietnamese"))"));
  EXPECT_EQ(model()->getLanguage(), LANGUAGE_VIETNAMESE);
  EXPECT_THAT(stored(), HasSubstr(R"("LANGUAGE_KEY":1)"));
  EXPECT_THAT(stored(), HasSubstr(R"("isSoundFx":false)")) << "the whole document is written";
  EXPECT_NE(mark->position().x, onEnglish.x);
  // Builds the expected list by replacing four entries of the baseline; all others, such as
  // "Fanpage", must stay as they were.
  auto vietnamese = english;
  for (auto& text : vietnamese) {
    if (text == "Setting") text = "Cài Đặt";
    if (text == "Skin") text = "Giao Diện";
    if (text == "Sound") text = model()->getText("Sound");
    if (text == "Drag & Drop") text = "Kéo & Thả";
  }
  // The expected word for "Sound" came from the model itself. Without this check a missing
  // translation would let the comparison below pass with the label still in English.
  EXPECT_NE(model()->getText("Sound"), "Sound");
  EXPECT_EQ(textsIn(*screen_), vietnamese);

  tap(*showing("uk_flag.png"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("set_English"))"));
  EXPECT_EQ(textsIn(*screen_), english);
  EXPECT_THAT(mark->position(), IsAt(onEnglish.x, onEnglish.y));
}

TEST_F(SettingScreen, LinksOpenTheirPagesAndOnlyTheFanpageLogs) {
  open();
  // The link areas share one picture, so order tells them apart: the privacy policy first, then
  // the fanpage.
  const auto areas = nodesShowing(*screen_, "empty_btn.png");
  ASSERT_EQ(areas.size(), 2u);
  tap(*areas[0]);
  EXPECT_THAT(host().take(), IsEmpty());
  tap(*areas[1]);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("open_fanpage"))"));
  EXPECT_THAT(engine::device().openedAddresses(),
              ElementsAre(SettingScene::kPrivacyPolicyAddress, SettingScene::kFanpageAddress));
}

TEST_F(SettingScreen, LeavingStoresEverythingAndReturnsToANewMenu) {
  const struct {
    const char* label;
    std::function<void(SettingScreen&)> leave;
  } cases[] = {
      {"back key", [](SettingScreen&) { pressBack(); }},
      {"back button",
       [](SettingScreen& t) { ASSERT_TRUE(pressButton(*t.screen_, "back_btn.png")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Set again in each round, because the round before left dragging off.
    model()->setIsDrag(true);
    open();
    // Switches dragging off in the model only; the false found in the store below must have been
    // written by leaving.
    tapRow(2);
    c.leave(*this);
    EXPECT_THAT(stored(), HasSubstr(R"("DRAG_DROP_KEY":false)"));
    step();
    EXPECT_TRUE(findMainLayer<MenuScene>());
  }
}

TEST_F(SettingScreen, LeavingOverAWaitingGameStoresButStays) {
  open();
  // Set after opening, so the flag is consulted when the player leaves. The settings are then
  // still stored, but no menu replaces the screen.
  model()->setIsGameSceneWaiting(true);
  pressBack();
  step();
  EXPECT_NE(stored(), "");
  EXPECT_EQ(findMainLayer<SettingScene>(), screen_);
}

TEST_F(SettingScreen, PreviewFollowsTheThemeChosenOnTheThemeScreen) {
  // The board type is the number in the preview's picture: 3 shows tuong_do_3.png, and choosing
  // board 5 must lead to tuong_do_5.png.
  model()->setBoardType(3);
  open();
  ASSERT_TRUE(showing("tuong_do_3.png"));
  tapRow(0);
  step();
  auto* themes = findMainLayer<BoardSettingScene>();
  ASSERT_TRUE(themes);
  auto* thumbnail = dynamic_cast<engine::Sprite*>(nodesShowing(*themes, "style_board_5.jpg")[0]);
  // Chooses the board by calling the theme screen's handler directly with the thumbnail, instead
  // of tapping it.
  themes->onBoardSelected(*thumbnail, false);
  pressBack();
  step();
  // The very same settings screen comes back from under the theme screen, so its preview must be
  // exchanged in place and not by building the screen again.
  ASSERT_EQ(findMainLayer<SettingScene>(), screen_);
  EXPECT_FALSE(showing("tuong_do_3.png"));
  const engine::Node* shown = showing("tuong_do_5.png");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->name(), SettingScene::kDemoBoard);
  EXPECT_EQ(shown->scale().x, 1.25f);
}

TEST_F(SettingScreen, TabletsScaleTheTopBarAndOnlyAWidePanel) {
  // Both are tablets 1000 wide, with height to width ratios of 1.5 and 1.7. The panel is scaled
  // only on the first, the relatively wider one, and the top bar on both.
  const struct {
    engine::Size pixels;
    bool isPanelScaled;
  } cases[] = {{{1000, 1500}, true}, {{1000, 1700}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixels.height);
    restart(c.pixels);
    // The flag is set between the restart and opening, so that the screen is already built as a
    // tablet's.
    model()->setIsTablet(true);
    open();
    const float visibleHeight = engine::director().visibleSize().height;
    // With a visible height of 1152, for instance, the expected scale would be 1152 / 2304 = 0.5.
    EXPECT_FLOAT_EQ(showing("top_bamboo.png")->scale().y, visibleHeight / 2304);
    EXPECT_FLOAT_EQ(showing("setting_bg.png")->scale().x,
                    c.isPanelScaled ? visibleHeight / 2304 : 1);
  }
}

}  // namespace
