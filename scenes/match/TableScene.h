#pragma once

#include "core/MainLayer.h"
#include "engine/scene/ColorLayer.h"

// What the normal and the face-down table do alike. So far that is how a table is released when
// the app leaves the screen and checked when it comes back.
class TableScene : public engine::ColorLayer {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
  // The children that show a private room's number.
  static constexpr char kPrivateRoomLabel[] = "PRIVATE_ROOMID_LB";

  virtual bool getIsGameFinished() const { return isGameFinished_; }
  virtual void setIsGameFinished(bool value) { isGameFinished_ = value; }
  virtual bool getIsGameStarted() const { return isGameStarted_; }
  virtual void setIsGameStarted(bool value) { isGameStarted_ = value; }
  virtual bool getIsShowingVideo() const { return isShowingVideo_; }
  virtual void setIsShowingVideo(bool value) { isShowingVideo_ = value; }
  // A watched video's coins wait here until the app is back on the screen.
  virtual int getRewardedCoin() const { return rewardedCoin_; }
  virtual void setRewardedCoin(int value) { rewardedCoin_ = value; }

  void onAppEnterBackground();
  void onAppEnterForeground();
  void onCoinRewarded(int amount);

 protected:
  TableScene() = default;

 private:
  bool isGameFinished_ = false;
  bool isGameStarted_ = false;
  bool isShowingVideo_ = false;
  int rewardedCoin_ = 0;
};
