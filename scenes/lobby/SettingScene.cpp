/*
 * Builds the settings panel from top to bottom, each group taking its position from a widget of
 * the group before it, so the add calls have a fixed order. The two switches keep their state in a
 * field and copy each flip to UserModel, and finishSetting commits the model on the way out.
 * Language taps go through languageSet, which also places the mark when the screen is built. The
 * theme screen is pushed on top of this one, and onEnter picks up the new theme on return.
 */
#include "scenes/lobby/SettingScene.h"

#include <string>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/SQLiteHelper.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "scenes/lobby/BoardSettingScene.h"
#include "scenes/lobby/MenuScene.h"

namespace {

constexpr float kRowTextSize = 80;
constexpr float kPreviewScale = 1.25f;
constexpr float kLinkSize = 70;
constexpr engine::Color kLinkColor{128, 128, 128};
// Tablets scale the screen to this height.
constexpr float kTabletHeight = 2304;
constexpr float kTallestScaledPanel = 1.6f;

// The name is built from the stored board type, so each type that can be chosen needs a red piece
// picture with its number.
std::string demoBoardPicture() {
  return "tuong_do_" + cuti::doubleToString(UserModel::getInstance()->getBoardType()) + ".png";
}

// Both picture slots get the same file, so a switch shows its new state whichever slot is drawn.
void showPictures(engine::Button& button, const std::string& picture) {
  button.setPictures(picture, picture);
}

}  // namespace

engine::Scene* SettingScene::createScene() {
  return createScreenScene(finishCreate(new SettingScene));
}

bool SettingScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = engine::director().visibleSize();
  model_ = UserModel::getInstance();
  loadLayer();
  return true;
}

// The theme row pushes its screen and leaves this one alive, so the preview must be read again
// here or it would keep the old theme. It is found by the name addThemeRow gave it. The picture is
// swapped at scale 1 and then enlarged by the same factor as at creation.
void SettingScene::onEnter() {
  auto* preview = settingPanel_->childNamed<engine::Sprite>(kDemoBoard);
  if (!preview) return;
  preview->setScale(1);
  preview->setPicture(demoBoardPicture());
  preview->setScale(kPreviewScale);
}

void SettingScene::loadLayer() {
  attach(HardKeyLayer::create(this));
  addTopBar();
  settingPanel_ = pictureOrBlank("setting_bg.png");
  settingPanel_->setPosition(visibleSize_.center());
  attach(settingPanel_.get());

  // The returned widgets chain the rows together. addLinks reads the Vietnamese flag's position,
  // and languageSet needs both flags and the mark, so these calls can't move up. The tablet
  // scaling comes last, when the panel and the top bar both exist.
  const engine::Node& preview = addThemeRow();
  const engine::Node& soundSwitch = addSoundRow(preview);
  addDragRow(soundSwitch);
  addLanguageFlags();
  addLinks();
  languageSet(model_->getLanguage(), true);
  scaleForTablet();
}

// The mark is centred on the flag from its lower corner: an English flag 200 wide with its right
// edge at 900 gives 800, a Vietnamese one with its left edge at 1100 gives 1200. A language other
// than Vietnamese is treated as English for the mark.
void SettingScene::languageSet(GAME_LANGUAGE language, bool initial) {
  const bool isVietnamese = language == LANGUAGE_VIETNAMESE;
  const engine::Button& flag = isVietnamese ? *vietnameseFlag_ : *englishFlag_;
  const engine::Size flagSize = flag.size();
  // The English flag stands on its lower-right corner, the Vietnamese one on its lower-left.
  const float centerX = isVietnamese ? flag.position().x + 0.5f * flagSize.width
                                     : flag.position().x - 0.5f * flagSize.width;
  languageMark_->setPosition({centerX, flag.position().y + 0.5f * flagSize.height});
  // At creation the labels already have the current language, and a tap on the current flag
  // changes nothing, so both stop before the commit, the event and the relabelling.
  if (initial || language == model_->getLanguage()) return;

  model_->setLanguage(language);
  model_->commitSetting();
  PluginHelper::getInstance()->logFireBaseEvent(isVietnamese ? "set_Vietnamese" : "set_English");
  const SQLiteHelper* texts = SQLiteHelper::getInstance();
  // Each label is translated from the text it shows now, not from a stored key, so a registered
  // label must hold a text that changeLanguage can look up.
  for (const auto& label : languageLabels_) {
    label->setText(texts->changeLanguage(label->text(), language));
  }
}

// The field is flipped first because the picture, the event and the model all take the new value
// from it. The button passed in is the switch itself, even when the row was tapped, so the right
// picture changes. applySetting puts the sound into effect at once; the commit waits for
// finishSetting.
void SettingScene::onSoundTouch(engine::Button& button) {
  isSoundOn_ = !isSoundOn_;
  showPictures(button, isSoundOn_ ? "sound_on.png" : "sound_off.png");
  PluginHelper::getInstance()->logFireBaseEvent(isSoundOn_ ? "sound_on" : "sound_off");
  model_->setIsSoundFx(isSoundOn_);
  model_->applySetting();
}

// Works like onSoundTouch but only sets the model's value, with no applySetting call;
// finishSetting commits it.
void SettingScene::onDragTouch(engine::Button& button) {
  isDragOn_ = !isDragOn_;
  showPictures(button, isDragOn_ ? "check_box.png" : "uncheck_box.png");
  PluginHelper::getInstance()->logFireBaseEvent(isDragOn_ ? "dragdrop_on" : "dragdrop_off");
  model_->setIsDrag(isDragOn_);
}

// Reached from the back button and the back key. The commit comes first so that the settings are
// stored even when the waiting flag ends the method early.
void SettingScene::finishSetting() {
  model_->commitSetting();
  // Only a screen under this one can be waiting; the menu, which opens this one, clears the flag.
  if (model_->getIsGameSceneWaiting()) return;
  engine::scenes().replace(MenuScene::createScene());
}

// The anchor is the middle of the left edge, so labels given the same x line up on the left and y
// is the row's centre line. The label is also registered for language changes, so use this only
// for texts that can be translated.
engine::Label* SettingScene::addLabel(const std::string& text, engine::Point position) {
  engine::Label* label = engine::Label::create(text, kTitleFont, kRowTextSize);
  label->setAnchor({0, 0.5f});
  label->setPosition(position);
  settingPanel_->attach(label);
  languageLabels_.emplace_back(label);
  return label;
}

engine::Button* SettingScene::addButton(const std::string& picture, engine::Point anchor,
                                        engine::Point position) {
  engine::Button* button = engine::Button::create(picture);
  button->setZoomsWhenPressed(true);
  button->setAnchor(anchor);
  button->setPosition(position);
  settingPanel_->attach(button);
  return button;
}

// Anchored by its upper edge, so the bar stays at the top of the screen when scaleForTablet
// resizes it.
void SettingScene::addTopBar() {
  topBar_ = pictureOrBlank("top_bamboo.png");
  topBar_->setAnchor({0.5f, 1});
  topBar_->setPosition({0.5f * visibleSize_.width, visibleSize_.height});
  attach(topBar_.get());
}

const engine::Node& SettingScene::addThemeRow() {
  const engine::Size panel = settingPanel_->size();
  engine::Label* title = engine::Label::create(model_->getText("Setting"), kTitleFont, 100);
  title->setAnchor({0.5f, 1});
  title->setPosition({0.5f * panel.width, 0.9f * panel.height});
  settingPanel_->attach(title);
  // Registered by hand, since the title's size and anchor differ from those addLabel gives.
  languageLabels_.emplace_back(title);

  engine::Button* back = addButton("back_btn.png", {0, 1}, {275, panel.height - 221});
  back->setScale(0.75f);
  onRelease(*back, [this] { finishSetting(); });

  engine::Sprite* preview = pictureOrBlank(demoBoardPicture());
  preview->setName(kDemoBoard);
  preview->setAnchor({0.5f, 1});
  // The preview's upper edge is 2.5 title heights below the title's: a title at 1800 and 120 high
  // puts it at 1500.
  preview->setPosition({0.25f * panel.width, title->position().y - 2.5f * title->size().height});
  preview->setScale(kPreviewScale);
  settingPanel_->attach(preview);

  const engine::Label* skin =
      addLabel(model_->getText("Skin"),
               {0.35f * panel.width, preview->position().y - 0.5f * preview->size().height});
  engine::Sprite* arrow = pictureOrBlank("follow_arrow_btn.png");
  arrow->setAnchor({1, 0.5f});
  arrow->setPosition({0.85f * panel.width, skin->position().y});
  arrow->setScale(0.75f);
  settingPanel_->attach(arrow);

  // The arrow is a plain sprite without a handler; this button at the same height takes the tap.
  // Pushing instead of replacing keeps this screen underneath, to be refreshed by onEnter.
  engine::Button* row = addButton("clear_level_btn.png", {0, 0.5f}, {0, arrow->position().y});
  onRelease(*row, [] { engine::scenes().push(BoardSettingScene::createScene()); });
  return *preview;
}

const engine::Node& SettingScene::addSoundRow(const engine::Node& preview) {
  const engine::Size panel = settingPanel_->size();
  // Read before the button is created, so that the first picture and the first flip both start
  // from the stored state.
  isSoundOn_ = model_->getIsSoundFx();
  engine::Button* soundSwitch =
      addButton(isSoundOn_ ? "sound_on.png" : "sound_off.png", {0.5f, 1},
                {preview.position().x, preview.position().y - 2 * preview.size().height});
  onRelease(*soundSwitch, [this, soundSwitch] { onSoundTouch(*soundSwitch); });

  const engine::Label* sound = addLabel(
      model_->getText("Sound"),
      {0.35f * panel.width, soundSwitch->position().y - 0.5f * soundSwitch->size().height});
  engine::Button* row = addButton("clear_level_btn.png", {0, 0.5f}, {0, sound->position().y});
  // The row and the switch share one handler. The switch's pointer is captured by value because
  // the local variable ends with this method.
  onRelease(*row, [this, soundSwitch] { onSoundTouch(*soundSwitch); });
  return *soundSwitch;
}

void SettingScene::addDragRow(const engine::Node& soundSwitch) {
  const engine::Size panel = settingPanel_->size();
  isDragOn_ = model_->getIsDrag();
  // The box is created without a position because the position depends on its own height. With the
  // switch at 1180 and 100 high and a box 80 high, y is 1180 - 200 - 60 = 920.
  engine::Button* box =
      addButton(isDragOn_ ? "check_box.png" : "uncheck_box.png", {0.5f, 0.5f}, {});
  box->setPosition(
      {soundSwitch.position().x,
       soundSwitch.position().y - 2 * soundSwitch.size().height - 0.75f * box->size().height});
  box->setScale(1.5f);
  onRelease(*box, [this, box] { onDragTouch(*box); });

  const engine::Label* drag =
      addLabel(model_->getText("Drag & Drop"), {0.35f * panel.width, box->position().y});
  engine::Button* row = addButton("clear_level_btn.png", {0, 0.5f}, {0, drag->position().y});
  onRelease(*row, [this, box] { onDragTouch(*box); });
}

// The flags' inner edges are equally far from the panel's middle: on a panel 1400 wide they are at
// 630 and 770. The mark gets a lower order than the flags so that it lies behind them, and it has
// no position until languageSet runs.
void SettingScene::addLanguageFlags() {
  const float panelWidth = settingPanel_->size().width;
  englishFlag_ = engine::Button::create("uk_flag.png");
  englishFlag_->setAnchor({1, 0});
  englishFlag_->setPosition({0.45f * panelWidth, 520});
  onRelease(*englishFlag_, [this] { languageSet(LANGUAGE_ENGLISH, false); });
  settingPanel_->attach(englishFlag_.get(), 2);

  vietnameseFlag_ = engine::Button::create("vn_flag.png");
  vietnameseFlag_->setAnchor({0, 0});
  vietnameseFlag_->setPosition({0.55f * panelWidth, englishFlag_->position().y});
  onRelease(*vietnameseFlag_, [this] { languageSet(LANGUAGE_VIETNAMESE, false); });
  settingPanel_->attach(vietnameseFlag_.get(), 2);

  languageMark_ = pictureOrBlank("popup_bg_50.png");
  languageMark_->setScale(0.4f);
  settingPanel_->attach(languageMark_.get(), 0);
}

// The link texts are neither translated nor registered, so they stay the same in both languages.
// Their upper edges are 150 below the flags' lower edges, at 520 - 150 = 370.
void SettingScene::addLinks() {
  const float panelWidth = settingPanel_->size().width;
  const float linkY = vietnameseFlag_->position().y - 150;
  const struct {
    const char* text;
    float x;
    const char* address;
    const char* event;
  } links[] = {
      {"Privacy Policy", 0.45f, kPrivacyPolicyAddress, nullptr},
      {"Fanpage", 0.8f, kFanpageAddress, "open_fanpage"},
  };
  for (const auto& link : links) {
    engine::Label* label = engine::Label::create(link.text, kPlainFont, kLinkSize);
    label->setTextColor(kLinkColor);
    label->setUnderlined(true);
    label->setAnchor({1, 1});
    label->setPosition({link.x * panelWidth, linkY});
    settingPanel_->attach(label);

    engine::Button* area = engine::Button::create("empty_btn.png");
    area->setAnchor({1, 1});
    area->setPosition(label->position());
    // Stretches the button over the label, whose anchor and position it shares: a label of 420 by
    // 84 and a button picture of 60 by 60 give factors of 7 and 1.4.
    area->setScale(label->size().width / area->size().width,
                   label->size().height / area->size().height);
    // The two pointers are copied because the links array ends with this method; the strings they
    // point to last for the whole program. A null event means that the link opens without being
    // logged.
    onRelease(*area, [address = link.address, event = link.event] {
      if (event) PluginHelper::getInstance()->logFireBaseEvent(event);
      engine::device().openInBrowser(address);
    });
    settingPanel_->attach(area);
  }
}

// A screen of 2048 by 1536 has a ratio of 1.33, so the panel and the top bar both scale by 0.89.
// At 2560 by 1536 the ratio is 1.67, above the limit, so only the bar scales, by 1.11. The panel's
// factor multiplies the scale it already has.
void SettingScene::scaleForTablet() {
  if (!model_->getIsTablet()) return;
  const float scale = visibleSize_.height / kTabletHeight;
  if (visibleSize_.height / visibleSize_.width <= kTallestScaledPanel) {
    const engine::Point panelScale = settingPanel_->scale();
    settingPanel_->setScale(panelScale.x * scale, panelScale.y * scale);
  }
  topBar_->setScale(scale);
}
