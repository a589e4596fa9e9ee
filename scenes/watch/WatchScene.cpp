#include "scenes/watch/WatchScene.h"

#include "bridge/PluginHelper.h"
#include "core/UserModel.h"

engine::Scene* WatchScene::createScene(const std::string& roomId) {
  WatchScene* screen = finishCreate(new WatchScene);
  if (screen) screen->setRoomId(roomId);
  return createScreenScene(screen);
}

WatchScene::~WatchScene() { dropBoard(); }

std::unique_ptr<WatchBoard> WatchScene::makeBoard() {
  std::unique_ptr<WatchBoard> board = WatchBoard::createWithSkin(getBoardIdx());
  if (!board) return nullptr;
  board->getSprite()->setAnchor({0.5f, 0.5f});
  board->getSprite()->setPosition(visibleSize().center());
  attach(board->getSprite());
  board->addAllPlayerHands(true);
  return board;
}

void WatchScene::dropBoard() {
  if (!board_) return;
  board_->setDelegate(nullptr);
  if (WatchBoard* mirror = board_->getMBoard()) mirror->getSprite()->detach();
  board_->getSprite()->detach();
  board_.reset();
}

void WatchScene::addBoard() {
  board_ = makeBoard();
  if (board_) board_->setDelegate(this);
}

void WatchScene::replaceBoard() {
  const int match = boardMatchIdx();
  dropBoard();
  addBoard();
  if (!board_) return;
  const int theme = UserModel::getInstance()->getBoardType();
  if (theme != getBoardIdx()) {
    setBoardIdx(theme);
    board_->updateSkin(theme);
  }
  scaleBoard(board_.get());
  board_->setIsSound(true);
  board_->setMatchIdx(match + 1);
}

engine::Sprite* WatchScene::boardPicture() const { return board_ ? board_->getSprite() : nullptr; }

void WatchScene::setBoardDownloadIdx(int playedMoves) {
  if (board_) board_->setDownloadIdx(playedMoves);
}

void WatchScene::setBoardSound(bool isOn) {
  if (board_) board_->setIsSound(isOn);
}

void WatchScene::sendToBoard(const PendingMove& move, bool isSync) {
  if (board_) {
    board_->onOtherMoves(move.fromCol, move.fromRow, move.toCol, move.toRow, move.index, isSync);
  }
}

void WatchScene::onEnter() {
  SpectatorScene::onEnter();
  const int theme = UserModel::getInstance()->getBoardType();
  if (board_ && theme != getBoardIdx()) {
    setBoardIdx(theme);
    board_->updateSkin(theme);
  }
  scaleBoard(board_.get());
}

void WatchScene::scaleBoard(WatchBoard* board) {
  if (board) scaleBoardPicture(*board->getSprite());
}

void WatchScene::swapRedGreen() {
  if (getIsNextRoom() || !board_) return;
  PluginHelper* plugin = PluginHelper::getInstance();
  if (WatchBoard* mirror = board_->getMBoard()) {
    plugin->logFireBaseEvent("chess_swap_back");
    setSwapped(false);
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
