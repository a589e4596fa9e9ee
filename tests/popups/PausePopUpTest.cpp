/*
 * Taps through the pause panel and checks what a recording delegate hears, where the panel goes
 * and what its labels say. Both tests open the panel through the fixture, which puts it on stage
 * and then connects the delegate. Neither test steps any frames of its own, so the report and the
 * removal are expected straight after the tap.
 */
#include "popups/PausePopUp.h"

#include "core/UserModel.h"
#include "kit/Buttons.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PopUpButtons.h"
#include "tests/support/RecordingPopUpDelegate.h"

namespace {

class Pause : public EngineTest {
 protected:
  PausePopUp* open() {
    PausePopUp* popup = onStage(PausePopUp::create());
    popup->setPopUpDelegate(&receiver_);
    return popup;
  }

  RecordingPopUpDelegate receiver_;
};

TEST_F(Pause, EachButtonReportsItsValueOnceAndTheMenuGoesAtOnce) {
  // The panel is 1407 x 1640; places are in its coordinates.
  const struct {
    const char* title;
    POPUP_BUTTON_TYPE reports;
    float x, y;
  } buttons[] = {
      {"Resume", BUTTON_RESUME, 401.5f, 1640 - 389.5f},
      {"New Game", BUTTON_NEW_GAME, 864.5f, 1640 - 389.5f},
      {"Setting", BUTTON_SETTING, 401.5f, 1640 - 760.5f},
      {"Menu", BUTTON_HOME, 864.5f, 1640 - 760.5f},
  };
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.title);
    // Retained because the tap takes the panel off the stage and isOnStage() is still asked of it
    // afterwards.
    const engine::Retained<PausePopUp> popup = open();
    EXPECT_THAT(popup->scale(), IsAt(1, 1));
    ASSERT_NE(findButton(*popup, button.title), nullptr);
    EXPECT_THAT(findButton(*popup, button.title)->position(), IsAt(button.x, button.y));
    // Taken before the first tap, as the second one has to hit the same spot once the panel has
    // gone.
    const engine::Point place = centerOf(*findButton(*popup, button.title));
    tap(place);
    EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(button.reports)));
    EXPECT_FALSE(popup->isOnStage());
    tap(place);
    EXPECT_THAT(receiver_.take(), IsEmpty());
  }
}

TEST_F(Pause, TitlesStayEnglishAndTheScreenBelowGetsNoTouch) {
  UserModel* model = UserModel::getInstance();
  model->setLanguage(LANGUAGE_VIETNAMESE);
  model->loadLanguage();
  int screenTaps = 0;
  // Goes on stage before the panel does, so the panel lies over it and has to keep the tap from
  // reaching it.
  engine::Button* below = onStage(engine::Button::create("new_game_frame.png"));
  below->setPosition({200, 200});
  onRelease(*below, [&] { ++screenTaps; });

  const engine::Retained<PausePopUp> popup = open();
  EXPECT_THAT(textsIn(*popup), ElementsAre("Resume", "New Game", "Setting", "Menu"));
  tap(*below);
  EXPECT_EQ(screenTaps, 0);
  EXPECT_TRUE(popup->isOnStage());
}

}  // namespace
