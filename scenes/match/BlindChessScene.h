#pragma once

#include "core/MainLayer.h"
#include "scenes/match/TableScene.h"

// The table of a face-down game.
class BlindChessScene : public TableScene {
 public:
  static engine::Scene* createScene() {
    return createScreenScene(finishCreate(new BlindChessScene));
  }

 protected:
  BlindChessScene() = default;
};
