/*
 * Offers roses for watching a video and pays out rewards while the screen is open. Roses arrive
 * through onRoseRewarded, which updates the model and the count on the panel. Coins can also wait
 * in the reward counter, which is paid out and cleared when the screen enters or the app returns
 * to the foreground. loadLayer and addRosePanel report a missing required picture as false, and
 * init passes that on.
 */
#include "scenes/lobby/ShoppingScene.h"

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "kit/Buttons.h"
#include "kit/CoinReward.h"
#include "kit/HardKeyLayer.h"
#include "kit/ScreenLook.h"
#include "popups/VideoOffers.h"

namespace {

constexpr engine::Color kBlack{0, 0, 0};
constexpr float kPanelScaleX = 2.2f;
constexpr float kPanelScaleY = 2.75f;

}  // namespace

engine::Scene* ShoppingScene::createScene() {
  return createScreenScene(finishCreate(new ShoppingScene));
}

// Pays the same waiting coins as onEnter. Whichever runs first sets the counter to zero, so 50
// waiting coins are paid once and the other call returns early.
void ShoppingScene::onAppEnterForeground() {
  if (getRewardCoin() < 1) return;
  onCoinRewarded(getRewardCoin());
  setRewardCoin(0);
}

// The new total is stored before it is logged and shown. The float shows the roses gained, the
// label the total.
void ShoppingScene::onRoseRewarded() {
  model_->setRose(model_->getRose() + VideoOffers::kRosesPerVideo);
  model_->commitSetting();
  const std::string roses = cuti::doubleToString(model_->getRose());
  PluginHelper::getInstance()->logWatchEvent("rose_rewarded_shopping", roses);
  showRewardFloat(*this, "rose.png", rewardPoint(), VideoOffers::kRosesPerVideo, kBrown);
  roseCountLabel_->setText(roses);
}

// The amount isn't checked here; the two callers in this class pass it on only when it is
// positive.
void ShoppingScene::onCoinRewarded(int amount) {
  creditCoins(amount);
  showCoinFloat(*this, rewardPoint(), amount, kBlack);
}

// The popup's type is ignored, so the watch button starts a video whichever popup it closed; other
// buttons do nothing here.
void ShoppingScene::onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE button) {
  if (button == BUTTON_WATCH_VIDEO) VideoOffers::watchOrWait(*this);
}

// Leaves as the OK button does, by popping, so this screen has to be pushed on top of another one.
void ShoppingScene::onDoubleKey() { engine::scenes().pop(); }

void ShoppingScene::onEnter() {
  if (getRewardCoin() <= 0) return;
  onCoinRewarded(getRewardCoin());
  setRewardCoin(0);
}

bool ShoppingScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = size();
  model_ = UserModel::getInstance();
  model_->setIsGameSceneWaiting(false);
  model_->applySetting();
  return loadLayer();
}

bool ShoppingScene::loadLayer() {
  attach(HardKeyLayer::create(this));
  const float w = visibleSize_.width;
  const float h = visibleSize_.height;
  // The bar is decoration and may be missing. Its upper edge lies 5% above the screen: at a height
  // of 2000 it is at 2100, so the top 100 are cut off.
  if (auto* bamboo = engine::Sprite::create("top_bamboo.png")) {
    bamboo->setAnchor({0.5f, 1});
    bamboo->setPosition({0.5f * w, 1.05f * h});
    attach(bamboo);
  }

  rewardsBackground_ = engine::Sprite::create("setting_bg.png");
  if (!rewardsBackground_) return false;
  rewardsBackground_->setPosition({0.5f * w, 0.5f * h});
  attach(rewardsBackground_.get());
  // Must be set before addRosePanel and rewardPoint, which measure from it.
  backgroundSize_ = rewardsBackground_->size();

  engine::Button* back = engine::Button::create("ok_circle_btn.png");
  back->setAnchor({0.5f, 0});
  back->setPosition({0.5f * backgroundSize_.width, 0.125f * backgroundSize_.height});
  back->setZoomsWhenPressed(true);
  onRelease(*back, [] { engine::scenes().pop(); });
  rewardsBackground_->attach(back);

  return addRosePanel();
}

bool ShoppingScene::addRosePanel() {
  engine::Button* panel = engine::Button::create("chat_frame.png");
  panel->setPosition({0.5f * backgroundSize_.width, 0.75f * backgroundSize_.height});
  panel->setScale(kPanelScaleX, kPanelScaleY);
  panel->setZoomsWhenPressed(true);
  onRelease(*panel, [this] { showRoseOffer(); });
  rewardsBackground_->attach(panel);

  // Read after the position and the scale are set, so the bounds cover the enlarged panel. The
  // texts and the icon are attached to the background, not to the panel, so its uneven scale
  // doesn't stretch them.
  const engine::Rect bounds = panel->boundsInParent();
  const engine::Point centre = panel->position();
  engine::Label* title =
      engine::Label::create(model_->getText("Free rose by watching video"), kPlainFont, 70);
  title->setBold(true);
  title->setAnchor({0, 1});
  title->setPosition({bounds.origin.x + 40, centre.y + 0.45f * bounds.size.height});
  rewardsBackground_->attach(title);

  // Languages other than English get the Vietnamese text.
  engine::Label* explanation = engine::Label::create(
      model_->getLanguage() == LANGUAGE_ENGLISH
          ? "Full screen ad is turned off by rose\nRose is set to 0 when you close the app"
          : "Bông hồng giúp tắt quảng cáo xen giữa\nSố bông hồng sẽ về 0 khi tắt app",
      kPlainFont, 60);
  explanation->setBold(true);
  explanation->setAnchor({0, 1});
  explanation->setPosition(title->position() - engine::Point{0, 1.5f * title->size().height});
  rewardsBackground_->attach(explanation);

  // The upper-right corner shared by the bar and the rose icon, 30 inside the panel's right edge.
  const engine::Point counter{bounds.right() - 30,
                              centre.y + 0.475f * 2.275f * panel->size().height};
  if (auto* bar = engine::Sprite::create("input_bar.png")) {
    bar->setAnchor({1, 1});
    bar->setPosition(counter);
    bar->setScale(0.225f, 0.475f);
    rewardsBackground_->attach(bar);
  }
  roseIcon_ = engine::Sprite::create("rose.png");
  // The count is placed by the icon's size, so without the icon the screen fails to build.
  if (!roseIcon_) return false;
  roseIcon_->setAnchor({1, 1});
  roseIcon_->setPosition(counter);
  rewardsBackground_->attach(roseIcon_.get());

  const engine::Size rose = roseIcon_->size();
  roseCountLabel_ = engine::Label::create(cuti::doubleToString(model_->getRose()), kPlainFont, 80);
  roseCountLabel_->setAnchor({1, 0.5f});
  // The right edge is fixed 0.2 icon widths left of the icon, so a longer number grows to the
  // left. For an icon of 100 by 100 at (1000, 900) it is at (880, 850), level with the icon's
  // middle.
  roseCountLabel_->setPosition(counter - engine::Point{1.2f * rose.width, 0.5f * rose.height});
  rewardsBackground_->attach(roseCountLabel_.get());
  return true;
}

void ShoppingScene::showRoseOffer() {
  PluginHelper::getInstance()->logFireBaseEvent("show_rose_popup_shoppingscene");
  VideoOffers::addRoseOffer(*this, this);
}

// In the scene's coordinates, just above the background: centred at 1000 and 1600 high, its upper
// edge is at 1800 and the point at 1840.
engine::Point ShoppingScene::rewardPoint() const {
  return {0.5f * visibleSize_.width,
          rewardsBackground_->position().y + 0.525f * backgroundSize_.height};
}
