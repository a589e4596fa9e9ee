#pragma once

#include <string>

#include "core/MainLayer.h"
#include "engine/scene/Scene.h"
#include "scenes/watch/SpectatorScene.h"

// The spectator screen of a face-down game. So far it is the shared spectator screen without a
// board: the moves it is handed go nowhere.
class BlindWatchScene : public SpectatorScene {
 public:
  static engine::Scene* createScene(const std::string& roomId) {
    auto* screen = finishCreate(new BlindWatchScene);
    if (screen) screen->setRoomId(roomId);
    return createScreenScene(screen);
  }

  void swapRedGreen() override {}

 protected:
  BlindWatchScene() = default;

  void addBoard() override {}
  void replaceBoard() override {}
  engine::Sprite* boardPicture() const override { return nullptr; }
  int boardMatchIdx() const override { return 0; }
  void setBoardDownloadIdx(int) override {}
  void setBoardSound(bool) override {}
  void sendToBoard(const PendingMove&, bool) override {}
};
