/*
 * Checks the layout checker by building small screens with known faults and comparing its messages
 * with an exact list. The tests cover titles that leave their buttons, touchable buttons that
 * overlap, and pop-ups lying over a screen. Places are chosen from the 420-unit width of
 * long_button.png, and the children are detached between arrangements so that no earlier button
 * adds a fault.
 */
#include "app/LayoutFaults.h"

#include <gmock/gmock.h>

#include "core/Fonts.h"
#include "kit/Buttons.h"
#include "kit/TouchBlocker.h"
#include "popups/GameFinishPopUp.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LayoutCheck : public EngineTest {
 protected:
  // A button of the picture with its lower-left corner at the place.
  engine::Button* button(engine::Node& parent, const char* picture, engine::Point place) {
    engine::Button* made = engine::Button::create(picture);
    made->setAnchor({0, 0});
    made->setPosition(place);
    parent.attach(made);
    return made;
  }

  // Initialised after the EngineTest base is constructed, so the engine support that onStage needs
  // is there.
  engine::Node* screen_ = onStage(engine::Node::create());
};

TEST_F(LayoutCheck, NamesATitleThatLeavesItsButtonOnEitherSide) {
  // long_button.png is 420 x 92 units.
  const struct {
    const char* label;
    const char* text;
    float fontSize;
    bool isOneLine;
  } cases[] = {
      {"fits", "Copy", 40, true},
      {"too wide for its one line", "Create Login Code Now", 60, true},
      {"wrapped onto lines too many for its height", "one two three four five six", 50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    screen_->detachChildren();
    engine::Button* plate = button(*screen_, "long_button.png", {100, 100});
    engine::Label& title = setButtonTitle(*plate, {c.text, kPlainFont, c.fontSize});
    if (c.isOneLine) title.wrapAt(0);
    const std::vector<std::string> faults = layoutFaults();
    // The case that fits is recognised by its font size alone, so a new fitting case must also use
    // 40, and a faulty one must not.
    if (c.fontSize == 40) {
      EXPECT_THAT(faults, IsEmpty());
    } else {
      EXPECT_THAT(faults,
                  ElementsAre("\"" + std::string(c.text) + "\" leaves its button long_button.png"));
    }
  }
}

TEST_F(LayoutCheck, NamesTwoTouchableButtonsThatOverlapButNotAButtonOnItsPlate) {
  button(*screen_, "long_button.png", {0, 0});
  // The long button spans 0 to 420, so a start at 400 leaves a strip 20 units wide in common. The
  // message names the button attached later first.
  button(*screen_, "short_button.png", {400, 0});
  EXPECT_THAT(layoutFaults(), ElementsAre("short_button.png overlaps long_button.png"));

  screen_->detachChildren();
  button(*screen_, "long_button.png", {0, 0});
  button(*screen_, "short_button.png", {10, 5});
  EXPECT_THAT(layoutFaults(), IsEmpty()) << "a button lies on its plate";

  screen_->detachChildren();
  button(*screen_, "long_button.png", {0, 0});
  engine::Button* over = button(*screen_, "short_button.png", {400, 0});
  const struct {
    const char* label;
    void (*change)(engine::Button&);
  } untouched[] = {{"hidden", [](engine::Button& b) { b.setVisible(false); }},
                   {"untouchable", [](engine::Button& b) { b.setTouchable(false); }},
                   {"disabled", [](engine::Button& b) { b.setEnabled(false); }}};
  for (const auto& c : untouched) {
    SCOPED_TRACE(c.label);
    c.change(*over);
    EXPECT_THAT(layoutFaults(), IsEmpty());
    // All three properties are restored, so each case tests its own change alone.
    over->setVisible(true);
    over->setTouchable(true);
    over->setEnabled(true);
  }
}

TEST_F(LayoutCheck, LeavesTheScreenUnderAPopUpsBlockerAndBesideAnUncoveredPopUpAlone) {
  button(*screen_, "long_button.png", {0, 0});
  button(*screen_, "short_button.png", {400, 0});
  engine::Node* popUp = engine::Node::create();
  screen_->attach(popUp);
  addTouchBlocker(*popUp, engine::director().visibleSize());
  // This button spans 300 to 720 and crosses both screen buttons, which also cross each other;
  // none of it counts, because those two are covered.
  button(*popUp, "long_button.png", {300, 30});
  EXPECT_THAT(layoutFaults(), IsEmpty()) << "the screen's two buttons lie under the blocker";

  screen_->detachChildren();
  button(*screen_, "long_button.png", {0, 0});
  engine::Node* result = engine::Node::create();
  // This pop-up gets no blocker and goes by its node name. Its button shares the same 20-unit
  // strip with the screen's button that was a fault between two screen buttons.
  screen_->attachNamed(result, GameFinishPopUp::kNodeName);
  button(*result, "short_button.png", {400, 0});
  EXPECT_THAT(layoutFaults(), IsEmpty()) << "the result lies over the board on purpose";
  // Starts 100 units to the right of the first, less than the width of short_button.png, so the
  // two overlap inside one pop-up and are reported.
  button(*result, "short_button.png", {500, 0});
  EXPECT_THAT(layoutFaults(), ElementsAre("short_button.png overlaps short_button.png"))
      << "but its own buttons do not overlap";
}

}  // namespace
