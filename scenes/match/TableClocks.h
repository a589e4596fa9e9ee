#pragma once

namespace engine {
class Label;
}

// The two players' clocks of a table: each side's per-move clock and total clock, in seconds, and
// whose turn runs. They count only while the table's per-frame update runs.
class TableClocks {
 public:
  // The labels the clocks are written into; the table may rebuild them between frames.
  struct Labels {
    engine::Label* myMove;
    engine::Label* myTotal;
    engine::Label* otherMove;
    engine::Label* otherTotal;
  };
  enum class Outcome { Running, MineRanOut, TheirsRanOut };
  struct Tick {
    Outcome outcome = Outcome::Running;
    // The user's per-move clock is in the last seconds before the alarm's limit.
    bool isInAlarmWindow = false;
  };

  // One frame of the side whose turn it is. The user's clocks run out below zero, the opponent's
  // total at zero or below; a clock that ran out writes no label and stops the count.
  Tick tick(float seconds, const Labels& labels);

  float leftTime = 0;
  float rightTime = 0;
  float myTotalTime = 0;
  float otherTotalTime = 0;
  bool isLeftThinking = true;
};
