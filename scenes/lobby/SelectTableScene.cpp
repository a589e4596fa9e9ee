/*
 * Two cards on one panel offer a normal and a face-down game. Releasing a card writes the time
 * mode and the game mode to the shared UserModel and then replaces this scene with the theme
 * loading scene, so the model carries the choice onwards. The panel is the parent of the cards,
 * the pieces and the texts, while the home button sits on a separate layer so that tablets can
 * scale the two by different factors. The home button and the back key both lead to a new menu.
 */
#include "scenes/lobby/SelectTableScene.h"

#include <string>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/ScreenLook.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/ThemeLoadingScene.h"

namespace {

constexpr engine::Color kBlack{0, 0, 0};
constexpr engine::Point kShadowOffset{2, -2};
// The places of the two pairs of pieces, on the two cards' height.
constexpr float kPiecesY = 0.575f;

// The top-middle anchor makes a caller's position the upper edge of the text, so a second line
// grows downwards and leaves the first where it was.
engine::Label* createShadowedLabel(const std::string& text, float fontSize) {
  engine::Label* label = engine::Label::create(text, kPlainFont, fontSize);
  label->setBold(true);
  label->setShadow(kBlack, kShadowOffset);
  label->setAnchor({0.5f, 1});
  return label;
}

}  // namespace

engine::Scene* SelectTableScene::createScene() {
  return createScreenScene(finishCreate(new SelectTableScene));
}

void SelectTableScene::onFirstKeyClick() { engine::scenes().replace(MenuScene::createScene()); }

// The size and the button layer must be set before loadLayer, which reads both.
bool SelectTableScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = size();
  buttonLayer_ = engine::Layer::create();
  attach(buttonLayer_.get());
  loadLayer();
  return true;
}

void SelectTableScene::loadLayer() {
  attach(HardKeyLayer::create(this));
  panel_ = engine::Sprite::create("setting_bg.png");
  // Everything below needs the panel, so without its picture the screen keeps only its white fill
  // and the key layer; the home button is skipped too.
  if (!panel_) return;
  panel_->setPosition({0.5f * visibleSize_.width, 0.5f * visibleSize_.height});
  attach(panel_.get());
  addHomeButton();
  addCards();
  addPieces();

  // Both factors are relative to a design height: a screen 2048 high scales the panel by 2048 /
  // 2304, about 0.89, and the button layer by 2048 / 2560 = 0.8. The panel's children shrink with
  // it, so their positions need no change. The layer's top-middle anchor keeps the home button at
  // the upper edge while it shrinks.
  if (UserModel::getInstance()->getIsTablet()) {
    panel_->setScale(visibleSize_.height / 2304);
    buttonLayer_->setAnchor({0.5f, 1});
    buttonLayer_->setScale(visibleSize_.height / 2560);
  }
}

void SelectTableScene::addHomeButton() {
  engine::Button* home = engine::Button::create("home_btn.png");
  home->setAnchor({0.5f, 1});
  const float h = visibleSize_.height;
  const bool isTablet = UserModel::getInstance()->getIsTablet();
  home->setPosition({visibleSize_.width / 2, isTablet ? h : screenTop(h)});
  home->setScale(0.5f);
  onRelease(*home, [] { engine::scenes().replace(MenuScene::createScene()); });
  buttonLayer_->attach(home);
}

// Positions are fractions of the panel's size: on a panel 1000 wide the cards are centred at 325
// and 700. addPieces repeats the same two fractions, so a card and its pieces must be moved
// together.
void SelectTableScene::addCards() {
  const UserModel* model = UserModel::getInstance();
  const engine::Size panel = panel_->size();
  const float W = panel.width;
  const float H = panel.height;

  const struct {
    float x;
    void (SelectTableScene::*select)();
  } cards[] = {{0.325f, &SelectTableScene::selectChess},
               {0.7f, &SelectTableScene::selectBlindChess}};
  for (const auto& card : cards) {
    engine::Button* button = engine::Button::create("puzzle_frame.png");
    button->setPosition({card.x * W, 0.5f * H});
    // The method pointer is captured by value because the cards array is gone by the time a button
    // is released.
    onRelease(*button, [this, select = card.select] { (this->*select)(); });
    panel_->attach(button);

    const engine::Size cardSize = button->size();
    // The bar is optional: without its picture the card loses the Play text but still starts its
    // game.
    if (auto* bar = engine::Sprite::create("long_button.png")) {
      bar->setPosition({0.5f * cardSize.width, 0.05f * cardSize.height});
      engine::Label* play = engine::Label::create(model->getText("Play"), kPlainFont, 60);
      play->setPosition({0.5f * bar->size().width, 0.5f * bar->size().height});
      bar->attach(play);
      button->attach(bar);
    }
  }

  engine::Label* title = createShadowedLabel(model->getText("Blitz"), 120);
  title->setPosition({0.5f * W, 0.9f * H});
  panel_->attach(title);

  // The limits are plain text here, while the time mode is set in the two select methods, so a new
  // time needs a change in both places.
  engine::Label* time =
      createShadowedLabel(model->getLanguage() == LANGUAGE_VIETNAMESE ? "8 phút/ván\n1 phút/nước"
                                                                      : "8 min/match\n1 min/move",
                          85);
  time->setPosition({0.5f * W, 0.8f * H});
  panel_->attach(time);

  if (auto* flash = engine::Sprite::create("flash.png")) {
    flash->setAnchor({0.5f, 0});
    flash->setPosition({0.5f * W, 0.175f * H});
    flash->setOpacity(84);
    panel_->attach(flash, 2);
  }
}

void SelectTableScene::addPieces() {
  const engine::Size panel = panel_->size();
  const struct {
    float x;
    const char* red;
    const char* green;
    const char* title;
  } pairs[] = {{0.325f, "tuong_do_1.png", "tuong_xanh_1.png", "Chess"},
               {0.7f, "blind_do_1.png", "blind_xanh_1.png", "Blind Chess"}};
  // The two pieces stand side by side with their upper edges at the place. With pieces of 100 by
  // 100 at (500, 575) the centres are (450, 525) and (550, 525), and the title's upper edge is at
  // 465, just under them. Both offsets use the red piece's size, so the green picture should match
  // it.
  for (const auto& pair : pairs) {
    const engine::Point place{pair.x * panel.width, kPiecesY * panel.height};
    engine::Button* mark = engine::Button::create("empty_btn.png");
    mark->setPosition(place);
    panel_->attach(mark);

    engine::Sprite* red = engine::Sprite::create(pair.red);
    engine::Sprite* green = engine::Sprite::create(pair.green);
    // If either picture is missing, this pair and its title are left out and the loop goes on to
    // the next one.
    if (!red || !green) continue;
    const engine::Size piece = red->size();
    red->setPosition(place + engine::Point{-0.5f * piece.width, -0.5f * piece.height});
    green->setPosition(place + engine::Point{0.5f * piece.width, -0.5f * piece.height});
    panel_->attach(red);
    panel_->attach(green);

    engine::Label* title =
        createShadowedLabel(UserModel::getInstance()->getMenuText(pair.title), 60);
    title->setPosition(place - engine::Point{0, 1.1f * piece.height});
    panel_->attach(title);
  }
}

// Both modes are set before the next scene is created, so it finds them already in the model.
void SelectTableScene::selectChess() {
  PluginHelper::getInstance()->logFireBaseEvent("quick_chess_select");
  UserModel::getInstance()->setTimeMode(TIME_8_MIN);
  UserModel::getInstance()->setGameMode(MODE_CHESS);
  engine::scenes().replace(ThemeLoadingScene::createScene(""));
}

// Follows the same order as selectChess, with a sign-in call for the face-down game before the
// scene changes.
void SelectTableScene::selectBlindChess() {
  UserModel* model = UserModel::getInstance();
  PluginHelper::getInstance()->logFireBaseEvent("quick_blind_select");
  model->setTimeMode(TIME_8_MIN);
  model->setGameMode(MODE_BLIND_CHESS);
  PluginHelper::getInstance()->blindChessSignIn(0, model->getIsFirstOpen(), 0);
  engine::scenes().replace(ThemeLoadingScene::createScene(""));
}
