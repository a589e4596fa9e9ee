#pragma once

#include <string>

#include "core/MainLayer.h"
#include "scenes/watch/SpectatorScene.h"

// The spectator screen of a face-down game.
class BlindWatchScene : public SpectatorScene {
 public:
  static engine::Scene* createScene(const std::string& roomId) {
    auto* screen = finishCreate(new BlindWatchScene);
    if (screen) screen->setRoomId(roomId);
    return createScreenScene(screen);
  }

 protected:
  BlindWatchScene() = default;
};
