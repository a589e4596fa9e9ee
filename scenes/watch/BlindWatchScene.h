#pragma once

#include "core/MainLayer.h"
#include "scenes/watch/SpectatorScene.h"

// The spectator screen of a face-down game.
class BlindWatchScene : public SpectatorScene {
 public:
  static engine::Scene* createScene() {
    return createSceneWith(finishCreate(new BlindWatchScene), kMainLayerName);
  }

 protected:
  BlindWatchScene() = default;
};
