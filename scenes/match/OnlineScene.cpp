#include "scenes/match/OnlineScene.h"

#include "core/Fonts.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "core/cuti.h"

engine::Scene* OnlineScene::createScene() {
  return createScreenScene(finishCreate(new OnlineScene));
}

void OnlineScene::displayMyInfo() {
  const ChessUser* user = UserModel::getInstance()->getUser();
  if (!user) return;
  myNameLabel_->setText(user->getName());
  myTotalLabel_->setText(cuti::doubleToString(user->getElo()));
}

bool OnlineScene::init() {
  myNameLabel_ = engine::Label::create("", kPlainFont, 60);
  myTotalLabel_ = engine::Label::create("", kPlainFont, 60);
  attach(myNameLabel_.get());
  attach(myTotalLabel_.get());
  displayMyInfo();
  return true;
}
