/*
 * Keeps one side's pieces in their lists and moves them, on their squares and as buttons on the
 * picture, for the normal and the face-down game. A new piece goes into `owned_`, and enlist()
 * enters it in `pieces_` and in the list or field of its role; removal and its undo work on those
 * same lists. Each move starts in moveLogically(), so the piece's own square is ahead of the
 * board's maps until the board has handled the report. Placing and flying read `boardType_` and
 * `boardHeight_`, which therefore have to be set first.
 */
#include "board/HandBase.h"

#include <algorithm>
#include <utility>

#include "board/BlindHand.h"
#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "board/BoardGeometry.h"
#include "board/Hand.h"
#include "board/HandDelegate.h"
#include "board/Piece.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

namespace {

namespace actions = engine::actions;

constexpr int kHalfRows = kBoardRows / 2;
constexpr int kNone = -1;
// The side's own half, its back rank first.
constexpr int startLayoutTable[kHalfRows][kBoardColumns] = {
    {CHARIOT, HORSE, ELEPHANT, ADVISOR, GENERAL, ADVISOR, ELEPHANT, HORSE, CHARIOT},
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    {kNone, CANNON, kNone, kNone, kNone, kNone, kNone, CANNON, kNone},
    {SOLDIER, kNone, SOLDIER, kNone, SOLDIER, kNone, SOLDIER, kNone, SOLDIER},
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
};

constexpr int kChecksThatLose = 15;
constexpr float kSecondsPerBoardHeight = 0.5f;
// Numbers 0 to 11 are tried for each prefix. With all twelve pictures loaded an effect lasts 12 *
// 0.08 = 0.96 seconds.
constexpr int kEffectFrameCount = 12;
constexpr float kEffectSecondsPerFrame = 0.08f;

template <class PieceT>
bool unlist(std::vector<PieceT*>& pieces, const PieceT* piece) {
  const auto found = std::find(pieces.begin(), pieces.end(), piece);
  if (found == pieces.end()) return false;
  pieces.erase(found);
  return true;
}

const engine::Animation& effectAnimation(const std::string& prefix) {
  if (const auto* cached = engine::animations().find(prefix)) return *cached;
  engine::Animation animation{{}, kEffectSecondsPerFrame};
  for (int number = 0; number < kEffectFrameCount; ++number) {
    const auto frame = engine::textures().loadFrame(prefix + cuti::doubleToString(number) + ".png");
    if (frame) animation.frames.push_back(*frame);
  }
  // An animation that found no pictures is stored too, so a missing set is searched for once per
  // prefix. That is why addChessEffect() tests for an empty frame list before it takes the first
  // frame.
  return engine::animations().add(prefix, std::move(animation));
}

}  // namespace

// The old square is copied before the new one is set; otherwise both would be the same. Only one
// earlier square is kept, so a second move overwrites the first, and a trial has to be taken back
// before the next one starts.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::moveLogically(PieceT& piece, int col, int row) {
  piece.setLastX(piece.getX());
  piece.setLastY(piece.getY());
  piece.setX(col);
  piece.setY(row);
}

template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::initBoardOnGameBegin() {
  // Turns a layout row into a board row, counted from the side's own back rank. The cannons of
  // layout row 2 thus start on board row 2 for the bottom side and on row 7 for the top side.
  yList_ = handPosition_ == HAND_BOTTOM ? std::vector{0, 1, 2, 3, 4} : std::vector{9, 8, 7, 6, 5};
  for (int layoutRow = 0; layoutRow < kHalfRows; ++layoutRow) {
    for (int col = 0; col < kBoardColumns; ++col) {
      if (startLayoutTable[layoutRow][col] == kNone) continue;
      const auto type = static_cast<PIECE_TYPE>(startLayoutTable[layoutRow][col]);
      auto piece = PieceT::createWithInfo(type, pieceColor_, boardType_);
      piece->setX(col);
      piece->setY(yList_[layoutRow]);
      piece->setUniqueType(uniquePieceType(type, pieceColor_));
      addPiece(std::move(piece));
    }
  }
}

// The other lists hold plain pointers, so the piece enters `owned_` first and lives until
// destroyPiece() takes it out of there.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::addPiece(std::unique_ptr<PieceT> piece) {
  owned_.push_back(std::move(piece));
  enlist(owned_.back().get());
}

template <class Side, class PieceT, class DelegateT>
PieceT* HandBase<Side, PieceT, DelegateT>::getPieceAtIndex(int index) const {
  return index >= 0 && index < getTotalPiece() ? pieces_[index] : nullptr;
}

// Goes by the squares the pieces hold themselves. These change as soon as a move or a trial
// starts, when the board's maps may still show the old square.
template <class Side, class PieceT, class DelegateT>
PieceT* HandBase<Side, PieceT, DelegateT>::findPiece(int col, int row) const {
  for (PieceT* piece : pieces_) {
    if (piece->getX() == col && piece->getY() == row) return piece;
  }
  return nullptr;
}

template <class Side, class PieceT, class DelegateT>
bool HandBase<Side, PieceT, DelegateT>::isPieceInHouse(const PieceT* piece) const {
  return isPosInHouse(piece->getY());
}

template <class Side, class PieceT, class DelegateT>
bool HandBase<Side, PieceT, DelegateT>::isPosInHouse(int row) const {
  // Column 0 is on the board, so isOnBoard() tests the row alone here; without it, row -1 would
  // count as the bottom half. Row 4 is the last one of the bottom side and row 5 the first one of
  // the top side.
  return isOnBoard(0, row) && handPosition_ == (row < kHalfRows ? HAND_BOTTOM : HAND_TOP);
}

template <class Side, class PieceT, class DelegateT>
engine::Point HandBase<Side, PieceT, DelegateT>::getBoardPosition(int col, int row,
                                                                  float height) const {
  // The theme and the square can come from a setter or the host: never index the tables with them.
  if (!isBoardTheme(boardType_) || !isOnBoard(col, row)) {
    engine::log("board", "getBoardPosition: theme " + cuti::doubleToString(boardType_) +
                             ", square (" + cuti::doubleToString(col) + "," +
                             cuti::doubleToString(row) + ") not on a board; placed at the corner");
    return {0, height};
  }
  // Rows are measured down from the picture's top: on a picture 100 higher, the same square comes
  // out 100 higher.
  return {static_cast<float>(gridXTable[boardType_][col]), height - gridYTable[boardType_][row]};
}

template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::setPiecePosition(PieceT* piece, float height) {
  piece->getButton()->setAnchor(engine::kCenterAnchor);
  piece->getButton()->setPosition(getBoardPosition(piece->getX(), piece->getY(), height));
}

template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::setPieceAtPos(int col, int row, PieceT* piece) {
  moveLogically(*piece, col, row);
  piece->getButton()->setZOrder(kFlyingZOrder);
  setPiecePosition(piece, boardHeight_);
}

template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::movePieceToPos(int col, int row, PieceT* piece,
                                                       bool immediate) {
  const int fromCol = piece->getX();
  const int fromRow = piece->getY();
  moveLogically(*piece, col, row);
  if (!delegate_) return;
  // The start square is copied into the report because the piece already stands on its target.
  // `delegate_` is read again when the report runs, which for a flight is later than the test
  // above.
  const auto report = [=] {
    if (delegate_) {
      delegate_->onPieceMoveToPos(self(), piece, fromCol, fromRow, col, row, !immediate);
    }
  };
  if (immediate) {
    report();
  } else {
    delegate_->onPieceStartToMove(self());
    fly(piece, report);
  }
}

// The start square in the report is the last square that moveLogically() has just stored.
// onFastPlaced() runs before the report, so the board is told about the piece in its final state.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::fastMovePiece(int col, int row, PieceT* piece) {
  moveLogically(*piece, col, row);
  setPiecePosition(piece, boardHeight_);
  if (!delegate_) return;
  self()->onFastPlaced(*piece);
  delegate_->onPieceMoveToPos(self(), piece, piece->getLastX(), piece->getLastY(), col, row, true,
                              true);
}

// The piece stays on the trial square afterwards; putting it back is up to the caller.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::checkChasing(int col, int row, PieceT* piece) {
  moveLogically(*piece, col, row);
  if (!delegate_) return;
  delegate_->onChaseCheck(self(), piece, piece->getLastX(), piece->getLastY(), col, row);
}

// A piece that is no longer listed is left alone, so a second removal changes nothing. Without
// `destroy` the piece stays in `owned_` and is remembered for undoRemovePiece(). Only the latest
// one is remembered, and a destroying removal forgets it.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::removePiece(PieceT* piece, bool destroy) {
  unlistFromRole(piece);
  if (!unlist(pieces_, piece)) return;
  lastRemovedPiece_ = destroy ? nullptr : piece;
  if (destroy) destroyPiece(piece);
}

// The memory is emptied in the same step, so a second call does nothing and the piece cannot be
// listed twice. It comes back at the end of the lists, not at its former place.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::undoRemovePiece() {
  if (lastRemovedPiece_) enlist(std::exchange(lastRemovedPiece_, nullptr));
}

template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::removeAllPiece() {
  // Runs over a copy, because removePiece() erases from `pieces_` during the loop.
  for (PieceT* piece : Pieces(pieces_)) removePiece(piece, true);
}

// Changes the pictures only. The squares of another theme lie elsewhere, so the buttons have to be
// placed again with setPiecePosition() afterwards.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::updateSkin(int theme) {
  if (!isBoardTheme(theme)) {
    engine::log("board", "updateSkin: no board theme " + cuti::doubleToString(theme) + "; kept");
    return;
  }
  boardType_ = theme;
  for (PieceT* piece : pieces_) piece->updateSkin(theme);
}

template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::swapColor(int theme, PIECE_COLOR color) {
  for (PieceT* piece : pieces_) piece->swapColor(theme, color);
}

template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::disableAllPiecess() {
  for (PieceT* piece : pieces_) piece->disable();
}

template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::addKingAttackedFx() {
  if (king_) addChessEffect(king_, "king_fx_5_");
}

template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::addChessEffect(PieceT* piece, const std::string& prefix) {
  const engine::Animation& animation = effectAnimation(prefix);
  if (animation.frames.empty()) return;
  auto* effect = engine::Sprite::create(animation.frames.front());
  effect->setPosition(piece->getButton()->size().center());
  piece->getButton()->attach(effect);
  effect->play(actions::sequence({actions::animate(animation), actions::detach()}));
}

// A move without check sets the count back to 0. The test is for exactly 15, so a run of checks is
// reported once: the fourteenth and the sixteenth check report nothing.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::handAttack(bool checking) {
  attack_ = checking ? attack_ + 1 : 0;
  if (attack_ == kChecksThatLose && delegate_) delegate_->onHandLoose(self());
}

// Serves new pieces and pieces brought back. Soldiers are kept apart from the other attackers, and
// a type that fits no role is in `pieces_` alone. The last square is set to the current one, so no
// earlier move is left in the piece.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::enlist(PieceT* piece) {
  piece->setDelegate(self());
  pieces_.push_back(piece);
  if (piece->getType() == SOLDIER) {
    soldiers_.push_back(piece);
  } else if (piece->getType() == GENERAL) {
    king_ = piece;
  } else if (Side::isAttacker(piece->getType())) {
    attackers_.push_back(piece);
  }
  piece->setLastX(piece->getX());
  piece->setLastY(piece->getY());
}

// A general, or a type the side does not count as an attacker, is looked for among the attackers,
// not found, and answered with false.
template <class Side, class PieceT, class DelegateT>
bool HandBase<Side, PieceT, DelegateT>::unlistFromRole(PieceT* piece) {
  return unlist(piece->getType() == SOLDIER ? soldiers_ : attackers_, piece);
}

// Everything that points to the piece is cleared before `owned_` lets go of it, which ends its
// life; the caller's pointer is dead after this.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::destroyPiece(PieceT* piece) {
  piece->getButton()->detach();
  if (king_ == piece) king_ = nullptr;
  if (selectedPiece_ == piece) selectedPiece_ = nullptr;
  const auto isIt = [piece](const auto& owned) { return owned.get() == piece; };
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), isIt), owned_.end());
}

// The callback may refer to the side and the piece: a piece that dies stops its button's flight.
template <class Side, class PieceT, class DelegateT>
void HandBase<Side, PieceT, DelegateT>::fly(PieceT* piece, std::function<void()> onLanded) {
  const engine::Retained button(piece->getButton());
  const engine::Point from = button->position();
  const engine::Point to = getBoardPosition(piece->getX(), piece->getY(), boardHeight_);
  const auto distance = static_cast<float>(cuti::getDistance(from.x, from.y, to.x, to.y));
  // At base speed 1, a way of half the picture's height takes 1 * 0.5 * 0.5 = 0.25 seconds. A
  // larger base speed makes the flight longer. The way is measured from where the button is now,
  // so a piece dropped close to its target lands quickly. The height is the divisor and starts at
  // 0: it must be set before a piece flies.
  const float duration = pieceMoveBaseSpeed_ * (distance / boardHeight_) * kSecondsPerBoardHeight;

  const auto land = [button, onLanded = std::move(onLanded)] {
    button->setZOrder(kRestingZOrder);
    onLanded();
  };
  button->setZOrder(kFlyingZOrder);
  button->play(actions::sequence({actions::moveTo(to, duration), actions::call(land)}));
}

// The method bodies are in this file, so other files can link only the sides instantiated here. A
// further kind of side needs its own line.
template class HandBase<Hand, Piece, HandDelegate>;
template class HandBase<BlindHand, BlindPiece, BlindHandDelegate>;
