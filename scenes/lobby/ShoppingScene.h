#pragma once

#include "core/MainLayer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

// The free-rewards screen, found by its tag. So far it only credits a pending reward.
class ShoppingScene : public engine::ColorLayer {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static engine::Scene* createScene();

  virtual int getRewardCoin() const { return rewardCoin_; }
  virtual void setRewardCoin(int value) { rewardCoin_ = value; }
  void onAppEnterForeground();
  void onCoinRewarded(int amount);

 protected:
  ShoppingScene() = default;

 private:
  int rewardCoin_ = 0;
};
