/*
 * Counts down the running side's per-move clock, then its total, and returns at the first one that
 * runs out; the other side's clocks stand still.
 */
#include "scenes/match/TableClocks.h"

#include "core/cuti.h"
#include "engine/widgets/Label.h"

namespace {

// The window is 0.1 seconds wide, so at 60 frames a second about six ticks in a row report it.
constexpr float kAlarmFrom = 6.9f;
constexpr float kAlarmTo = 7.0f;

void show(engine::Label* label, float seconds) {
  if (label) label->setText(cuti::timeToString(seconds));
}

}  // namespace

TableClocks::Tick TableClocks::tick(float seconds, const Labels& labels) {
  Tick tick;
  if (isLeftThinking) {
    leftTime -= seconds;
    if (leftTime < 0) return {Outcome::MineRanOut, false};
    tick.isInAlarmWindow = leftTime >= kAlarmFrom && leftTime <= kAlarmTo;
    show(labels.myMove, leftTime);
    myTotalTime -= seconds;
    if (myTotalTime < 0) return {Outcome::MineRanOut, tick.isInAlarmWindow};
    show(labels.myTotal, myTotalTime);
    return tick;
  }
  rightTime -= seconds;
  if (rightTime < 0) return {Outcome::TheirsRanOut, false};
  show(labels.otherMove, rightTime);
  otherTotalTime -= seconds;
  if (otherTotalTime <= 0) return {Outcome::TheirsRanOut, false};
  show(labels.otherTotal, otherTotalTime);
  return tick;
}
