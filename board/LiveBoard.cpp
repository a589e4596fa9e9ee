#include "board/LiveBoard.h"

#include <algorithm>
#include <initializer_list>

#include "board/BlindHand.h"
#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "board/Hand.h"
#include "board/HandDelegate.h"
#include "board/Piece.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Label.h"

namespace {

namespace actions = engine::actions;

constexpr int kMostChecksInARow = 9;
constexpr int kMostChasesInARow = 8;
constexpr int kGeneralIndex = 4;
constexpr int kMessageZOrder = 9999;

}  // namespace

template <class Side>
bool LiveBoard<Side>::initWithSkin(int theme) {
  if (!isBoardTheme(theme)) {
    engine::log("board", "no board theme " + std::to_string(theme));
    return false;
  }
  skin_ = theme;
  image_ = "chess_board_" + cuti::doubleToString(theme) + ".png";
  sprite_ = engine::Sprite::create(image_);
  return sprite_.get() != nullptr;
}

template <class Side>
void LiveBoard<Side>::addAllPlayerHands() {
  for (Side* hand : {&bottomHand(), &topHand()}) {
    hand->setBoardType(skin_);
    hand->setBoardHeight(getBoardHeight());
    hand->initBoardOnGameBegin();
    addPieceFromHand(*hand);
  }
  // The local side's hidden identities are drawn once, before the rest of the set-up.
  if constexpr (Side::kHasFaceDownPieces) bottomHand().randomBlindPieceValues();
  topHand().disableAllPiecess();
}

template <class Side>
void LiveBoard<Side>::addPieceFromHand(Side& hand) {
  for (int index = 0; index < hand.getTotalPiece(); ++index) {
    PieceT* piece = hand.getPieceAtIndex(index);
    hand.setPiecePosition(piece, getBoardHeight());
    sprite_->attach(piece->getButton(), Side::kRestingZOrder);
    piece->setIndex(index);
  }
  rebuildMaps();
}

template <class Side>
bool LiveBoard<Side>::refuseRepetition(Side& hand, PieceT& piece, int toCol, int toRow) {
  if (hand.getAttack() >= kMostChecksInARow &&
      checkOtherKingBeforeMove(hand, piece, toCol, toRow)) {
    showInvalidMove(kEndlessChecks);
    return true;
  }
  if (checkChasingBeforeMove(hand, piece, toCol, toRow)) {
    showInvalidMove(lastPieceIdx_ == kGeneralIndex ? kEndlessChecks : kEndlessChase);
    return true;
  }
  return false;
}

template <class Side>
bool LiveBoard<Side>::checkChasingBeforeMove(Side& hand, PieceT& piece, int toCol, int toRow) {
  if (isOffBoard("checkChasingBeforeMove", toCol, toRow)) return true;
  beginTrial(hand, piece);
  hand.checkChasing(toCol, toRow, &piece);
  const bool isChasing = std::any_of(chaseTargets_.begin(), chaseTargets_.end(), [&](Target at) {
    const PieceT* attacked = pieceAt(at.col, at.row);
    return attacked && attacked->getIndex() == lastPieceIdx_;
  });
  undoTrial();
  chaseCount_ = isChasing ? chaseCount_ + 1 : 0;
  return chaseCount_ > kMostChasesInARow;
}

template <class Side>
void LiveBoard<Side>::showInvalidMove(int kind) {
  const UserModel* model = UserModel::getInstance();
  const std::string text = kind == kEndlessChecks ? model->getText("Cannot checkmate continuously")
                           : kind == kEndlessChase
                               ? model->getText("Cannot chase a piece continuously")
                               : "";
  auto* label = engine::Label::create(text, kPlainFont, 80);
  auto* bar = engine::Sprite::create("input_bar.png");
  if (bar) bar->setScale(label->size().width * 1.1f / bar->size().width, 0.7f);
  for (engine::Node* part : std::initializer_list<engine::Node*>{bar, label}) {
    if (!part) continue;
    part->setPosition(sprite_->size().center());
    sprite_->attach(part, kMessageZOrder);
    part->play(actions::sequence({actions::wait(2), actions::fadeOut(0.5f), actions::detach()}));
  }
}

template <class Side>
void LiveBoard<Side>::onPieceMoveToPos(Side* hand, PieceT* piece, int fromCol, int fromRow,
                                       int toCol, int toRow, bool landed) {
  RuleBoardOf<Side>::onPieceMoveToPos(hand, piece, fromCol, fromRow, toCol, toRow, landed);
  if (landed) onMoveLanded(*hand, *piece);
}

template <class Side>
void LiveBoard<Side>::onChaseCheck(Side* hand, PieceT* piece, int fromCol, int fromRow, int toCol,
                                   int toRow) {
  chaseTargets_.clear();
  if (pieceAt(toCol, toRow)) return;  // A capture is never a chase, and changes no map.
  enterTrialMove(*hand, *piece, fromCol, fromRow, toCol, toRow);
  chaseTargets_ = getPieceAvailableMoves(*hand, *piece);
}

template <class Side>
void LiveBoard<Side>::onMoveLanded(Side& hand, PieceT& piece) {
  if (&hand == &topHand() && lastPieceIdx_ != piece.getIndex()) {
    lastPieceIdx_ = piece.getIndex();
    chaseCount_ = 0;
  }
  chaseTargets_.clear();

  const bool givesCheck = checkAttackedAfterPieceMoved(hand, piece);
  if (givesCheck) otherHand(hand).addKingAttackedFx();
  hand.handAttack(givesCheck);
  checkCanMove(otherHand(hand));
}

template class LiveBoard<Hand>;
template class LiveBoard<BlindHand>;
