#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/PieceDelegate.h"
#include "core/BoardTypes.h"
#include "engine/base/Geometry.h"

class HandDelegate;

// One side of a game: it owns its pieces, sets them up, moves their buttons on the board picture
// and passes their touches on to the board, which owns the side and judges the moves.
class Hand : public PieceDelegate {
 public:
  using Pieces = std::vector<Piece*>;
  // A flying piece passes over the resting ones.
  static constexpr int kRestingZOrder = 1;
  static constexpr int kFlyingZOrder = 2;

  // Set-up. The theme must be set before the pieces are made.
  static std::unique_ptr<Hand> create();
  static std::unique_ptr<Hand> initWithInfo(HAND_POSITION position, PIECE_COLOR color);
  ~Hand() override;
  void initBoardOnGameBegin();
  void addPiece(std::unique_ptr<Piece> piece);

  // Queries
  Piece* getPieceAtIndex(int index) const;
  int getTotalPiece() const { return static_cast<int>(pieces_.size()); }
  Piece* findPiece(int col, int row) const;
  // On this side of the river.
  bool isPieceInHouse(const Piece* piece) const;
  bool isPosInHouse(int row) const;
  // The square's place on a board picture of that height.
  engine::Point getBoardPosition(int col, int row, float height) const;

  // Placing and moving. All but the first change the piece's square at once.
  void setPiecePosition(Piece* piece, float height);
  // The button jumps; no report.
  void setPieceAtPos(int col, int row, Piece* piece);
  // Immediate: a trial move, reported at once, with the button left alone. Otherwise the button
  // flies, and its start and its landing are reported.
  void movePieceToPos(int col, int row, Piece* piece, bool immediate);
  void dropPieceToPos(int col, int row, Piece* piece) { movePieceToPos(col, row, piece, false); }
  // The button jumps, and the move is reported.
  void fastMovePiece(int col, int row, Piece* piece);
  // The button flies; no report.
  void revertPieceToPos(int col, int row, Piece* piece);
  // A trial move for the chase test.
  void checkChasing(int col, int row, Piece* piece);

  // Removal. A piece that is not destroyed keeps its button and can be brought back.
  void removePiece(Piece* piece, bool destroy);
  void onPieceGetCaught(Piece* piece, bool destroy) { removePiece(piece, destroy); }
  void undoRemovePiece();
  void removeAllPiece();

  // Appearance
  void updateSkin(int theme);
  void swapColor(int theme, PIECE_COLOR color);
  void disableAllPiecess();
  void addKingAttackedFx();
  void addChessEffect(Piece* piece, const std::string& prefix);

  // Counts the checks given in a row; the fifteenth loses the game.
  void handAttack(bool checking);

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

  void enlist(Piece* piece);
  Pieces* roleListOf(const Piece& piece);
  void destroyPiece(Piece* piece);
  void fly(Piece* piece, std::function<void()> onLanded);

  Pieces pieces_;
  Pieces attackers_;
  Pieces soldiers_;
  std::vector<Pieces> pieceMap_;
  Piece* king_ = nullptr;
  Piece* selectedPiece_ = nullptr;
  Piece* lastRemovedPiece_ = nullptr;
  std::vector<int> yList_;
  HandDelegate* delegate_ = nullptr;
  HAND_POSITION handPosition_ = HAND_BOTTOM;
  PIECE_COLOR pieceColor_ = RED;
  int boardType_ = 1;
  bool isAIHand_ = false;
  float boardHeight_ = 0;
  float pieceMoveBaseSpeed_ = 1;
  int attack_ = 0;
  // The listed pieces and those taken off without being destroyed.
  std::vector<std::unique_ptr<Piece>> owned_;
};
