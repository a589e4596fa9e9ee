#pragma once

#include "core/MainLayer.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

// The user's own profile screen, found by its tag. So far it is the avatar and the name.
class UserProfileScene : public engine::ColorLayer {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static engine::Scene* createScene();

  // The user's avatar has been downloaded.
  void updateAvatar();
  // The name change has paid its reward: the hint on its button goes.
  void removeCoinELement();

 protected:
  UserProfileScene() = default;

  bool init() override;

 private:
  void updateBasicText();

  engine::Retained<engine::Sprite> avatar_;
  engine::Retained<engine::Label> nameLabel_;
  engine::Retained<engine::Button> changeNameBtn_;
};
