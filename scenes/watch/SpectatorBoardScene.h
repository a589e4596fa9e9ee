#pragma once

#include <memory>

#include "core/UserModel.h"
#include "engine/widgets/Sprite.h"
#include "scenes/watch/SpectatorMoveQueue.h"
#include "scenes/watch/SpectatorScene.h"

// The shared spectator screen on the board of one variant (a WatchBoard or a BlindWatchBoard):
// the screen owns the board of the current match, makes a new one for each next match, and hands
// it the room's moves. The board's picture lives in the screen's layer.
template <class Board>
class SpectatorBoardScene : public SpectatorScene {
 public:
  virtual Board* getBoard() const { return board_.get(); }
  void scaleBoard(Board* board) {
    if (board) scaleBoardPicture(*board->getSprite());
  }

 protected:
  SpectatorBoardScene() = default;
  ~SpectatorBoardScene() override { dropBoard(); }

  // A board of the screen's theme, centred, red at the bottom; null when its theme has no picture.
  std::unique_ptr<Board> makeBoard() {
    std::unique_ptr<Board> board = Board::createWithSkin(getBoardIdx());
    if (!board) return nullptr;
    board->getSprite()->setAnchor({0.5f, 0.5f});
    board->getSprite()->setPosition(visibleSize().center());
    attach(board->getSprite());
    board->addAllPlayerHands(true);
    return board;
  }
  virtual void dropBoard() {
    if (!board_) return;
    board_->setDelegate(nullptr);
    board_->getSprite()->detach();
    board_.reset();
  }
  // The next match's board has its match index; the finished match's is given.
  virtual void onBoardReplaced(int) {}

  void addBoard() override {
    board_ = makeBoard();
    if (board_) board_->setDelegate(this);
  }
  void replaceBoard() override {
    const int finishedMatch = boardMatchIdx();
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
    board_->setMatchIdx(finishedMatch + 1);
    onBoardReplaced(finishedMatch);
  }
  engine::Sprite* boardPicture() const override { return board_ ? board_->getSprite() : nullptr; }
  int boardMatchIdx() const override { return board_ ? board_->getMatchIdx() : 0; }
  void setBoardDownloadIdx(int playedMoves) override {
    if (board_) board_->setDownloadIdx(playedMoves);
  }
  void setBoardSound(bool isOn) override {
    if (board_) board_->setIsSound(isOn);
  }
  void sendToBoard(const PendingMove& move, bool isSync) override {
    if (board_) {
      board_->onOtherMoves(move.fromCol, move.fromRow, move.toCol, move.toRow, move.index, isSync);
    }
  }
  void onEnter() override {
    SpectatorScene::onEnter();
    const int theme = UserModel::getInstance()->getBoardType();
    if (board_ && theme != getBoardIdx()) {
      setBoardIdx(theme);
      board_->updateSkin(theme);
    }
    scaleBoard(board_.get());
  }

  std::unique_ptr<Board> board_;
};
