/*
 * Moves a finger over a gesture layer and collects the directions it reports to its delegate, here
 * the fixture itself. A swipe is reported while the finger is still down, once a frame sees enough
 * travel; whatever has not become a swipe is reported as a tap when the touch ends.
 */
#include "kit/GestureLayer.h"

#include "engine/widgets/Button.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr engine::Point kStart{700, 700};

class Swipes : public EngineTest, public GestureDelegate {
 protected:
  Swipes() { onStage(GestureLayer::create())->setDelegate(this); }
  void onGestureSwipe(GESTURE_DIRECTION direction) override { reports_.push_back(direction); }

  std::vector<GESTURE_DIRECTION> reports_;
};

TEST_F(Swipes, EachTouchIsReportedOnceAndASwipeBeforeTheFingerLifts) {
  // Travel of 109 makes a swipe and 108 does not. Sideways travel is judged first, so {109, 500}
  // is a swipe to the right although it goes much further up.
  const std::pair<engine::Point, GESTURE_DIRECTION> cases[] = {
      {{-109, 0}, GESTURE_LEFT}, {{109, 500}, GESTURE_RIGHT}, {{100, 109}, GESTURE_UP},
      {{0, -109}, GESTURE_DOWN}, {{108, -108}, GESTURE_TAP},  {{-108, 108}, GESTURE_TAP}};
  for (const auto& [travel, direction] : cases) {
    SCOPED_TRACE(testing::PrintToString(travel));
    reports_.clear();
    drag(kStart, kStart + travel);
    step(2);
    EXPECT_EQ(reports_.empty(), direction == GESTURE_TAP);
    release();
    EXPECT_THAT(reports_, ElementsAre(direction));
  }
}

TEST_F(Swipes, FlickBetweenTwoFramesAndCancelledTouchAreTaps) {
  // No frame passes between the move and the lift, so even 700 units each way count as a tap.
  drag(kStart, {0, 0});
  release();
  engine::input().fingerDown(kStart);
  engine::input().fingerCancelled();
  step();
  EXPECT_THAT(reports_, ElementsAre(GESTURE_TAP, GESTURE_TAP));
}

TEST_F(Swipes, TouchStillReachesButtonsBehindTheLayer) {
  int heard = 0;
  engine::Button* button = onStage(engine::Button::create("human_icon.png"));
  button->setZOrder(-1);
  button->setHandler([&](auto, const auto&) { ++heard; });
  tap(*button);
  // The two calls are the touch's beginning and its end, so the layer in front swallowed neither.
  EXPECT_EQ(heard, 2);
  EXPECT_THAT(reports_, ElementsAre(GESTURE_TAP));
}

}  // namespace
