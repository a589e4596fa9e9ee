/*
 * Keeps four countdown clocks as plain numbers: reset fills them and leaves the thinking side as
 * it was, tick runs down one side, and handOver switches sides and refills the next mover's move
 * clock.
 */
#include "scenes/watch/SpectatorClocks.h"

#include "scenes/match/TimeControl.h"

namespace {

// A watched room is a public table.
TimeControl roomControl(int timeMode) { return TimeControl(/*isPrivate=*/false, timeMode); }

}  // namespace

void SpectatorClocks::reset(int timeMode) {
  const TimeControl::Mode* mode = roomControl(timeMode).startingClocks();
  if (!mode) return;
  leftTime_ = rightTime_ = mode->perMove;
  leftTotalTime_ = rightTotalTime_ = mode->total;
}

SpectatorClocks::Frame SpectatorClocks::tick(float seconds, bool isGameClockShown) {
  Frame frame{isLeftThinking_, std::nullopt, std::nullopt};
  float& moveTime = isLeftThinking_ ? leftTime_ : rightTime_;
  float& gameTime = isLeftThinking_ ? leftTotalTime_ : rightTotalTime_;
  moveTime -= seconds;
  // The time is already taken off, so a run-out move clock stays below 0 until handOver or reset
  // refills it.
  if (moveTime < 0) return frame;
  frame.moveTime = moveTime;
  if (gameTime < seconds || !isGameClockShown) return frame;
  gameTime -= seconds;
  frame.gameTime = gameTime;
  return frame;
}

void SpectatorClocks::handOver(bool leftMoved, int timeMode) {
  isLeftThinking_ = !leftMoved;
  // A public table always gives a move allowance.
  (leftMoved ? rightTime_ : leftTime_) = *roomControl(timeMode).perMoveSeconds();
}
