/*
 * Drives a button with finger events to see when onRelease counts a press, and measures a title
 * laid on it. A press belongs to the button where the touch began, wherever the finger lifts.
 */
#include "kit/Buttons.h"

#include "tests/support/EngineTest.h"

namespace {

class Buttons : public EngineTest {};

TEST_F(Buttons, ActOnlyWhenTheTouchEndsOnOrOffTheButton) {
  int presses = 0;
  engine::Button* button = onStage(engine::Button::create("new_game_frame.png"));
  button->setPosition({720, 1280});
  onRelease(*button, [&] { ++presses; });

  engine::input().fingerDown({720, 1280});
  moveFinger({730, 1290});
  EXPECT_EQ(presses, 0) << "a touch that begins or moves is no press";
  release();
  EXPECT_EQ(presses, 1);

  drag({720, 1280}, {100, 100});
  release();
  EXPECT_EQ(presses, 2) << "a touch lifted off the button still presses it";

  // The drag above ended at this same point; a touch that also begins here is none of the
  // button's.
  tap({100, 100});
  EXPECT_EQ(presses, 2);
}

TEST_F(Buttons, TitleIsCentredAndWrapsInsideTheButton) {
  engine::Button* button = onStage(engine::Button::create("new_game_frame.png"));
  const engine::Label& title = setButtonTitle(
      *button, {"New\nGame and more words", "fonts/UTM_Rockwell.ttf", 70, engine::kBlack, 0.9f});
  EXPECT_THAT(title.position(), IsAt(140, 140));
  EXPECT_LE(title.size().width, 0.9f * 280);
  // The text has one line break of its own, so a third line proves that it wrapped to fit 0.9 of
  // the button's 280, which is 252.
  EXPECT_GE(title.lineCount(), 3);
  EXPECT_LT(title.lineGap(), 0) << "lines closer than the font's own spacing";
}

}  // namespace
