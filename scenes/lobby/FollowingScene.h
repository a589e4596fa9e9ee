#pragma once

#include "core/MainLayer.h"
#include "engine/scene/ColorLayer.h"

// The list of followed players, found by its tag. So far it is an empty screen that the menu opens.
class FollowingScene : public engine::ColorLayer {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static engine::Scene* createScene() {
    return createScreenScene(finishCreate(new FollowingScene));
  }

 protected:
  FollowingScene() = default;
};
