/*
 * Builds the user's card from top to bottom and keeps its labels and buttons so that later calls
 * can refresh them in place. Most rows are placed from the one above: the name from the picture,
 * the figures from the name, the sign-in button from the loss line and the button row from the
 * sign-in button. The card is also the delegate of the video question it opens, so that answer
 * comes back to onPopUpClose() here, while its own three buttons report through close() to the
 * delegate set from outside.
 */
#include "popups/UserProfilePopUp.h"

#include <cstddef>
#include <string>

#include "bridge/PluginHelper.h"
#include "core/ChessUser.h"
#include "core/Fonts.h"
#include "core/GameModes.h"
#include "core/MyAvatar.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "popups/CardCover.h"
#include "popups/ChangeNamePopUp.h"
#include "popups/ProfileStats.h"
#include "popups/VideoOffers.h"

namespace {

// A name this long in bytes leaves no room for the pen beside it.
constexpr std::size_t kLongName = 10;
constexpr float kSpinnerTurnSeconds = 3.6f;

engine::Label* blackLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::create(text, kTitleFont, size);
  label->setTextColor(engine::kBlack);
  return label;
}

}  // namespace

UserProfilePopUp* UserProfilePopUp::create() { return finishCreate(new UserProfilePopUp); }

// Tied to destruction rather than to close(), so the inline banner goes whichever way the card is
// removed, once the last hold on it is released.
UserProfilePopUp::~UserProfilePopUp() { PluginHelper::getInstance()->hideInlineBanner(); }

bool UserProfilePopUp::loadLayer() {
  attach(HardKeyLayer::create(this));
  addCardCover(*this, visibleSize_);
  frame_ = engine::Sprite::create("menu_frame_tall.png");
  if (!frame_) return false;
  frame_->setPosition(visibleSize_.center());
  attachTagged(frame_.get(), kFrameTag);
  // The order of these steps is fixed: addStats() reads the name label, addCoinBar() reads the
  // name label and the loss caption, and addButtonRow() reads the sign-in button.
  if (!addAvatarAndName()) return false;
  addStats();
  if (!addCoinBar() || !addButtonRow()) return false;
  PluginHelper::getInstance()->showInlineBanner();
  return true;
}

void UserProfilePopUp::hideNextBtn() {
  if (frame_) ProfileButtonRow::hideStartAndNext(*frame_);
}

void UserProfilePopUp::loadBlindGameInfo(int wins, int losses, int elo) {
  winsLabel_->setText(ProfileStats::countText(wins));
  lossesLabel_->setText(ProfileStats::countText(losses));
  eloLabel_->setText(ProfileStats::eloText(elo));
}

void UserProfilePopUp::updateCoinValue() {
  coinLabel_->setText(cuti::doubleToString(userModel_->getCoin()));
  // The icon follows the number's right end, which moves as digits come and go: a label at x 100
  // and 140 wide puts the icon at 250.
  coinIcon_->setPosition(
      {coinLabel_->position().x + coinLabel_->size().width + 10, coinIcon_->position().y});
}

// Swaps the spinner for the plus sign and lets the coin bar be pressed. onVideoAdClosed() is the
// exact reverse, so the two signs are not shown together.
void UserProfilePopUp::onVideoAdReady() {
  plusLabel_->setVisible(true);
  videoButton_->setTouchable(true);
  spinner_->setVisible(false);
}

void UserProfilePopUp::onVideoAdClosed() {
  plusLabel_->setVisible(false);
  videoButton_->setTouchable(false);
  spinner_->setVisible(true);
}

void UserProfilePopUp::updateAvatar() {
  if (const engine::Sprite* picture = userModel_->getMyAvatar()) {
    avatar_->setFrame(picture->frame());
  }
  const ChessUser* user = userModel_->getUser();
  if (!user) return;
  nameLabel_->setText(user->getName());
  // Figures for blind chess arrive through loadBlindGameInfo(), so the user's ordinary ones must
  // not overwrite them here.
  if (userModel_->getGameMode() == MODE_BLIND_CHESS) return;
  winsLabel_->setText(cuti::doubleToString(user->getWin()));
  lossesLabel_->setText(cuti::doubleToString(user->getLoose()));
  eloLabel_->setText(cuti::doubleToString(user->getElo()));
  signInButton_->setVisible(false);
  penButton_->setVisible(false);
}

void UserProfilePopUp::onDoubleKey() { engine::director().endApplication(); }

void UserProfilePopUp::onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE button) {
  if (button != BUTTON_WATCH_VIDEO) return;
  // The table ignores the trip to the background while a video shows, so the flag stays only
  // when a video was really asked for, not when the answer was a wait.
  const bool wasShowingVideo = delegate_ && delegate_->getIsShowingVideo();
  // Raised before the request, so that it already stands if the video takes the screen straight
  // away. When the answer is a wait, the earlier value returns, and a flag that was already true
  // stays true.
  if (delegate_) delegate_->setIsShowingVideo(true);
  if (VideoOffers::watchOrWait(*this)) return;
  if (delegate_) delegate_->setIsShowingVideo(wasShowingVideo);
}

bool UserProfilePopUp::init() {
  visibleSize_ = engine::director().visibleSize();
  // Needed before loadLayer(), whose steps read the user, the picture and the coins through this
  // pointer.
  userModel_ = UserModel::getInstance();
  userModel_->setIsGameSceneWaiting(false);
  userModel_->applySetting();
  return loadLayer();
}

bool UserProfilePopUp::addAvatarAndName() {
  avatar_ = createMyAvatar();
  penButton_ = engine::Button::create("pen.png");
  if (!avatar_) return false;
  const engine::Size frame = frame_->size();
  avatar_->setAnchor({0.5f, 1});
  avatar_->setPosition({0.45f * frame.width, 0.92f * frame.height});
  frame_->attach(avatar_.get());
  const engine::Rect avatar = avatar_->boundsInParent();

  const ChessUser* user = userModel_->getUser();
  const std::string name = user ? user->getName() : "";
  nameLabel_ = blackLabel(name, 75);
  nameLabel_->align(engine::Label::Horizontal::Center);
  nameLabel_->wrapAt(0.65f * frame.width);
  nameLabel_->setAnchor({0.5f, 1});
  // Starts a tenth of the picture's height below its lower edge: with the top at 900 and a height
  // of 200, the picture ends at 700 and the name starts at 680.
  nameLabel_->setPosition({avatar_->position().x, avatar.top() - 1.1f * avatar.size.height});
  frame_->attach(nameLabel_.get());

  // Counted in bytes, not letters: nine characters, one of them taking three bytes, make 11 and
  // count as long. The pen then sits beside the picture instead of level with the name.
  if (name.size() >= kLongName) {
    penButton_->setAnchor({0, 0.5f});
    penButton_->setPosition(
        {avatar_->position().x + avatar.size.width, avatar.origin.y + 0.5f * avatar.size.height});
  } else {
    penButton_->setAnchor({1, 0.5f});
    penButton_->setPosition(
        {0.7f * frame.width, nameLabel_->position().y - 0.5f * nameLabel_->size().height});
  }
  onRelease(*penButton_, [] { ChangeNamePopUp::openOnRunningScene(); });
  frame_->attach(penButton_.get());
  return true;
}

void UserProfilePopUp::addStats() {
  // Stands in when there is no user, so the labels are still made and later updates have something
  // to write to.
  const ChessUser blank;
  const ChessUser& user = userModel_->getUser() ? *userModel_->getUser() : blank;
  const ProfileStats stats =
      ProfileStats::add(*frame_, *nameLabel_, user.getElo(), user.getWin(), user.getLoose());
  eloLabel_ = stats.elo;
  winsLabel_ = stats.wins;
  lossesLabel_ = stats.losses;
  // The only caption kept, because the sign-in button is hung from it.
  lossesCaption_ = stats.lossesCaption;
}

bool UserProfilePopUp::addCoinBar() {
  signInButton_ = engine::Button::create("facebook_login.png");
  videoButton_ = engine::Button::create("input_bar.png");
  coinIcon_ = engine::Sprite::create("Coin_1.png");
  spinner_ = engine::Sprite::create("player_thinking_3.png");
  if (!coinIcon_ || !spinner_) return false;
  const engine::Size frame = frame_->size();

  // Hidden for good, but the button row is placed under it.
  signInButton_->setScale(0.8f);
  signInButton_->setAnchor({0.5f, 1});
  signInButton_->setPosition({nameLabel_->position().x,
                              lossesCaption_->position().y - 1.7f * lossesCaption_->size().height});
  signInButton_->setVisible(false);
  onRelease(*signInButton_, [] { PluginHelper::getInstance()->facebookLogin(); });
  frame_->attach(signInButton_.get());

  videoButton_->setZoomsWhenPressed(true);
  videoButton_->setTouchable(false);
  videoButton_->setAnchor({0, 0.5f});
  videoButton_->setPosition({0.12f * frame.width, 0.9f * frame.height});
  videoButton_->setScale(0.35f, 0.5f);
  // The card is both parent and delegate of the question, so the question lies over the card and
  // its answer reaches onPopUpClose() above.
  onRelease(*videoButton_,
            [this] { VideoOffers::addCoinOffer(*this, this, userModel_->getVideoRewardAmount()); });
  frame_->attach(videoButton_.get());
  // Taken after the scaling, so it is the bar as drawn. The number, icon, plus sign and spinner
  // are placed by these bounds but attached to the frame, which keeps the bar's uneven scale from
  // stretching them.
  const engine::Rect bar = videoButton_->boundsInParent();
  const float middle = bar.origin.y + 0.5f * bar.size.height;

  coinLabel_ = engine::Label::create(cuti::doubleToString(userModel_->getCoin()), kPlainFont, 70);
  coinLabel_->setAnchor({0, 0.5f});
  coinLabel_->setPosition({bar.origin.x + 15, middle});
  frame_->attach(coinLabel_.get());
  coinIcon_->setScale(0.9f);
  coinIcon_->setAnchor({0, 0.5f});
  coinIcon_->setPosition({coinLabel_->boundsInParent().right() + 10, middle});
  frame_->attach(coinIcon_.get());

  plusLabel_ = engine::Label::create("+", kPlainFont, 100);
  plusLabel_->setShadow(engine::kBlack, {2, -2});
  plusLabel_->setAnchor({1, 0.5f});
  plusLabel_->setPosition({bar.right() - 15, middle});
  plusLabel_->setVisible(false);
  frame_->attach(plusLabel_.get());
  // It turns about its centre, so it is placed by it: its right edge on the bar's end.
  spinner_->setScale(0.18f);
  // The width is the scaled one, so the scale has to be set first: a bar ending at 400 and a
  // spinner 60 wide give a centre of 370.
  spinner_->setPosition({bar.right() - 0.5f * spinner_->boundsInParent().size.width, middle});
  spinner_->play(engine::actions::forever(engine::actions::rotateBy(360, kSpinnerTurnSeconds)));
  frame_->attach(spinner_.get());

  // A video may have loaded before the card existed, so the state is asked for once here. This has
  // to follow the building of the plus sign, the bar and the spinner, which onVideoAdReady()
  // changes.
  if (PluginHelper::getInstance()->isVideoLoaded() != 0) onVideoAdReady();
  return true;
}

bool UserProfilePopUp::addButtonRow() {
  // Leaves 0.4 of the button's scaled height as the gap: a button hung at 500 and 50 high ends at
  // 450, and the row starts at 430.
  const float top =
      signInButton_->position().y - 1.4f * signInButton_->boundsInParent().size.height;
  return ProfileButtonRow::add(*frame_, {nameLabel_->position().x, top}, 1,
                               [this](POPUP_BUTTON_TYPE report) { close(report); });
}

void UserProfilePopUp::close(POPUP_BUTTON_TYPE button) {
  // The receiver may drop its hold on the card while it is told.
  const engine::Retained<UserProfilePopUp> self(this);
  if (delegate_) delegate_->onPopUpClose(POPUP_TYPE_PROFILE, button);
  detach();
}

engine::Node* UserProfilePopUp::frameChildTagged(int tag) const {
  return frame_ ? frame_->childTagged(tag) : nullptr;
}
