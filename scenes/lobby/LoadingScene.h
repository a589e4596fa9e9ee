#pragma once

#include <bitset>

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/LifeToken.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "scenes/lobby/LoadingLabel.h"

// The first screen. It warms the caches with the lobby's pictures and sounds, asks the host to sign
// the user in, and gives way to the menu once both are done. It waits for the host without limit.
class LoadingScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
  static engine::Scene* createScene();

  void onAppEnterBackground() {}
  void onFirstKeyClick() override {}
  void onDoubleKey() override;

 protected:
  LoadingScene() = default;

  bool init() override;
  void onExit() override;
  void update(float seconds) override;

 private:
  // Chain k loads the pictures k, k + 4, k + 8 and so on, one after another.
  static constexpr int kChainCount = 4;

  void loadLayer();
  void loadImages();
  void loadImage(int index);
  void imageLoadedConcurrently(int index);
  void loadSound();

  engine::Retained<LoadingLabel> label_;
  std::bitset<kChainCount> finishedChains_;
  bool areSoundsReady_ = false;
  engine::LifeToken life_;
};
