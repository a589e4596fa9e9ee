#include "scenes/watch/SpectatorClocks.h"

#include "core/GameModes.h"

SpectatorClocks::Allowance SpectatorClocks::allowanceOf(int timeMode) {
  switch (timeMode) {
    case TIME_20_MIN:
      return {120, 1200};
    case TIME_8_MIN:
      return {60, 480};
    default:
      return {60, 900};
  }
}

void SpectatorClocks::reset(int timeMode) {
  const Allowance allowance = allowanceOf(timeMode);
  leftTime_ = rightTime_ = allowance.perMove;
  leftTotalTime_ = rightTotalTime_ = allowance.perGame;
}

SpectatorClocks::Frame SpectatorClocks::tick(float seconds, bool isGameClockShown) {
  Frame frame{isLeftThinking_, std::nullopt, std::nullopt};
  float& moveTime = isLeftThinking_ ? leftTime_ : rightTime_;
  float& gameTime = isLeftThinking_ ? leftTotalTime_ : rightTotalTime_;
  moveTime -= seconds;
  if (moveTime < 0) return frame;
  frame.moveTime = moveTime;
  if (gameTime < seconds || !isGameClockShown) return frame;
  gameTime -= seconds;
  frame.gameTime = gameTime;
  return frame;
}

void SpectatorClocks::handOver(bool leftMoved, int timeMode) {
  isLeftThinking_ = !leftMoved;
  (leftMoved ? rightTime_ : leftTime_) = allowanceOf(timeMode).perMove;
}
