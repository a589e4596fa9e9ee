/*
 * Shows the result of a game on a background picture and reports which button the user chose.
 * loadLayer() creates the background and starts the inherited entrance; addInfo() or
 * addAuditRoomInfo() then puts the title and buttons on that background, so they need it loaded. A
 * tap passes through disappear(), with a button value at a game table and without one for a
 * watched game.
 */
#include "popups/GameFinishPopUp.h"

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "kit/Buttons.h"

namespace {

constexpr char kButtonPicture[] = "new_game_frame.png";
constexpr float kTextSize = 70;
constexpr float kLineSpacing = 0.9f;

// "New Game" goes on two lines; a text without a space stays as it is.
std::string breakAtFirstSpace(std::string text) {
  // Just the first space is replaced, so "One more game" would become "One" above "more game".
  if (const auto space = text.find(' '); space != std::string::npos) text[space] = '\n';
  return text;
}

}  // namespace

GameFinishPopUp* GameFinishPopUp::create() { return finishCreate(new GameFinishPopUp); }

GameFinishPopUp::~GameFinishPopUp() { PluginHelper::getInstance()->hideInlineBanner(); }

void GameFinishPopUp::addInfo(const std::string& text) {
  addTitle(text);
  const engine::Size art = resultBackground_->size();

  engine::Button* close = engine::Button::create(kButtonPicture);
  close->setAnchor({0, 0});
  close->setPosition({0.78f * art.width, 0.9f * art.height});
  close->setScale(0.5f);
  close->setZoomsWhenPressed(true);
  // The button is at half scale, so the size of 200 appears as 100.
  engine::Label& x = setButtonTitle(*close, {"X", kPlainFont, 200});
  x.setBold(true);
  x.setShadow(engine::kBlack, {2, -2});
  onRelease(*close, [this] {
    PluginHelper::getInstance()->logFireBaseEvent("close_win_popup");
    disappear(BUTTON_CLOSE_RESULT);
  });
  resultBackground_->attach(close);
  const std::string newGame = breakAtFirstSpace(UserModel::getInstance()->getText("New Game"));
  // New Game ends at 0.49 of the width and Menu begins at 0.51, leaving a narrow gap around the
  // middle whatever the width of the picture.
  onRelease(*addButton(newGame, {1, 0.5f}, 0.49f), [this] { disappear(BUTTON_NEW_GAME); });
  onRelease(*addButton("Menu", {0, 0.5f}, 0.51f), [this] { disappear(BUTTON_HOME); });
}

void GameFinishPopUp::addAuditRoomInfo(const std::string& text) {
  addTitle(text);
  const std::string close = UserModel::getInstance()->getText("Close");
  // No button is stored, so the report carries BUTTON_NONE.
  onRelease(*addButton(close, engine::kCenterAnchor, 0.5f), [this] { disappear(); });
}

bool GameFinishPopUp::loadLayer() {
  resultBackground_ = engine::Sprite::create("popup_bg_50.png");
  if (!resultBackground_) return false;
  resultBackground_->setPosition(visibleSize().center());
  resultBackground_->setScale(1.25f);
  // Lets the title and buttons, which are children of the background, follow its opacity when it
  // fades.
  resultBackground_->setCascadesOpacity(true);
  attach(resultBackground_.get());
  appear();
  return true;
}

// Looks the key up itself, so callers pass it untranslated. addButton() shows its title as given,
// and its callers translate first where they want that.
void GameFinishPopUp::addTitle(const std::string& text) {
  const engine::Size art = resultBackground_->size();
  engine::Label* title =
      engine::Label::create(UserModel::getInstance()->getText(text), kTitleFont, 75);
  title->align(engine::Label::Horizontal::Center, engine::Label::Vertical::Middle);
  title->setPosition({0.5f * art.width, 0.85f * art.height});
  resultBackground_->attach(title);
}

// The anchor decides which part of the button sits at x, a fraction of the background width: 1 its
// right edge, 0 its left edge, 0.5 its middle.
engine::Button* GameFinishPopUp::addButton(const std::string& title, engine::Point anchor,
                                           float x) {
  engine::Button* button = engine::Button::create(kButtonPicture);
  const engine::Size art = resultBackground_->size();
  button->setAnchor(anchor);
  button->setPosition({x * art.width, 0.15f * art.height + 0.5f * button->size().width});
  button->setZoomsWhenPressed(true);
  setButtonTitle(*button, {title, kTitleFont, kTextSize, engine::kWhite, kLineSpacing});
  resultBackground_->attach(button);
  return button;
}
