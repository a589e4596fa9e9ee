/*
 * Moves a content node inside a clipping view as a finger drags it. A single Drag records the
 * finger that owns the gesture, and its travel becomes an offset. Each change of offset ends in
 * placeContent(), which positions the content and then tells the subclass and the handler. A
 * release either settles a scroll within range or reports a tap.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"

namespace engine {
namespace {

// A finger that stays this close to where it came down is tapping.
constexpr float kTapSlop = 20;
constexpr float kOverscrollResistance = 0.5f;
constexpr char kHideBarTimer[] = "hide_scroll_bar";

}  // namespace

ScrollView* ScrollView::create(Size viewSize) { return finishCreate(new ScrollView(viewSize)); }

ScrollView::ScrollView(Size viewSize) : ClipBox(viewSize), content_(Node::create()) {
  content_->setSize(viewSize);
  content_->setCascadesOpacity(true);
  attach(content_.get());

  const auto isDragFinger = [this](const Touch& touch) {
    return drag_ && drag_->finger == touch.finger;
  };
  TouchListener listener;
  listener.swallows = true;
  listener.watchesDescendants = true;
  listener.began = [this](const Touch& touch) { return beginDrag(touch); };
  listener.moved = [this, isDragFinger](const Touch& touch) {
    if (isDragFinger(touch)) continueDrag(touch);
  };
  listener.ended = [this, isDragFinger](const Touch& touch) {
    if (!isDragFinger(touch)) return;
    // Judged before endDrag() discards the drag, and reported after it, so that onTapped() finds
    // no drag under way.
    const bool isTap = !drag_->isScrolling && !drag_->isOnButton && covers(touch.position);
    endDrag();
    if (isTap) onTapped(content_->toLocal(touch.position));
  };
  listener.cancelled = [this, isDragFinger](const Touch& touch) {
    if (isDragFinger(touch)) endDrag();
  };
  listenToTouches(std::move(listener));
}

void ScrollView::resizeContent(Size wanted) {
  // Read before the resize, because offset() depends on the content's height.
  const float before = offset();
  content_->setSize({std::max(wanted.width, size().width), std::max(wanted.height, size().height)});
  scrollTo(before);
}

float ScrollView::offset() const { return content_->position().y + maxOffset(); }

void ScrollView::scrollTo(float offset) { placeContent(std::clamp(offset, 0.0f, maxOffset())); }

void ScrollView::setScrollHandler(std::function<void()> handler) {
  scrollHandler_ = std::move(handler);
}

void ScrollView::onExit() {
  if (drag_) endDrag();
}

bool ScrollView::beginDrag(const Touch& touch) {
  if (!covers(touch.position)) return false;
  // A second finger is accepted but does not replace the drag, so its moves are ignored.
  if (!drag_) drag_ = Drag{touch.finger, offset(), touch.isSwallowed};
  return true;
}

void ScrollView::continueDrag(const Touch& touch) {
  const Point travel = touch.position - touch.start;
  // Once scrolling has begun the slop no longer counts, so a finger returning to its start still
  // moves the content.
  if (!drag_->isScrolling && std::hypot(travel.x, travel.y) <= kTapSlop) return;
  drag_->isScrolling = true;
  input().takeFromDescendants(*this, touch.finger);
  // A timer left from the previous drag would hide the bar during this one.
  stopTimer(kHideBarTimer);
  isBarShown_ = true;

  const float pulled = drag_->startOffset + toLocal(touch.position).y - toLocal(touch.start).y;
  const float inRange = std::clamp(pulled, 0.0f, maxOffset());
  // With a maxOffset() of 200, a pull to 240 lands at 200 + 40 * 0.5 = 220 when bouncing, and at
  // 200 otherwise.
  placeContent(bounces_ ? inRange + (pulled - inRange) * kOverscrollResistance : inRange);
}

void ScrollView::endDrag() {
  const bool hasScrolled = drag_->isScrolling;
  drag_.reset();
  if (!hasScrolled) return;
  // Clamping the current offset is what brings overscrolled content back.
  scrollTo(offset());
  startTimer(kHideBarTimer, barHideDelay_, [this] { isBarShown_ = false; });
}

void ScrollView::placeContent(float offset) {
  // For content 300 high in a view of 100, offset 0 gives y = -200 and offset 200 gives y = 0.
  content_->setPosition({0, offset - maxOffset()});
  onScrolled();
  if (scrollHandler_) scrollHandler_();
}

}  // namespace engine
