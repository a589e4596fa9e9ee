/*
 * Checks the in-game menu apart from its chat: the action buttons, opening and closing by toggle,
 * the layout, the switches and the clock, in the play and the watch form. A press is followed from
 * the button to the report at receiver_, the call at the host or the setting in the shared
 * UserModel. Reports come before the menu leaves the tree, and toggle() works on a single menu per
 * screen, so a test that opens several closes each one first.
 */
#include "popups/OnlinePopUp.h"

#include <chrono>

#include "tests/popups/InGameMenuTest.h"
#include "tests/support/PopUpButtons.h"

namespace {

using namespace std::chrono_literals;

TEST_F(InGameMenu, ActionButtonsReportAtOnceBeforeTheMenuLeaves) {
  const struct {
    GAME_TYPE form;
    const char* picture;
    POPUP_BUTTON_TYPE button;
  } cases[] = {
      {GAME_TYPE_PLAY, "play_btn.png", BUTTON_RESUME},
      {GAME_TYPE_PLAY, "hand_shark_btn.png", BUTTON_DRAW},
      {GAME_TYPE_PLAY, "surrender_btn.png", BUTTON_RESIGN},
      {GAME_TYPE_PLAY, "home_btn.png", BUTTON_HOME},
      {GAME_TYPE_PLAY, "exit_btn.png", BUTTON_EXIT},
      {GAME_TYPE_WATCH, "play_btn.png", BUTTON_RESUME},
      {GAME_TYPE_WATCH, "next_btn.png", BUTTON_EXIT},
      {GAME_TYPE_WATCH, "replay_btn.png", BUTTON_SWAP_SIDES},
      {GAME_TYPE_WATCH, "home_btn.png", BUTTON_HOME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    // The handle keeps the menu alive after it has left the screen, so its parent can still be
    // read below.
    const engine::Retained<OnlinePopUp> menu = open(c.form);
    EXPECT_THAT(menu->scale(), IsAt(1, 1));
    bool wasInTree = false;
    // Runs inside the report itself, and so records whether the menu was still on stage at that
    // moment.
    receiver_.onReport = [&](POPUP_BUTTON_TYPE) { wasInTree = menu->isOnStage(); };

    ASSERT_TRUE(pressButton(*menu, c.picture));
    EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(c.button)));
    EXPECT_TRUE(wasInTree);
    // No frame has been stepped since the press, so the menu leaves within the same call, without
    // a closing animation.
    EXPECT_EQ(menu->parent(), nullptr);
    step();
  }
  EXPECT_THAT(host().take(), IsEmpty());
}

TEST_F(InGameMenu, ToggleClosesTheOpenMenuWithNoButtonAndOpensAFreshOne) {
  OnlinePopUp* first = open();
  EXPECT_EQ(screen_->childNamed<OnlinePopUp>("PAUSE_POPUP_LAYER"), first);
  EXPECT_EQ(first->getConfigDelegate(), &chatFlag_);
  ASSERT_TRUE(pressButton(*first, "Hurry up"));
  EXPECT_THAT(host().take(), ElementsAre(R"(sendChatMsg("Hurry up"))"));

  // With a menu open, toggle() ignores the form it is given: it reports BUTTON_NONE, removes the
  // menu and returns null instead of a new one.
  EXPECT_EQ(OnlinePopUp::toggle(*screen_, &receiver_, &chatFlag_, GAME_TYPE_PLAY), nullptr);
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_NONE)));
  EXPECT_EQ(screen_->childNamed("PAUSE_POPUP_LAYER"), nullptr);
  step();

  // The new menu does not remember the last line.
  OnlinePopUp* second = open(GAME_TYPE_WATCH);
  EXPECT_EQ(second->getGameType(), GAME_TYPE_WATCH);
  EXPECT_EQ(screen_->childNamed<OnlinePopUp>("PAUSE_POPUP_LAYER"), second);
  ASSERT_TRUE(pressButton(*second, "Hurry up"));
  EXPECT_THAT(host().take(), ElementsAre(R"(sendAuditChatMsg("Hurry up"))"));
}

TEST_F(InGameMenu, LaysTheRowsOutBetweenTheirMargins) {
  const auto bounds = [](const OnlinePopUp& menu, const char* picture) {
    return findButton(menu, picture)->boundsInParent();
  };
  const engine::Retained<OnlinePopUp> play = open();
  const engine::Node& panel = *findButton(*play, "play_btn.png")->parent();
  // Heights grow upwards from the panel's bottom, so top - 240 lies 240 below its upper edge.
  const float top = panel.size().height;
  // The margins share one middle, x = 871: the play actions run from 326 to 1416, the emoji from
  // 296 to 1446 and the watch actions from 336 to 1406. Moving one end of a row alone would put it
  // off centre.
  EXPECT_NEAR(bounds(*play, "play_btn.png").origin.x, 326, 0.01f);
  EXPECT_NEAR(bounds(*play, "play_btn.png").top(), top - 240, 0.01f);
  EXPECT_NEAR(bounds(*play, "exit_btn.png").right(), 1416, 0.01f);
  EXPECT_NEAR(bounds(*play, "emoji_1.png").origin.x, 296, 0.01f);
  EXPECT_NEAR(bounds(*play, "emoji_5.png").right(), 1446, 0.01f);
  EXPECT_NEAR(bounds(*play, "emoji_1.png").origin.y, 0.23f * top, 0.01f);
  const engine::Rect box = textBoxOf(*play).boundsInParent();
  EXPECT_NEAR(box.origin.x, 296, 0.01f);
  EXPECT_NEAR(box.top(), 0.72f * top, 0.01f);
  // The chat cover stops under the switches.
  EXPECT_GT(switchOf(*play, OnlinePopUp::kChatSwitch).boundsInParent().origin.y, 0.725f * top);
  play->disappear();
  step();

  const engine::Retained<OnlinePopUp> watch = open(GAME_TYPE_WATCH);
  EXPECT_NEAR(bounds(*watch, "play_btn.png").origin.x, 336, 0.01f);
  EXPECT_NEAR(bounds(*watch, "play_btn.png").top(), top - 220, 0.01f);
  EXPECT_NEAR(bounds(*watch, "home_btn.png").right(), 1406, 0.01f);
  EXPECT_NEAR(bounds(*watch, "next_btn.png").size.width, bounds(*watch, "play_btn.png").size.width,
              0.01f);
}

TEST_F(InGameMenu, LetsTouchesThroughOnlyAboveAndBelowThePanelsMiddle) {
  int taps = 0;
  // The targets are attached before the menu opens, so it lies over them and a tap counts only if
  // the menu lets it through.
  const auto placeUnder = [&](engine::Point at) {
    engine::Button* target = engine::Button::create("empty_btn.png");
    target->setPosition(at);
    target->setHandler([&](engine::Button::Phase phase, const engine::Touch&) {
      if (phase == engine::Button::Phase::Ended) ++taps;
    });
    screen_->attach(target);
  };
  // The points are the bottom middle, the bottom left corner and the centre of a 1440 by 2560
  // screen. Only the first must get through: being below the panel is not enough if the touch is
  // off to the side.
  placeUnder({720, 100});
  placeUnder({100, 100});
  placeUnder({720, 1280});
  open();

  tap({720, 100});
  EXPECT_EQ(taps, 1);
  tap({100, 100});
  tap({720, 1280});
  // The count is a running total, so staying at 1 means that neither of the last two taps arrived.
  EXPECT_EQ(taps, 1);
}

TEST_F(InGameMenu, WatchFormHasNoPlayersActionsAndADeadAutoNextSwitch) {
  OnlinePopUp* menu = open(GAME_TYPE_WATCH);
  for (const char* picture : {"hand_shark_btn.png", "surrender_btn.png", "exit_btn.png"}) {
    EXPECT_EQ(findButton(*menu, picture), nullptr) << picture;
  }
  engine::Button& autoNext = switchOf(*menu, OnlinePopUp::kAutoNextSwitch);
  EXPECT_EQ(autoNext.opacity(), 76);
  // The switch is present but dimmed: a tap changes neither the setting nor the picture and logs
  // nothing, while the sound switch beside it still works in this form.
  tap(autoNext);
  EXPECT_FALSE(model().getIsAutoNextMatch());
  EXPECT_EQ(pictureOf(autoNext), "ok_btn_empty.png");
  EXPECT_THAT(host().take(), IsEmpty());

  tap(switchOf(*menu, OnlinePopUp::kSoundSwitch));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("sound_off_popup"))"));
}

TEST_F(InGameMenu, SwitchesFlipTheirSettingsAndOnlySoundAndChatAreSaved) {
  OnlinePopUp* menu = open();
  engine::Button& autoNext = switchOf(*menu, OnlinePopUp::kAutoNextSwitch);
  engine::Button& sound = switchOf(*menu, OnlinePopUp::kSoundSwitch);
  EXPECT_EQ(pictureOf(sound), "sound_on_small.png");

  tap(autoNext);
  EXPECT_TRUE(model().getIsAutoNextMatch());
  EXPECT_EQ(pictureOf(autoNext), "ok_btn_small.png");
  tap(sound);
  EXPECT_FALSE(model().getIsSoundFx());
  EXPECT_EQ(pictureOf(sound), "sound_off_small.png");
  // The sound switch acts on the audio engine at once as well as on the setting: volume 0 for off,
  // and 1 again further down.
  EXPECT_EQ(engine::audio().effectsVolume(), 0);
  tap(switchOf(*menu, OnlinePopUp::kChatSwitch));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("auto_next_match_on"))",
                                         R"(logEventWithFirebase("sound_off_popup"))",
                                         R"(logEventWithFirebase("turn_chat_off"))"));

  // Auto-next was on before the restart and comes back off, while sound and chat come back as they
  // were left.
  restart();
  EXPECT_FALSE(model().getIsAutoNextMatch());
  EXPECT_FALSE(model().getIsSoundFx());
  EXPECT_FALSE(model().getIsChatEnabled());
  // The restarted engine needs a new screen, and open() uses whatever screen_ points to, so this
  // must come first.
  screen_ = onStage(engine::Layer::create());
  menu = open();
  EXPECT_EQ(pictureOf(switchOf(*menu, OnlinePopUp::kAutoNextSwitch)), "ok_btn_empty.png");
  EXPECT_EQ(pictureOf(switchOf(*menu, OnlinePopUp::kSoundSwitch)), "sound_off_small.png");
  tap(switchOf(*menu, OnlinePopUp::kSoundSwitch));
  tap(switchOf(*menu, OnlinePopUp::kAutoNextSwitch));
  tap(switchOf(*menu, OnlinePopUp::kAutoNextSwitch));
  EXPECT_EQ(engine::audio().effectsVolume(), 1);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("sound_on_popup"))",
                                         R"(logEventWithFirebase("auto_next_match_on"))",
                                         R"(logEventWithFirebase("auto_next_match_off"))"));
}

TEST_F(InGameMenu, ClockShowsTwelveHourTimeEachSecondUnderABlinkingColon) {
  // The test clock starts at 14:07:09.
  clock().advance(-(1h + 2min + 9s));
  // 14:07:09 less 1 h 2 min 9 s is 13:05:00, shown in twelve-hour form as 01 05. The gap is a
  // space because the colon is a label of its own.
  OnlinePopUp* menu = open();
  EXPECT_THAT(textsIn(*menu), Contains("01 05"));
  const engine::Label* colon = nullptr;
  forEachBelow(*menu, [&](engine::Node& node) {
    if (auto* label = dynamic_cast<engine::Label*>(&node); label && label->text() == ":") {
      colon = label;
    }
  });
  ASSERT_NE(colon, nullptr);

  // Moving the clock does not touch the label; the new minute appears only when the menu next
  // refreshes its text.
  clock().advance(1min);
  // The checks sit a frame or so either side of each change. The colon is visible at frame 29,
  // hidden at 31 and 58, and visible again at 62; the text is still old at 60 and new at 62. So
  // the colon flips about every 30 frames and the time is read about every 60.
  step(29);
  EXPECT_TRUE(colon->isVisible());
  step(2);
  EXPECT_FALSE(colon->isVisible());
  step(27);
  EXPECT_FALSE(colon->isVisible());
  step(2);
  EXPECT_THAT(textsIn(*menu), Contains("01 05"));
  step(2);
  EXPECT_THAT(textsIn(*menu), Contains("01 06"));
  EXPECT_TRUE(colon->isVisible());
}

}  // namespace
