#pragma once

#include <string>

#include "core/MainLayer.h"
#include "scenes/watch/SpectatorScene.h"

// The spectator screen of a normal game.
class WatchScene : public SpectatorScene {
 public:
  static engine::Scene* createScene(const std::string& roomId) {
    auto* screen = finishCreate(new WatchScene);
    if (screen) screen->setRoomId(roomId);
    return createScreenScene(screen);
  }

 protected:
  WatchScene() = default;
};
