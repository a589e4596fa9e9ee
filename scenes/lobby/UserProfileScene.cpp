/*
 * Builds the user's profile inside one tall frame and fills in the game results when the host
 * delivers them. Avatar, name and buttons are laid out first, several of them placed from the ones
 * before; a spinner then holds the place of the results until an accepted answer or a sign-up
 * error removes it. The stored user id decides which answers are accepted. The result labels stay
 * null until the first accepted answer, so methods that may run earlier test them.
 */
#include "scenes/lobby/UserProfileScene.h"

#include <cstddef>
#include <optional>

#include "bridge/PluginHelper.h"
#include "core/ChessUser.h"
#include "core/Fonts.h"
#include "core/MyAvatar.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "kit/ScreenLook.h"
#include "popups/ChangeNamePopUp.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/lobby/DeleteAccountScene.h"
#include "scenes/lobby/LoginScene.h"

namespace {

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kCoinHintColor{95, 88, 44};
constexpr float kStatsFontSize = 70;
constexpr float kAccountButtonScale = 0.75f;
// A longer name leaves no room for the pen beside it.
constexpr std::size_t kLongestNameBesideThePen = 9;
// An account's default name is "User" and the last characters of its id.
constexpr std::size_t kDefaultNameIdLength = 4;

engine::Button* createButton(const char* picture) {
  engine::Button* button = engine::Button::create(picture);
  button->setZoomsWhenPressed(true);
  return button;
}

engine::Label* blackLabel(const std::string& text, const char* font, float size) {
  engine::Label* label = engine::Label::create(text, font, size);
  label->setTextColor(engine::kBlack);
  return label;
}

}  // namespace

engine::Scene* UserProfileScene::createScene() {
  return createScreenScene(finishCreate(new UserProfileScene));
}

UserProfileScene::~UserProfileScene() { PluginHelper::getInstance()->hideInlineBanner(); }

// The order of the steps matters. The name is set before the columns are built, because they hang
// below the name label's measured height, and the id is stored before the coin hint, which
// compares the name with one derived from that id.
void UserProfileScene::syncFullUserInfo(const std::string& uid, const std::string& name, int elo,
                                        int wins, int losses, int blindElo, int blindWins,
                                        int blindLosses) {
  if (!isAboutTheUser(uid)) {
    engine::log("lobby", "syncFullUserInfo: profile of " + uid + " is not the user's; dropped");
    return;
  }
  // While no id is stored, this flag alone lets an answer in, so clearing it ends that exception.
  isProfileRequested_ = false;
  profileFrame_->detachAllNamed(kLoadingSpinner);
  if (name != nameLabel_->text()) {
    userModel_->getUser()->setName(name);
    nameLabel_->setText(name);
  }
  // An empty id can pass the check above when none is stored yet; it is not written.
  if (!uid.empty()) userModel_->setUserID(uid);
  showStats(elo, wins, losses, blindElo, blindWins, blindLosses);
  // The old hint goes first, so a repeated answer does not stack a second one on the pen.
  removeCoinELement();
  addCoinHint();
}

// Swaps just the frame, so the sprite keeps its place and parent; with no avatar in the model the
// present picture stays. The text refresh that follows also hides the login and pen buttons.
void UserProfileScene::updateAvatar() {
  if (const engine::Sprite* avatar = userModel_->getMyAvatar()) {
    avatarSprite_->setFrame(avatar->frame());
  }
  updateBasicText();
}

// Refreshes from the user model, not from a host answer. The result labels are skipped while they
// do not exist; the name label and both buttons are made during init and used untested.
void UserProfileScene::updateBasicText() {
  const ChessUser& user = *userModel_->getUser();
  nameLabel_->setText(user.getName());
  if (winLabel_) winLabel_->setText(cuti::doubleToString(user.getWin()));
  if (loseLabel_) loseLabel_->setText(cuti::doubleToString(user.getLoose()));
  if (eloLabel_) eloLabel_->setText(cuti::doubleToString(user.getElo()));
  socialLoginBtn_->setVisible(false);
  changeNameBtn_->setVisible(false);
}

// Detaches whatever hangs on the pen, so anything else attached to that button would go with the
// hint.
void UserProfileScene::removeCoinELement() {
  if (changeNameBtn_) changeNameBtn_->detachChildren();
}

// Numbers that arrive before the columns exist are dropped, not stored.
void UserProfileScene::syncBlindInfo(int elo, int wins, int losses) {
  if (blindEloLabel_) blindEloLabel_->setText(cuti::doubleToString(elo));
  if (blindWinLabel_) blindWinLabel_->setText(cuti::doubleToString(wins));
  if (blindLoseLabel_) blindLoseLabel_->setText(cuti::doubleToString(losses));
}

// The profile request stays marked as pending, so a profile that still arrives later can be
// accepted.
void UserProfileScene::onSignUpError() {
  profileFrame_->detachAllNamed(kLoadingSpinner);
  ConfirmPopUp* message = ConfirmPopUp::create();
  message->setYesType(CONFIRM_INFO);
  message->addMessage(userModel_->getText("Please try again later"),
                      userModel_->getText("Sign Up Error"), -1);
  attachNamed(message, kSignUpErrorName, kSignUpErrorZOrder);
}

void UserProfileScene::onDoubleKey() { engine::director().endApplication(); }

void UserProfileScene::onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE button) {
  if (button == BUTTON_DELETE_ACCOUNT_YES) {
    engine::scenes().replace(DeleteAccountScene::createScene());
    return;
  }
  // Reached by any answer but the confirmed deletion. It brings back two of the buttons that
  // openDeleteQuestion hid; the login button was hidden from the start and stays so.
  deleteAccountBtn_->setVisible(true);
  copyIdBtn_->setVisible(true);
}

bool UserProfileScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = size();
  userModel_ = UserModel::getInstance();
  userModel_->setIsGameSceneWaiting(false);
  userModel_->applySetting();
  loadLayer();
  return true;
}

// The avatar and name must come before the buttons and the spinner, whose positions are read from
// them.
void UserProfileScene::loadLayer() {
  attach(HardKeyLayer::create(this));

  profileFrame_ = pictureOrBlank("menu_frame_tall.png");
  profileFrame_->setPosition(visibleSize_.center());
  attach(profileFrame_.get(), 2);

  engine::Sprite* bamboo = pictureOrBlank("top_bamboo.png");
  bamboo->setAnchor({0.5f, 1});
  bamboo->setPosition({0.5f * visibleSize_.width, 1.05f * visibleSize_.height});
  attach(bamboo);

  addAvatarAndName();
  addChangeNameButton();
  addAccountButtons();
  addLoadingSpinner();

  PluginHelper::getInstance()->getMyFullUserInfo();
  isProfileRequested_ = true;

  // Children are placed in the frame's own unscaled units, so scaling the frame resizes the whole
  // layout, columns added later included. A screen 1536 high gives 1536 / 2304, about 0.67. The
  // bamboo hangs on the layer and keeps its size.
  if (userModel_->getIsTablet()) profileFrame_->setScale(visibleSize_.height / 2304);
}

void UserProfileScene::addAvatarAndName() {
  const engine::Size frame = profileFrame_->size();
  avatarSprite_ = createMyAvatar();
  // The model may have no avatar to give; a general picture then takes its place, since later
  // steps read its size and position unchecked.
  if (!avatarSprite_) avatarSprite_ = pictureOrBlank("human_icon.png");
  avatarSprite_->setAnchor({0.5f, 1});
  avatarSprite_->setPosition({0.45f * frame.width, 0.92f * frame.height});
  profileFrame_->attach(avatarSprite_.get());

  const engine::Point avatar = avatarSprite_->position();
  nameLabel_ = blackLabel(userModel_->getUser()->getName(), kTitleFont, 75);
  nameLabel_->setAnchor({0.5f, 1});
  nameLabel_->align(engine::Label::Horizontal::Center);
  nameLabel_->wrapAt(0.65f * frame.width);
  // The avatar is anchored at its top edge: with y 1500 and height 300 its bottom is at 1200, and
  // the name starts at 1500 - 330 = 1170.
  nameLabel_->setPosition({avatar.x, avatar.y - 1.1f * avatarSprite_->size().height});
  profileFrame_->attach(nameLabel_.get());
}

void UserProfileScene::addChangeNameButton() {
  const engine::Size frame = profileFrame_->size();
  changeNameBtn_ = createButton("pen.png");
  // The length is counted in bytes, so in UTF-8 an accented letter takes two or more. A longer
  // name sends the pen up beside the avatar: centred at x 400 and 100 wide, the avatar ends at 450
  // and the pen starts at 500. Otherwise the pen ends at 0.7 of the frame width, level with the
  // name's middle.
  if (nameLabel_->text().size() > kLongestNameBesideThePen) {
    const engine::Point avatar = avatarSprite_->position();
    const engine::Size avatarSize = avatarSprite_->size();
    changeNameBtn_->setAnchor({0, 0.5f});
    changeNameBtn_->setPosition({avatar.x + avatarSize.width, avatar.y - 0.5f * avatarSize.height});
  } else {
    changeNameBtn_->setAnchor({1, 0.5f});
    changeNameBtn_->setPosition(
        {0.7f * frame.width, nameLabel_->position().y - 0.5f * nameLabel_->size().height});
  }
  onRelease(*changeNameBtn_, [] { ChangeNamePopUp::openOnRunningScene(); });
  profileFrame_->attach(changeNameBtn_.get());

  engine::Sprite* crane = pictureOrBlank("crane_1.png");
  crane->setPosition({0.65f * frame.width, 0.995f * frame.height});
  crane->setScale(0.5f);
  profileFrame_->attach(crane);
}

void UserProfileScene::addAccountButtons() {
  const engine::Size frame = profileFrame_->size();
  const bool isVietnamese = userModel_->getLanguage() == LANGUAGE_VIETNAMESE;

  socialLoginBtn_ = createButton("facebook_login.png");
  socialLoginBtn_->setPosition({0.12f * frame.width, 0.98f * frame.height});
  socialLoginBtn_->setScale(0.8f);
  socialLoginBtn_->setVisible(false);
  onRelease(*socialLoginBtn_, [] { PluginHelper::getInstance()->facebookLogin(); });
  profileFrame_->attach(socialLoginBtn_.get());

  deleteAccountBtn_ = createButton("chat_frame.png");
  deleteAccountBtn_->setAnchor({0, 0});
  deleteAccountBtn_->setPosition({0.12f * frame.width, 0.08f * frame.height});
  deleteAccountBtn_->setScale(kAccountButtonScale);
  setButtonTitle(*deleteAccountBtn_,
                 {isVietnamese ? "Xoá Tài Khoản" : "Delete Account", kTitleFont, 75, kRed});
  onRelease(*deleteAccountBtn_, [this] { openDeleteQuestion(); });
  profileFrame_->attach(deleteAccountBtn_.get());

  const engine::Point deletePosition = deleteAccountBtn_->position();
  copyIdBtn_ = createButton("chat_frame.png");
  copyIdBtn_->setAnchor({0, 0});
  // Stands above the delete button with a gap of 12: from y 150 and an unscaled height of 120 it
  // starts at 150 + 0.75 * 120 + 12 = 252.
  copyIdBtn_->setPosition(
      {deletePosition.x,
       deletePosition.y + kAccountButtonScale * deleteAccountBtn_->size().height + 12});
  copyIdBtn_->setScale(kAccountButtonScale);
  setButtonTitle(*copyIdBtn_, {"Copy User ID", kTitleFont, 75, kRed});
  onRelease(*copyIdBtn_, [this] { copyUserId(); });
  profileFrame_->attach(copyIdBtn_.get());

  engine::Button* deviceChange = createButton("chat_frame.png");
  deviceChange->setAnchor({0, 0});
  deviceChange->setPosition({0.12f * frame.width, 0.97f * frame.height});
  deviceChange->setScale(1.4f);
  setButtonTitle(*deviceChange, {isVietnamese ? "Đăng Nhập/ Đổi Thiết Bị" : "Login/ Change Devices",
                                 kTitleFont, 48, engine::kWhite});
  onRelease(*deviceChange, [this] { openDeviceChange(); });
  profileFrame_->attach(deviceChange);

  engine::Button* back = createButton("ok_circle_btn.png");
  back->setAnchor({0, 1});
  back->setPosition({0.125f * frame.width, avatarSprite_->position().y});
  onRelease(*back, [] { engine::scenes().pop(); });
  profileFrame_->attach(back);
}

void UserProfileScene::addLoadingSpinner() {
  engine::Sprite* spinner = createSpinner(0.35f);
  spinner->setPosition({avatarSprite_->position().x, 0.5f * profileFrame_->size().height});
  // No pointer to the spinner is kept; the profile answer and the sign-up error find it by this
  // name.
  profileFrame_->attachNamed(spinner, kLoadingSpinner);
}

// With an id stored, the answer must carry exactly that id, so an empty one is refused too. With
// none stored there is nothing to compare, and the answer is taken if the request is still
// pending.
bool UserProfileScene::isAboutTheUser(const std::string& uid) const {
  const std::string stored = userModel_->getUserID();
  if (stored.empty()) return isProfileRequested_;
  return uid == stored;
}

void UserProfileScene::showStats(int elo, int wins, int losses, int blindElo, int blindWins,
                                 int blindLosses) {
  // The six labels are made together, so this one stands for them all. The normal column goes
  // first because it yields the captions' top for the second.
  if (!eloLabel_) {
    const engine::Size frame = profileFrame_->size();
    const StatColumn normal = addStatColumn(0.19f * frame.width, "tuong_do_small.png",
                                            "tuong_xanh_small.png", 1.7f, std::nullopt);
    const StatColumn blind = addStatColumn(0.55f * frame.width, "blind_chess_sign.png",
                                           "blind_green_sign.png", 1.8108696f, normal.captionsTop);
    eloLabel_ = normal.elo;
    winLabel_ = normal.wins;
    loseLabel_ = normal.losses;
    blindEloLabel_ = blind.elo;
    blindWinLabel_ = blind.wins;
    blindLoseLabel_ = blind.losses;
  }
  eloLabel_->setText(cuti::doubleToString(elo));
  winLabel_->setText(cuti::doubleToString(wins));
  loseLabel_->setText(cuti::doubleToString(losses));
  syncBlindInfo(blindElo, blindWins, blindLosses);
}

// The face-down column's captions start level with the normal column's, whatever the height of
// its own icons; the normal column places its own under its icons.
UserProfileScene::StatColumn UserProfileScene::addStatColumn(float x, const char* firstIcon,
                                                             const char* secondIcon,
                                                             float iconScale,
                                                             std::optional<float> captionsTop) {
  // Measured from the name label as it is now: a name wrapped over two lines pushes both columns
  // down.
  const float iconsTop = nameLabel_->position().y - 1.1f * nameLabel_->size().height;
  engine::Sprite* first = pictureOrBlank(firstIcon);
  first->setAnchor({0, 1});
  first->setPosition({x, iconsTop});
  first->setScale(iconScale);
  profileFrame_->attach(first);
  engine::Sprite* second = pictureOrBlank(secondIcon);
  second->setAnchor({0, 1});
  // The step is a tenth more than the drawn width: an icon 100 wide at scale 1.7 puts the second
  // one 187 to the right, 17 past the first one's edge.
  second->setPosition({x + 1.1f * first->size().width * iconScale, iconsTop});
  second->setScale(iconScale);
  profileFrame_->attach(second);

  const std::string captions[] = {"Elo:", userModel_->getText("Win") + ":",
                                  userModel_->getText("Lose") + ":"};
  engine::Label* labels[6] = {};
  const float firstTop = captionsTop.value_or(iconsTop - 1.375f * first->size().height);
  float top = firstTop;
  for (int i = 0; i < 6; ++i) {
    // Captions and values alternate down the column: places 0, 2 and 4 hold the captions, while 1,
    // 3 and 5 start empty and are the ones returned for the numbers.
    labels[i] = blackLabel(i % 2 == 0 ? captions[i / 2] : "", kTitleFont, kStatsFontSize);
    labels[i]->setAnchor({0, 1});
    labels[i]->setPosition({x, top});
    profileFrame_->attach(labels[i]);
    top -= 1.1f * labels[i]->size().height;
  }
  return {firstTop, labels[1], labels[3], labels[5]};
}

void UserProfileScene::addCoinHint() {
  const std::string uid = userModel_->getUserID();
  // The length test also protects the subtraction below: for a shorter id the unsigned difference
  // would wrap round and substr would throw.
  if (uid.size() < kDefaultNameIdLength || userModel_->getChangeNameRewarded()) return;
  const std::string defaultName = "User" + uid.substr(uid.size() - kDefaultNameIdLength);
  // The hint is for a user who still shows the default name: an id ending in 7f3a gives
  // "User7f3a", and any other name gets no hint.
  if (nameLabel_->text() != defaultName) return;

  const engine::Size button = changeNameBtn_->size();
  engine::Label* reward = engine::Label::create(
      "+" + cuti::doubleToString(ChangeNamePopUp::kRewardCoins), kPlainFont, kStatsFontSize);
  reward->setTextColor(kCoinHintColor);
  reward->setAnchor({0, 0.5f});
  reward->setPosition({-0.25f * button.width, 1.35f * button.height});
  changeNameBtn_->attach(reward);

  engine::Sprite* coin = pictureOrBlank("Coin_1.png");
  coin->setAnchor({0, 0});
  // The coin follows the text's measured width with a gap of 10. The label's y is its middle, so
  // half its height is taken off to share its bottom edge.
  coin->setPosition({reward->position().x + reward->size().width + 10,
                     reward->position().y - 0.5f * reward->size().height});
  coin->setScale(0.9f);
  changeNameBtn_->attach(coin);
}

void UserProfileScene::openDeleteQuestion() {
  const bool isVietnamese = userModel_->getLanguage() == LANGUAGE_VIETNAMESE;
  ConfirmPopUp* question = ConfirmPopUp::create();
  question->setYesType(CONFIRM_DELETE_ACCOUNT);
  question->addInfo(isVietnamese ? "Xoá Tài Khoản" : "Delete Account",
                    isVietnamese
                        ? "Tài khoản sẽ bị xoá vĩnh viễn.\nNhấn có 3 lần để xoá"
                        : "Deleted account cannot be recovered. Press \"Yes\" 3 times to delete",
                    false);
  // The answer comes back through this delegate to onPopUpClose, which shows the buttons hidden
  // below again.
  question->setPopUpDelegate(this);
  attach(question, kTopZOrder);
  deleteAccountBtn_->setVisible(false);
  copyIdBtn_->setVisible(false);
  socialLoginBtn_->setVisible(false);
}

void UserProfileScene::copyUserId() {
  const std::string uid = userModel_->getUserID();
  // Before an id is known, nothing is copied and no event is logged.
  if (uid.empty()) return;
  PluginHelper::getInstance()->copyToClipBoard("user_id", uid);
  PluginHelper::getInstance()->logFireBaseEvent("copy_user_id_profile");
}

void UserProfileScene::openDeviceChange() {
  PluginHelper::getInstance()->logFireBaseEvent("open_change_device_scene");
  engine::scenes().push(LoginScene::createScene());
}
