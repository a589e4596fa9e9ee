#pragma once

#include <string>

#include "board/WatchBoard.h"
#include "core/MainLayer.h"
#include "engine/scene/Scene.h"
#include "scenes/watch/SpectatorBoardScene.h"

// The spectator screen of a normal game: the shared spectator screen on a WatchBoard, with the
// half-turned view that a second, mirror board shows.
class WatchScene : public SpectatorBoardScene<WatchBoard> {
 public:
  static engine::Scene* createScene(const std::string& roomId);

  engine::Scene* createNextRoom(const std::string& roomId) const override {
    return createScene(roomId);
  }
  void swapRedGreen() override;

 protected:
  WatchScene() = default;
  ~WatchScene() override;

  void dropBoard() override;
};
