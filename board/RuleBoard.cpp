/*
 * Finds and judges moves in two stages: getPieceAvailableMoves() lists the squares a piece can
 * reach by its way of moving, and sortAvailableMoves() plays each one as a trial and drops those
 * that leave the own general attacked. The sides list the pieces; types_ and pieces_ mirror them
 * by square and are what the rules read. A trial opens with beginTrial(), goes through the side's
 * own move, comes back as a report to onPieceMoveToPos() and is entered by enterTrialMove().
 * undoTrial() closes it, the latest trial first.
 */
#include "board/RuleBoard.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "board/BlindHand.h"
#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "board/Piece.h"
#include "core/cuti.h"
#include "engine/platform/Log.h"

namespace {

// An offset from a piece's square. Rows grow from the bottom side toward the top one, so {0, 1} is
// a step forward for the bottom side.
struct Step {
  int col;
  int row;
};

// The order of each table is the order of the targets, and so of the buttons that suggest them.
constexpr Step kStraightSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr Step kDiagonalSteps[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr Step kElephantSteps[] = {{-2, -2}, {-2, 2}, {2, -2}, {2, 2}};
constexpr Step kHorseSteps[] = {{1, 2}, {1, -2}, {-1, 2}, {-1, -2},
                                {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};

// Deep enough for perft to any depth the tool allows, with the board's own trials on top.
constexpr std::size_t kUsualTrialDepth = 32;

// The test is not told the side and needs no such hint: a single step cannot lead from one palace
// to the other.
bool staysInPalace(Target to) { return isInPalace(to.col, to.row); }

// The difference of two comparisons gives 1, 0 or -1, so 5 becomes 1 and -3 becomes -1.
int sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

template <class Side>
RuleBoardOf<Side>::RuleBoardOf() {
  // Room is set aside once, so that trials up to this depth do not reallocate the stack.
  trials_.reserve(kUsualTrialDepth);
  // The sides report their moves to the board. Without this link a trial would move the piece but
  // leave the maps behind.
  bottomHand_->setDelegate(this);
  topHand_->setDelegate(this);
  rebuildMaps();
}

template <class Side>
Side& RuleBoardOf<Side>::otherHand(const Side& hand) const {
  return &hand == bottomHand_.get() ? *topHand_ : *bottomHand_;
}

template <class Side>
UNIQUE_PIECE_TYPE RuleBoardOf<Side>::getPieceTypeAtGrid(int col, int row) const {
  // typeAt() indexes the map unchecked, so squares from outside are tested first.
  return isOffBoard("getPieceTypeAtGrid", col, row) ? EMPTY_SQUARE : typeAt(col, row);
}

template <class Side>
auto RuleBoardOf<Side>::getPieceAdGrid(int col, int row) const -> PieceT* {
  return isOffBoard("getPieceAdGrid", col, row) ? nullptr : pieceAt(col, row);
}

template <class Side>
void RuleBoardOf<Side>::rebuildMaps() {
  // The maps are emptied before they are filled, or squares that pieces have left would still show
  // them. Should two pieces name the same square, the later one stays in the maps, and the top
  // side is entered last.
  for (auto& row : types_) row.fill(EMPTY_SQUARE);
  pieces_ = {};
  for (const Side* hand : {bottomHand_.get(), topHand_.get()}) {
    for (PieceT* piece : hand->pieces()) putInMaps(piece->getX(), piece->getY(), piece);
  }
}

template <class Side>
void RuleBoardOf<Side>::playMove(Side& hand, PieceT& piece, int col, int row) {
  if (isOffBoard("playMove", col, row)) return;
  // Read before the side moves the piece: enterMove() has to empty the old square, and afterwards
  // the piece names the new one.
  const Target from{piece.getX(), piece.getY()};
  hand.setPieceAtPos(col, row, &piece);
  enterMove(hand, piece, from.col, from.row, col, row);
}

template <class Side>
TargetList RuleBoardOf<Side>::getPieceAvailableMoves(const Side& hand, const PieceT& piece) const {
  TargetList targets;
  const Target from{piece.getX(), piece.getY()};
  // isGridAvailable() comes first because it also refuses squares off the board, so isAllowed is
  // asked only about squares on it.
  const auto addSteps = [&](const auto& steps, const auto& isAllowed) {
    for (const Step step : steps) {
      const Target to{from.col + step.col, from.row + step.row};
      if (isGridAvailable(to.col, to.row, piece) && isAllowed(to)) targets.push_back(to);
    }
  };
  // Half the step, rounded toward the piece, is the horse's leg and the elephant's eye.
  const auto isUnblocked = [&](Target to) {
    // Integer division drops the fraction: a horse going from (1, 0) to (2, 2) has its leg at (1 +
    // 0, 0 + 1) = (1, 1), and an elephant going from (2, 0) to (4, 2) has its eye at (3, 1).
    return isEmpty(from.col + (to.col - from.col) / 2, from.row + (to.row - from.row) / 2);
  };

  switch (piece.getType()) {
    case CHARIOT:
    case CANNON:
      addRayTargets(piece, targets);
      break;
    case HORSE:
      addSteps(kHorseSteps, isUnblocked);
      break;
    case GENERAL:
      addSteps(kStraightSteps, staysInPalace);
      break;
    case ADVISOR:
      // Only an opened advisor may leave the palace; one still face down takes the normal rule
      // below.
      if constexpr (kHasFaceDownPieces) {
        if (piece.getIsOpened()) {
          addSteps(kDiagonalSteps, [](Target) { return true; });
          break;
        }
      }
      addSteps(kDiagonalSteps, staysInPalace);
      break;
    case ELEPHANT:
      addSteps(kElephantSteps, [&](Target to) {
        // It is the target's row that is tested, so an elephant on the normal board cannot step
        // across the river.
        return isUnblocked(to) && (kHasFaceDownPieces || hand.isPosInHouse(to.row));
      });
      break;
    case SOLDIER: {
      // The forward step depends on where the side sits, not on its colour. The sideways steps are
      // listed for every soldier and refused below while it is still in its own half.
      const Step steps[] = {{0, hand.getHandPosition() == HAND_BOTTOM ? 1 : -1}, {-1, 0}, {1, 0}};
      addSteps(steps,
               [&](Target to) { return to.col == from.col || !hand.isPieceInHouse(&piece); });
      break;
    }
  }
  return targets;
}

// Judges the landing square, not whether the piece moves that way. For a cannon, an empty square
// passes without a look at what lies between; addRayTargets() does that walk itself.
template <class Side>
bool RuleBoardOf<Side>::isGridAvailable(int col, int row, const PieceT& piece) const {
  if (piece.getType() == CANNON) return isPhaoGridAvailable(col, row, piece);
  return isEmpty(col, row) || isCatchEnemyAtPos(col, row, piece);
}

template <class Side>
bool RuleBoardOf<Side>::isCatchEnemyAtPos(int col, int row, const PieceT& piece) const {
  // Off the board there is no occupant and so no capture, which lets callers pass squares past the
  // edge.
  const PieceT* occupant = isOnBoard(col, row) ? pieceAt(col, row) : nullptr;
  return occupant && occupant->getColor() != piece.getColor();
}

template <class Side>
bool RuleBoardOf<Side>::isPhaoGridAvailable(int col, int row, const PieceT& cannon) const {
  return isEmpty(col, row) || isPhaoCatchOtherPiece(col, row, cannon);
}

template <class Side>
bool RuleBoardOf<Side>::isPhaoCatchOtherPiece(int col, int row, const PieceT& cannon) const {
  // Off a common line, the walk in countPiecesBetween() would miss its target and run out of the
  // maps, so this is tested first. With the cannon at (1, 2) and an enemy at (1, 9), a single
  // piece at (1, 7) makes the capture possible; with none or two between them it is not.
  const bool isInLine = col == cannon.getX() || row == cannon.getY();
  return isInLine && isCatchEnemyAtPos(col, row, cannon) &&
         countPiecesBetween(cannon.getX(), cannon.getY(), col, row) == 1;
}

template <class Side>
bool RuleBoardOf<Side>::isEnemyKingAtGrid(int col, int row, const PieceT& piece,
                                          const Side&) const {
  // The first test also establishes that a piece stands there, so its type can be read.
  return isCatchEnemyAtPos(col, row, piece) && pieceAt(col, row)->getType() == GENERAL;
}

template <class Side>
bool RuleBoardOf<Side>::isEnemyKingAttacked(const Side& hand, const PieceT& piece) const {
  const PieceT* general = enemyGeneralOnBoard(piece);
  return general && isAttacking(hand, piece, {general->getX(), general->getY()});
}

template <class Side>
bool RuleBoardOf<Side>::checkAttackedAfterPieceMoved(const Side& hand, const PieceT& piece) const {
  // A legal move can uncover neither another soldier's attack nor the other general.
  return (piece.getType() == SOLDIER && isEnemyKingAttacked(hand, piece)) ||
         isAnyAttacking(hand, hand.getAttacker_list());
}

// Looks at the position from the other side, usually after a trial move of this one. All the
// soldiers are asked here, unlike in checkAttackedAfterPieceMoved(), because the general may have
// stepped next to one that did not move.
template <class Side>
bool RuleBoardOf<Side>::isPlayerKingAttacked(const Side& hand) const {
  const Side& other = otherHand(hand);
  return isAnyAttacking(other, other.getAttacker_list()) ||
         isAnyAttacking(other, other.getTot_list()) || areGeneralsFacing();
}

// Makes the move, asks the test, and takes the move back.
template <class Side>
template <class Test>
bool RuleBoardOf<Side>::tryMove(Side& hand, PieceT& piece, Target target, Test test) {
  // The test may stack trials of its own, but must take them back, since undoTrial() removes
  // whichever is on top.
  makeTrial(hand, piece, target.col, target.row);
  const bool answer = test();
  undoTrial();
  return answer;
}

// Filters rather than sorts: the targets that do not expose the own general stay in the order in
// which they came. The position is unchanged on return, though each target was played on it.
template <class Side>
TargetList RuleBoardOf<Side>::sortAvailableMoves(Side& hand, PieceT& piece,
                                                 const TargetList& targets) {
  TargetList legal;
  for (const Target target : targets) {
    const bool isExposed = tryMove(hand, piece, target, [&] { return isPlayerKingAttacked(hand); });
    if (!isExposed) legal.push_back(target);
  }
  return legal;
}

// Every piece is gone through even after a legal move is found, because the list needs them all.
// False means no legal move, whether or not the general is in check.
template <class Side>
bool RuleBoardOf<Side>::checkCanMove(Side& hand) {
  availableMoves_.clear();
  bool canMove = false;
  // A trial captures only pieces of the other side, so this side's list keeps its order.
  for (PieceT* piece : hand.pieces()) {
    const TargetList legal = sortAvailableMoves(hand, *piece, getPieceAvailableMoves(hand, *piece));
    canMove = canMove || !legal.empty();
    // A red piece without legal moves gets an entry too, with an empty list. The keys are piece
    // addresses and keep no piece alive.
    if (hand.getPieceColor() == RED) availableMoves_[piece] = legal;
  }
  return canMove;
}

template <class Side>
void RuleBoardOf<Side>::makeTrial(Side& hand, PieceT& piece, int col, int row) {
  // The record has to be open before the side moves the piece, because the side's report makes
  // enterTrialMove() fill in the topmost one.
  beginTrial(hand, piece);
  hand.movePieceToPos(col, row, &piece, true);
}

template <class Side>
void RuleBoardOf<Side>::makeLandedTrial(Side& hand, PieceT& piece, int col, int row) {
  makeTrial(hand, piece, col, row);
  if constexpr (kHasFaceDownPieces) {
    // Turned over only after the move: the piece travels by its face-down type, and what it
    // attacks from the new square depends on the type it opens to.
    if (!piece.getIsOpened()) turnOver(trials_.back());
  }
}

template <class Side>
void RuleBoardOf<Side>::undoTrial() {
  assert(!trials_.empty());
  const Trial& trial = trials_.back();
  // This has to come before the maps are restored, because putInMaps() copies the piece's current
  // type and would put the opened one on the old square.
  if (trial.turnedOverFrom) turnBack(trial);
  // Unset when the side never reported the move; then there are no squares to restore.
  if (trial.isInMaps) {
    putInMaps(trial.from.col, trial.from.row, trial.piece);
    // A null captured piece empties the target square again.
    putInMaps(trial.to.col, trial.to.row, trial.captured);
  }
  if (trial.captured) {
    // Taking the piece back in makes its current square its last one; a trial below may need it.
    Side& owner = otherHand(*trial.hand);
    // undoRemovePiece() works on the side's last removed piece, so this trial's capture is named
    // first. The true earlier values are put back further down.
    owner.setLastRemovedPiece(trial.captured);
    owner.undoRemovePiece();
    trial.captured->setLastX(trial.capturedLast.col);
    trial.captured->setLastY(trial.capturedLast.row);
  }
  // A piece on (4, 3) that came from (4, 2) and is tried on (5, 3) has (4, 3) as its last square.
  // undoMove() returns it to (4, 3), and the recorded value then makes (4, 2) its last square
  // again, as an outer trial or a later undo expects.
  trial.piece->undoMove();
  trial.piece->setLastX(trial.pieceLast.col);
  trial.piece->setLastY(trial.pieceLast.row);
  bottomHand_->setLastRemovedPiece(trial.bottomLastRemoved);
  topHand_->setLastRemovedPiece(trial.topLastRemoved);
  assert(footprint() == trial.before && isEveryPieceOnItsSquare());
  // Removed last, since trial refers to this very entry.
  trials_.pop_back();
}

template <class Side>
bool RuleBoardOf<Side>::checkOtherKingBeforeMove(Side& hand, PieceT& piece, int col, int row) {
  if (isOffBoard("checkOtherKingBeforeMove", col, row)) return false;
  return tryMove(hand, piece, {col, row},
                 [&] { return checkAttackedAfterPieceMoved(hand, piece); });
}

// Off the board the answer is true, which rules the move out, and no trial is made, so
// revertGameState() then has nothing of this call to take back.
template <class Side>
bool RuleBoardOf<Side>::checkPlayerKingBeforeMove(Side& hand, PieceT& piece, int col, int row) {
  if (isOffBoard("checkPlayerKingBeforeMove", col, row)) return true;
  makeTrial(hand, piece, col, row);
  return isPlayerKingAttacked(hand);
}

// The arguments are not used: the trial's record knows its side and piece. With no trial open the
// call is only logged.
template <class Side>
void RuleBoardOf<Side>::revertGameState(Side&, PieceT&) {
  if (trials_.empty()) {
    engine::log("board", "revertGameState: no trial to take back");
    return;
  }
  undoTrial();
}

// A landed move is entered for good. Any other needs an open trial, because its captured piece
// must be able to come back.
template <class Side>
void RuleBoardOf<Side>::onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow,
                                         int toCol, int toRow, bool landed) {
  if (landed) {
    enterMove(*hand, *piece, fromCol, fromRow, toCol, toRow);
  } else {
    enterTrialMove(*hand, *piece, fromCol, fromRow, toCol, toRow);
  }
}

template <class Side>
auto RuleBoardOf<Side>::footprint() const -> Footprint {
  return {types_, pieces_, bottomHand_->getTotalPiece(), topHand_->getTotalPiece()};
}

template <class Side>
bool RuleBoardOf<Side>::isEveryPieceOnItsSquare() const {
  for (const Side* hand : {bottomHand_.get(), topHand_.get()}) {
    for (const PieceT* piece : hand->pieces()) {
      // The map is read unchecked, so each listed piece must name a square on the board.
      if (pieceAt(piece->getX(), piece->getY()) != piece) return false;
    }
  }
  return true;
}

// Saves what the side's move is about to overwrite: the piece's last square and the last removed
// piece of both sides. The squares and the capture are not known yet and are added by
// enterTrialMove().
template <class Side>
void RuleBoardOf<Side>::beginTrial(Side& hand, PieceT& piece) {
  Trial& trial = trials_.emplace_back();
  trial.hand = &hand;
  trial.piece = &piece;
  trial.pieceLast = {piece.getLastX(), piece.getLastY()};
  trial.bottomLastRemoved = bottomHand_->getLastRemovedPiece();
  trial.topLastRemoved = topHand_->getLastRemovedPiece();
#ifndef NDEBUG
  // Copies both maps, a cost that only builds with assertions bear.
  trial.before = footprint();
#endif
}

template <class Side>
void RuleBoardOf<Side>::enterTrialMove(Side& hand, PieceT& piece, int fromCol, int fromRow,
                                       int toCol, int toRow) {
  assert(!trials_.empty() && trials_.back().piece == &piece);
  Trial& trial = trials_.back();
  trial.isInMaps = true;
  trial.from = {fromCol, fromRow};
  trial.to = {toCol, toRow};
  // Read before moveInMaps() writes the moving piece over it.
  trial.captured = pieceAt(toCol, toRow);
  if (trial.captured) {
    // Saved before the piece is taken off, because its return changes its last square.
    trial.capturedLast = {trial.captured->getLastX(), trial.captured->getLastY()};
    otherHand(hand).onPieceGetCaught(trial.captured, false);
  }
  moveInMaps(piece, fromCol, fromRow, toCol, toRow);
}

template <class Side>
void RuleBoardOf<Side>::enterMove(Side& hand, PieceT& piece, int fromCol, int fromRow, int toCol,
                                  int toRow) {
  // The captured piece leaves its side while the map still names it; after that its pointer is not
  // used again, as the capture is final.
  if (PieceT* captured = pieceAt(toCol, toRow)) otherHand(hand).onPieceGetCaught(captured, true);
  moveInMaps(piece, fromCol, fromRow, toCol, toRow);
}

// True means that the square must be refused. The log line names the caller, as in "playMove:
// square (9,4) off the board; not movable".
template <class Side>
bool RuleBoardOf<Side>::isOffBoard(const char* operation, int col, int row) {
  if (isOnBoard(col, row)) return false;
  engine::log("board", std::string(operation) + ": square (" + cuti::doubleToString(col) + "," +
                           cuti::doubleToString(row) + ") off the board; not movable");
  return true;
}

// Whatever stood on the target is overwritten without a report, so callers deal with a capture
// first.
template <class Side>
void RuleBoardOf<Side>::moveInMaps(PieceT& piece, int fromCol, int fromRow, int toCol, int toRow) {
  putInMaps(fromCol, fromRow, nullptr);
  putInMaps(toCol, toRow, &piece);
}

// Without the flip: a trial draws nothing.
template <class Side>
void RuleBoardOf<Side>::turnOver(Trial& trial) {
  if constexpr (kHasFaceDownPieces) {
    // The old type is saved before openProperties() replaces it. The map holds types as well as
    // pieces, so the square is then entered again.
    trial.turnedOverFrom = trial.piece->getType();
    trial.piece->openProperties();
    putInMaps(trial.to.col, trial.to.row, trial.piece);
  }
}

template <class Side>
void RuleBoardOf<Side>::turnBack(const Trial& trial) {
  if constexpr (kHasFaceDownPieces) {
    PieceT& piece = *trial.piece;
    // Kept for the side, which needs the opened type to find where the piece is filed now. The
    // maps are left alone here, as undoTrial() rewrites both squares right afterwards.
    const PIECE_TYPE opened = piece.getType();
    piece.setType(*trial.turnedOverFrom);
    piece.setUniqueType(uniquePieceType(piece.getType(), piece.getColor()));
    piece.setIsOpened(false);
    // The side files a piece by its type when it turns over, and so files it back.
    trial.hand->onPieceOpen(opened, &piece);
  }
}

// Writes both maps together so that they agree on every square. The arguments are column then row,
// the indices row then column.
template <class Side>
void RuleBoardOf<Side>::putInMaps(int col, int row, PieceT* piece) {
  types_[row][col] = piece ? piece->getUniqueType() : EMPTY_SQUARE;
  pieces_[row][col] = piece;
}

// A square off the board is not empty, which is what stops the walks in addRayTargets() at the
// edge.
template <class Side>
bool RuleBoardOf<Side>::isEmpty(int col, int row) const {
  return isOnBoard(col, row) && typeAt(col, row) == EMPTY_SQUARE;
}

// The square is another one on the column or row of the first.
template <class Side>
int RuleBoardOf<Side>::countPiecesBetween(int fromCol, int fromRow, int col, int row) const {
  // Both ends are left out: from (1, 2) to (1, 7) the step is (0, 1) and rows 3 to 6 are looked
  // at.
  const Step step{sign(col - fromCol), sign(row - fromRow)};
  int count = 0;
  for (Target at{fromCol + step.col, fromRow + step.row}; at.col != col || at.row != row;
       at = {at.col + step.col, at.row + step.row}) {
    if (typeAt(at.col, at.row) != EMPTY_SQUARE) ++count;
  }
  return count;
}

// Walks each of the four lines outward. For a cannon on (4, 2) with pieces on (4, 5) and (4, 8),
// the upward walk adds rows 3 and 4, stops at 5, passes 6 and 7 without adding them, and stops at
// 8, which is a target if an enemy stands there. A chariot in its place could take the piece on
// row 5.
template <class Side>
void RuleBoardOf<Side>::addRayTargets(const PieceT& piece, TargetList& targets) const {
  for (const Step step : kStraightSteps) {
    Target at{piece.getX(), piece.getY()};
    const auto stepToEmpty = [&] {
      at = {at.col + step.col, at.row + step.row};
      return isEmpty(at.col, at.row);
    };
    while (stepToEmpty()) targets.push_back(at);
    // A cannon takes the first piece behind the one that stopped it.
    if (piece.getType() == CANNON) {
      while (stepToEmpty()) continue;
    }
    // The walk may have ended past the edge; no enemy is found there, so nothing is added.
    if (isCatchEnemyAtPos(at.col, at.row, piece)) targets.push_back(at);
  }
}

// Whether the square, which holds a piece of the other colour, is among the piece's targets. The
// in-check test asks this of every attacker after every trial, so it looks at the one square
// instead of listing all the targets.
template <class Side>
bool RuleBoardOf<Side>::isAttacking(const Side& hand, const PieceT& piece, Target square) const {
  // Restates the movement rules of getPieceAvailableMoves() for a single square, so a change to a
  // rule has to be made in both places.
  const int col = piece.getX();
  const int row = piece.getY();
  const int dCol = square.col - col;
  const int dRow = square.row - row;
  // Exactly one difference is zero: (0, 5) is in line, while (2, 5) and the piece's own square (0,
  // 0) are not.
  const bool isInLine = (dCol == 0) != (dRow == 0);
  switch (piece.getType()) {
    case CHARIOT:
      return isInLine && countPiecesBetween(col, row, square.col, square.row) == 0;
    case CANNON:
      return isInLine && countPiecesBetween(col, row, square.col, square.row) == 1;
    case HORSE: {
      const bool isHorseStep = (std::abs(dCol) == 1 && std::abs(dRow) == 2) ||
                               (std::abs(dCol) == 2 && std::abs(dRow) == 1);
      // The leg is next to the horse, along the longer part of the step.
      return isHorseStep && typeAt(col + dCol / 2, row + dRow / 2) == EMPTY_SQUARE;
    }
    case SOLDIER: {
      const int forward = hand.getHandPosition() == HAND_BOTTOM ? 1 : -1;
      if (dCol == 0) return dRow == forward;
      return dRow == 0 && std::abs(dCol) == 1 && !hand.isPieceInHouse(&piece);
    }
    // A general never leaves its palace, where every advisor's step is allowed.
    case ADVISOR:
      return std::abs(dCol) == 1 && std::abs(dRow) == 1;
    case ELEPHANT:
      // On the normal board the last condition fails for an enemy general, which stays across the
      // river.
      return std::abs(dCol) == 2 && std::abs(dRow) == 2 &&
             typeAt(col + dCol / 2, row + dRow / 2) == EMPTY_SQUARE &&
             (kHasFaceDownPieces || hand.isPosInHouse(square.row));
    // Left for the general, whose single steps do not reach the other palace. Two generals facing
    // each other are judged by areGeneralsFacing().
    default: {
      const TargetList targets = getPieceAvailableMoves(hand, piece);
      return std::any_of(targets.begin(), targets.end(),
                         [&](Target to) { return to.col == square.col && to.row == square.row; });
    }
  }
}

template <class Side>
bool RuleBoardOf<Side>::isAnyAttacking(const Side& hand,
                                       const typename Side::Pieces& pieces) const {
  // The pieces of one list share a colour, and so the general they would attack.
  const PieceT* general = pieces.empty() ? nullptr : enemyGeneralOnBoard(*pieces.front());
  // Without a general on the board there is nothing to attack, and an empty list attacks nothing.
  if (!general) return false;
  const Target square{general->getX(), general->getY()};
  return std::any_of(pieces.begin(), pieces.end(),
                     [&](const PieceT* piece) { return isAttacking(hand, *piece, square); });
}

// The relation is mutual, so it counts against whichever side has just moved. With generals on (4,
// 0) and (4, 9) and one piece on (4, 5) the count is 1; moving that piece off the column makes it
// 0 and exposes both.
template <class Side>
bool RuleBoardOf<Side>::areGeneralsFacing() const {
  const PieceT* bottom = bottomHand_->getKing();
  const PieceT* top = topHand_->getKing();
  return bottom && top && bottom->getX() == top->getX() &&
         countPiecesBetween(bottom->getX(), bottom->getY(), top->getX(), top->getY()) == 0;
}

// The general of the other colour, when it stands on the board: a trial may have taken it off.
template <class Side>
auto RuleBoardOf<Side>::enemyGeneralOnBoard(const PieceT& piece) const -> const PieceT* {
  const Side& enemy = piece.getColor() == bottomHand_->getPieceColor() ? *topHand_ : *bottomHand_;
  const PieceT* general = enemy.getKing();
  // After a trial capture the maps show the captor on that square, so the comparison fails even if
  // the side still names its general.
  return general && pieceAt(general->getX(), general->getY()) == general ? general : nullptr;
}

// The member definitions are in this source file, so other sources can link only to the two boards
// instantiated here.
template class RuleBoardOf<Hand>;
template class RuleBoardOf<BlindHand>;
