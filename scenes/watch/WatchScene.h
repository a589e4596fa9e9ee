#pragma once

#include "core/MainLayer.h"
#include "scenes/watch/SpectatorScene.h"

// The spectator screen of a normal game.
class WatchScene : public SpectatorScene {
 public:
  static engine::Scene* createScene() { return createScreenScene(finishCreate(new WatchScene)); }

 protected:
  WatchScene() = default;
};
