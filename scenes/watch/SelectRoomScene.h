#pragma once

#include "core/MainLayer.h"
#include "engine/scene/ColorLayer.h"

// The list of live rooms, found by its tag. So far it is the empty screen that spectators return
// to.
class SelectRoomScene : public engine::ColorLayer {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static engine::Scene* createScene() {
    return createScreenScene(finishCreate(new SelectRoomScene));
  }

 protected:
  SelectRoomScene() = default;
};
