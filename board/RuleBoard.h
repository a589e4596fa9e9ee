#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "board/Hand.h"
#include "board/HandDelegate.h"
#include "core/BoardTypes.h"

// A square a piece may move to.
struct Target {
  int col = 0;
  int row = 0;
};
using TargetList = std::vector<Target>;

// The base of the boards that judge moves: two sides, the maps of who stands where, and the rules
// of xiangqi over them. The bottom side is the local player's and is logically red. The rules try
// a move by making it on the real state and taking it back, so they must not be re-entered.
class RuleBoard : public HandDelegate {
 public:
  // The position
  Hand& bottomHand() const { return *bottomHand_; }
  Hand& topHand() const { return *topHand_; }
  Hand& otherHand(const Hand& hand) const;
  UNIQUE_PIECE_TYPE getPieceTypeAtGrid(int col, int row) const { return maps_.types[row][col]; }
  Piece* getPieceAdGrid(int col, int row) const { return maps_.pieces[row][col]; }
  // Makes the maps show the sides' pieces on the squares those pieces name.
  void rebuildMaps();

  // Candidates: where a piece can go, whether or not that exposes its general.
  TargetList getPieceAvailableMoves(const Hand& hand, const Piece& piece) const;
  bool isGridAvailable(int col, int row, const Piece& piece) const;
  bool isCatchEnemyAtPos(int col, int row, const Piece& piece) const;
  bool isPhaoGridAvailable(int col, int row, const Piece& cannon) const;
  bool isPhaoCatchOtherPiece(int col, int row, const Piece& cannon) const;

  // Checks
  bool isEnemyKingAtGrid(int col, int row, const Piece& piece, const Hand& hand) const;
  bool isEnemyKingAttacked(const Hand& hand, const Piece& piece) const;
  // The side gives check, now that this piece of it has moved.
  bool checkAttackedAfterPieceMoved(const Hand& hand, const Piece& piece) const;
  // The side's own general is attacked, or faces the other one.
  bool isPlayerKingAttacked(const Hand& hand) const;

  // Legal moves
  TargetList sortAvailableMoves(Hand& hand, Piece& piece, const TargetList& targets);
  // Whether the side has a legal move. Lists the local side's, and empties the list for the other.
  bool checkCanMove(Hand& hand);
  const std::map<const Piece*, TargetList>& getAvailableMoves() const { return availableMoves_; }

  // Trial moves
  // Whether the move would give check.
  bool checkOtherKingBeforeMove(Hand& hand, Piece& piece, int col, int row);
  // Whether the move exposes the own general. The trial stays made, for revertGameState().
  bool checkPlayerKingBeforeMove(Hand& hand, Piece& piece, int col, int row);
  void revertGameState(Hand& hand, Piece& piece);

  // From the sides: enters the move in the maps. A landed capture is final.
  using HandDelegate::onPieceMoveToPos;
  void onPieceMoveToPos(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol, int toRow,
                        bool landed) override;

 protected:
  RuleBoard();

  void backUpMaps() { trialBackup_ = maps_; }
  void moveInMaps(Piece& piece, int fromCol, int fromRow, int toCol, int toRow);

 private:
  template <class Cell>
  using Grid = std::array<std::array<Cell, kBoardColumns>, kBoardRows>;
  struct Maps {
    Grid<UNIQUE_PIECE_TYPE> types;
    Grid<Piece*> pieces;
  };

  void putInMaps(int col, int row, Piece* piece);
  bool isEmpty(int col, int row) const;
  int countPiecesBetween(const Piece& piece, int col, int row) const;
  void addRayTargets(const Piece& piece, TargetList& targets) const;
  bool isAnyAttacking(const Hand& hand, const Hand::Pieces& pieces) const;
  bool areGeneralsFacing() const;
  template <class Test>
  bool tryMove(Hand& hand, Piece& piece, Target target, Test test);

  std::unique_ptr<Hand> bottomHand_ = Hand::initWithInfo(HAND_BOTTOM, RED);
  std::unique_ptr<Hand> topHand_ = Hand::initWithInfo(HAND_TOP, GREEN);
  Maps maps_{};
  Maps trialBackup_{};
  std::map<const Piece*, TargetList> availableMoves_;
};
