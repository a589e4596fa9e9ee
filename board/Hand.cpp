#include "board/Hand.h"

#include <algorithm>

#include "board/BoardGeometry.h"
#include "board/HandDelegate.h"
#include "board/Piece.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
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
constexpr int kEffectFrameCount = 12;
constexpr float kEffectSecondsPerFrame = 0.08f;

void moveLogically(Piece& piece, int col, int row) {
  piece.setLastX(piece.getX());
  piece.setLastY(piece.getY());
  piece.setX(col);
  piece.setY(row);
}

bool unlist(Hand::Pieces& pieces, const Piece* piece) {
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
  return engine::animations().add(prefix, std::move(animation));
}

}  // namespace

Hand::Hand() = default;

Hand::~Hand() = default;

std::unique_ptr<Hand> Hand::create() { return std::unique_ptr<Hand>(new Hand); }

std::unique_ptr<Hand> Hand::initWithInfo(HAND_POSITION position, PIECE_COLOR color) {
  auto hand = create();
  hand->setHandPosition(position);
  hand->setPieceColor(color);
  return hand;
}

void Hand::initBoardOnGameBegin() {
  yList_ = handPosition_ == HAND_BOTTOM ? std::vector{0, 1, 2, 3, 4} : std::vector{9, 8, 7, 6, 5};
  for (int layoutRow = 0; layoutRow < kHalfRows; ++layoutRow) {
    for (int col = 0; col < kBoardColumns; ++col) {
      if (startLayoutTable[layoutRow][col] == kNone) continue;
      const auto type = static_cast<PIECE_TYPE>(startLayoutTable[layoutRow][col]);
      auto piece = Piece::createWithInfo(type, pieceColor_, boardType_);
      piece->setX(col);
      piece->setY(yList_[layoutRow]);
      piece->setUniqueType(uniquePieceType(type, pieceColor_));
      addPiece(std::move(piece));
    }
  }
}

void Hand::addPiece(std::unique_ptr<Piece> piece) {
  owned_.push_back(std::move(piece));
  enlist(owned_.back().get());
}

Piece* Hand::getPieceAtIndex(int index) const {
  return index >= 0 && index < getTotalPiece() ? pieces_[index] : nullptr;
}

Piece* Hand::findPiece(int col, int row) const {
  for (Piece* piece : pieces_) {
    if (piece->getX() == col && piece->getY() == row) return piece;
  }
  return nullptr;
}

bool Hand::isPieceInHouse(const Piece* piece) const { return isPosInHouse(piece->getY()); }

bool Hand::isPosInHouse(int row) const {
  return isOnBoard(0, row) && handPosition_ == (row < kHalfRows ? HAND_BOTTOM : HAND_TOP);
}

engine::Point Hand::getBoardPosition(int col, int row, float height) const {
  return {static_cast<float>(gridXTable[boardType_][col]), height - gridYTable[boardType_][row]};
}

void Hand::setPiecePosition(Piece* piece, float height) {
  piece->getButton()->setAnchor(engine::kCenterAnchor);
  piece->getButton()->setPosition(getBoardPosition(piece->getX(), piece->getY(), height));
}

void Hand::setPieceAtPos(int col, int row, Piece* piece) {
  moveLogically(*piece, col, row);
  piece->getButton()->setZOrder(kFlyingZOrder);
  setPiecePosition(piece, boardHeight_);
}

void Hand::movePieceToPos(int col, int row, Piece* piece, bool immediate) {
  const int fromCol = piece->getX();
  const int fromRow = piece->getY();
  moveLogically(*piece, col, row);
  if (!delegate_) return;
  const auto report = [=] {
    if (delegate_) delegate_->onPieceMoveToPos(this, piece, fromCol, fromRow, col, row, !immediate);
  };
  if (immediate) {
    report();
  } else {
    delegate_->onPieceStartToMove(this);
    fly(piece, report);
  }
}

void Hand::fastMovePiece(int col, int row, Piece* piece) {
  moveLogically(*piece, col, row);
  setPiecePosition(piece, boardHeight_);
  if (!delegate_) return;
  delegate_->onPieceMoveToPos(this, piece, piece->getLastX(), piece->getLastY(), col, row, true,
                              true);
}

void Hand::revertPieceToPos(int col, int row, Piece* piece) {
  moveLogically(*piece, col, row);
  fly(piece, [] {});
}

void Hand::checkChasing(int col, int row, Piece* piece) {
  moveLogically(*piece, col, row);
  if (!delegate_) return;
  delegate_->onChaseCheck(this, piece, piece->getLastX(), piece->getLastY(), col, row);
}

void Hand::removePiece(Piece* piece, bool destroy) {
  if (Pieces* role = roleListOf(*piece)) unlist(*role, piece);
  if (!unlist(pieces_, piece)) return;
  lastRemovedPiece_ = destroy ? nullptr : piece;
  if (destroy) destroyPiece(piece);
}

void Hand::undoRemovePiece() {
  if (lastRemovedPiece_) enlist(std::exchange(lastRemovedPiece_, nullptr));
}

void Hand::removeAllPiece() {
  for (Piece* piece : getPiece_list()) removePiece(piece, true);
}

void Hand::updateSkin(int theme) {
  boardType_ = theme;
  for (Piece* piece : pieces_) piece->updateSkin(theme);
}

void Hand::swapColor(int theme, PIECE_COLOR color) {
  for (Piece* piece : pieces_) piece->swapColor(theme, color);
}

void Hand::disableAllPiecess() {
  for (Piece* piece : pieces_) piece->disable();
}

void Hand::addKingAttackedFx() {
  if (king_) addChessEffect(king_, "king_fx_5_");
}

void Hand::addChessEffect(Piece* piece, const std::string& prefix) {
  const engine::Animation& animation = effectAnimation(prefix);
  if (animation.frames.empty()) return;
  auto* effect = engine::Sprite::create(animation.frames.front());
  effect->setPosition(piece->getButton()->size().center());
  piece->getButton()->attach(effect);
  effect->play(actions::sequence({actions::animate(animation), actions::detach()}));
}

void Hand::handAttack(bool checking) {
  attack_ = checking ? attack_ + 1 : 0;
  if (attack_ == kChecksThatLose && delegate_) delegate_->onHandLoose(this);
}

bool Hand::onPieceSelected(Piece* piece) {
  selectedPiece_ = piece;
  return delegate_ && delegate_->onPieceOfHandSelected(this, piece);
}

void Hand::onPieceMoved(Piece* piece) {
  if (delegate_) delegate_->onPieceOfHandMoved(this, piece);
}

void Hand::onPieceReleased(Piece* piece) {
  if (delegate_) delegate_->onPieceOfHandReleased(this, piece);
}

void Hand::enlist(Piece* piece) {
  piece->setDelegate(this);
  pieces_.push_back(piece);
  if (Pieces* role = roleListOf(*piece)) role->push_back(piece);
  if (piece->getType() == GENERAL) king_ = piece;
  piece->setLastX(piece->getX());
  piece->setLastY(piece->getY());
}

Hand::Pieces* Hand::roleListOf(const Piece& piece) {
  switch (piece.getType()) {
    case CHARIOT:
    case CANNON:
    case HORSE:
      return &attackers_;
    case SOLDIER:
      return &soldiers_;
    default:
      return nullptr;
  }
}

void Hand::destroyPiece(Piece* piece) {
  piece->getButton()->detach();
  if (king_ == piece) king_ = nullptr;
  if (selectedPiece_ == piece) selectedPiece_ = nullptr;
  const auto isIt = [piece](const auto& owned) { return owned.get() == piece; };
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), isIt), owned_.end());
}

// The callback may refer to the side and the piece: a piece that dies stops its button's flight.
void Hand::fly(Piece* piece, std::function<void()> onLanded) {
  const engine::Retained button(piece->getButton());
  const engine::Point from = button->position();
  const engine::Point to = getBoardPosition(piece->getX(), piece->getY(), boardHeight_);
  const auto distance = static_cast<float>(cuti::getDistance(from.x, from.y, to.x, to.y));
  const float duration = pieceMoveBaseSpeed_ * (distance / boardHeight_) * kSecondsPerBoardHeight;

  const auto land = [button, onLanded = std::move(onLanded)] {
    button->setZOrder(kRestingZOrder);
    onLanded();
  };
  button->setZOrder(kFlyingZOrder);
  button->play(actions::sequence({actions::moveTo(to, duration), actions::call(land)}));
}
