/*
 * Ties a piece's square in the game to the button that draws it, and turns touches on that button
 * into reports to the delegate. Without drag mode, lifting the finger selects the piece. In drag
 * mode a touch runs through beginDrag(), continueDrag() and endDrag(), which share the touch
 * start, the resting place and moveStarted_; the delegate's answer to the selection decides
 * whether the piece follows the finger.
 */
#include "board/Piece.h"

#include "board/PieceDelegate.h"
#include "board/PiecePictures.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "kit/ScreenLook.h"

namespace {

using Phase = engine::Button::Phase;

// In design units.
constexpr float kDragStartDistance = 40;
constexpr float kFarDistance = 150;
constexpr float kStraightUpTolerance = 100;
// A dragged piece floats above the finger, but hardly so on a short push forward, where a full
// lift would carry it past the next square.
constexpr float kShortLift = 10;
constexpr float kFullLift = 100;

constexpr int kFarTouchCount = 2;
constexpr float kDraggedScale = 1.25f;

}  // namespace

std::unique_ptr<Piece> Piece::createWithInfo(PIECE_TYPE type, PIECE_COLOR color, int theme) {
  std::unique_ptr<Piece> piece(new Piece);
  piece->isDrag_ = UserModel::getInstance()->getIsDrag();
  piece->type_ = type;
  piece->color_ = piece->uiColor_ = color;
  piece->image_ = piecePicture(type, color, theme);
  piece->button_ = engine::Button::create(piece->image_);
  piece->button_->setZoomsWhenPressed(true);
  // The handler holds a bare pointer to the piece, which is why the destructor clears it.
  piece->button_->setHandler(
      [self = piece.get()](Phase phase, const auto& touch) { self->onTouch(phase, touch); });
  return piece;
}

Piece::~Piece() {
  // The button may outlive the piece, under a finger or in mid-flight.
  button_->setHandler(nullptr);
  button_->stopActions();
}

void Piece::updateSkin(int theme) {
  const std::string picture = piecePicture(type_, uiColor_, theme);
  button_->setPictures(picture, picture);
}

// Only the shown colour changes; color_ keeps the value given at creation.
void Piece::swapColor(int theme, PIECE_COLOR color) {
  uiColor_ = color;
  updateSkin(theme);
}

// Only the coordinates go back, not the button, and just one step is remembered.
void Piece::undoMove() {
  x_ = lastX_;
  y_ = lastY_;
}

void Piece::disable() {
  button_->setZoomsWhenPressed(false);
  button_->setTouchable(false);
}

void Piece::onTouch(Phase phase, const engine::Touch& touch) {
  const bool isLifted = phase == Phase::Ended || phase == Phase::Canceled;
  if (!isDrag_) {
    if (isLifted && delegate_) delegate_->onPieceSelected(this);
  } else if (phase == Phase::Began) {
    beginDrag(touch.start);
  } else if (moveAbled_) {
    isLifted ? endDrag() : continueDrag(touch.position);
  }
}

void Piece::beginDrag(engine::Point start) {
  if (delegate_) moveAbled_ = delegate_->onPieceSelected(this);
  xPiece_ = button_->position().x;
  yPiece_ = button_->position().y;
  if (!moveAbled_) return;
  zorder_ = static_cast<int>(button_->globalZOrder());
  xTouch_ = start.x;
  yTouch_ = start.y;
}

void Piece::continueDrag(engine::Point finger) {
  const double distance = cuti::getDistance(xTouch_, yTouch_, finger.x, finger.y);
  // Under 40 units the touch has not become a drag; once it has, the piece follows even back near
  // the start.
  if (distance < kDragStartDistance && !moveStarted_) return;
  if (distance > kFarDistance) touchCount_ = kFarTouchCount;

  const float dx = finger.x - xTouch_;
  const float dy = finger.y - yTouch_;
  const bool isShortPush = dy > 0 && dy < kFarDistance && cuti::myAbs(dx) < kStraightUpTolerance;
  const bool hasGoneFar = moveStarted_ && touchCount_ >= kFarTouchCount;
  // A first step of 60 straight up shifts the piece by 60 + 10, while 60 sideways raises it by
  // 100. Once a drag has gone beyond 150, its later steps keep the full lift even close to the
  // start.
  const float lift = isShortPush && !hasGoneFar ? kShortLift : kFullLift;
  const float restY = moveStarted_ ? yPiece_ : button_->position().y;
  button_->setPosition({xPiece_ + dx, restY + dy + lift});

  if (!moveStarted_) {
    moveStarted_ = true;
    button_->setScale(kDraggedScale);
    button_->setGlobalZOrder(kTopZOrder);
  } else if (delegate_) {
    delegate_->onPieceMoved(this);
  }
}

void Piece::endDrag() {
  button_->setScale(1);
  button_->setGlobalZOrder(static_cast<float>(zorder_));
  // A touch that never became a drag reports no release.
  if (moveStarted_ && delegate_) delegate_->onPieceReleased(this);
  moveStarted_ = false;
  touchCount_ = 0;
}
