/*
 * Checks the chat half of the in-game menu, from a press on an emoji, a ready-made line or Send to
 * the call the host receives and the echo that floats on the menu. Frames are stepped by hand at
 * sixty to the second, so a test can look at an echo or notice partway. host().take() hands over
 * the recorded calls and empties the record, so an expectation covers just what happened since the
 * last take. The last two tests follow a refused line from the running scene to its menu.
 */
#include "popups/OnlinePopUp.h"

#include <string>

#include "core/MainLayer.h"
#include "engine/base/Utf8.h"
#include "tests/popups/InGameMenuTest.h"
#include "tests/support/PopUpButtons.h"

namespace {

TEST_F(InGameMenu, EmojiGoAsTheirPictureNamesAndFloatUpAsPictures) {
  OnlinePopUp* menu = open();
  ASSERT_TRUE(pressButton(*menu, "emoji_3.png"));
  ASSERT_TRUE(pressButton(*menu, "emoji_10.png"));
  EXPECT_THAT(host().take(),
              ElementsAre(R"(sendChatMsg("emoji_3.png"))", R"(sendChatMsg("emoji_10.png"))"));
  EXPECT_THAT(floatingTexts(*menu), ElementsAre("emoji_3.png", "emoji_10.png"));

  // Each echo rises 0.31 of the screen in 2 s, then goes.
  const engine::Node& echo = *menu->children().back();
  EXPECT_THAT(echo.boundsInParent().origin, IsAt(0.01f * 1440, 0.85f * 2560));
  // Sixty frames are one second, half the flight: 0.155 of 2560 is about 397, so the origin has
  // climbed from 2176 to about 2573.
  step(60);
  EXPECT_NEAR(echo.boundsInParent().origin.y, (0.85f + 0.155f) * 2560, 1);
  // This makes 121 frames, one past the 120 of the full flight, so the echo is gone.
  step(61);
  EXPECT_THAT(floatingTexts(*menu), IsEmpty());
}

TEST_F(InGameMenu, RepeatedLinesAlternateALeadingSpaceThatTheEchoHides) {
  model().setLanguage(LANGUAGE_VIETNAMESE);
  model().loadLanguage();
  OnlinePopUp* menu = open();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(pressButton(*menu, "Nước cờ hay!"));
  EXPECT_THAT(host().take(),
              ElementsAre(R"(sendChatMsg("Nước cờ hay!"))", R"(sendChatMsg(" Nước cờ hay!"))",
                          R"(sendChatMsg("Nước cờ hay!"))"));
  EXPECT_THAT(floatingTexts(*menu), ElementsAre("Nước cờ hay!", "Nước cờ hay!", "Nước cờ hay!"));
  EXPECT_THAT(textsIn(*menu), Contains("Gửi"));
}

TEST_F(InGameMenu, ASpectatorsTwelfthRepeatEmptiesTheBoxAndDimsSendButAPlayersNeverDoes) {
  const struct {
    GAME_TYPE form;
    const char* method;
    bool isGuarded;
  } cases[] = {{GAME_TYPE_WATCH, "sendAuditChatMsg", true}, {GAME_TYPE_PLAY, "sendChatMsg", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    OnlinePopUp* menu = open(c.form);
    engine::EditBox& box = textBoxOf(*menu);
    engine::Button& send = *findButton(*menu, "Send");
    typeInto(box, "gg");
    // Editing hides the banner and return brings it back; taking both calls here leaves only the
    // chat calls to count below.
    box.pressReturn();
    EXPECT_THAT(host().take(), ElementsAre("hideAdmobBanner()", "showAdmobBanner()"));

    // Eleven sends of the same line are still harmless in both forms; only the next tap separates
    // them.
    for (int i = 1; i <= 11; ++i) tap(send);
    EXPECT_EQ(box.text(), "gg");
    EXPECT_EQ(send.opacity(), 255);
    tap(send);
    const std::vector<std::string> calls = host().take();
    ASSERT_EQ(calls.size(), 12u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
      // Odd indexes carry the leading space. The twelfth call has index 11 and reads " gg", so
      // even the guarded form sends that line before it empties the box.
      EXPECT_EQ(calls[i], std::string(c.method) + (i % 2 ? R"((" gg"))" : R"(("gg"))")) << i;
    }
    EXPECT_EQ(box.text(), c.isGuarded ? "" : "gg");
    EXPECT_EQ(send.opacity(), c.isGuarded ? 89 : 255);

    // Touching the box again clears it and wakes the button; its return key sends nothing.
    tap(box);
    EXPECT_EQ(send.opacity(), 255);
    EXPECT_EQ(box.text(), "");
    box.pressReturn();
    EXPECT_THAT(host().take(), ElementsAre("hideAdmobBanner()", "showAdmobBanner()"));
    // The menu must be off the screen before the next pass, or open() would close it and get null.
    menu->disappear();
    step();
  }
}

TEST_F(InGameMenu, SendButtonSendsOnlyAWholeReadableLineOfAtMost200Characters) {
  std::string longLine;
  // This letter takes three bytes in UTF-8, so the line is 750 bytes long and its first 200
  // characters end at byte 600. A cut by bytes would give a different string.
  for (int i = 0; i < 250; ++i) longLine += "ờ";
  const struct {
    const char* label;
    std::string typed;
    std::string sent;  // Empty: nothing goes.
  } cases[] = {
      {"empty box", "", ""},
      {"blank line", " \t ", ""},
      {"stray byte", "hi \xC6", ""},
      {"a 250-character Vietnamese line", longLine, longLine.substr(0, 200 * 3)},
      {"a plain line", "good game", "good game"},
  };
  OnlinePopUp* menu = open();
  engine::EditBox& box = textBoxOf(*menu);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    typeInto(box, c.typed);
    box.pressReturn();
    host().take();
    ASSERT_TRUE(pressButton(*menu, "Send"));
    if (c.sent.empty()) {
      EXPECT_THAT(host().take(), IsEmpty());
    } else {
      EXPECT_THAT(host().take(), ElementsAre("sendChatMsg(\"" + c.sent + "\")"));
      // typed.size() counts bytes, which still gives the right minimum here: 750 is capped to 200,
      // and the plain line is ASCII, with 9 bytes for 9 characters.
      EXPECT_EQ(engine::utf8::decode(c.sent).size(), std::min<std::size_t>(c.typed.size(), 200));
    }
  }
  // The three refused lines must leave no echo, so only the two sent ones float, the long one in
  // its shortened form.
  EXPECT_THAT(floatingTexts(*menu), ElementsAre(longLine.substr(0, 600), "good game"));
  EXPECT_THAT(logLines(), Contains(HasSubstr("not valid UTF-8")));
}

TEST_F(InGameMenu, ChatSwitchedOffCoversTheChatAreaUntilSwitchedOn) {
  model().setIsChatEnabled(false);
  // A menu that was only created shows chat as on although the model says off. The setting takes
  // effect on the menu opened through toggle() below.
  const engine::Retained<OnlinePopUp> bare = OnlinePopUp::create();
  EXPECT_EQ(pictureOf(switchOf(*bare, OnlinePopUp::kChatSwitch)), "ok_btn_small.png");
  EXPECT_EQ(countNamed(*bare, OnlinePopUp::kChatCover), 0);

  OnlinePopUp* menu = open();
  engine::Button& chat = switchOf(*menu, OnlinePopUp::kChatSwitch);
  EXPECT_EQ(pictureOf(chat), "ok_btn_empty.png");
  // Chat is already off here, so this second call must not stack more cover pieces on the four.
  menu->turnChatFeature(false);
  EXPECT_EQ(countNamed(*menu, OnlinePopUp::kChatCover), 4);

  ASSERT_TRUE(pressButton(*menu, "emoji_1.png"));
  ASSERT_TRUE(pressButton(*menu, "Good Bye!"));
  tap(textBoxOf(*menu));
  ASSERT_TRUE(pressButton(*menu, "Send"));
  // Neither the covered controls nor the switching off by code tells the host anything; the event
  // below comes from the tap on the switch.
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_FALSE(textBoxOf(*menu).isEditing());

  tap(chat);
  EXPECT_EQ(countNamed(*menu, OnlinePopUp::kChatCover), 0);
  EXPECT_EQ(pictureOf(chat), "ok_btn_small.png");
  ASSERT_TRUE(pressButton(*menu, "emoji_1.png"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("turn_chat_on"))",
                                         R"(sendChatMsg("emoji_1.png"))"));
  // After the restart the model holds the saved settings, which shows that the tap stored the new
  // value.
  restart();
  EXPECT_TRUE(model().getIsChatEnabled());
}

TEST_F(InGameMenu, RefusedMessageNoticeStaysThreeSecondsThenFadesAway) {
  OnlinePopUp* menu = open();
  menu->onChatError();
  EXPECT_THAT(floatingTexts(*menu), ElementsAre("Invalid chat message! Don't send"));
  const engine::Node* frame = menu->childNamed(OnlinePopUp::kChatFrame);
  ASSERT_NE(frame, nullptr);
  const engine::Node* notice = nullptr;
  for (const auto& child : menu->children()) {
    if (dynamic_cast<const engine::Label*>(child.get())) notice = child.get();
  }
  ASSERT_NE(notice, nullptr);
  // The frame is 2 percent wider than its text: a notice 1000 wide gets a frame of 1020.
  EXPECT_NEAR(frame->boundsInParent().size.width, 1.02f * notice->size().width, 0.01f);

  // 180 frames are the three full seconds. At 195 the fade is under way, and by 215 both the
  // notice and its frame have been removed, so the notice pointer must not be read after the last
  // step.
  step(180);
  EXPECT_EQ(notice->opacity(), 255);
  step(15);
  EXPECT_LT(notice->opacity(), 255);
  EXPECT_GT(notice->opacity(), 0);
  step(20);
  EXPECT_THAT(floatingTexts(*menu), IsEmpty());
  EXPECT_EQ(menu->childNamed(OnlinePopUp::kChatFrame), nullptr);
}

TEST_F(InGameMenu, ARefusedLineReachesOnlyTheMenuOpenOnTheRunningScreen) {
  engine::Scene* scene = engine::Scene::create();
  engine::Layer* screen = engine::Layer::create();
  // onChatInvalid() takes no menu; it looks for a layer of this name in the running scene and then
  // for a menu on that layer.
  scene->attachNamed(screen, kMainLayerName);
  show(scene);
  OnlinePopUp::onChatInvalid();
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("chat_error_ignored"))"));

  // A menu lying elsewhere than on the screen is not the screen's.
  scene->attachNamed(OnlinePopUp::create(), OnlinePopUp::kName);
  OnlinePopUp::onChatInvalid();
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("chat_error_ignored"))"));

  // Both delegates may be null: the notice needs neither of them.
  OnlinePopUp* menu = OnlinePopUp::toggle(*screen, nullptr, nullptr, GAME_TYPE_WATCH);
  OnlinePopUp::onChatInvalid();
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_NE(menu->childNamed(OnlinePopUp::kChatFrame), nullptr);
  EXPECT_THAT(floatingTexts(*menu), ElementsAre("Invalid chat message! Don't send"));
}

TEST_F(InGameMenu, ARefusedLineIsDroppedSilentlyWhereNoScreenHasAMainLayer) {
  // The stage's layer is nobody's main layer, nor is a layer known only by its tag.
  OnlinePopUp::onChatInvalid();
  engine::Scene* scene = engine::Scene::create();
  engine::Layer* tagged = engine::Layer::create();
  // The tag without the name is not enough. Unlike a main layer that has no menu, this case does
  // not even log the ignored event.
  tagged->setTag(kMainLayerTag);
  scene->attach(tagged);
  show(scene);
  OnlinePopUp::onChatInvalid();
  EXPECT_THAT(host().take(), IsEmpty());
}

}  // namespace
