#include "scenes/lobby/UserProfileScene.h"

#include "core/Fonts.h"
#include "core/MainLayer.h"
#include "core/MyAvatar.h"
#include "core/UserModel.h"

engine::Scene* UserProfileScene::createScene() {
  return createScreenScene(finishCreate(new UserProfileScene));
}

void UserProfileScene::updateAvatar() {
  if (const auto* avatar = UserModel::getInstance()->getMyAvatar()) {
    avatar_->setFrame(avatar->frame());
  }
  updateBasicText();
}

void UserProfileScene::removeCoinELement() {
  if (changeNameBtn_) changeNameBtn_->detachChildren();
}

bool UserProfileScene::init() {
  avatar_ = createMyAvatar();
  if (!avatar_) return false;
  avatar_->setPosition(size().center());
  attach(avatar_.get());

  nameLabel_ = engine::Label::create("", kTitleFont, 75);
  nameLabel_->setTextColor(engine::kBlack);
  nameLabel_->setAnchor({0.5f, 1});
  nameLabel_->setPosition(avatar_->position() - engine::Point{0, 1.1f * avatar_->size().height});
  attach(nameLabel_.get());
  updateBasicText();
  return true;
}

void UserProfileScene::updateBasicText() {
  if (const ChessUser* user = UserModel::getInstance()->getUser()) {
    nameLabel_->setText(user->getName());
  }
}
