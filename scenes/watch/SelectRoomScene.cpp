#include "scenes/watch/SelectRoomScene.h"

#include "core/UserModel.h"
#include "scenes/CannotJoinMessage.h"

engine::Scene* SelectRoomScene::createScene() {
  engine::Scene* scene = createScreenScene(finishCreate(new SelectRoomScene));
  UserModel::getInstance()->setIsFollowingScene(false);
  return scene;
}

void SelectRoomScene::onFailToJoin() { showCannotJoinMessage(*this, 9999); }
