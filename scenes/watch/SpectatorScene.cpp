#include "scenes/watch/SpectatorScene.h"

#include "bridge/PluginHelper.h"
#include "engine/Engine.h"
#include "scenes/watch/SelectRoomScene.h"

void SpectatorScene::onAppEnterBackground() {
  if (!getIsNextRoom()) PluginHelper::getInstance()->stopAuditingRoom();
}

void SpectatorScene::onAppEnterForeground() {
  if (!childNamed(kUserLeavePopup)) engine::scenes().replace(SelectRoomScene::createScene());
}
