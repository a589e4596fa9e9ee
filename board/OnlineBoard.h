#pragma once

#include <memory>
#include <string>
#include <utility>

#include "board/RuleBoard.h"
#include "engine/base/Retained.h"
#include "engine/widgets/Sprite.h"

// The board of one live game against a remote player: the picture with both sides on it, and the
// two limits on the local player's repetitions. The scene owns it and shows its picture. It does
// not yet let the user choose a move, send one, or end the game.
class OnlineBoard : public RuleBoard {
 public:
  // The kinds of showInvalidMove().
  static constexpr int kEndlessChecks = 0;
  static constexpr int kEndlessChase = 1;

  // Set-up. Null when there is no such theme or its picture is missing.
  static std::unique_ptr<OnlineBoard> createWithSkin(int theme);
  void addAllPlayerHands();
  void addPieceFromHand(Hand& hand);
  float getBoardHeight() const { return sprite_->size().height; }
  float getBoardWidth() const { return sprite_->size().width; }

  // Repetition limits
  // True, with a message on the board, when the chosen local move would be the tenth check in a
  // row or the ninth attack in a row on the piece the opponent keeps moving.
  bool refuseRepetition(Hand& hand, Piece& piece, int toCol, int toRow);
  // Counts the move as a chase, or ends the chase; true means refuse.
  bool checkChasingBeforeMove(Hand& hand, Piece& piece, int toCol, int toRow);
  void showInvalidMove(int kind);

  // From the sides
  void onHandWin(Hand*) override {}
  void onHandLoose(Hand*) override {}
  bool onPieceOfHandSelected(Hand*, Piece*) override { return false; }
  using RuleBoard::onPieceMoveToPos;
  void onPieceMoveToPos(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol, int toRow,
                        bool landed) override;
  void onChaseCheck(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol,
                    int toRow) override;
  void onPieceStartToMove(Hand*) override {}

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

 private:
  OnlineBoard() = default;

  void onMoveLanded(Hand& hand, Piece& piece);

  std::string image_;
  engine::Retained<engine::Sprite> sprite_;
  int skin_ = 1;
  int lastPieceIdx_ = -1;
  int chaseCount_ = 0;
  TargetList chaseTargets_;
};
