#include "scenes/match/BlindChessScene.h"

#include "bridge/PluginHelper.h"

engine::Scene* BlindChessScene::createScene(const std::string& targetRoom, bool isPrivate, bool,
                                            bool) {
  auto* table = finishCreate(new BlindChessScene);
  if (table) {
    table->setTargetRoom(targetRoom);
    table->setIsPrivate(isPrivate);
  }
  return createScreenScene(table);
}

void BlindChessScene::leaveRoomOnHost() { PluginHelper::getInstance()->blindLeaveRoom(); }
