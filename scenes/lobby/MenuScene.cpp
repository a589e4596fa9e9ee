#include "scenes/lobby/MenuScene.h"

#include "bridge/PluginHelper.h"
#include "core/CoinReward.h"
#include "core/Fonts.h"
#include "core/HardKeyLayer.h"
#include "core/MainLayer.h"
#include "core/MyAvatar.h"
#include "core/UserModel.h"
#include "engine/Engine.h"

namespace {

constexpr int kSocialSignInCoins = 30;

}  // namespace

engine::Scene* MenuScene::createScene() { return createScreenScene(finishCreate(new MenuScene)); }

void MenuScene::updateMyName() {
  if (nameLabel_) showName("menu_updatemyname_null_user");
}

void MenuScene::updateAvatar() {
  const UserModel* model = UserModel::getInstance();
  if (!model->getSocialLogin()) return;
  if (model->getMyAvatar()) {
    avatar_->setFrame(model->getMyAvatar()->frame());
    onCoinRewarded(kSocialSignInCoins);
  }
  showName("menu_updateavatar_null_user");
}

void MenuScene::onAppEnterForeground() {
  if (getRewardedCoin() > 0) onCoinRewarded(getRewardedCoin());
}

void MenuScene::onCoinRewarded(int amount) {
  creditCoins(amount);
  setRewardedCoin(0);
}

void MenuScene::onDoubleKey() { engine::director().endApplication(); }

bool MenuScene::init() {
  setFill(engine::kWhite);
  UserModel* model = UserModel::getInstance();
  model->setIsPrivate(false);
  model->setPrivateIdx(0);
  model->setIsGameSceneWaiting(false);
  model->applySetting();

  avatar_ = createMyAvatar();
  if (!avatar_) return false;
  topLayer_ = engine::Layer::create();
  attach(topLayer_.get());
  loadLongLayer();
  return true;
}

void MenuScene::onEnter() {
  if (nameLabel_) return;
  const engine::Size avatarSize = avatar_->size();
  nameLabel_ = engine::Label::create("", kPlainFont, 70);
  nameLabel_->setAnchor({0, 0.5f});
  nameLabel_->setPosition(avatar_->position() +
                          engine::Point{1.2f * avatarSize.width, -0.5f * avatarSize.height});
  topLayer_->attach(nameLabel_.get());
  updateMyName();
}

void MenuScene::loadLongLayer() {
  attach(HardKeyLayer::create(this));
  avatar_->setAnchor({0, 1});
  avatar_->setPosition({0.025f * size().width, engine::director().safeArea().top()});
  topLayer_->attach(avatar_.get());
}

void MenuScene::showName(const char* eventWithoutUser) {
  const ChessUser* user = UserModel::getInstance()->getUser();
  if (!user) {
    PluginHelper::getInstance()->logFireBaseEvent(eventWithoutUser);
  } else if (nameLabel_) {
    nameLabel_->setText(user->getName());
  }
}
