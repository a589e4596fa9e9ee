#pragma once

#include <string>

#include "core/GameDelegate.h"
#include "core/GameModes.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

// The list of live rooms to watch, of the variant the user model's watch mode names. The host
// reports the rooms one by one; once five are shown a countdown reloads the list by itself, ten
// times in a row at most. The spectator screens it pushes pop back to it, which reloads it.
class SelectRoomScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static constexpr char kRoomLoading[] = "ROOM_LOADING";
  static constexpr int kMaxRooms = 6;
  static constexpr float kCountdownSeconds = 31;
  static constexpr int kMaxAutomaticReloads = 10;

  // Also makes a failed join reported later come back to this list.
  static engine::Scene* createScene();

  virtual int getRoomAdded() const { return roomAdded_; }
  virtual void setRoomAdded(int value) { roomAdded_ = value; }

  void loadLayer();
  void reloadPage();
  void addRoom(const std::string& roomId, const std::string& firstName,
               const std::string& secondName, int firstNumber, int secondNumber);
  void onFailToJoin();

  // The back key
  void onFirstKeyClick() override;
  void onDoubleKey() override {}

 protected:
  SelectRoomScene() = default;

  bool init() override;
  void onEnter() override;
  void onExit() override;
  void update(float seconds) override;

 private:
  void addButtons();
  void addTabs(float top);
  void addListBackground();
  void addRoomNames(engine::Point picture, engine::Size button, float pictureWidth,
                    float pictureHeight, const std::string& firstName,
                    const std::string& secondName, int firstNumber, int secondNumber);
  void startCountdown();
  void onRoomTapped(const std::string& roomId, WATCH_MODE mode);
  void onTabTapped(WATCH_MODE mode);
  void onHomeTapped();
  void addSpinner();
  std::string countdownText() const;

  int roomAdded_ = 0;
  engine::Size visibleSize_;
  engine::Retained<engine::Layer> buttonLayer_;
  engine::Retained<engine::Sprite> listBackground_;
  engine::Retained<engine::Label> countdownLabel_;
  engine::Size listSize_;
  float timeLeft_ = kCountdownSeconds;
  int reloadCount_ = 0;
  int watchCount_ = 0;
};
