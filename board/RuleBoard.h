#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "board/Hand.h"
#include "board/HandDelegate.h"
#include "core/BoardTypes.h"

// A square a piece may move to.
struct Target {
  int col = 0;
  int row = 0;
};

// The targets of one piece, in the order the rules find them. It lives on the stack: the rules
// list the targets of every candidate and trial, and must not allocate for each.
class TargetList {
 public:
  // A chariot or a cannon in the middle of an empty board.
  static constexpr int kCapacity = kBoardColumns + kBoardRows - 2;
  using value_type = Target;
  using const_iterator = const Target*;

  void push_back(Target target) { items_[size_++] = target; }
  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  const Target* begin() const { return items_.data(); }
  const Target* end() const { return items_.data() + size_; }
  const Target& operator[](std::size_t index) const { return items_[index]; }

 private:
  std::array<Target, kCapacity> items_{};
  std::size_t size_ = 0;
};

// The base of the boards that judge moves: two sides, the maps of who stands where, and the rules
// of xiangqi over them. The bottom side is the local player's and is logically red.
//
// The rules try a move by making it on the real state and taking it back: makeTrial() records what
// the move changes and undoTrial() restores exactly that, so trials nest (perft stacks one per
// ply). Builds with assertions check after each undo that the maps and the sides are as before.
//
// `Side` is the normal side (`Hand`) or the face-down one (`BlindHand`). On a face-down board an
// opened advisor steps diagonally anywhere, an elephant may cross the river, and both attack.
template <class Side>
class RuleBoardOf : public Side::DelegateType {
 public:
  using PieceT = typename Side::PieceType;
  using Delegate = typename Side::DelegateType;

  // The position
  Side& bottomHand() const { return *bottomHand_; }
  Side& topHand() const { return *topHand_; }
  Side& otherHand(const Side& hand) const;
  // EMPTY_SQUARE and null, with a log line, for a square off the board.
  UNIQUE_PIECE_TYPE getPieceTypeAtGrid(int col, int row) const;
  PieceT* getPieceAdGrid(int col, int row) const;
  // Makes the maps show the sides' pieces on the squares those pieces name.
  void rebuildMaps();
  // Plays a move for good and at once: the button jumps and a capture is final. No other report.
  void playMove(Side& hand, PieceT& piece, int col, int row);

  // Candidates: where a piece can go, whether or not that exposes its general.
  TargetList getPieceAvailableMoves(const Side& hand, const PieceT& piece) const;
  bool isGridAvailable(int col, int row, const PieceT& piece) const;
  bool isCatchEnemyAtPos(int col, int row, const PieceT& piece) const;
  bool isPhaoGridAvailable(int col, int row, const PieceT& cannon) const;
  bool isPhaoCatchOtherPiece(int col, int row, const PieceT& cannon) const;

  // Checks
  bool isEnemyKingAtGrid(int col, int row, const PieceT& piece, const Side& hand) const;
  bool isEnemyKingAttacked(const Side& hand, const PieceT& piece) const;
  // The side gives check, now that this piece of it has moved.
  bool checkAttackedAfterPieceMoved(const Side& hand, const PieceT& piece) const;
  // The side's own general is attacked, or faces the other one.
  bool isPlayerKingAttacked(const Side& hand) const;

  // Legal moves
  TargetList sortAvailableMoves(Side& hand, PieceT& piece, const TargetList& targets);
  // Whether the side has a legal move. Lists the local side's, and empties the list for the other.
  bool checkCanMove(Side& hand);
  const std::map<const PieceT*, TargetList>& getAvailableMoves() const { return availableMoves_; }

  // Trial moves
  // Moves the piece through its side as a trial: the side reports it, and a capture keeps the
  // captured piece for the undo. Every trial is taken back by undoTrial(), the latest first.
  void makeTrial(Side& hand, PieceT& piece, int col, int row);
  // A trial as the move would land: on a face-down board the moved piece is also turned over.
  void makeLandedTrial(Side& hand, PieceT& piece, int col, int row);
  void undoTrial();
  int getTrialDepth() const { return static_cast<int>(trials_.size()); }
  // Whether the move would give check. False, with a log line, for a square off the board.
  bool checkOtherKingBeforeMove(Side& hand, PieceT& piece, int col, int row);
  // Whether the move exposes the own general. The trial stays made, for revertGameState().
  bool checkPlayerKingBeforeMove(Side& hand, PieceT& piece, int col, int row);
  // Takes back the latest trial.
  void revertGameState(Side& hand, PieceT& piece);

  // From the sides: enters the move in the maps. A landed capture is final.
  using Delegate::onPieceMoveToPos;
  void onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow, int toCol, int toRow,
                        bool landed) override;

 protected:
  RuleBoardOf();

  // Both maps and the size of each side, to prove that an undo restored them; with the maps equal,
  // the sides hold the same pieces when each listed piece stands on its own square.
  struct Footprint {
    std::array<std::array<UNIQUE_PIECE_TYPE, kBoardColumns>, kBoardRows> types;
    std::array<std::array<PieceT*, kBoardColumns>, kBoardRows> squares;
    int bottomCount = 0;
    int topCount = 0;
    bool operator==(const Footprint& other) const {
      return types == other.types && squares == other.squares && bottomCount == other.bottomCount &&
             topCount == other.topCount;
    }
  };
  Footprint footprint() const;
  bool isEveryPieceOnItsSquare() const;

  // For a trial made through Side::checkChasing(), which reports to the subclass.
  void beginTrial(Side& hand, PieceT& piece);
  // The trial's piece moves in the maps; a piece on the target is taken off, to come back.
  void enterTrialMove(Side& hand, PieceT& piece, int fromCol, int fromRow, int toCol, int toRow);
  // A move for good: a piece on the target is destroyed.
  void enterMove(Side& hand, PieceT& piece, int fromCol, int fromRow, int toCol, int toRow);
  // The board's own rule of thumb for squares from outside: log and refuse.
  static bool isOffBoard(const char* operation, int col, int row);
  void putInMaps(int col, int row, PieceT* piece);
  void clearAvailableMoves() { availableMoves_.clear(); }
  // Squares the rules themselves compute, already on the board.
  UNIQUE_PIECE_TYPE typeAt(int col, int row) const { return types_[row][col]; }
  PieceT* pieceAt(int col, int row) const { return pieces_[row][col]; }

 private:
  // What one trial changed.
  struct Trial {
    Side* hand = nullptr;
    PieceT* piece = nullptr;
    Target pieceLast;
    PieceT* bottomLastRemoved = nullptr;
    PieceT* topLastRemoved = nullptr;
    bool isInMaps = false;
    Target from;
    Target to;
    PieceT* captured = nullptr;
    Target capturedLast;
    // The type a face-down piece had before the trial turned it over, if it did.
    std::optional<PIECE_TYPE> turnedOverFrom;
#ifndef NDEBUG
    Footprint before;
#endif
  };

  static constexpr bool kHasFaceDownPieces = Side::kHasFaceDownPieces;

  void turnOver(Trial& trial);
  void turnBack(const Trial& trial);
  void moveInMaps(PieceT& piece, int fromCol, int fromRow, int toCol, int toRow);
  bool isEmpty(int col, int row) const;
  int countPiecesBetween(int fromCol, int fromRow, int col, int row) const;
  void addRayTargets(const PieceT& piece, TargetList& targets) const;
  bool isAttacking(const Side& hand, const PieceT& piece, Target square) const;
  bool isAnyAttacking(const Side& hand, const typename Side::Pieces& pieces) const;
  bool areGeneralsFacing() const;
  const PieceT* enemyGeneralOnBoard(const PieceT& piece) const;
  template <class Test>
  bool tryMove(Side& hand, PieceT& piece, Target target, Test test);

  std::unique_ptr<Side> bottomHand_ = Side::initWithInfo(HAND_BOTTOM, RED);
  std::unique_ptr<Side> topHand_ = Side::initWithInfo(HAND_TOP, GREEN);
  std::array<std::array<UNIQUE_PIECE_TYPE, kBoardColumns>, kBoardRows> types_{};
  std::array<std::array<PieceT*, kBoardColumns>, kBoardRows> pieces_{};
  std::vector<Trial> trials_;
  std::map<const PieceT*, TargetList> availableMoves_;
};

using RuleBoard = RuleBoardOf<Hand>;
