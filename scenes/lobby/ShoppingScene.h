#pragma once

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"

class UserModel;

// The free-rewards screen: two roses for a rewarded video, and the roses the user holds. It is
// pushed over the running screen and pops itself; the host's reward report finds it by its tag.
class ShoppingScene : public engine::ColorLayer, public GameDelegate, public PopUpDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static engine::Scene* createScene();

  // Coins waiting to be credited on the next entry or return to the foreground.
  virtual int getRewardCoin() const { return rewardCoin_; }
  virtual void setRewardCoin(int value) { rewardCoin_ = value; }

  void onAppEnterForeground();
  void onRoseRewarded();
  void onCoinRewarded(int amount);

  // The rose offer's answer.
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;

  // The back key
  void onFirstKeyClick() override {}
  void onDoubleKey() override;

 protected:
  ShoppingScene() = default;

  void onEnter() override;
  bool init() override;

 private:
  // False when a picture that the rewards need is missing.
  bool loadLayer();
  bool addRosePanel();
  void showRoseOffer();
  engine::Point rewardPoint() const;

  int rewardCoin_ = 0;
  engine::Size visibleSize_;
  UserModel* model_ = nullptr;
  engine::Retained<engine::Sprite> rewardsBackground_;
  engine::Size backgroundSize_;
  engine::Retained<engine::Sprite> roseIcon_;
  engine::Retained<engine::Label> roseCountLabel_;
};
