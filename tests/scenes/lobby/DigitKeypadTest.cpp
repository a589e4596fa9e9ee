/*
 * Presses the keys of an on-screen number pad on a bare panel and checks the display, the digits
 * as a list and as one number, and the layout. The fixture owns the keypad but only points to the
 * panel, and the keypad's callback counts OK presses in the fixture. Keys are found by caption or
 * image, so type() takes only characters that have a key.
 */
#include "scenes/lobby/DigitKeypad.h"

#include <vector>

#include "engine/widgets/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PopUpButtons.h"

namespace {

class Keypad : public EngineTest {
 protected:
  // A keypad of at most four digits on a 1000 x 2000 panel.
  void SetUp() override {
    panel_ = onStage(engine::Sprite::create(engine::SpriteFrame{}));
    panel_->setSize({1000, 2000});
    panel_->setAnchor({0, 0});
    keypad_ = std::make_unique<DigitKeypad>(*panel_, 4, [this] { ++okPresses_; });
  }
  void type(const std::string& keys) {
    for (const char key : keys) ASSERT_TRUE(pressButton(*panel_, std::string(1, key)));
  }
  std::string shown() const { return keypad_->inputLabel().text(); }

  engine::Sprite* panel_ = nullptr;
  std::unique_ptr<DigitKeypad> keypad_;
  int okPresses_ = 0;
};

TEST_F(Keypad, KeepsDigitsUpToItsLimitAndErasesFromTheEnd) {
  type("90125");
  // The fifth key, 5, comes after the limit of four is reached and is dropped.
  EXPECT_EQ(shown(), "9012");
  EXPECT_THAT(keypad_->typedDigits(), ElementsAre(9, 0, 1, 2));
  ASSERT_TRUE(pressButton(*panel_, "next_btn.png"));
  EXPECT_EQ(shown(), "901");
  // Three digits are left for four presses, so the last one meets an empty display and must change
  // nothing.
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(pressButton(*panel_, "next_btn.png"));
  EXPECT_EQ(shown(), "");
  EXPECT_THAT(keypad_->typedDigits(), IsEmpty());
}

TEST_F(Keypad, ReadsTheDigitsAsOneNumberWithoutLeadingZeros) {
  // With nothing typed the number is 0, the same as for a typed zero.
  EXPECT_EQ(keypad_->number(), 0);
  type("0012");
  EXPECT_EQ(keypad_->number(), 12);
  keypad_->replaceDigits("98765432");
  EXPECT_EQ(shown(), "98765432") << "a replacement may be longer than the keys allow";
  EXPECT_EQ(keypad_->number(), 98765432);
}

TEST_F(Keypad, OkOnlyReports) {
  type("12");
  ASSERT_TRUE(pressButton(*panel_, "OK"));
  EXPECT_EQ(okPresses_, 1);
  EXPECT_EQ(shown(), "12");
}

TEST_F(Keypad, KeysStandInTwoRowsFromTheLowerLeftWithOkUnderTheBackspace) {
  const engine::Button* zero = findButton(*panel_, "0");
  const engine::Button* four = findButton(*panel_, "4");
  const engine::Button* five = findButton(*panel_, "5");
  const engine::Button* backspace = findButton(*panel_, "next_btn.png");
  const engine::Button* ok = findButton(*panel_, "OK");
  ASSERT_TRUE(zero && four && five && backspace && ok);
  const engine::Size key = zero->size();
  EXPECT_THAT(zero->position(), IsAt(175, 250));
  // Keys are drawn at 0.8 of their size with gaps of 20: a key 100 wide gives steps of 100, which
  // puts the 4 at 575.
  EXPECT_THAT(four->position(), IsAt(175 + 4 * (0.8f * key.width + 20), 250));
  EXPECT_THAT(five->position(), IsAt(175, 250 + 0.8f * key.height + 20));
  // Puts the right edge of the enlarged backspace at 850: at a width of 100 its centre is at
  // 793.25.
  EXPECT_THAT(backspace->position(),
              IsAt(850 - 0.5f * 1.135f * backspace->size().width, five->position().y));
  EXPECT_THAT(ok->position(), IsAt(backspace->position().x,
                                   five->position().y - 20 - 1.135f * backspace->size().height));
  EXPECT_THAT(keypad_->inputBar().position(), IsAt(500, 600));
  EXPECT_FALSE(keypad_->spinner().isVisible());
}

}  // namespace
