#pragma once

#include "core/MainLayer.h"
#include "engine/scene/ColorLayer.h"

// The list of live rooms, found by its tag. So far it is the empty screen that spectators return
// to.
class SelectRoomScene : public engine::ColorLayer {
 public:
  static engine::Scene* createScene() {
    return createSceneWith(finishCreate(new SelectRoomScene), "", kMainLayerTag);
  }

 protected:
  SelectRoomScene() = default;
};
