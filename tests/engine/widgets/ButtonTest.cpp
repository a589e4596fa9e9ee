/*
 * Checks which touches a button reports, which ones it lets through to the button behind, and
 * which picture it shows. The add helper places a button at (500, 500) and appends its phases to a
 * list as numbers: 0 for a touch that begins, 1 for a move, 2 for an end on the button and 3 for a
 * cancelled touch. Buttons added later lie in front.
 */
#include "engine/widgets/Button.h"

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

class Buttons : public HeadlessEngineTest {
 protected:
  Button* add(std::vector<int>& phases, const char* picture = "human_icon.png") {
    Button* button = onStage(Button::create(picture));
    button->setPosition({500, 500});
    button->setHandler([&phases](Button::Phase phase, const Touch&) {
      phases.push_back(static_cast<int>(phase));
    });
    return button;
  }

  std::vector<int> front_;
  std::vector<int> back_;
};

TEST_F(Buttons, TouchEndsOnTheButtonAndIsCancelledOffIt) {
  add(front_);
  drag({500, 500}, {510, 500});
  release();
  drag({500, 500}, {900, 500});
  release();
  tap(Point{900, 500});
  // The first drag ends on the button and gives 0, 1, 2. The second is released off it and gives
  // 0, 1, 3. The tap that starts outside adds nothing.
  EXPECT_THAT(front_, ElementsAre(0, 1, 2, 0, 1, 3));
}

TEST_F(Buttons, TouchFallsThroughUnlessTheFrontButtonTakesAndSwallowsIt) {
  const struct {
    const char* label;
    std::function<void(Button&)> change;
    bool frontHears, backHears;
  } cases[] = {
      {"transparent", [](Button& b) { b.setOpacity(0); }, true, false},
      {"not swallowing", [](Button& b) { b.setSwallowsTouches(false); }, true, true},
      {"hidden", [](Button& b) { b.setVisible(false); }, false, true},
      {"disabled", [](Button& b) { b.setEnabled(false); }, false, true},
      {"untouchable", [](Button& b) { b.setTouchable(false); }, false, true},
  };
  add(back_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    front_ = back_ = {};
    Button* button = add(front_);
    c.change(*button);
    tap(*button);
    EXPECT_EQ(!front_.empty(), c.frontHears);
    EXPECT_EQ(!back_.empty(), c.backHears);
    // The next case needs its new button directly in front of the back one, which stays for all
    // cases.
    button->detach();
  }
}

TEST_F(Buttons, HitAreaFollowsItsOwnAndItsParentsScale) {
  Button* button = add(front_, "empty_btn.png");
  button->setScale(25);
  button->parent()->setScale(2);
  // The two scales multiply to 50, so half the width on screen is 25 times the button's own width.
  const float halfWidth = button->size().width * 25;
  tap(centerOf(*button) + Point{halfWidth + 1, 0});
  EXPECT_THAT(front_, IsEmpty());
  tap(centerOf(*button) + Point{halfWidth - 1, 0});
  EXPECT_THAT(front_, ElementsAre(0, 2));
}

TEST_F(Buttons, ShowsThePictureOfItsState) {
  Button* button = add(front_);
  button->setPictures("Coin_1.png", "Coin_2.png", "Coin_3.png");
  button->setZoomsWhenPressed(true);
  drag({500, 500}, {500, 500});
  EXPECT_EQ(button->shownPicture()->texture->name, "Coin_2.png");
  EXPECT_GT(button->shownPictureScale(), 1);
  // The finger is still down but off the button, so the normal picture returns before any release.
  moveFinger({900, 500});
  EXPECT_EQ(button->shownPicture()->texture->name, "Coin_1.png");
  button->setEnabled(false);
  EXPECT_EQ(button->shownPicture()->texture->name, "Coin_3.png");
}

TEST_F(Buttons, MayRemoveItselfAndItsHandlerWhileReporting) {
  Button* button = add(front_);
  // The string is too long for the usual in-place storage, so its characters live on the heap and
  // die with the handler. Reading them after the handler is cleared checks that the button keeps
  // the running handler alive until it returns.
  button->setHandler([button, text = std::string(40, 'x')](Button::Phase, const Touch&) {
    button->setHandler(nullptr);
    button->detach();
    EXPECT_EQ(text.back(), 'x');
  });
  tap(*button);
  step();
  EXPECT_THAT(scenes().running()->children(), IsEmpty());
}

}  // namespace
}  // namespace engine
