/*
 * Runs a name change from the typed text to the one-time coin reward. Confirming locks the button,
 * sends the name through the plugin and shows a spinner; the host's answer comes in through
 * onNameRequestSubmitted, which looks for the popup by name on the running scene. The answer
 * removes the spinner, unlocks the button and, on the first success, credits coins. The layout is
 * built in a fixed order, because the name box and the buttons take their places from the avatar
 * and the panel.
 */
#include "popups/ChangeNamePopUp.h"

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/MainLayer.h"
#include "core/MyAvatar.h"
#include "core/SoundEffect.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "kit/Buttons.h"
#include "kit/CoinReward.h"
#include "kit/HardKeyLayer.h"
#include "kit/ScreenLook.h"
#include "kit/TouchBlocker.h"
#include "scenes/lobby/UserProfileScene.h"

namespace {

constexpr engine::Point kTopMiddle{0.5f, 1};
constexpr float kSpinnerTurnSeconds = 4;
constexpr float kRewardFadeSeconds = 2.5f;
constexpr float kAmountTextSize = 100;

}  // namespace

ChangeNamePopUp* ChangeNamePopUp::create() { return finishCreate(new ChangeNamePopUp); }

// Gives null when no scene is running or the popup cannot be created. The name it is attached
// under is the one onNameRequestSubmitted searches for.
ChangeNamePopUp* ChangeNamePopUp::openOnRunningScene() {
  engine::Scene* scene = engine::scenes().running();
  ChangeNamePopUp* popup = scene ? create() : nullptr;
  if (popup) scene->attachNamed(popup, kNodeName, kZOrder);
  return popup;
}

// The user may have closed the popup while the request was under way, so it is looked up afresh
// and a late answer is only logged.
void ChangeNamePopUp::onNameRequestSubmitted(int ok) {
  const engine::Scene* scene = engine::scenes().running();
  if (auto* popup = scene ? scene->childNamed<ChangeNamePopUp>(kNodeName) : nullptr) {
    popup->onRequestSubmitted(ok);
  } else {
    engine::log("popups", "onNameRequestSubmitted: no name change is open; answer dropped");
  }
}

// The success and failure texts are translated here and travel with the request.
void ChangeNamePopUp::sendNameRequest() {
  const std::string okText = userModel_->getText("Name change request submitted!");
  const std::string failText = userModel_->getText("Fail to submit request.");
  PluginHelper::getInstance()->sendNameChangeRequest(nameBox_->text(), okText, failText);

  engine::Sprite* spinner = engine::Sprite::create("player_thinking_3.png");
  // The request has already gone out by now, so a missing spinner picture costs only the
  // animation.
  if (!spinner) return;
  spinner->setPosition({avatarSprite_->position().x, 0.47f * panelSprite_->size().height});
  spinner->setScale(0.3f);
  spinner->play(engine::actions::forever(engine::actions::rotateBy(360, kSpinnerTurnSeconds)));
  panelSprite_->attachNamed(spinner, kSendingSpinner, 3);
}

// Success and failure both unlock the button, so the user can send again. A nonzero ok pays the
// reward only while the flag is unset: a second successful change finds it set and pays nothing.
void ChangeNamePopUp::onRequestSubmitted(int ok) {
  if (engine::Node* spinner = panelSprite_->childNamed(kSendingSpinner)) {
    spinner->stopActions();
    spinner->detach();
  }
  confirmButton_->setEnabled(true);
  if (ok != 0 && !userModel_->getChangeNameRewarded()) onCoinRewarded(kRewardCoins);
}

void ChangeNamePopUp::onCoinRewarded(int amount) {
  // The flag goes first and is saved with the coins, so the reward is paid once.
  userModel_->setChangeNameRewarded(true);
  creditCoins(amount);
  // The profile scene need not be there; the coins are credited either way.
  if (auto* profile = findMainLayer<UserProfileScene>()) profile->removeCoinELement();

  const RewardFloat shown =
      showCoinChange(*this, visibleSize_.center(), "+" + cuti::doubleToString(amount), kBrown,
                     kRewardFadeSeconds, kAmountTextSize);
  // Without its coin picture the reward shows nothing and stays silent.
  if (!shown.label) return;
  shown.label->setName(kRewardLabel);
  playSoundEffect("ruby_sound.mp3");
}

void ChangeNamePopUp::onDoubleKey() { engine::director().endApplication(); }

// Brings back the banner that was hidden when editing began.
void ChangeNamePopUp::editBoxReturn(engine::EditBox&) {
  PluginHelper::getInstance()->showAdmobBanner();
}

void ChangeNamePopUp::editBoxEditingDidBegin(engine::EditBox& box) {
  PluginHelper::getInstance()->hideAdmobBanner();
  // Each new edit starts from an empty box, so a name typed before is lost even if the user types
  // nothing more.
  box.setText("");
}

// The user model and the visible size are set before loadLayer, which uses both. Its result is
// passed on, so a missing picture makes init fail.
bool ChangeNamePopUp::init() {
  setFill({255, 255, 255, 255});
  visibleSize_ = engine::director().visibleSize();
  userModel_ = UserModel::getInstance();
  userModel_->setIsGameSceneWaiting(false);
  userModel_->applySetting();
  PluginHelper::getInstance()->hideInlineBanner();
  return loadLayer();
}

bool ChangeNamePopUp::loadLayer() {
  attach(HardKeyLayer::create(this));
  // The white screen hides the controls beneath it; it must keep their touches too.
  if (!addTouchBlocker(*this, visibleSize_)) return false;
  // The chain stops at the first part that fails. addPanel must stay ahead of addNameBox and
  // addButtons, which read the avatar's position and attach to the panel.
  return addPanel() && addDecoration() && addNameBox() && addButtons();
}

bool ChangeNamePopUp::addPanel() {
  panelSprite_ = engine::Sprite::create("menu_frame_tall.png");
  if (!panelSprite_) return false;
  panelSprite_->setPosition({0.5f * visibleSize_.width, 0.55f * visibleSize_.height});
  attach(panelSprite_.get());
  const engine::Size panel = panelSprite_->size();

  engine::Label* title = engine::Label::create(userModel_->getText("Change Name"), kTitleFont, 90);
  title->setTextColor(engine::kBlack);
  title->setAnchor(kTopMiddle);
  title->setPosition({0.45f * panel.width, 0.9f * panel.height});
  panelSprite_->attach(title);

  avatarSprite_ = createMyAvatar();
  if (!avatarSprite_) return false;
  avatarSprite_->setAnchor(kTopMiddle);
  avatarSprite_->setPosition({0.45f * panel.width, 0.77f * panel.height});
  panelSprite_->attach(avatarSprite_.get());
  return true;
}

bool ChangeNamePopUp::addDecoration() {
  engine::Sprite* bamboo = engine::Sprite::create("top_bamboo.png");
  engine::Sprite* crane = engine::Sprite::create("crane_1.png");
  if (!bamboo || !crane) return false;
  bamboo->setAnchor(kTopMiddle);
  // The top edge stands above the screen: at a height of 2000 it is at 2100, so the upper 100 of
  // the picture is out of sight.
  bamboo->setPosition({0.5f * visibleSize_.width, 1.05f * visibleSize_.height});
  attach(bamboo);
  crane->setAnchor(kTopMiddle);
  crane->setPosition({0.35f * visibleSize_.width, 0.99f * visibleSize_.height});
  crane->setScale(0.5f);
  // The crane is still created on a tablet, just hidden, so its picture is required there too.
  crane->setVisible(!userModel_->getIsTablet());
  attach(crane);
  return true;
}

bool ChangeNamePopUp::addNameBox() {
  // The bar's picture only measures the box, which draws the same picture stretched.
  const auto bar = engine::textures().loadFrame("input_bar.png");
  if (!bar) return false;
  const engine::Size barSize = bar->region.size;
  // The avatar is anchored at its top middle, so its position is its top edge. For an avatar 200
  // high the box's top goes 1.1 * 200 = 220 below that.
  const engine::Point avatarTop = avatarSprite_->position();

  nameBox_ = engine::EditBox::create({barSize.width, 0.9f * barSize.height}, "input_bar.png");
  nameBox_->setAnchor(kTopMiddle);
  nameBox_->setPosition({avatarTop.x, avatarTop.y - 1.1f * avatarSprite_->size().height});
  nameBox_->setFont("arial", 80, engine::kWhite);
  engine::Label& placeholder = nameBox_->placeholder();
  placeholder.setText(userModel_->getText("Type new name"));
  placeholder.setFontSize(80);
  placeholder.setTextColor(engine::kWhite);
  nameBox_->setCharacterLimit(kMaxNameCharacters);
  nameBox_->setReturnKey(engine::EditBox::ReturnKey::Done);
  nameBox_->setEditingBeganHandler([this] { editBoxEditingDidBegin(*nameBox_); });
  nameBox_->setReturnHandler([this] { editBoxReturn(*nameBox_); });
  nameBox_->setText("");
  nameBox_->setScale(0.8f);
  panelSprite_->attach(nameBox_.get());
  return true;
}

bool ChangeNamePopUp::addButtons() {
  const float avatarX = avatarSprite_->position().x;
  const float rowY = 0.3f * panelSprite_->size().height;
  confirmButton_ = engine::Button::create("ok_circle_btn.png");
  engine::Button* back = engine::Button::create("left_wood_btn.png");

  confirmButton_->setAnchor({0, 0});
  // The two buttons are anchored at their facing edges, 100 to each side of the avatar's middle,
  // which keeps a gap of 200 between them whatever their widths.
  confirmButton_->setPosition({avatarX + 100, rowY});
  onRelease(*confirmButton_, [this] { onConfirm(); });
  panelSprite_->attach(confirmButton_.get());

  back->setAnchor({1, 0});
  back->setPosition({avatarX - 100, rowY});
  // Leaving does not call back a request already sent.
  onRelease(*back, [this] { detach(); });
  panelSprite_->attach(back);
  return true;
}

// An empty name is ignored without a message. The button is locked before sending, so a second tap
// cannot send a second request, and an answer arriving during the call would still leave it
// unlocked.
void ChangeNamePopUp::onConfirm() {
  if (nameBox_->text().empty()) return;
  confirmButton_->setEnabled(false);
  sendNameRequest();
}
