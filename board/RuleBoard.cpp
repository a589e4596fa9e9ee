#include "board/RuleBoard.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <utility>

#include "board/Piece.h"

namespace {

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

// A chariot or a cannon on an empty board.
constexpr int kMostTargets = kBoardColumns + kBoardRows - 2;

bool staysInPalace(Target to) { return isInPalace(to.col, to.row); }

int sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

RuleBoard::RuleBoard() {
  bottomHand_->setDelegate(this);
  topHand_->setDelegate(this);
  rebuildMaps();
}

Hand& RuleBoard::otherHand(const Hand& hand) const {
  return &hand == bottomHand_.get() ? *topHand_ : *bottomHand_;
}

void RuleBoard::rebuildMaps() {
  for (auto& row : maps_.types) row.fill(EMPTY_SQUARE);
  maps_.pieces = {};
  for (const Hand* hand : {bottomHand_.get(), topHand_.get()}) {
    for (Piece* piece : hand->getPiece_list()) putInMaps(piece->getX(), piece->getY(), piece);
  }
}

TargetList RuleBoard::getPieceAvailableMoves(const Hand& hand, const Piece& piece) const {
  TargetList targets;
  targets.reserve(kMostTargets);
  const Target from{piece.getX(), piece.getY()};
  const auto addSteps = [&](const auto& steps, const auto& isAllowed) {
    for (const Step step : steps) {
      const Target to{from.col + step.col, from.row + step.row};
      if (isGridAvailable(to.col, to.row, piece) && isAllowed(to)) targets.push_back(to);
    }
  };
  // Half the step, rounded toward the piece, is the horse's leg and the elephant's eye.
  const auto isUnblocked = [&](Target to) {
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
      addSteps(kDiagonalSteps, staysInPalace);
      break;
    case ELEPHANT:
      addSteps(kElephantSteps,
               [&](Target to) { return isUnblocked(to) && hand.isPosInHouse(to.row); });
      break;
    case SOLDIER: {
      const Step steps[] = {{0, hand.getHandPosition() == HAND_BOTTOM ? 1 : -1}, {-1, 0}, {1, 0}};
      addSteps(steps,
               [&](Target to) { return to.col == from.col || !hand.isPieceInHouse(&piece); });
      break;
    }
  }
  return targets;
}

bool RuleBoard::isGridAvailable(int col, int row, const Piece& piece) const {
  if (piece.getType() == CANNON) return isPhaoGridAvailable(col, row, piece);
  return isEmpty(col, row) || isCatchEnemyAtPos(col, row, piece);
}

bool RuleBoard::isCatchEnemyAtPos(int col, int row, const Piece& piece) const {
  const Piece* occupant = isOnBoard(col, row) ? getPieceAdGrid(col, row) : nullptr;
  return occupant && occupant->getColor() != piece.getColor();
}

bool RuleBoard::isPhaoGridAvailable(int col, int row, const Piece& cannon) const {
  return isEmpty(col, row) || isPhaoCatchOtherPiece(col, row, cannon);
}

bool RuleBoard::isPhaoCatchOtherPiece(int col, int row, const Piece& cannon) const {
  const bool isInLine = col == cannon.getX() || row == cannon.getY();
  return isInLine && isCatchEnemyAtPos(col, row, cannon) &&
         countPiecesBetween(cannon, col, row) == 1;
}

bool RuleBoard::isEnemyKingAtGrid(int col, int row, const Piece& piece, const Hand&) const {
  return isCatchEnemyAtPos(col, row, piece) && getPieceAdGrid(col, row)->getType() == GENERAL;
}

bool RuleBoard::isEnemyKingAttacked(const Hand& hand, const Piece& piece) const {
  const TargetList targets = getPieceAvailableMoves(hand, piece);
  return std::any_of(targets.begin(), targets.end(),
                     [&](Target to) { return isEnemyKingAtGrid(to.col, to.row, piece, hand); });
}

bool RuleBoard::checkAttackedAfterPieceMoved(const Hand& hand, const Piece& piece) const {
  // A legal move can uncover neither another soldier's attack nor the other general.
  return (piece.getType() == SOLDIER && isEnemyKingAttacked(hand, piece)) ||
         isAnyAttacking(hand, hand.getAttacker_list());
}

bool RuleBoard::isPlayerKingAttacked(const Hand& hand) const {
  const Hand& other = otherHand(hand);
  return isAnyAttacking(other, other.getAttacker_list()) ||
         isAnyAttacking(other, other.getTot_list()) || areGeneralsFacing();
}

// Makes the move, asks the test, and leaves the position exactly as it was.
template <class Test>
bool RuleBoard::tryMove(Hand& hand, Piece& piece, Target target, Test test) {
  const auto footprint = [&] {
    return std::array{piece.getX(), piece.getY(), otherHand(hand).getTotalPiece()};
  };
  [[maybe_unused]] const auto before = footprint();
  hand.movePieceToPos(target.col, target.row, &piece, true);
  const bool answer = test();
  revertGameState(hand, piece);
  assert(footprint() == before);
  return answer;
}

TargetList RuleBoard::sortAvailableMoves(Hand& hand, Piece& piece, const TargetList& targets) {
  TargetList legal;
  for (const Target target : targets) {
    const bool isExposed = tryMove(hand, piece, target, [&] { return isPlayerKingAttacked(hand); });
    if (!isExposed) legal.push_back(target);
  }
  return legal;
}

bool RuleBoard::checkCanMove(Hand& hand) {
  availableMoves_.clear();
  bool canMove = false;
  for (Piece* piece : hand.getPiece_list()) {
    TargetList legal = sortAvailableMoves(hand, *piece, getPieceAvailableMoves(hand, *piece));
    canMove = canMove || !legal.empty();
    if (hand.getPieceColor() == RED) availableMoves_[piece] = std::move(legal);
  }
  return canMove;
}

bool RuleBoard::checkOtherKingBeforeMove(Hand& hand, Piece& piece, int col, int row) {
  return tryMove(hand, piece, {col, row},
                 [&] { return checkAttackedAfterPieceMoved(hand, piece); });
}

bool RuleBoard::checkPlayerKingBeforeMove(Hand& hand, Piece& piece, int col, int row) {
  hand.movePieceToPos(col, row, &piece, true);
  return isPlayerKingAttacked(hand);
}

void RuleBoard::revertGameState(Hand&, Piece& piece) {
  maps_ = trialBackup_;
  bottomHand_->undoRemovePiece();
  topHand_->undoRemovePiece();
  piece.undoMove();
}

void RuleBoard::onPieceMoveToPos(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol,
                                 int toRow, bool landed) {
  backUpMaps();
  if (Piece* captured = getPieceAdGrid(toCol, toRow)) {
    otherHand(*hand).onPieceGetCaught(captured, landed);
  }
  moveInMaps(*piece, fromCol, fromRow, toCol, toRow);
}

void RuleBoard::moveInMaps(Piece& piece, int fromCol, int fromRow, int toCol, int toRow) {
  putInMaps(fromCol, fromRow, nullptr);
  putInMaps(toCol, toRow, &piece);
}

void RuleBoard::putInMaps(int col, int row, Piece* piece) {
  maps_.types[row][col] = piece ? piece->getUniqueType() : EMPTY_SQUARE;
  maps_.pieces[row][col] = piece;
}

bool RuleBoard::isEmpty(int col, int row) const {
  return isOnBoard(col, row) && getPieceTypeAtGrid(col, row) == EMPTY_SQUARE;
}

// The square is another one on the piece's column or row.
int RuleBoard::countPiecesBetween(const Piece& piece, int col, int row) const {
  const Step step{sign(col - piece.getX()), sign(row - piece.getY())};
  int count = 0;
  for (Target at{piece.getX() + step.col, piece.getY() + step.row}; at.col != col || at.row != row;
       at = {at.col + step.col, at.row + step.row}) {
    if (!isEmpty(at.col, at.row)) ++count;
  }
  return count;
}

void RuleBoard::addRayTargets(const Piece& piece, TargetList& targets) const {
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
    if (isCatchEnemyAtPos(at.col, at.row, piece)) targets.push_back(at);
  }
}

bool RuleBoard::isAnyAttacking(const Hand& hand, const Hand::Pieces& pieces) const {
  return std::any_of(pieces.begin(), pieces.end(),
                     [&](const Piece* piece) { return isEnemyKingAttacked(hand, *piece); });
}

bool RuleBoard::areGeneralsFacing() const {
  const Piece* bottom = bottomHand_->getKing();
  const Piece* top = topHand_->getKing();
  return bottom && top && bottom->getX() == top->getX() &&
         countPiecesBetween(*bottom, top->getX(), top->getY()) == 0;
}
