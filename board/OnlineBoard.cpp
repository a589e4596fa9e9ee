#include "board/OnlineBoard.h"

#include <algorithm>
#include <initializer_list>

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

std::string invalidMoveText(int kind) {
  const UserModel* model = UserModel::getInstance();
  if (kind == OnlineBoard::kEndlessChecks) return model->getText("Cannot checkmate continuously");
  if (kind == OnlineBoard::kEndlessChase)
    return model->getText("Cannot chase a piece continuously");
  return "";
}

}  // namespace

std::unique_ptr<OnlineBoard> OnlineBoard::createWithSkin(int theme) {
  if (!isBoardTheme(theme)) {
    engine::log("board", "no board theme " + std::to_string(theme));
    return nullptr;
  }
  std::unique_ptr<OnlineBoard> board(new OnlineBoard);
  board->skin_ = theme;
  board->image_ = "chess_board_" + cuti::doubleToString(theme) + ".png";
  board->sprite_ = engine::Sprite::create(board->image_);
  return board->sprite_ ? std::move(board) : nullptr;
}

void OnlineBoard::addAllPlayerHands() {
  for (Hand* hand : {&bottomHand(), &topHand()}) {
    hand->setBoardType(skin_);
    hand->setBoardHeight(getBoardHeight());
    hand->initBoardOnGameBegin();
    addPieceFromHand(*hand);
  }
  topHand().disableAllPiecess();
}

void OnlineBoard::addPieceFromHand(Hand& hand) {
  for (int index = 0; index < hand.getTotalPiece(); ++index) {
    Piece* piece = hand.getPieceAtIndex(index);
    hand.setPiecePosition(piece, getBoardHeight());
    sprite_->attach(piece->getButton(), Hand::kRestingZOrder);
    piece->setIndex(index);
  }
  rebuildMaps();
}

bool OnlineBoard::refuseRepetition(Hand& hand, Piece& piece, int toCol, int toRow) {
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

bool OnlineBoard::checkChasingBeforeMove(Hand& hand, Piece& piece, int toCol, int toRow) {
  if (isOffBoard("checkChasingBeforeMove", toCol, toRow)) return true;
  beginTrial(hand, piece);
  hand.checkChasing(toCol, toRow, &piece);
  const bool isChasing = std::any_of(chaseTargets_.begin(), chaseTargets_.end(), [&](Target at) {
    const Piece* attacked = pieceAt(at.col, at.row);
    return attacked && attacked->getIndex() == lastPieceIdx_;
  });
  undoTrial();
  chaseCount_ = isChasing ? chaseCount_ + 1 : 0;
  return chaseCount_ > kMostChasesInARow;
}

void OnlineBoard::showInvalidMove(int kind) {
  auto* label = engine::Label::create(invalidMoveText(kind), kPlainFont, 80);
  auto* bar = engine::Sprite::create("input_bar.png");
  if (bar) bar->setScale(label->size().width * 1.1f / bar->size().width, 0.7f);
  for (engine::Node* part : std::initializer_list<engine::Node*>{bar, label}) {
    if (!part) continue;
    part->setPosition(sprite_->size().center());
    sprite_->attach(part, kMessageZOrder);
    part->play(actions::sequence({actions::wait(2), actions::fadeOut(0.5f), actions::detach()}));
  }
}

void OnlineBoard::onPieceMoveToPos(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol,
                                   int toRow, bool landed) {
  RuleBoard::onPieceMoveToPos(hand, piece, fromCol, fromRow, toCol, toRow, landed);
  if (landed) onMoveLanded(*hand, *piece);
}

void OnlineBoard::onChaseCheck(Hand* hand, Piece* piece, int fromCol, int fromRow, int toCol,
                               int toRow) {
  chaseTargets_.clear();
  if (pieceAt(toCol, toRow)) return;  // A capture is never a chase, and changes no map.
  enterTrialMove(*hand, *piece, fromCol, fromRow, toCol, toRow);
  chaseTargets_ = getPieceAvailableMoves(*hand, *piece);
}

void OnlineBoard::onMoveLanded(Hand& hand, Piece& piece) {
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
