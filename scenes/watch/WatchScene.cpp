/*
 * Builds the spectator screen for a room and switches it to and from a half-turned view, made by
 * hiding board_ and showing a second board copied from it, which board_ holds.
 */
#include "scenes/watch/WatchScene.h"

#include <memory>
#include <utility>

#include "bridge/PluginHelper.h"

engine::Scene* WatchScene::createScene(const std::string& roomId) {
  WatchScene* screen = finishCreate(new WatchScene);
  if (screen) screen->setRoomId(roomId);
  return createScreenScene(screen);
}

// A virtual call in a destructor runs this class's version, so the mirror is detached while board_
// still exists.
WatchScene::~WatchScene() { dropBoard(); }

void WatchScene::dropBoard() {
  if (board_) {
    if (WatchBoard* mirror = board_->getMBoard()) mirror->getSprite()->detach();
  }
  SpectatorBoardScene::dropBoard();
}

void WatchScene::swapRedGreen() {
  if (getIsNextRoom() || !board_) return;
  PluginHelper* plugin = PluginHelper::getInstance();
  if (WatchBoard* mirror = board_->getMBoard()) {
    plugin->logFireBaseEvent("chess_swap_back");
    setSwapped(false);
    // The detach comes first: setMBoard(nullptr) gives up the mirror, and the raw pointer must not
    // be used after it.
    mirror->getSprite()->detach(engine::Node::Cleanup::Keep);
    board_->getSprite()->setVisible(true);
    board_->setMBoard(nullptr);
    return;
  }
  plugin->logFireBaseEvent("chess_swap_board");
  setSwapped(true);
  board_->getSprite()->setVisible(false);
  std::unique_ptr<WatchBoard> turned = makeBoard();
  if (!turned) return;
  scaleBoard(turned.get());
  turned->mirrorBoard(board_.get());
  board_->setMBoard(std::move(turned));
}
