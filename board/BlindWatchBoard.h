#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/BlindHand.h"
#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "board/RuleBoard.h"
#include "board/WatchBoardBase.h"

// The board of a face-down game the user watches live or replays (see WatchBoardBase). Its own are
// the two hidden layouts, the turning over of a piece when it lands after its first move, the
// report of every capture with the captured piece's identity, the end of watching when a general
// is taken, the turning over of what is left at the end, and a half-turn of the view in place.
// A stored game the user played as green is shown with its columns mirrored.
class BlindWatchBoard : public WatchBoardBase<BlindHand> {
 public:
  // A piece never turned over is shown dimmed once the game is over.
  static constexpr std::uint8_t kUnmovedOpacity = 165;

  // Null when there is no such theme or its picture is missing.
  static std::unique_ptr<BlindWatchBoard> createWithSkin(int theme);

  // Hidden layouts. Each is kept by the side its name says and given, in its order, to the
  // face-down pieces of the bottom rows (updateMyOpenValues) or of the top rows
  // (updateGreenOpenValues), back rank first; columns run from the right for a green player.
  // Apply them before any move. A text that is not a layout the pool can give changes nothing.
  void updateMyOpenValues(const std::string& layout);
  void updateGreenOpenValues(const std::string& layout);
  std::string getOpenValues() const { return redHand().getOpenValues(); }

  // The end of a game: the pieces still face down turn over at once, dimmed.
  void showAllPieces();
  // Turns the view half a turn, the piece pictures staying upright; a second call turns it back.
  void swapBoard();

  // A capture is reported to the scene with the piece's identity; a general taken ends watching.
  void onPieceGetCaught(int col, int row, BlindHand* side, bool destroy) override;
  // Places a move at once, turning its piece over, without a report to the scene.
  void onPieceMoveToPos(int fromCol, int fromRow, int toCol, int toRow);
  // A move as the other device played it; `asIs` keeps its rows.
  void syncMove(int fromCol, int fromRow, int toCol, int toRow, bool asIs);
  void drawUI() { onDraw(); }
  void resetBoard();
  TargetList getPieceAvailableMoves() const { return {}; }
  bool loadSaveGame() { return true; }

  using WatchBoardBase::onPieceMoveToPos;

  // The local player's colour in a replay; red for a live room.
  virtual PIECE_COLOR getMyColor() const { return myColor_; }
  virtual void setMyColor(PIECE_COLOR value) { myColor_ = value; }
  virtual int getMyMoveIndex() const { return myMoveIndex_; }
  virtual void setMyMoveIndex(int value) { myMoveIndex_ = value; }
  virtual bool getIsRedTurn() const { return isRedTurn_; }
  virtual void setIsRedTurn(bool value) { isRedTurn_ = value; }
  virtual bool getIsFirstMove() const { return isFirstMove_; }
  virtual void setIsFirstMove(bool value) { isFirstMove_ = value; }
  virtual int getNoCatch() const { return noCatch_; }
  virtual void setNoCatch(int value) { noCatch_ = value; }
  virtual int getKingCount() const { return kingCount_; }
  virtual void setKingCount(int value) { kingCount_ = value; }
  virtual int getLastPieceIdx() const { return lastPieceIdx_; }
  virtual void setLastPieceIdx(int value) { lastPieceIdx_ = value; }
  // This board turns its view in place and never has a second board.
  virtual BlindWatchBoard* getMBoard() const { return nullptr; }
  virtual void setMBoard(BlindWatchBoard*) {}
  virtual bool getIsMirror() const { return isMirror_; }
  virtual void setIsMirror(bool value) { isMirror_ = value; }

 protected:
  const Variant& variant() const override;
  void onLanded(BlindPiece& piece, int col, int row) override;
  void onSidesTakenIn() override { redHand().randomBlindPieceValues(); }
  int storedColumn(int col) const override;

 private:
  BlindWatchBoard() = default;

  // The pieces of one half but its general, in the order a layout names them.
  std::vector<BlindPiece*> layoutOrderOf(const std::vector<int>& rows) const;

  PIECE_COLOR myColor_ = RED;
  int myMoveIndex_ = 0;
  bool isRedTurn_ = true;
  bool isFirstMove_ = true;
  int noCatch_ = 0;
  int kingCount_ = 0;
  int lastPieceIdx_ = -1;
  bool isMirror_ = false;
};
