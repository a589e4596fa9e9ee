#pragma once

#include <string>
#include <utility>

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

  // The room the screen was opened on.
  const std::string& getRoomId() const { return roomId_; }

  void onAppEnterBackground();
  void onAppEnterForeground();
  // The host's profile of a player, for the screen's challenge card. Nothing shows it yet.
  void syncFullUserInfo(const std::string& /*uid*/, const std::string& /*name*/,
                        const std::string& /*photoUrl*/, int /*elo*/, int /*wins*/, int /*losses*/,
                        int /*blindElo*/, int /*blindWins*/, int /*blindLosses*/) {}

 protected:
  SpectatorScene() = default;

  void setRoomId(std::string roomId) { roomId_ = std::move(roomId); }

 private:
  std::string roomId_;
  bool isNextRoom_ = false;
};
