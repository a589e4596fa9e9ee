#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/HandBase.h"
#include "board/PieceDelegate.h"
#include "core/BoardTypes.h"

class HandDelegate;
class Piece;

// One side of a game: it owns its pieces, sets them up, moves their buttons on the board picture
// and passes their touches on to the board, which owns the side and judges the moves.
class Hand final : public PieceDelegate, public HandBase<Hand, Piece, HandDelegate> {
 public:
  // The chariots, cannons and horses attack a general; advisors and elephants never reach one.
  static constexpr bool kHasFaceDownPieces = false;
  static constexpr bool isAttacker(PIECE_TYPE type) {
    return type == CHARIOT || type == CANNON || type == HORSE;
  }

  static std::unique_ptr<Hand> create();
  static std::unique_ptr<Hand> initWithInfo(HAND_POSITION position, PIECE_COLOR color);
  ~Hand() override;

  void dropPieceToPos(int col, int row, Piece* piece) { movePieceToPos(col, row, piece, false); }
  // The button flies; no report.
  void revertPieceToPos(int col, int row, Piece* piece);

  // From the pieces
  bool onPieceSelected(Piece* piece) override;
  void onPieceCaught(Piece* piece) override { removePiece(piece, true); }
  void onPieceMoved(Piece* piece) override;
  void onPieceReleased(Piece* piece) override;

  // A copy, because trial moves reorder the lists.
  virtual Pieces getPiece_list() const { return pieces_; }
  virtual void setPiece_list(Pieces value) { pieces_ = std::move(value); }
  // The chariots, cannons and horses.
  virtual const Pieces& getAttacker_list() const { return attackers_; }
  virtual void setAttacker_list(Pieces value) { attackers_ = std::move(value); }
  // The soldiers.
  virtual const Pieces& getTot_list() const { return soldiers_; }
  virtual void setTot_list(Pieces value) { soldiers_ = std::move(value); }
  virtual std::vector<Pieces> getPiece_Map() const { return pieceMap_; }
  virtual void setPiece_Map(std::vector<Pieces> value) { pieceMap_ = std::move(value); }
  // The general; null once it has been destroyed.
  virtual Piece* getKing() const { return king_; }
  virtual void setKing(Piece* value) { king_ = value; }
  virtual Piece* getSelectedPiece() const { return selectedPiece_; }
  virtual void setSelectedPiece(Piece* value) { selectedPiece_ = value; }
  virtual Piece* getLastRemovedPiece() const { return lastRemovedPiece_; }
  virtual void setLastRemovedPiece(Piece* value) { lastRemovedPiece_ = value; }
  // The board rows of the side's half, its back rank first.
  virtual std::vector<int> getYList() const { return yList_; }
  virtual void setYList(std::vector<int> value) { yList_ = std::move(value); }
  virtual HandDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(HandDelegate* value) { delegate_ = value; }
  virtual HAND_POSITION getHandPosition() const { return handPosition_; }
  virtual void setHandPosition(HAND_POSITION value) { handPosition_ = value; }
  virtual PIECE_COLOR getPieceColor() const { return pieceColor_; }
  virtual void setPieceColor(PIECE_COLOR value) { pieceColor_ = value; }
  virtual int getBoardType() const { return boardType_; }
  virtual void setBoardType(int value) { boardType_ = value; }
  virtual bool getIsAIHand() const { return isAIHand_; }
  virtual void setIsAIHand(bool value) { isAIHand_ = value; }
  virtual float getBoardHeight() const { return boardHeight_; }
  virtual void setBoardHeight(float value) { boardHeight_ = value; }
  // A factor on the duration of every flight.
  virtual float getPieceMoveBaseSpeed() const { return pieceMoveBaseSpeed_; }
  virtual void setPieceMoveBaseSpeed(float value) { pieceMoveBaseSpeed_ = value; }
  // The checks given in a row.
  virtual int getAttack() const { return attack_; }
  virtual void setAttack(int value) { attack_ = value; }

 private:
  Hand();
};
