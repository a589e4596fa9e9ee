#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "board/Hand.h"
#include "board/HandDelegate.h"
#include "board/Piece.h"
#include "board/WatchBoardBase.h"

// The board of a normal game the user watches live or replays (see WatchBoardBase). Its own is the
// half-turned view of a live room: a second board, owned by this one, that shows the position
// turned and gets every move this board applies, as plain flights of pieces that belong to no side.
class WatchBoard : public WatchBoardBase<Hand> {
 public:
  // Null when there is no such theme or its picture is missing.
  static std::unique_ptr<WatchBoard> createWithSkin(int theme);
  ~WatchBoard() override;

  // The half-turned view
  // Rebuilds this board as the half-turn of the other; nothing when it is null.
  void mirrorBoard(const WatchBoard* other);
  // One move on the half-turned board, in its own frame. No sound and no report.
  void mirrorMove(int fromCol, int fromRow, int toCol, int toRow);

  // Results
  void onGameOverUI(Hand* hand) { onGameOver(hand); }
  void surrender() { onGameOver(&greenHand()); }
  void onIWin() { onGameOverUI(&redHand()); }
  void onOtherWin() { onGameOverUI(&greenHand()); }
  void syncMove() {}

  // The half-turned board; setting another deletes the one before.
  virtual WatchBoard* getMBoard() const { return mBoard_.get(); }
  virtual void setMBoard(std::unique_ptr<WatchBoard> value) { mBoard_ = std::move(value); }
  virtual bool getIsMirror() const { return isMirror_; }
  virtual void setIsMirror(bool value) { isMirror_ = value; }
  // The squares of the last landed move; -1 before one landed.
  virtual int getLastX0() const { return lastX0_; }
  virtual void setLastX0(int value) { lastX0_ = value; }
  virtual int getLastY0() const { return lastY0_; }
  virtual void setLastY0(int value) { lastY0_ = value; }
  virtual int getLastX() const { return lastX_; }
  virtual void setLastX(int value) { lastX_ = value; }
  virtual int getLastY() const { return lastY_; }
  virtual void setLastY(int value) { lastY_ = value; }
  virtual Map getBoard_map() const { return types_; }
  virtual void setBoard_map(const Map& value) { types_ = value; }
  virtual PieceMap getBoard_piece() const { return pieces_; }
  virtual void setBoard_piece(const PieceMap& value) { pieces_ = value; }

 protected:
  const Variant& variant() const override;
  void onMoveApplied(int fromCol, int fromRow, int toCol, int toRow) override;

 private:
  WatchBoard() = default;

  void landMirrored(Piece& piece, int fromCol, int fromRow, int toCol, int toRow);

  std::unique_ptr<WatchBoard> mBoard_;
  bool isMirror_ = false;
  // The pieces of a half-turned board, including those its flights took off.
  std::vector<std::unique_ptr<Piece>> mirrorPieces_;
};
