#pragma once

#include "core/MainLayer.h"
#include "engine/scene/ColorLayer.h"

// What the normal and the face-down spectator screen do alike. So far: watching ends when the app
// leaves the screen, and the user comes back to the list of rooms.
class SpectatorScene : public engine::ColorLayer {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
  // The notice that a watched player has left.
  static constexpr char kUserLeavePopup[] = "USER_LEAVE_POPUP";

  // The screen is already on its way to another room.
  virtual bool getIsNextRoom() const { return isNextRoom_; }
  virtual void setIsNextRoom(bool value) { isNextRoom_ = value; }

  void onAppEnterBackground();
  void onAppEnterForeground();

 protected:
  SpectatorScene() = default;

 private:
  bool isNextRoom_ = false;
};
