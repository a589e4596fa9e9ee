#pragma once

#include "core/MainLayer.h"
#include "scenes/watch/SpectatorScene.h"

// The spectator screen of a face-down game.
class BlindWatchScene : public SpectatorScene {
 public:
  static engine::Scene* createScene() {
    return createScreenScene(finishCreate(new BlindWatchScene));
  }

 protected:
  BlindWatchScene() = default;
};
