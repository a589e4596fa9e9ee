/*
 * Plays actions on a sprite and advances time by hand with runFrame, then reads the sprite's
 * properties or a call counter. Playing an action only queues it; its effect shows once a frame
 * has run. Most durations are binary fractions, so the expected values in between can be worked
 * out by hand.
 */
#include "engine/actions/Actions.h"

#include "engine/widgets/Sprite.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine::actions {
namespace {

class Actions : public HeadlessEngineTest {
 protected:
  // Builds an instant action that shows whether, and how often, a sequence got this far.
  Action count() {
    return call([this] { ++calls_; });
  }

  Sprite* node_ = onStage(Sprite::create("Coin_1.png"));
  int calls_ = 0;
};

TEST_F(Actions, AreLinearAndEndExactlyOnTheirTargets) {
  node_->setPosition({10, 20});
  node_->setRotation(350);
  for (const Action& action :
       {moveBy({100, -40}, 1), scaleTo(3, -1, 1), rotateTo(10, 1), fadeTo(55, 1)}) {
    node_->play(action);
  }
  // After a quarter of the second, x is 10 + 25 = 35 and y is 20 - 10 = 10. Rotation takes the
  // short way from 350 over 360 to 10, 20 degrees in all, so it stands at 355. Opacity has lost a
  // quarter of 200 from 255.
  runFrame(0.25f);
  EXPECT_THAT(node_->position(), IsAt(35, 10));
  EXPECT_THAT(node_->scale(), IsAt(1.5, 0.5));
  EXPECT_FLOAT_EQ(node_->rotation(), 355);
  EXPECT_EQ(node_->opacity(), 205);
  // Far more time than is left must not carry the values past their targets.
  runFrame(5);
  EXPECT_EQ(node_->position(), (Point{110, -20}));
  EXPECT_EQ(node_->opacity(), 55);
}

TEST_F(Actions, CallRunsInTheFrameItsPredecessorEndsAndSpareTimeCarriesOn) {
  node_->play(sequence({wait(0.5f), count(), hide(), moveTo({100, 0}, 1)}));
  runFrame(0.25f);
  EXPECT_EQ(calls_, 0);
  // Time is now 0.75 s. The wait took 0.5 s, so the remaining 0.25 s goes to the one-second move,
  // which reaches x = 25 in this same frame.
  runFrame(0.5f);
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(node_->isVisible());
  EXPECT_THAT(node_->position(), IsAt(25, 0));
}

TEST_F(Actions, ZeroDurationEndsInTheFirstStep) {
  node_->play(sequence({moveTo({7, 8}, 0), count()}));
  EXPECT_EQ(calls_, 0);
  runFrame(0);
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(node_->position(), (Point{7, 8}));
}

TEST_F(Actions, RepeatsStartEachRoundFromWhereTheLastEnded) {
  node_->play(repeat(moveBy({10, 0}, 0.1f), 3));
  node_->play(forever(sequence({wait(0.25f), count()})));
  // The three moves end after 0.3 s at x = 30. In 1.125 s the endless sequence completes four
  // rounds of 0.25 s, with 0.125 s left over.
  runFrame(1.125f);
  EXPECT_THAT(node_->position(), IsAt(30, 0));
  EXPECT_EQ(calls_, 4);
}

TEST_F(Actions, EndlessInstantActionRunsOnceAFrame) {
  // A round that takes no time would repeat without end inside one frame if spare time alone
  // decided when to stop.
  node_->play(forever(count()));
  step(3);
  EXPECT_EQ(calls_, 3);
}

TEST_F(Actions, StoppingByTagSparesOthersAndCutsASequenceShort) {
  // The sequence stops itself from within its own first action, so the count behind it must not
  // run.
  node_->play(sequence({call([&] { node_->stopActionsTagged(1); }), count()}), 1);
  node_->play(moveTo({5, 5}, 0), 2);
  step(2);
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(node_->position(), (Point{5, 5}));
}

TEST_F(Actions, AnimationShowsEachFrameForItsDelayInEveryLoop) {
  const Animation animation{
      {*textures().loadFrame("Coin_2.png"), *textures().loadFrame("Coin_3.png")}, 0.25f, 2};
  node_->play(sequence({animate(animation), detach()}));
  std::vector<std::string> shown;
  // Samples fall at 0.125, 0.375, 0.625 and 0.875 s, the middle of each quarter-second picture,
  // where rounding cannot change the result. The last 0.125 s completes two loops, and detach
  // follows.
  for (float seconds = 0.125f; shown.size() < 4; seconds = 0.25f) {
    runFrame(seconds);
    shown.push_back(node_->frame().texture->name);
  }
  EXPECT_THAT(shown, ElementsAre("Coin_2.png", "Coin_3.png", "Coin_2.png", "Coin_3.png"));
  runFrame(0.125f);
  EXPECT_THAT(scenes().running()->children(), IsEmpty());
}

}  // namespace
}  // namespace engine::actions
