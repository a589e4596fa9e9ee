/*
 * Each side of the move is a short exchange with the host, whose events come back as messages or
 * as a question on this screen. The old device sends a drawn code, gets a login request, and
 * replies from the question's buttons. The new device sends a typed code and waits for the answer.
 * The pop-ups opened here report to onPopUpClose, where closeOnOk_ decides whether OK ends the
 * app, so an event that settles the outcome sets that flag before it shows its message.
 */
#include "scenes/lobby/LoginScene.h"

#include <cstdint>
#include <string>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/RandomDraw.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "kit/ScreenLook.h"
#include "popups/ConfirmPopUp.h"

namespace {

// A code created on this screen is above this; 0 means none was.
constexpr int kNoCodeBelow = 10000;
// About half of the full 255, so that a disabled button looks faded but stays readable.
constexpr std::uint8_t kDisabledOpacity = 127;
constexpr std::uint8_t kEnabledOpacity = 255;

}  // namespace

engine::Scene* LoginScene::createScene() { return createScreenScene(finishCreate(new LoginScene)); }

void LoginScene::onLoginRequestRcv(const std::string& device) {
  // Nothing is answered here: the reply goes to the host from onPopUpClose, under the code this
  // device drew.
  ConfirmPopUp* question = ConfirmPopUp::create();
  question->setYesType(CONFIRM_LOGIN_REQUEST);
  question->addInfo(userModel_->getText("Login Request"),
                    userModel_->getText("Do you agree to sign in on this device:") + "\n" + device,
                    true);
  question->setPopUpDelegate(this);
  attach(question);
}

void LoginScene::didApprovedLoginRequest() {
  // The message is built before the user data is cleared, and its OK then ends the app.
  closeOnOk_ = true;
  showMessage(userModel_->getText("You have logged in a new device, the app will close now"),
              userModel_->getText("Device Change"));
  signOut();
}

void LoginScene::onLoginAnswerRcv(int approved, const std::string& uid) {
  std::string message;
  if (approved != 0) {
    closeOnOk_ = true;
    message = userModel_->getText("Login approved, please reopen the app");
  } else {
    // After a refusal the digits go, so that a new code can be typed at once, and OK closes just
    // the message.
    keypad_->clear();
    keypad_->spinner().setVisible(false);
    closeOnOk_ = false;
    message = userModel_->getText("Login denied!");
  }
  showMessage(message, userModel_->getText("Login Reply"));
  // The uid is read only for an approval; a refusal leaves this device's account untouched.
  if (approved != 0) saveNewAccountInfo(uid);
}

void LoginScene::onUserIDNotFound() {
  // The typed digits stay on the keypad, unlike after a refusal, so that a mistyped one can be
  // corrected.
  closeOnOk_ = false;
  keypad_->spinner().setVisible(false);
  showMessage(userModel_->getText("Cannot find account information, please check the login code"),
              userModel_->getText("Login Failed"));
  PluginHelper::getInstance()->logFireBaseEvent("wrong_login_code");
}

void LoginScene::onNewDeviceInfoSent() {
  // The spinner and closeOnOk_ are left as they are, because the exchange is still open: OK on
  // this message must not end the app.
  showMessage(userModel_->getText("Waiting for confirmation on the old device"),
              userModel_->getText("Device Change"));
}

void LoginScene::onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE button) {
  PluginHelper* host = PluginHelper::getInstance();
  switch (button) {
    case BUTTON_OK:
      if (closeOnOk_) engine::director().endApplication();
      break;
    case BUTTON_LOGIN_APPROVE:
      host->replyLoginRequest(1, ownCode_);
      break;
    case BUTTON_LOGIN_DENY:
      host->replyLoginRequest(0, ownCode_);
      host->logFireBaseEvent("login_request_denied");
      // No label exists until the first code has been created. A refusal empties it and frees the
      // button, so that another code can be drawn.
      if (codeLabel_) codeLabel_->setText("");
      setCreateButtonEnabled(true);
      break;
    default:
      break;
  }
}

bool LoginScene::init() {
  setFill(engine::kWhite);
  // The size, the user model and the button layer must be set before loadLayer, whose helpers use
  // all three without a check.
  visibleSize_ = size();
  userModel_ = UserModel::getInstance();
  buttonLayer_ = engine::Layer::create();
  attach(buttonLayer_.get());
  loadLayer();
  return true;
}

void LoginScene::loadLayer() {
  attach(HardKeyLayer::create(this));
  loginBackground_ = pictureOrBlank("setting_bg.png");
  loginBackground_->setPosition(visibleSize_.center());
  attach(loginBackground_.get());
  addHomeButton();
  addCodeCreation();
  addCodeEntry();
  if (userModel_->getIsTablet()) fitTablet();
}

void LoginScene::addHomeButton() {
  engine::Button* home = engine::Button::create("home_btn.png");
  home->setZoomsWhenPressed(true);
  home->setAnchor({0.5f, 1});
  home->setPosition({0.5f * visibleSize_.width, screenTop(visibleSize_.height)});
  home->setScale(0.6f);
  onRelease(*home, [this] { onHomeBtn(); });
  buttonLayer_->attach(home);
}

void LoginScene::addCodeCreation() {
  const engine::Size background = loginBackground_->size();
  engine::Label* title =
      engine::Label::create(userModel_->getText("Change Devices"), kPlainFont, 100);
  title->setAnchor({0.5f, 1});
  title->setPosition({0.5f * background.width, 0.9f * background.height});
  loginBackground_->attach(title);

  createCodeBtn_ = engine::Button::create("long_button.png");
  createCodeBtn_->setZoomsWhenPressed(true);
  createCodeBtn_->setScale(1.7f);
  // Measured down from the title's top edge: with the title at 1800 and 120 high, the button is
  // placed at 1800 - 204 = 1596.
  createCodeBtn_->setPosition(
      {0.5f * background.width, title->position().y - 1.7f * title->size().height});
  // Its title has no width limit: it keeps to one line in either language.
  setButtonTitle(*createCodeBtn_, {userModel_->getText("Create Login Code"), kPlainFont, 45})
      .wrapAt(0);
  onRelease(*createCodeBtn_, [this] { createLoginCode(); });
  loginBackground_->attach(createCodeBtn_.get());
}

void LoginScene::addCodeEntry() {
  // Laid out from the top down, each piece placed from the one before it. On a background 2000
  // high the separator is at 1160 and the heading's top at 1160 - 100 = 1060; a heading 120 high
  // then puts the hint's top at 1060 - 144 = 916.
  const engine::Size background = loginBackground_->size();
  engine::Sprite* separator = pictureOrBlank("bamboo.png");
  separator->setRotation(90);
  separator->setPosition({0.5f * background.width, 0.58f * background.height});
  loginBackground_->attach(separator);

  engine::Label* heading =
      engine::Label::create(userModel_->getText("Sync Account"), kPlainFont, 100);
  heading->setAnchor({0.5f, 1});
  heading->setPosition(
      {0.5f * background.width, separator->position().y - 0.05f * background.height});
  loginBackground_->attach(heading);

  engine::Label* hint =
      engine::Label::create(userModel_->getText("Enter Login Code Then Press OK"), kPlainFont, 70);
  hint->setAnchor({0.5f, 1});
  hint->setPosition(
      {0.5f * background.width, heading->position().y - 1.2f * heading->size().height});
  loginBackground_->attach(hint);

  keypad_ = std::make_unique<DigitKeypad>(*loginBackground_, kMaxTyped, [this] { onOkBtn(); });
}

void LoginScene::fitTablet() {
  // The layout is meant for a height of 2560; a screen 2048 high gets 0.8. The button layer
  // shrinks about its top centre, which keeps the home button at the top edge.
  const float scale = visibleSize_.height / 2560;
  loginBackground_->setScale(scale);
  buttonLayer_->setAnchor({0.5f, 1});
  buttonLayer_->setScale(scale);
}

void LoginScene::createLoginCode() {
  // Kept for the whole life of the screen: the replies to the host, the check against typing one's
  // own code and the removal on leaving all use it.
  ownCode_ = drawUniform(kLowestCode, kHighestCode);
  PluginHelper::getInstance()->sendLoginCode(ownCode_);

  const std::string code = cuti::doubleToString(ownCode_);
  const std::string text =
      userModel_->getLanguage() == LANGUAGE_VIETNAMESE
          ? "Mã Đăng Nhập: " + code + "\nNhập mã đăng nhập này lên thiết bị mới"
          : "Your Login Code: " + code + "\nEnter this login code on the new device";
  // The label is made once and given new text for a later code, so that repeated codes do not pile
  // up labels.
  if (codeLabel_) {
    codeLabel_->setText(text);
  } else {
    codeLabel_ = engine::Label::create(text, kPlainFont, 68);
    codeLabel_->align(engine::Label::Horizontal::Center);
    codeLabel_->setAnchor({0.5f, 1});
    codeLabel_->setPosition({0.5f * loginBackground_->size().width,
                             createCodeBtn_->position().y - 1.95f * createCodeBtn_->size().height});
    loginBackground_->attach(codeLabel_.get());
  }
  // Stays off until a refusal turns it on again, so that one code at a time is waiting for an
  // answer.
  setCreateButtonEnabled(false);
  PluginHelper::getInstance()->logFireBaseEvent("create_login_code");
}

void LoginScene::setCreateButtonEnabled(bool enabled) {
  // Touch, zoom and opacity change together, so that a button that takes no taps also looks and
  // feels disabled.
  createCodeBtn_->setEnabled(enabled);
  createCodeBtn_->setZoomsWhenPressed(enabled);
  createCodeBtn_->setOpacity(enabled ? kEnabledOpacity : kDisabledOpacity);
}

void LoginScene::onOkBtn() {
  // Fewer than five digits are ignored without a message.
  if (keypad_->typedDigits().size() < kMinTyped) return;
  const int code = keypad_->number();
  // A device cannot take its own code.
  if (code == ownCode_) return;
  keypad_->spinner().setVisible(true);
  PluginHelper::getInstance()->getUserIDFromLoginCode(code);
}

// The moved id and this device's coins go into the settings in the one write that replaces them,
// so that no moment leaves the device with the settings gone and the account not yet stored.
void LoginScene::saveNewAccountInfo(const std::string& uid) {
  // Read before the account is deleted and set again afterwards, so that the count survives
  // whatever the deletion resets: 120 coins here are still 120 under the new uid.
  const int coins = userModel_->getCoin();
  PluginHelper::getInstance()->deleteAccount();
  userModel_->setUserID(uid);
  userModel_->setCoin(coins);
  userModel_->commitSetting();
}

void LoginScene::signOut() {
  UserDataController::getInstance()->clearUserData();
  PluginHelper::getInstance()->signOut();
}

void LoginScene::showMessage(const std::string& message, const std::string& title) {
  ConfirmPopUp* popup = ConfirmPopUp::create();
  popup->setYesType(CONFIRM_INFO);
  popup->addMessage(message, title, 0.7f * visibleSize_.width);
  popup->setPopUpDelegate(this);
  attach(popup);
}

void LoginScene::onHomeBtn() {
  // Drawn codes start at 100000 and pass this test, while the initial 0 does not, so the host is
  // asked to withdraw a code only if one was created.
  if (ownCode_ > kNoCodeBelow) {
    PluginHelper::getInstance()->removeLoginCode(ownCode_);
    PluginHelper::getInstance()->logFireBaseEvent("login_code_not_used");
  }
  engine::scenes().pop();
}
