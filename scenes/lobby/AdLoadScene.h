#pragma once

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

// The splash between a game the player has left and the menu: after a second it asks the host for
// an interstitial advertisement, which then opens over the new menu. The back key cannot leave it.
class AdLoadScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
  static engine::Scene* createScene();

  void onAppEnterBackground() {}

  // The back key
  void onFirstKeyClick() override {}
  void onDoubleKey() override {}

 protected:
  AdLoadScene() = default;

  void update(float seconds) override;
  bool init() override;

 private:
  void loadLayer();

  engine::Size visibleSize_;
  engine::Retained<engine::Label> loadingLabel_;
  // Summed in single precision: 60 frames of 1/60 s stay just below the second.
  float elapsedTime_ = 0;
};
