#pragma once

#include <memory>
#include <string>

#include "board/WatchBoard.h"
#include "core/MainLayer.h"
#include "engine/scene/Scene.h"
#include "scenes/watch/SpectatorScene.h"

// The spectator screen of a normal game: the shared spectator screen on a WatchBoard, with the
// half-turned view that a second, mirror board shows.
class WatchScene : public SpectatorScene {
 public:
  static engine::Scene* createScene(const std::string& roomId);

  void swapRedGreen() override;
  void scaleBoard(WatchBoard* board);

  virtual WatchBoard* getBoard() const { return board_.get(); }

 protected:
  WatchScene() = default;
  ~WatchScene() override;

  void addBoard() override;
  void replaceBoard() override;
  engine::Sprite* boardPicture() const override;
  int boardMatchIdx() const override { return board_ ? board_->getMatchIdx() : 0; }
  void setBoardDownloadIdx(int playedMoves) override;
  void setBoardSound(bool isOn) override;
  void sendToBoard(const PendingMove& move, bool isSync) override;
  void onEnter() override;

 private:
  std::unique_ptr<WatchBoard> makeBoard();
  void dropBoard();

  std::unique_ptr<WatchBoard> board_;
};
