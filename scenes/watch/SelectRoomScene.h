#pragma once

#include "core/MainLayer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

// The list of live rooms, found by its tag. So far it is the screen that spectators return to, and
// that shows why a join from it failed.
class SelectRoomScene : public engine::ColorLayer {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  // Also makes a failed join reported later come back to this list.
  static engine::Scene* createScene();

  void onFailToJoin();

 protected:
  SelectRoomScene() = default;
};
