#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/Hand.h"
#include "board/HandDelegate.h"
#include "board/LiveBoard.h"

// The board of one live game of normal xiangqi against a remote player (see LiveBoard). Its own
// are the move forms of the room, the normal game's reports and events, the take-back of a move
// the host failed to store, and the storing of the finished game.
class OnlineBoard : public LiveBoard<Hand> {
 public:
  // Null when there is no such theme or its picture is missing.
  static std::unique_ptr<OnlineBoard> createWithSkin(int theme);

  // Takes back the local move that the host failed to store: during its flight, as it lands and
  // before it counts. Once the opponent's reply has come, the move reached the server and nothing
  // is taken back. Once the game has its result, the turn does not come back, and a stored game
  // is stored again without the move.
  void moveBack();
  void changeHandsColor() { colorChanged_ = true; }
  void saveGameToHistory(GAME_RESULT result, const std::string& opponentName);

  virtual bool getColorChanged() const { return colorChanged_; }
  virtual void setColorChanged(bool value) { colorChanged_ = value; }
  virtual bool getIsWatching() const { return isWatching_; }
  virtual void setIsWatching(bool value) { isWatching_ = value; }
  // What the last applied move captured.
  virtual UNIQUE_PIECE_TYPE getLastCaughtType() const { return lastCaughtType_; }
  virtual void setLastCaughtType(UNIQUE_PIECE_TYPE value) { lastCaughtType_ = value; }

 protected:
  void sendMove(int fromCol, int fromRow, int toCol, int toRow) override;
  void reportResult(int result) override;
  void askForMove(int index) override;
  const Variant& variant() const override;
  bool takesBackAtLanding(Hand& hand, Piece& piece, int fromCol, int fromRow) override;
  bool takeCaptured(Hand& mover, int toCol, int toRow) override;

 private:
  OnlineBoard();

  void restoreCaptured(int col, int row);
  // After a take-back: the local turn again, or, once the game has its result, its record again.
  void finishTakeBack();
  // The game's record, when this board stored one, replaced by one of these moves.
  void storeAgain(const MoveList& moves);
  // The moves without the local one in flight that the host refused: it goes back as it lands.
  MoveList movesTheHostHolds() const;
  // A game of at least one move is stored, and its record kept for storeAgain().
  void store(const MoveList& moves, GAME_RESULT result, const std::string& opponentName);

  bool colorChanged_ = false;
  bool isWatching_ = false;
  UNIQUE_PIECE_TYPE lastCaughtType_ = EMPTY_SQUARE;
  // The index of the piece the last move captured, for its return.
  int lastCaughtIndex_ = 0;
  bool isMoveBackPending_ = false;
  // The record this board stored of its game, to store again after a take-back.
  struct StoredGame {
    GAME_RESULT result;
    std::string opponentName;
    std::string line;
  };
  std::optional<StoredGame> storedGame_;
};
