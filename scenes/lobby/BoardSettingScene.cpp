/*
 * Lets the user choose a board theme. loadLayer() builds the panel and the thumbnails, then marks
 * the stored theme through onBoardSelected(), the same method a tap calls with a preview. A
 * thumbnail's tag carries its theme number to UserModel, while boardThumbs_ is indexed by that
 * number less one. The back button and the back key both end in onFirstKeyClick(), which commits
 * the settings and pops the screen.
 */
#include "scenes/lobby/BoardSettingScene.h"

#include <array>
#include <string>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"

namespace {

constexpr float kPreviewSeconds = 0.75f;
constexpr float kTabletHeight = 2304;
// The greatest ratio of screen height to width at which a tablet's panel is scaled.
constexpr float kTallestScaledPanel = 1.6f;

// The themes' places, row by row from the top: left column, right column.
constexpr std::array<std::array<int, 2>, 4> kThemeGrid = {{{1, 8}, {7, 4}, {5, 3}, {6, 2}}};
// Its buttons are sized from this theme's thumbnail.
constexpr int kFirstMadeTheme = 2;

std::string themePicture(int theme) {
  return "style_board_" + cuti::doubleToString(theme) + ".jpg";
}

}  // namespace

engine::Scene* BoardSettingScene::createScene() {
  return createScreenScene(finishCreate(new BoardSettingScene));
}

bool BoardSettingScene::init() {
  setFill(engine::kWhite);
  PluginHelper::getInstance()->logFireBaseEvent("THEME_SETTING_OPEN");
  visibleSize_ = engine::director().visibleSize();
  loadLayer();
  return true;
}

void BoardSettingScene::loadLayer() {
  attach(HardKeyLayer::create(this));
  engine::Sprite* topBar = pictureOrBlank("top_bamboo.png");
  topBar->setAnchor({0.5f, 1});
  topBar->setPosition({0.5f * visibleSize_.width, visibleSize_.height});
  attach(topBar);

  engine::Sprite* panel = pictureOrBlank("setting_bg.png");
  panel->setPosition(visibleSize_.center());
  attach(panel);
  const engine::Size panelSize = panel->size();

  engine::Label* title =
      engine::Label::create(UserModel::getInstance()->getText("Skin"), kTitleFont, 80);
  title->setAnchor({0.5f, 1});
  title->setPosition({0.5f * panelSize.width, 0.9f * panelSize.height});
  panel->attach(title);

  engine::Button* back = engine::Button::create("back_btn.png");
  back->setZoomsWhenPressed(true);
  back->setAnchor({0, 1});
  back->setPosition({275, panelSize.height - 221});
  back->setScale(0.75f);
  onRelease(*back, [this] { onFirstKeyClick(); });
  panel->attach(back);

  engine::ScrollView* scroll =
      engine::ScrollView::create({panelSize.width, 0.685f * panelSize.height});
  scroll->setBarHideDelay(0.1f);
  scroll->setBounces(true);
  // The content is 1.25 panel heights tall in a window of 0.685, so about 0.565 of a panel height
  // can be scrolled.
  scroll->resizeContent({0.8f * panelSize.width, 1.25f * panelSize.height});
  scroll->setAnchor({0.5f, 1});
  // The title hangs from its top edge, so 1.85 title heights down leaves a gap of 0.85 of its
  // height above the list.
  scroll->setPosition({0.5f * panelSize.width, title->position().y - 1.85f * title->size().height});
  panel->attach(scroll);
  addThumbnails(scroll->content(), panelSize.width);

  int current = UserModel::getInstance()->getBoardType();
  // The number becomes an index below, so a stored value outside 1 to kThemeCount must be replaced
  // before it is used.
  if (current < 1 || current > kThemeCount) {
    engine::log("lobby", "board theme " + std::to_string(current) + " is not 1 to 8; 1 is marked");
    current = 1;
  }
  // Needs the thumbnails made by addThumbnails(). Without a preview selectedTheme_ stays -1, so
  // leaving without a tap logs no choice. The call also writes the number to the model, so a
  // replaced value becomes the current theme there too.
  onBoardSelected(*boardThumbs_[current - 1], false);
  scaleForTablet(*topBar, *panel);
}

void BoardSettingScene::onBoardSelected(engine::Sprite& thumbnail, bool withPreview) {
  // Holds a reference of its own, so the thumbnail stays alive until the method ends.
  const engine::Retained<engine::Sprite> held(&thumbnail);
  UserModel::getInstance()->setBoardType(thumbnail.tag());
  if (withPreview) {
    selectedTheme_ = thumbnail.tag();
    showBoardPreview(selectedTheme_, kPreviewSeconds);
  }
  // Clears the mark from all thumbnails, the tapped one included, so that a second tap on the same
  // theme does not stack two marks.
  for (const auto& thumb : boardThumbs_) thumb->detachAllNamed(kSelectionMark);

  engine::Sprite* mark = pictureOrBlank("ok_btn.png");
  mark->setScale(0.5f);
  mark->setPosition(thumbnail.size().center());
  thumbnail.attachNamed(mark, kSelectionMark);
}

void BoardSettingScene::showBoardPreview(int theme, float seconds) {
  for (const auto& thumb : boardThumbs_) thumb->setVisible(false);
  engine::Sprite* preview = pictureOrBlank(themePicture(theme));
  preview->setPosition({0.5f * visibleSize_.width + 10, 0.5f * visibleSize_.height});
  preview->setScale(2);
  attach(preview);
  namespace actions = engine::actions;
  // The callback holds its own copy of the retained thumbnails and does not use this screen's
  // members. The steps run in order: after the wait the thumbnails come back, and then the preview
  // detaches itself.
  preview->play(actions::sequence({actions::wait(seconds), actions::call([thumbs = boardThumbs_] {
                                     for (const auto& thumb : thumbs) thumb->setVisible(true);
                                   }),
                                   actions::detach()}));
}

void BoardSettingScene::onFirstKeyClick() {
  // Stays -1 until a thumbnail is tapped; after several taps the last theme is the one logged.
  if (selectedTheme_ > 0) {
    PluginHelper::getInstance()->logFireBaseEvent("select_THEME_" +
                                                  cuti::doubleToString(selectedTheme_));
  }
  UserModel::getInstance()->commitSetting();
  engine::scenes().pop();
}

void BoardSettingScene::addThumbnails(engine::Node& content, float panelWidth) {
  const float innerHeight = content.size().height;
  // The grid is not in theme order, so thumbnails are gathered here by number: theme 8, second in
  // the top row, goes to index 7. Filling boardThumbs_ from this array keeps its index rule.
  std::array<engine::Sprite*, kThemeCount> byTheme{};
  float rowTop = innerHeight;
  for (const auto& row : kThemeGrid) {
    float rowHeight = 0;
    for (std::size_t column = 0; column < row.size(); ++column) {
      const int theme = row[column];
      engine::Sprite* thumb = pictureOrBlank(themePicture(theme));
      thumb->setTag(theme);
      const bool isLeft = column == 0;
      // The left column is held by its right edge and the right column by its left edge, so the
      // gap between them is 0.521 - 0.494 = 0.027 of the panel's width, however wide the pictures
      // are.
      thumb->setAnchor({isLeft ? 1.0f : 0.0f, 1});
      thumb->setPosition({(isLeft ? 0.494f : 0.521f) * panelWidth, rowTop});
      content.attach(thumb);
      byTheme[theme - 1] = thumb;
      rowHeight = thumb->size().height;
    }
    // The next row starts below this one's height, as taken from its right-hand thumbnail, plus 2%
    // of the panel's width.
    rowTop -= rowHeight + 0.02f * panelWidth;
  }

  const engine::Size sizer = byTheme[kFirstMadeTheme - 1]->size();
  for (engine::Sprite* thumb : byTheme) {
    engine::Button* button = engine::Button::create("empty_btn.png");
    button->setZoomsWhenPressed(true);
    button->setPosition(thumb->size().center());
    // Dividing by the button's own size turns a wanted size into a scale: for a sizer 400 wide and
    // a button picture 100 wide, 0.95 * 400 / 100 = 3.8. The same target size is used for all
    // eight.
    button->setScale(0.95f * sizer.width / button->size().width,
                     0.8f * sizer.height / button->size().height);
    // The button is a child of the thumbnail it captures, so the plain pointer needs no reference;
    // retaining it here would tie the two in a cycle.
    onRelease(*button, [this, thumb] { onBoardSelected(*thumb, true); });
    thumb->attach(button);
    boardThumbs_.emplace_back(thumb);
  }
}

void BoardSettingScene::scaleForTablet(engine::Sprite& topBar, engine::Sprite& panel) {
  if (!UserModel::getInstance()->getIsTablet()) return;
  // A tablet screen 2048 high and 1536 wide gives 2048 / 2304 = 0.889 and a ratio of 1.33, so bar
  // and panel both shrink. At a ratio of 1.78 the bar alone is scaled.
  const float scale = visibleSize_.height / kTabletHeight;
  if (visibleSize_.height / visibleSize_.width <= kTallestScaledPanel) {
    panel.setScale(panel.scale().x * scale, panel.scale().y * scale);
  }
  topBar.setScale(scale);
}
