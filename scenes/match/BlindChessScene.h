#pragma once

#include "core/MainLayer.h"
#include "scenes/match/TableScene.h"

// The table of a face-down game.
class BlindChessScene : public TableScene {
 public:
  static engine::Scene* createScene() {
    return createSceneWith(finishCreate(new BlindChessScene), kMainLayerName);
  }

 protected:
  BlindChessScene() = default;
};
