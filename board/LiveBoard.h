#pragma once

#include <string>
#include <utility>

#include "board/RuleBoard.h"
#include "engine/base/Retained.h"
#include "engine/widgets/Sprite.h"

// What the live boards of both variants share: the picture with both sides on it, the local
// player's input and the two limits on the local player's repetitions, over normal sides (`Hand`,
// for OnlineBoard) or face-down ones (`BlindHand`, for BlindBoard). The scene owns the board and
// shows its picture.
template <class Side>
class LiveBoard : public RuleBoardOf<Side> {
 public:
  using PieceT = typename Side::PieceType;
  using Rules = RuleBoardOf<Side>;
  // The rule board is a dependent base: its names are brought in here once.
  using Rules::bottomHand, Rules::topHand, Rules::otherHand, Rules::getPieceTypeAtGrid,
      Rules::getPieceAdGrid, Rules::rebuildMaps, Rules::playMove, Rules::getPieceAvailableMoves,
      Rules::isGridAvailable, Rules::isCatchEnemyAtPos, Rules::isPhaoGridAvailable,
      Rules::isPhaoCatchOtherPiece, Rules::isEnemyKingAtGrid, Rules::isEnemyKingAttacked,
      Rules::checkAttackedAfterPieceMoved, Rules::isPlayerKingAttacked, Rules::sortAvailableMoves,
      Rules::checkCanMove, Rules::getAvailableMoves, Rules::makeTrial, Rules::makeLandedTrial,
      Rules::undoTrial, Rules::getTrialDepth, Rules::checkOtherKingBeforeMove,
      Rules::checkPlayerKingBeforeMove, Rules::revertGameState;

  // The kinds of showInvalidMove().
  static constexpr int kEndlessChecks = 0;
  static constexpr int kEndlessChase = 1;

  // Set-up
  void addAllPlayerHands();
  void addPieceFromHand(Side& hand);
  float getBoardHeight() const { return sprite_->size().height; }
  float getBoardWidth() const { return sprite_->size().width; }

  // Repetition limits
  // True, with a message on the board, when the chosen local move would be the tenth check in a
  // row or the ninth attack in a row on the piece the opponent keeps moving.
  bool refuseRepetition(Side& hand, PieceT& piece, int toCol, int toRow);
  // Counts the move as a chase, or ends the chase; true means refuse.
  bool checkChasingBeforeMove(Side& hand, PieceT& piece, int toCol, int toRow);
  void showInvalidMove(int kind);

  // From the sides
  void onHandWin(Side*) override {}
  void onHandLoose(Side*) override {}
  bool onPieceOfHandSelected(Side*, PieceT*) override { return false; }
  using Rules::onPieceMoveToPos;
  void onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow, int toCol, int toRow,
                        bool landed) override;
  void onChaseCheck(Side* hand, PieceT* piece, int fromCol, int fromRow, int toCol,
                    int toRow) override;
  void onPieceStartToMove(Side*) override {}

  virtual std::string getImage() const { return image_; }
  virtual void setImage(std::string value) { image_ = std::move(value); }
  virtual engine::Sprite* getSprite() const { return sprite_.get(); }
  virtual void setSprite(engine::Sprite* value) { sprite_ = value; }
  virtual int getSkin() const { return skin_; }
  virtual void setSkin(int value) { skin_ = value; }
  // The index of the piece the opponent moved last.
  virtual int getLastPieceIdx() const { return lastPieceIdx_; }
  virtual void setLastPieceIdx(int value) { lastPieceIdx_ = value; }
  // The local moves in a row that attacked that piece.
  virtual int getChaseCount() const { return chaseCount_; }
  virtual void setChaseCount(int value) { chaseCount_ = value; }

 protected:
  using Rules::beginTrial, Rules::enterTrialMove, Rules::enterMove, Rules::isOffBoard,
      Rules::typeAt, Rules::pieceAt;

  LiveBoard() = default;
  // False, with a log line, when there is no such theme or its picture is missing.
  bool initWithSkin(int theme);

 private:
  void onMoveLanded(Side& hand, PieceT& piece);

  std::string image_;
  engine::Retained<engine::Sprite> sprite_;
  int skin_ = 1;
  int lastPieceIdx_ = -1;
  int chaseCount_ = 0;
  TargetList chaseTargets_;
};
