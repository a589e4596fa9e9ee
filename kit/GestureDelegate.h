#pragma once

enum GESTURE_DIRECTION : int { GESTURE_UP, GESTURE_DOWN, GESTURE_LEFT, GESTURE_RIGHT, GESTURE_TAP };

// What a screen does about swipes.
class GestureDelegate {
 public:
  virtual ~GestureDelegate() = default;

  virtual void onGestureSwipe(GESTURE_DIRECTION direction) = 0;
};
