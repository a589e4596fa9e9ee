#pragma once

#include <optional>

// The two panels' clocks of a watched room: each side's time for the current move and for the
// whole game, of which only the thinking side's run. Plain data, owned by the spectator screen,
// which writes what a frame gives into its labels. A clock that runs out only stops.
class SpectatorClocks {
 public:
  // All four clocks full again, with the allowances of the watched room's time mode (a public
  // table's); a mode outside the table changes none.
  void reset(int timeMode);
  // What the thinking side shows after one frame: its move clock (none once it ran below 0, and
  // then its game clock stands too) and its game clock (only when it is shown and not run out).
  struct Frame {
    bool isLeft;
    std::optional<float> moveTime;
    std::optional<float> gameTime;
  };
  Frame tick(float seconds, bool isGameClockShown);
  // A move was shown: the other side thinks, with a full move allowance.
  void handOver(bool leftMoved, int timeMode);

  virtual ~SpectatorClocks() = default;
  virtual bool getIsLeftThinking() const { return isLeftThinking_; }
  virtual void setIsLeftThinking(bool value) { isLeftThinking_ = value; }
  virtual float getLeftTime() const { return leftTime_; }
  virtual void setLeftTime(float value) { leftTime_ = value; }
  virtual float getRightTime() const { return rightTime_; }
  virtual void setRightTime(float value) { rightTime_ = value; }
  virtual float getLeftTotalTime() const { return leftTotalTime_; }
  virtual void setLeftTotalTime(float value) { leftTotalTime_ = value; }
  virtual float getRightTotalTime() const { return rightTotalTime_; }
  virtual void setRightTotalTime(float value) { rightTotalTime_ = value; }

 private:
  bool isLeftThinking_ = false;
  float leftTime_ = 0;
  float rightTime_ = 0;
  float leftTotalTime_ = 0;
  float rightTotalTime_ = 0;
};
