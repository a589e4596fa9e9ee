/*
 * Sorts touches into swipes and taps for a delegate. The touch callbacks only record where the
 * touch started and is now; update compares the two on each frame and reports a swipe while the
 * finger is still down. isSwiped_ then keeps the end of that same touch from being reported as a
 * tap.
 */
#include "kit/GestureLayer.h"

#include <utility>

#include "engine/Engine.h"

namespace {

constexpr double kSwipeShareOfWidth = 0.075;

}  // namespace

bool GestureLayer::init() {
  visibleSize_ = engine::director().visibleSize();
  engine::TouchListener listener;
  listener.began = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
  listener.moved = [this](const engine::Touch& touch) { onTouchMoved(touch); };
  listener.ended = [this](const engine::Touch&) { onTouchEnded(); };
  listener.cancelled = [this](const engine::Touch&) { onTouchCancelled(); };
  listenToTouches(std::move(listener));
  startUpdates();
  return true;
}

void GestureLayer::update(float) {
  const auto direction = isTouching_ ? swipeSoFar() : std::nullopt;
  if (!direction) return;
  // Cleared before the delegate is called, so later frames of this touch report nothing more.
  isTouching_ = false;
  isSwiped_ = true;
  if (delegate_) delegate_->onGestureSwipe(*direction);
}

bool GestureLayer::onTouchBegan(const engine::Touch& touch) {
  startPoint_ = currentPoint_ = touch.position;
  isTouching_ = true;
  isSwiped_ = false;
  return true;
}

void GestureLayer::onTouchEnded() {
  isTouching_ = false;
  if (!isSwiped_ && delegate_) delegate_->onGestureSwipe(GESTURE_TAP);
}

std::optional<GESTURE_DIRECTION> GestureLayer::swipeSoFar() const {
  // On a screen 1000 wide the finger must travel more than 75, in height as well as in width.
  // Sideways travel is tested first, so a diagonal past both limits counts as left or right.
  const auto threshold = static_cast<float>(kSwipeShareOfWidth * visibleSize_.width);
  const engine::Point travel = currentPoint_ - startPoint_;
  if (travel.x < -threshold) return GESTURE_LEFT;
  if (travel.x > threshold) return GESTURE_RIGHT;
  if (travel.y > threshold) return GESTURE_UP;
  if (travel.y < -threshold) return GESTURE_DOWN;
  return std::nullopt;
}
