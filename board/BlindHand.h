#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/BlindPieceDelegate.h"
#include "board/HandBase.h"
#include "core/BoardTypes.h"

class BlindHandDelegate;
class BlindPiece;

// One side of a face-down game: the normal side's set-up, lists, flights and check counter over
// face-down pieces, plus the side's hidden layout. Its role lists follow the pieces' current types,
// so a piece that turns into or out of a soldier changes list when it is turned over.
class BlindHand : public BlindPieceDelegate,
                  public HandBase<BlindHand, BlindPiece, BlindHandDelegate> {
 public:
  // Every piece but the soldiers and the general, advisors and elephants included: once turned
  // over they may leave the palace and the own half, and so reach a general.
  static constexpr bool isAttacker(PIECE_TYPE type) { return type != SOLDIER && type != GENERAL; }
  static constexpr bool kHasFaceDownPieces = true;

  // Layout strings: 15 digits, the identities of the side's face-down pieces in its piece order
  // (the back rank without the general, the two cannons, the five soldiers).
  static constexpr int kLayoutLength = 15;
  // Whether the text is a layout the pool can give: two each of 0, 1, 2, 4, 5 and five 6s.
  static bool isValidOpenValues(const std::string& text);
  // The same identities with the columns read the other way: each of the three groups reversed.
  static std::string mirrorOpenValues(const std::string& layout);

  static std::unique_ptr<BlindHand> create();
  static std::unique_ptr<BlindHand> initWithInfo(HAND_POSITION position, PIECE_COLOR color);
  ~BlindHand() override;

  // Hidden layouts
  // Draws the identities of the 15 face-down pieces of a freshly set-up side from the pool,
  // shuffled by a generator seeded once from the engine's random device, and writes the layout.
  void randomBlindPieceValues();
  // Gives the pieces, in the order given, the identities of a layout from the host or a stored
  // game; a null entry's digit goes to no piece. Anything but a layout the pool can give is
  // logged and changes nothing.
  bool applyOpenValues(const std::string& layout, const Pieces& inOrder);

  // From the pieces
  bool onPieceSelected(BlindPiece* piece) override;
  void onPieceCaught(BlindPiece* piece) override { removePiece(piece, true); }
  void onPieceOpen(PIECE_TYPE oldType, BlindPiece* piece) override;
  void onPieceMoved(BlindPiece* piece) override;
  void onPieceReleased(BlindPiece* piece) override;

  // A copy, because trial moves reorder the lists.
  virtual Pieces getPiece_list() const { return pieces_; }
  virtual void setPiece_list(Pieces value) { pieces_ = std::move(value); }
  // Every piece but the soldiers and the general, by its current type.
  virtual const Pieces& getAttacker_list() const { return attackers_; }
  virtual void setAttacker_list(Pieces value) { attackers_ = std::move(value); }
  // The pieces that are soldiers now.
  virtual const Pieces& getTot_list() const { return soldiers_; }
  virtual void setTot_list(Pieces value) { soldiers_ = std::move(value); }
  virtual std::vector<Pieces> getPiece_Map() const { return pieceMap_; }
  virtual void setPiece_Map(std::vector<Pieces> value) { pieceMap_ = std::move(value); }
  // The general; null once it has been destroyed.
  virtual BlindPiece* getKing() const { return king_; }
  virtual void setKing(BlindPiece* value) { king_ = value; }
  virtual BlindPiece* getSelectedPiece() const { return selectedPiece_; }
  virtual void setSelectedPiece(BlindPiece* value) { selectedPiece_ = value; }
  virtual BlindPiece* getLastRemovedPiece() const { return lastRemovedPiece_; }
  virtual void setLastRemovedPiece(BlindPiece* value) { lastRemovedPiece_ = value; }
  // The board rows of the side's half, its back rank first.
  virtual std::vector<int> getYList() const { return yList_; }
  virtual void setYList(std::vector<int> value) { yList_ = std::move(value); }
  virtual BlindHandDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(BlindHandDelegate* value) { delegate_ = value; }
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
  // The checks given in a row.
  virtual int getAttack() const { return attack_; }
  virtual void setAttack(int value) { attack_ = value; }
  // A factor on the duration of every flight.
  virtual float getPieceMoveBaseSpeed() const { return pieceMoveBaseSpeed_; }
  virtual void setPieceMoveBaseSpeed(float value) { pieceMoveBaseSpeed_ = value; }
  // The layout string; empty until one is drawn or applied.
  virtual std::string getOpenValues() const { return openValues_; }
  virtual void setOpenValues(std::string value) { openValues_ = std::move(value); }

 private:
  friend class HandBase<BlindHand, BlindPiece, BlindHandDelegate>;

  BlindHand();

  // A piece placed at once is turned over at once, before the board hears of the move.
  void onFastPlaced(BlindPiece& piece);

  std::string openValues_;
};
