#pragma once

#include <functional>
#include <vector>

#include "core/GameDelegate.h"
#include "core/GameModes.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"

class UserModel;

// The lobby: the user's avatar, name, coins and roses in a top bar, and a tall frame with the six
// areas, four round buttons, the two language flags and the button to the free rewards. An area
// button stores the area in the user model and hands over to the theme loading screen. The bar is
// built by the first entry and only refreshed by later ones, after a pushed screen is popped.
class MenuScene : public engine::ColorLayer, public GameDelegate, public PopUpDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::NameAndTag;
  static engine::Scene* createScene();

  // Refreshes
  // The user's own avatar has been downloaded; a social sign-in's earns coins once.
  void updateAvatar();
  // The sign-in answer has filled the user's record.
  void updateMyName();
  // Moves the ring to the language's flag and, unless quiet or already set, switches to it.
  void languageSet(GAME_LANGUAGE language, bool quiet);

  // Rewards
  void onCoinRewarded(int amount);
  void onRoseRewarded();
  // Credits a watched video's reward, which waited for the app to be back on the screen.
  void onAppEnterForeground();
  void onVideoAdReady();
  void onVideoAdClosed();
  void showCoinPopUp();
  void showRosePopUp();

  // The back key
  void onFirstKeyClick() override {}
  void onDoubleKey() override;
  // The answer of a video offer.
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;

  // Fields
  // A watched video's reward, waiting for the return to the foreground.
  virtual int getRewardedCoin() const { return rewardedCoin_; }
  virtual void setRewardedCoin(int value) { rewardedCoin_ = value; }
  virtual engine::Label* getCoinLb() const { return coinLb_.get(); }
  virtual void setCoinLb(engine::Label* value) { coinLb_ = value; }
  virtual engine::Sprite* getCoin() const { return coin_.get(); }
  virtual void setCoin(engine::Sprite* value) { coin_ = value; }
  virtual engine::Sprite* getRose() const { return rose_.get(); }
  virtual void setRose(engine::Sprite* value) { rose_ = value; }
  virtual bool getIsDailyGift() const { return isDailyGift_; }
  virtual void setIsDailyGift(bool value) { isDailyGift_ = value; }
  // Opens the coin offer as soon as a video is ready.
  virtual bool getAutoShowCoinPopUp() const { return autoShowCoinPopUp_; }
  virtual void setAutoShowCoinPopUp(bool value) { autoShowCoinPopUp_ = value; }
  virtual engine::Label* getRoseLb() const { return roseLb_.get(); }
  virtual void setRoseLb(engine::Label* value) { roseLb_ = value; }
  // The video under way pays roses rather than coins.
  virtual bool getIsGettingRose() const { return isGettingRose_; }
  virtual void setIsGettingRose(bool value) { isGettingRose_ = value; }

  // The name of a coin reward's "+n" label.
  static constexpr char kRewardCoinLabel[] = "REWARD_COIN_LB";

 protected:
  MenuScene() = default;

  bool init() override;
  void onEnter() override;

 private:
  // The frame
  void loadLongLayer();
  void addAvatar();
  void addFlags();
  void addRoundButtons();
  void addAreaButtons();
  void addFreeRewardsButton();
  void decorateAreaButton(int area, engine::Button& button);
  void onAreaButton(int area);
  void openTheme(GAME_MODE mode);
  // The top bar
  void addTopBar();
  void addRewardBars(engine::Point nameBarPosition);
  void refreshTopBar();
  void showName(const char* eventWithoutUser);
  // Rewards
  void grantDailyCoins();
  void onCoinBar();
  void onRoseBar();
  void showCounts();
  // Where a reward floats up; the top bar must be built.
  engine::Point rewardPoint() const;

  int rewardedCoin_ = 0;
  engine::Retained<engine::Label> coinLb_;
  engine::Retained<engine::Sprite> coin_;
  engine::Retained<engine::Sprite> rose_;
  bool isDailyGift_ = false;
  bool autoShowCoinPopUp_ = false;
  engine::Retained<engine::Label> roseLb_;
  bool isGettingRose_ = false;

  engine::Size visibleSize_;
  UserModel* model_ = nullptr;
  engine::Retained<engine::Layer> topLayer_;
  engine::Retained<engine::Sprite> frame_;
  engine::Retained<engine::Sprite> avatar_;
  // Null until the first entry builds it.
  engine::Retained<engine::Label> nameLabel_;
  engine::Retained<engine::Button> signInButton_;
  engine::Retained<engine::Button> englishFlag_;
  engine::Retained<engine::Button> vietnameseFlag_;
  engine::Retained<engine::Sprite> languageRing_;
  std::vector<engine::Retained<engine::Button>> roundButtons_;
  engine::Retained<engine::Button> coinBar_;
  engine::Retained<engine::Button> roseBar_;
  engine::Retained<engine::Label> coinPlus_;
  engine::Retained<engine::Label> rosePlus_;
  engine::Retained<engine::Sprite> spinner_;
  // The six area titles, in the order of the buttons; a language switch relabels them.
  std::vector<engine::Retained<engine::Label>> relabelList_;
  float blindTitleBaseHeight_ = 0;
};
