/*
 * Checks the screen on which a private room is created, or joined by its number. The tests tap and
 * type through the fixture, then compare the calls that reached the host as text. The host's
 * answers are played by calling the static handlers of TableEvents and PrivateRoomEvents, and
 * step() then lets the table scene come up. Variant, number and clock live in the shared
 * UserModel, which both kinds of request write, so several tests make sure that a pending request
 * blocks every other one.
 */
#include "scenes/lobby/PrivateRoomScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/UserModel.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/PrivateRoomEvents.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableEvents.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

// The seed after which this standard library's uniform draw from 1000 to 9999 gives 1000.
constexpr std::uint32_t kSeedDrawing1000 = 10180;

class PrivateRoom : public EngineTest {
 protected:
  // Taking the host's calls right after opening empties the record, so a later take() returns just
  // what the test itself caused.
  PrivateRoomScene* open() {
    screen_ = show<PrivateRoomScene>(PrivateRoomScene::createScene());
    host().take();
    return screen_;
  }
  void tapNth(const std::string& picture, std::size_t index) {
    const auto nodes = nodesShowing(*screen_, picture);
    // A failed assertion here ends only this helper, not the test that called it. It keeps an
    // index beyond the list from being used.
    ASSERT_LT(index, nodes.size()) << picture;
    tap(*nodes[index]);
  }
  // Both variant buttons carry the same picture, so their order tells them apart: 0 is the normal
  // game, 1 the face-down one.
  void tapVariant(bool isBlind) { tapNth("empty_btn.png", isBlind ? 1 : 0); }
  // The clock's enum value doubles as the button's index, so the enum and the buttons must keep
  // the same order: 15, 30, then 60 minutes.
  void tapClock(int clock) { tapNth("long_button.png", clock); }
  void type(const std::string& digits) {
    for (const char digit : digits) ASSERT_TRUE(pressButton(*screen_, std::string(1, digit)));
  }
  std::string entry() const { return textsIn(keypadBar()).at(0); }
  const engine::Node& keypadBar() const { return *nodesShowing(*screen_, "input_bar.png").at(0); }
  bool isJoinSpinnerShown() const {
    return nodesShowing(keypadBar(), "player_thinking_3.png").at(0)->isVisible();
  }
  // The join spinner uses the same picture, so this relies on the creation spinner coming first in
  // the whole screen's tree. The join spinner is looked up inside the keypad bar instead.
  bool isCreateSpinnerShown() const {
    return nodesShowing(*screen_, "player_thinking_3.png").at(0)->isVisible();
  }
  static UserModel* model() { return UserModel::getInstance(); }

  PrivateRoomScene* screen_ = nullptr;
};

TEST_F(PrivateRoom, ButtonTextsStayClearOfTheirButtonsBordersInBothLanguages) {
  model()->loadLanguage();
  for (const GAME_LANGUAGE language : {LANGUAGE_ENGLISH, LANGUAGE_VIETNAMESE}) {
    SCOPED_TRACE(language);
    // The language is set before the screen opens, so each round examines a screen built in that
    // language.
    model()->setLanguage(language);
    open();
    const auto clocks = nodesShowing(*screen_, "long_button.png");
    ASSERT_EQ(clocks.size(), 3u);
    const struct {
      std::string text;
      const engine::Node* button;
    } cases[] = {{"OK", nodesShowing(*screen_, "rect_btn.png").back()},
                 {model()->getText("Paste"), nodesShowing(*screen_, "short_button.png").at(0)},
                 {model()->getText("15'/match, 1'/move"), clocks[0]},
                 {model()->getText("30'/match, 5'/move"), clocks[1]},
                 {model()->getText("60'/match"), clocks[2]}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      const engine::Label* label = labelReading(*screen_, c.text);
      ASSERT_NE(label, nullptr);
      const engine::Rect text = label->boundsInWorld();
      const engine::Rect button = c.button->boundsInWorld();
      // Clear of the border's line by as much again: a tenth of the shorter side.
      const float margin = 0.1f * std::min(button.size.width, button.size.height);
      // A button of 300 by 60 gives a margin of 6, so its text must start at least 6 from the left
      // side and end at least 6 before the right one. Vertically the text only has to stay inside
      // the button.
      EXPECT_GE(text.origin.x, button.origin.x + margin)
          << text.size.width << " in " << button.size.width;
      EXPECT_LE(text.right(), button.right() - margin);
      EXPECT_GE(text.origin.y, button.origin.y);
      EXPECT_LE(text.top(), button.top());
    }
  }
}

TEST_F(PrivateRoom, VariantButtonCreatesARoomUnderANumberOfVariantRandomPartAndClock) {
  open();
  // The clock must be chosen first, because the tap on a variant sends the request at once.
  tapClock(PRIVATE_30_MIN);
  tapVariant(false);
  // The number reads as variant 1, random part 8332 and clock 1: 1 * 100000 + 8332 * 10 + 1 =
  // 183321. The first argument is the variant counted from 0.
  EXPECT_THAT(host().take(), ElementsAre("createPrivateRoom(0, 183321)"));
  EXPECT_EQ(model()->getPrivateIdx(), 183321);
  EXPECT_EQ(model()->getGameMode(), MODE_CHESS);
  // The general time mode is 15 minutes although the 30-minute clock was tapped; the private clock
  // travels in the number's last digit.
  EXPECT_EQ(model()->getTimeMode(), TIME_15_MIN);
  EXPECT_TRUE(model()->getIsPrivate());
  EXPECT_TRUE(isCreateSpinnerShown());
  EXPECT_EQ(randomDevice().reads(), 1);

  restart();
  randomDevice().setValue(kSeedDrawing1000);
  open();
  tapClock(PRIVATE_60_MIN);
  tapVariant(true);
  // The lowest random part still fills its four places: variant 2, part 1000 and clock 2 make
  // 210002. The face-down game also has to sign in before it asks for the room.
  EXPECT_THAT(host().take(),
              ElementsAre("blindChessSignIn(2, 0, 0)", "createPrivateRoom(1, 210002)"));
  EXPECT_EQ(model()->getGameMode(), MODE_BLIND_CHESS);
}

TEST_F(PrivateRoom, PendingCreationIgnoresFurtherVariantTapsSoTheAnswerOpensTheFirstVariant) {
  open();
  tapVariant(false);
  tapVariant(true);
  tapVariant(false);
  // Just the first tap got through. The last digit is 0 because the clock was left at 15 minutes.
  EXPECT_THAT(host().take(), ElementsAre("createPrivateRoom(0, 183320)"));

  TableEvents::onRoomCreated();
  step();
  auto* table = findMainLayer<OnlineScene>();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->getTargetRoom(), "");
  EXPECT_TRUE(model()->getIsPrivate());
}

// A join would change the variant and the number that the creation's answer opens.
TEST_F(PrivateRoom, PendingCreationIgnoresOkAndPasteSoTheCreatorKeepsItsRoom) {
  open();
  tapVariant(false);
  host().take();
  // This number belongs to a face-down room, so an accepted join would visibly change both the
  // mode and the stored number checked below.
  type("210002");
  ASSERT_TRUE(pressButton(*screen_, "OK"));
  tapNth("short_button.png", 0);
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_FALSE(isJoinSpinnerShown());
  EXPECT_EQ(model()->getGameMode(), MODE_CHESS);
  EXPECT_EQ(model()->getPrivateIdx(), 183320);

  TableEvents::onRoomCreated();
  step();
  EXPECT_TRUE(findMainLayer<OnlineScene>());
}

// One request at a time, whichever comes first: a creation would change the variant and the
// number that the join's answer opens.
TEST_F(PrivateRoom, PendingJoinIgnoresVariantTapsOkAndPasteSoTheAnswerOpensItsRoom) {
  open();
  type("210002");
  ASSERT_TRUE(pressButton(*screen_, "OK"));
  host().take();
  tapVariant(false);
  ASSERT_TRUE(pressButton(*screen_, "OK"));
  // The clipboard offers a number that would be joined on an idle screen, so the paste is ignored
  // because of the open request and not because of its content.
  host().answer("getClipboard", std::string("110001"));
  tapNth("short_button.png", 0);
  // Even getClipboard is missing from the calls: the paste button stops before it asks the host
  // for anything.
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_FALSE(isCreateSpinnerShown());
  EXPECT_EQ(model()->getGameMode(), MODE_BLIND_CHESS);
  EXPECT_EQ(model()->getPrivateIdx(), 210002);

  // The answer "no" ends the pending join, so the next variant tap is accepted and creates a
  // normal room.
  PrivateRoomEvents::onPrivateRoomResult("no");
  tapVariant(false);
  // The join took its clock from the number's last digit.
  EXPECT_THAT(host().take(), ElementsAre("createPrivateRoom(0, 183322)"))
      << "a join without a room frees the screen";
}

TEST_F(PrivateRoom, JoinedFaceDownRoomOpensAtTheFaceDownTableDespiteALaterCreateTap) {
  open();
  type("210002");
  ASSERT_TRUE(pressButton(*screen_, "OK"));
  // Were this tap accepted, the mode would turn to the normal game and the answer would open the
  // wrong kind of table.
  tapVariant(false);
  PrivateRoomEvents::onPrivateRoomResult("room-key");
  step();
  auto* table = findMainLayer<BlindChessScene>();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->getTargetRoom(), "room-key");
}

TEST_F(PrivateRoom, CreatedFaceDownRoomOpensTheFaceDownTableAsItsCreator) {
  open();
  tapVariant(true);
  // The answer carries no variant, so the table is chosen from the mode that the tap left in the
  // model.
  TableEvents::onRoomCreated();
  step();
  EXPECT_TRUE(findMainLayer<BlindChessScene>());
}

TEST_F(PrivateRoom, JoiningReadsTheVariantAndTheClockFromTheDigits) {
  // The first digit picks the variant and the last one the clock. In "14" the 4 names no clock, so
  // 15 minutes remain. In "012345" the typed 0 names no variant, so the earlier mode stays,
  // although the number sent is 12345 and begins with 1.
  const struct {
    const char* typed;
    GAME_MODE mode;
    PRIVATE_TIME_MODE clock;
    std::vector<std::string> calls;
  } cases[] = {
      {"183321", MODE_CHESS, PRIVATE_30_MIN, {"getPrivateRoom(183321)"}},
      {"210002",
       MODE_BLIND_CHESS,
       PRIVATE_60_MIN,
       {"blindChessSignIn(2, 0, 0)", "getPrivateRoom(210002)"}},
      {"14", MODE_CHESS, PRIVATE_15_MIN, {"getPrivateRoom(14)"}},
      {"012345", MODE_WATCH, PRIVATE_15_MIN, {"getPrivateRoom(12345)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A mode that this screen does not choose by itself shows whether the digits changed it or
    // left it alone.
    model()->setGameMode(MODE_WATCH);
    open();
    type(c.typed);
    ASSERT_TRUE(pressButton(*screen_, "OK"));
    EXPECT_THAT(host().take(), testing::ElementsAreArray(c.calls));
    EXPECT_EQ(model()->getGameMode(), c.mode);
    EXPECT_EQ(model()->getPrivateTimeMode(), c.clock);
    EXPECT_EQ(model()->getTimeMode(), TIME_15_MIN);
    EXPECT_EQ(model()->getTargetPosition(), "joinPlayer");
    EXPECT_TRUE(model()->getIsPrivate());
    EXPECT_TRUE(isJoinSpinnerShown());
  }
}

TEST_F(PrivateRoom, OkNeedsTwoDigits) {
  open();
  // Both entries that are too short, none and one digit, are tried in the same visit. Two digits
  // are enough, as the join of "14" shows.
  ASSERT_TRUE(pressButton(*screen_, "OK"));
  type("1");
  ASSERT_TRUE(pressButton(*screen_, "OK"));
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_FALSE(isJoinSpinnerShown());
}

TEST_F(PrivateRoom, SeventhDigitIsIgnored) {
  open();
  // The keypad stops at six digits, while a pasted number may have up to eight.
  type("1234567");
  EXPECT_EQ(entry(), "123456");
}

TEST_F(PrivateRoom, PasteTakesThreeToEightDigitsAndJoinsAtOnce) {
  // The cases sit on both sides of the limits: 3 and 8 digits are taken, 2 and 9 are refused. "12
  // 34" is refused for its blank, though its length would do.
  const struct {
    const char* clipboard;
    std::vector<std::string> calls;
  } cases[] = {
      {"12345678",
       {"getClipboard()", R"(logWatchEvent("room_id_pasted", "12345678"))",
        "getPrivateRoom(12345678)"}},
      {"123",
       {"getClipboard()", R"(logWatchEvent("room_id_pasted", "123"))", "getPrivateRoom(123)"}},
      {"12", {"getClipboard()"}},
      {"123456789", {"getClipboard()"}},
      {"12 34", {"getClipboard()"}},
      {"", {"getClipboard()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clipboard);
    open();
    type("5");
    host().answer("getClipboard", std::string(c.clipboard));
    tapNth("short_button.png", 0);
    EXPECT_THAT(host().take(), testing::ElementsAreArray(c.calls));
    // More than one expected call means the paste was accepted. It then replaces the typed 5
    // instead of being added to it; a refused paste leaves the 5 in place.
    EXPECT_EQ(entry(), c.calls.size() > 1 ? c.clipboard : "5");
  }
}

TEST_F(PrivateRoom, JoinAnswerOpensTheRoomOnlyWhenItIsAKey) {
  open();
  type("11");
  ASSERT_TRUE(pressButton(*screen_, "OK"));
  PrivateRoomEvents::onPrivateRoomResult("no");
  step();
  ASSERT_EQ(findMainLayer<PrivateRoomScene>(), screen_);
  EXPECT_FALSE(isJoinSpinnerShown());
  // The typed number survives a refusal, so the player can correct it.
  EXPECT_EQ(entry(), "11");

  // OK is not pressed again: a key opens the table even after the earlier "no" has closed the
  // request.
  PrivateRoomEvents::onPrivateRoomResult("room-key");
  step();
  auto* table = findMainLayer<OnlineScene>();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->getTargetRoom(), "room-key");

  // The mode is set without typing anything, which shows that the answer picks the table by the
  // model's mode.
  model()->setGameMode(MODE_BLIND_CHESS);
  open();
  PrivateRoomEvents::onPrivateRoomResult("room-key");
  step();
  EXPECT_TRUE(findMainLayer<BlindChessScene>());
}

TEST_F(PrivateRoom, EveryVisitStartsWithTheFifteenMinuteClockAndAnEmptyEntry) {
  open();
  tapClock(PRIVATE_60_MIN);
  type("12");
  EXPECT_EQ(model()->getPrivateTimeMode(), PRIVATE_60_MIN);
  // Looks the label up anew on each call, through screen_ captured by reference, because the
  // second open() replaces the screen and its labels.
  const auto clockLabel = [&](const char* text) { return labelReading(*screen_, text); };
  EXPECT_TRUE(clockLabel("60'/match")->effects().isBold);
  EXPECT_FALSE(clockLabel("15'/match, 1'/move")->effects().isBold);

  open();
  EXPECT_EQ(model()->getPrivateTimeMode(), PRIVATE_15_MIN);
  EXPECT_TRUE(clockLabel("15'/match, 1'/move")->effects().outline.has_value());
  EXPECT_FALSE(clockLabel("60'/match")->effects().isBold);
  EXPECT_EQ(entry(), "");
}

TEST_F(PrivateRoom, OnlyTheHomeButtonLeaves) {
  open();
  // Two presses, because a double press is what ends the app on the profile screen; here both must
  // leave the same screen running.
  pressBack();
  pressBack();
  step();
  EXPECT_EQ(findMainLayer<PrivateRoomScene>(), screen_);
  ASSERT_TRUE(pressButton(*screen_, "home_btn.png"));
  // Taken before step(), so calls made by the menu as it comes up cannot mix in.
  EXPECT_THAT(host().take(), IsEmpty()) << "nothing is said about an open request";
  step();
  EXPECT_TRUE(findMainLayer<MenuScene>());
}

TEST_F(PrivateRoom, AnswersReachOnlyARunningPrivateRoomScreen) {
  // The handlers are static and may be called while another screen runs. They must then do
  // nothing, even when the answer is a key.
  show(MenuScene::createScene());
  TableEvents::onRoomCreated();
  PrivateRoomEvents::onPrivateRoomResult("room-key");
  step();
  EXPECT_TRUE(findMainLayer<MenuScene>());
}

}  // namespace
