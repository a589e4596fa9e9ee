#pragma once

#include <map>
#include <memory>
#include <string>

#include "board/BoardDelegate.h"
#include "board/BoardPicture.h"
#include "board/Hand.h"
#include "board/RuleBoard.h"
#include "core/BoardTypes.h"
#include "core/GameModes.h"

// The board of a game played on one device, against the computer (MODE_COMPUTER: the computer has
// the top side and moves first) or by two players taking turns (MODE_TWO_PLAYERS: red, at the
// bottom, moves first). It offers only legal moves, as suggestion buttons of the side to move,
// ends the game when that side has none, takes back a move of each side by replaying the rest from
// the start, and hands the computer's moves in through onMoveGeneratedByAI().
//
// The owner sets the mode and the delegate, calls addAllPlayerHands() and adds the picture to its
// layer. The rules are those of the live board, without its repetition limits.
class Board : public RuleBoard, public BoardPicture {
 public:
  static constexpr char kSuggestSprite[] = "SUGGEST_SPRITE";

  // Null when there is no such theme or its picture is missing.
  static std::unique_ptr<Board> createWithSkin(int theme);
  ~Board() override;

  // Set-up
  void addAllPlayerHands();
  void addPieceFromHand(Hand& hand);
  void updatePiecePositionForHand(Hand& hand);
  void updateSkin(int theme);

  // The turns: the legal moves of the side asked for, kept as the only pieces that may move.
  bool checkCanMove(Hand& hand);
  const std::map<const Piece*, TargetList>& getAvailableMoves() const { return availableMoves_; }

  // Choosing a move
  bool onPieceOfHandSelected(Hand* hand, Piece* piece) override;
  void addSuggestPathWithPosVec(const TargetList& targets, Piece* piece, Hand* hand);
  void addSuggestPathWithPos(int col, int row, Piece* piece, Hand* hand);
  // The computer's move. A code that names no move of the computer's side now is dropped.
  virtual void onMoveGeneratedByAI(int code);

  // The end of the game
  void onGameOver(Hand* winner);

  // Take-back and history
  // Takes back the last move of each side, rebuilding the position from the start.
  void undoMove();
  void resetBoard();
  // Replays moves at once, without sound, report or history.
  void loadMoveList(const MoveList& moves);
  // One move of such a replay, in board rows; `last` marks it and lists the next side's moves.
  void onPieceMoveToPos(int fromCol, int fromRow, int toCol, int toRow, bool last);
  // The move-history text, four digits a move with rows counted from the top. The settings are
  // committed; the text is not stored.
  std::string saveGame();
  // Appends the moves of a move-history text; a text that is not whole ends at its last whole move.
  void parseMoveList(const std::string& text);
  bool loadSaveGame();
  const MoveList& getMoveList() const { return moveList_; }

  // Squares
  Piece* getPieceAdGrid(int col, int row) const;
  void onPieceGetCaught(int col, int row, Hand& hand, bool destroy);

  Hand* getComputerHand() const { return computerHand_; }

  // From the sides
  void onHandWin(Hand*) override {}
  void onHandLoose(Hand* hand) override { onGameOver(&otherHand(*hand)); }
  using RuleBoard::onPieceMoveToPos;
  void onPieceMoveToPos(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol, int toRow,
                        bool landed) override;
  void onChaseCheck(Hand*, Piece*, int, int, int, int) override {}
  void onPieceStartToMove(Hand*) override { removeSuggestions(); }

  virtual GAME_MODE getGameMode() const { return gameMode_; }
  virtual void setGameMode(GAME_MODE value) { gameMode_ = value; }
  // Kept for the owner; the board never reads it.
  virtual bool getIsAIMove1st() const { return isAIMove1st_; }
  virtual void setIsAIMove1st(bool value) { isAIMove1st_ = value; }

 private:
  Board() = default;

  void landMove(Hand& hand, Piece& piece, int fromCol, int fromRow, int toCol, int toRow);
  void markLastMove(Hand& mover, Piece& piece, int fromCol, int fromRow, int toCol, int toRow);
  void removeSuggestions();
  // The board's trace of the squares it reads a piece from.
  static void logSquare(int col, int row);

  GAME_MODE gameMode_ = MODE_COMPUTER;
  bool isAIMove1st_ = false;
  Hand* computerHand_ = nullptr;
  Hand* firstHand_ = nullptr;
  Hand* selectedHand_ = nullptr;
  std::map<const Piece*, TargetList> availableMoves_;
  TargetList selectedMoves_;
  MoveList moveList_;
};
