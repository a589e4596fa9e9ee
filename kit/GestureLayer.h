#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "kit/GestureDelegate.h"

// An invisible child of a screen that reports each touch once: as a swipe as soon as a frame finds
// it far enough from its start, or else as a tap when it ends. It swallows nothing.
class GestureLayer : public engine::Layer {
 public:
  static GestureLayer* create() { return finishCreate(new GestureLayer); }

  virtual GestureDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(GestureDelegate* value) { delegate_ = value; }

 protected:
  GestureLayer() = default;

  bool init() override;
  void update(float seconds) override;

 private:
  bool onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch) { currentPoint_ = touch.position; }
  void onTouchEnded();
  void onTouchCancelled() { onTouchEnded(); }
  std::optional<GESTURE_DIRECTION> swipeSoFar() const;

  GestureDelegate* delegate_ = nullptr;
  bool isTouching_ = false;
  bool isSwiped_ = false;
  engine::Point startPoint_;
  engine::Point currentPoint_;
  engine::Size visibleSize_;
};
