/*
 * Checks the entrance, exit and reporting that PopUpLayer gives its subclasses, using a minimal
 * pop-up with two buttons. A button calls disappear() with its value, the exit animation runs, and
 * then the delegate gets one report and the pop-up leaves the tree. Time moves only as the tests
 * step frames, so most checks sit one frame before or one frame after the end of an animation.
 */
#include "popups/PopUpLayer.h"

#include "core/Fonts.h"
#include "kit/Buttons.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PopUpButtons.h"
#include "tests/support/RecordingPopUpDelegate.h"

namespace {

// The base's own entrance and exit, with two buttons side by side.
class TwoButtonPopUp : public PopUpLayer {
 public:
  static TwoButtonPopUp* create() { return finishCreate(new TwoButtonPopUp); }

  bool loadLayer() override {
    const struct {
      const char* title;
      POPUP_BUTTON_TYPE button;
      float x;
    } buttons[] = {{"Resume", BUTTON_RESUME, 0.3f}, {"Menu", BUTTON_HOME, 0.7f}};
    for (const auto& row : buttons) {
      engine::Button* button = engine::Button::create("new_game_frame.png");
      if (!button) return false;
      setButtonTitle(*button, {row.title, kTitleFont, 70});
      // The value is copied into the handler because row is gone by the time the button is
      // released; only this stays a pointer.
      onRelease(*button, [this, value = row.button] { disappear(value); });
      button->setPosition({row.x * visibleSize().width, 0.5f * visibleSize().height});
      attach(button);
    }
    appear();
    return true;
  }
};

class PopUpBase : public EngineTest {
 protected:
  // The base's exit takes 0.25 s, 15 frames.
  static constexpr int kExitFrames = 15;

  TwoButtonPopUp* open() {
    TwoButtonPopUp* popup = onStage(TwoButtonPopUp::create());
    popup->setPopUpDelegate(&receiver_);
    return popup;
  }

  RecordingPopUpDelegate receiver_;
};

TEST_F(PopUpBase, GrowsInOverAQuarterOfASecond) {
  TwoButtonPopUp* popup = open();
  EXPECT_THAT(popup->scale(), IsAt(0, 0));
  // 14 frames stop just short of full size. The two that follow make 16, one more than the 15 of a
  // quarter second, so rounding of the frame time cannot decide the result.
  step(kExitFrames - 1);
  EXPECT_LT(popup->scale().x, 1);
  step(2);
  EXPECT_THAT(popup->scale(), IsAt(1, 1));
}

TEST_F(PopUpBase, ReportsTheTappedButtonOnceAfterItsExitAndThenLeaves) {
  const engine::Retained<TwoButtonPopUp> popup = open();
  step(kExitFrames);
  ASSERT_TRUE(pressButton(*popup, "Menu"));
  step(kExitFrames - 1);
  EXPECT_THAT(receiver_.take(), IsEmpty());
  EXPECT_TRUE(popup->isOnStage());
  // The exit enlarges the pop-up instead of shrinking it: one frame before the end its scale is
  // already above 1.19.
  EXPECT_GT(popup->scale().x, 1.19f);

  step(2);
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_HOME)));
  EXPECT_EQ(popup->parent(), nullptr);
  EXPECT_THAT(popup->children(), IsEmpty());
  step(60);
  EXPECT_THAT(receiver_.take(), IsEmpty());
}

TEST_F(PopUpBase, TapsDuringTheExitGiveOneReportOfTheLastButtonWhenTheFirstExitEnds) {
  const engine::Retained<TwoButtonPopUp> popup = open();
  step(kExitFrames);
  ASSERT_TRUE(pressButton(*popup, "Resume"));
  step(5);
  ASSERT_TRUE(pressButton(*popup, "Menu"));
  ASSERT_TRUE(pressButton(*popup, "Resume"));
  ASSERT_TRUE(pressButton(*popup, "Menu"));
  // 5 + 11 = 16 frames after the first tap, just past its 15-frame exit. Had a later tap restarted
  // the exit, it would run until frame 20 and no report would be here yet.
  step(kExitFrames - 5 + 1);
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_HOME)));
  EXPECT_FALSE(popup->isOnStage());
  step(60);
  EXPECT_THAT(receiver_.take(), IsEmpty());
}

TEST_F(PopUpBase, ReportsWhileStillInTheTreeSoTheReceiverCanOpenTheNextPopUp) {
  TwoButtonPopUp* popup = open();
  engine::Node* screen = popup->parent();
  TwoButtonPopUp* next = nullptr;
  // Runs inside the report. The closing pop-up must still have its parent here, and the new one is
  // attached to that same parent while the old one is on its way out.
  receiver_.onReport = [&](POPUP_BUTTON_TYPE) {
    EXPECT_TRUE(popup->isOnStage());
    next = TwoButtonPopUp::create();
    screen->attach(next);
  };
  popup->disappear(BUTTON_RESUME);
  step(kExitFrames + 1);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->isOnStage());
  // Only the closing pop-up is removed; the one attached during the report stays.
  EXPECT_THAT(screen->children(), ElementsAre(engine::Retained<engine::Node>(next)));
}

TEST_F(PopUpBase, ReportsTheLayerTypeAndNoButtonWhenClosedWithoutOne) {
  TwoButtonPopUp* popup = open();
  // The base reports the layer type even though another type has been set.
  popup->setType(POPUP_TYPE_PROFILE);
  popup->disappear();
  step(kExitFrames + 1);
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_NONE)));
}

TEST_F(PopUpBase, LeavesSilentlyWithoutADelegateOrWhenItsScreenRemovesIt) {
  const engine::Retained<TwoButtonPopUp> alone = onStage(TwoButtonPopUp::create());
  step(kExitFrames);
  ASSERT_TRUE(pressButton(*alone, "Menu"));
  step(kExitFrames + 1);
  EXPECT_FALSE(alone->isOnStage());

  const engine::Retained<TwoButtonPopUp> removed = open();
  removed->setName("FINISH_POPUP");
  step(kExitFrames);
  ASSERT_TRUE(pressButton(*removed, "Menu"));
  step(5);
  // Taken away 5 frames into the exit. The 15 frames stepped afterwards go past the moment when
  // the report would have been due.
  removed->parent()->detachAllNamed("FINISH_POPUP");
  step(kExitFrames);
  EXPECT_THAT(receiver_.take(), IsEmpty());
}

TEST_F(PopUpBase, ReplacedScreenTakesItsClosingPopUpAlongWithoutAReport) {
  TwoButtonPopUp* popup = open();
  step(kExitFrames);
  ASSERT_TRUE(pressButton(*popup, "Menu"));
  step(5);
  // The pop-up is not retained in this test, so its pointer must not be used once the scene has
  // been replaced.
  show(engine::Scene::create());
  step(2 * kExitFrames);
  EXPECT_THAT(receiver_.take(), IsEmpty());
}

}  // namespace
