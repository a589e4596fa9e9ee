#pragma once

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

// The lobby's main screen. So far it is its top bar's avatar and name. Its layer carries both the
// main layer's name and its tag.
class MenuScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::NameAndTag;
  static engine::Scene* createScene();

  // The user's record changed
  void updateMyName();
  // A social sign-in's avatar has arrived, which also earns coins.
  void updateAvatar();

  // Rewards. A watched video's coins wait here until the app is back on the screen.
  virtual int getRewardedCoin() const { return rewardedCoin_; }
  virtual void setRewardedCoin(int value) { rewardedCoin_ = value; }
  void onAppEnterForeground();
  void onCoinRewarded(int amount);

  // The back key
  void onFirstKeyClick() override {}
  void onDoubleKey() override;

 protected:
  MenuScene() = default;

  bool init() override;
  void onEnter() override;

 private:
  void loadLongLayer();
  void showName(const char* eventWithoutUser);

  int rewardedCoin_ = 0;
  engine::Retained<engine::Layer> topLayer_;
  engine::Retained<engine::Sprite> avatar_;
  // Null until the screen is first entered.
  engine::Retained<engine::Label> nameLabel_;
};
