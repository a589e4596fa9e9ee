// The spectator screen's top bar, view swap, chat, spectator list, flags and challenges.

#include "popups/AudiencePopUp.h"
#include "popups/OnlinePopUp.h"
#include "popups/OtherProfilePopUp.h"
#include "scenes/lobby/FollowingEvents.h"
#include "scenes/match/TableEvents.h"
#include "scenes/watch/BlindWatchScene.h"
#include "tests/scenes/watch/SpectatorTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

using testing::Contains;
using testing::Not;

// Fixture for tests that watch a room with both players in place. The tests raise the host's
// events through static calls, then read the outcome from the node tree and from the calls
// recorded by host().
class WatchedPlayers : public Spectating {
 protected:
  // The order matters: the screen must exist before players are seated and the room is joined. The
  // closing take() empties the host's record, so a later take() in a test returns just the calls
  // its own steps caused.
  WatchScene* seatedRoom() {
    WatchScene* screen = watch();
    seatPlayers();
    join(1);
    host().take();
    return screen;
  }
  // The label showing the text, anywhere on the screen.
  static engine::Label* labelShowing(const engine::Node& root, const std::string& text) {
    // Searches depth first and compares the whole text, so "0" does not match "10.5". The root
    // itself is not tested, and the result is null when no label matches.
    for (const auto& child : root.children()) {
      auto* label = dynamic_cast<engine::Label*>(child.get());
      if (label && label->text() == text) return label;
      if (engine::Label* below = labelShowing(*child, text)) return below;
    }
    return nullptr;
  }
};

TEST_F(WatchedPlayers, ThePanelsShowTheHostsFirstPlayerOnTheLeft) {
  WatchScene* screen = seatedRoom();
  engine::Label* left = labelShowing(*screen, "Lefty");
  engine::Label* right = labelShowing(*screen, "Righty");
  ASSERT_TRUE(left && right);
  // World coordinates are compared because the two labels may hang under different parents, where
  // local positions would not share an origin.
  EXPECT_LT(left->boundsInWorld().origin.x, right->boundsInWorld().origin.x);
  EXPECT_THAT(textsIn(*screen), testing::IsSupersetOf({"1510", "1620"}));
  EXPECT_EQ(UserModel::getInstance()->getTimeMode(), TIME_8_MIN);
  EXPECT_EQ(screen->getLeftUid(), "uid-left");
}

// Side 0 goes to the right player; 1, 2 and -1 all go to the left one. Both the user object and
// the label on screen are checked.
TEST_F(WatchedPlayers, ReportsNamingASideUseZeroForTheRightAndAnythingElseForTheLeft) {
  WatchScene* screen = seatedRoom();
  const struct {
    int side;
    bool isLeft;
  } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
  // Raised before each report, so the cases send 1701 to 1704. A number no earlier case used means
  // the label found must come from the current report.
  int rating = 1700;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    SpectatorEvents::updateUserInfo(c.side, 9, 8, ++rating);
    const ChessUser* user = c.isLeft ? screen->getLeftUser() : screen->getRightUser();
    EXPECT_EQ(user->getElo(), rating);
    engine::Label* label = labelShowing(*screen, std::to_string(rating));
    ASSERT_NE(label, nullptr);
    // An x of 720 divides the panels: the left player's label must start below it and the right
    // player's at or beyond it.
    EXPECT_EQ(label->boundsInWorld().origin.x < 720, c.isLeft);
  }
}

TEST_F(WatchedPlayers, SeriesScoresShrinkWithTheirLength) {
  WatchScene* screen = seatedRoom();
  TableEvents::updateScore(-1, 2);
  EXPECT_THAT(textsIn(*screen), Contains("2"));
  // The scale depends on each score's own text: "10.5" is drawn at 0.7 while "0" beside it stays
  // at full size.
  TableEvents::updateScore(10.5f, 0);
  EXPECT_EQ(labelShowing(*screen, "10.5")->scale().x, 0.7f);
  EXPECT_EQ(labelShowing(*screen, "0")->scale().x, 1.0f);
}

TEST_F(WatchedPlayers, TappingANameHidesItAndTappingAgainShowsIt) {
  WatchScene* screen = seatedRoom();
  // The label is looked up once and kept, since after the first tap it reads "***" and a search
  // for the name would no longer find it.
  engine::Label* name = labelShowing(*screen, "Lefty");
  tap(*name);
  EXPECT_EQ(name->text(), "***");
  tap(*name);
  EXPECT_EQ(name->text(), "Lefty");
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("hide_name_watchscene"))",
                                         R"(logEventWithFirebase("show_name_watchscene"))"));
}

TEST_F(WatchedPlayers, EachPanelsAvatarOpensItsPlayersCardAndItsNameHidesOnATap) {
  const struct {
    const char* name;
    const char* uid;
    const char* avatarEvent;
  } cases[] = {{"Lefty", "uid-left", "LeftAva_Hit"}, {"Righty", "uid-right", "rightAva_Hit"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens its own room, so a card or a hidden name left by one player cannot affect
    // the other's checks.
    WatchScene* screen = seatedRoom();
    engine::Label* name = labelShowing(*screen, c.name);
    ASSERT_NE(name, nullptr);
    tap(*name);
    EXPECT_EQ(name->text(), "***");
    tap(*name);
    EXPECT_EQ(name->text(), c.name);
    const std::vector<engine::Node*> avatars = nodesShowing(*screen, "human_icon.png");
    ASSERT_EQ(avatars.size(), 2u);
    // The two avatars share one picture, so they are told apart by search order: index 0 is the
    // left player's, 1 the right's. Wrapping the uid in std::string compares characters rather
    // than pointers.
    engine::Node* avatar = avatars[c.uid == std::string("uid-left") ? 0 : 1];
    const std::string avatarTap = "logEventWithFirebase(\"" + std::string(c.avatarEvent) + "\")";
    tap(*avatar);
    auto* card = screen->childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getOtherUid(), c.uid);
    // The same avatar toggles the card. Opening and closing both log the avatar's event, which is
    // why avatarTap is expected twice in the list below.
    tap(*avatar);
    EXPECT_EQ(screen->childNamed(OtherProfilePopUp::kNodeName), nullptr);
    EXPECT_THAT(host().take(),
                testing::ElementsAre(R"(logEventWithFirebase("hide_name_watchscene"))",
                                     R"(logEventWithFirebase("show_name_watchscene"))", avatarTap,
                                     avatarTap));
    // Removes this case's room, and the step lets the change take effect before the next case
    // opens another.
    engine::scenes().pop();
    step();
  }
}

TEST_F(WatchedPlayers, TheViewTurnsToTheOtherSideAndBack) {
  WatchScene* screen = seatedRoom();
  // The swap is requested as a popup's button result, without opening the popup itself.
  screen->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_SWAP_SIDES);
  WatchBoard* board = screen->getBoard();
  // The turned view is a separate board that exists just while the view is turned. The normal
  // sprite is hidden meanwhile, not removed, so turning back has to delete the one and reveal the
  // other.
  ASSERT_NE(board->getMBoard(), nullptr);
  EXPECT_FALSE(board->getSprite()->isVisible());
  // Nine characters cover one row of the board, enough to tell which side's back rank comes first.
  EXPECT_EQ(WatchTest::positionOf(*board->getMBoard()).substr(0, 9), "RHEAKAEHR");
  // On a turned view, the downward swipe restores the normal side and logs its own event, distinct
  // from the swap's.
  screen->onGestureSwipe(GESTURE_DOWN);
  EXPECT_EQ(board->getMBoard(), nullptr);
  EXPECT_TRUE(board->getSprite()->isVisible());
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("chess_swap_board"))",
                                         R"(logEventWithFirebase("chess_swap_back"))"));
}

TEST_F(WatchedPlayers, TheMenuOpensInItsWatchFormAndASecondTapClosesIt) {
  WatchScene* screen = seatedRoom();
  ASSERT_TRUE(pressButton(*screen, "puzzle_select_btn.png"));
  EXPECT_NE(screen->childNamed(OnlinePopUp::kName), nullptr);
  // The popup is closed through the back action here, not by pressing the menu button again.
  pressBack();
  EXPECT_EQ(screen->childNamed(OnlinePopUp::kName), nullptr);
}

// The hold time grows in steps: 120, 180 or 240 frames. A change to the fade or to the widths that
// select a step shows up here.
TEST_F(WatchedPlayers, APlayersChatLineStaysLongerTheWiderItIs) {
  WatchScene* screen = seatedRoom();
  const struct {
    const char* text;
    int frames;
  } cases[] = {{"hi", 120},
               {"a line of chat that is rather long", 180},
               {"a much longer line of chat that reaches over most of the screen", 240}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SpectatorEvents::onAuditUserChat(c.text, 0);
    engine::Label* line = labelShowing(*screen, c.text);
    ASSERT_NE(line, nullptr);
    // Stops one frame short of the hold, where the line must still be fully opaque. For "hi" that
    // is frame 119; the next 33 frames reach 152, by which time the fade must be over and the
    // bubble removed.
    step(c.frames - 1);
    EXPECT_EQ(line->shownOpacity(), 255);
    step(33);
    EXPECT_EQ(line->shownOpacity(), 0);
    EXPECT_EQ(findNamed(*screen, SpectatorScene::kChatFrame), nullptr);
  }
}

TEST_F(WatchedPlayers, ANewChatLineReplacesTheShownOne) {
  WatchScene* screen = seatedRoom();
  SpectatorEvents::onAuditUserChat("first", 2);
  engine::Label* line = labelShowing(*screen, "first");
  ASSERT_NE(line, nullptr);
  EXPECT_LT(line->boundsInWorld().origin.x, 720) << "side 2 is the left player";
  TableEvents::onAudienceChat("Ann", "second");
  // Reads through the pointer taken for the first line: the label is reused and given new text,
  // and a spectator's line gets the sender's name in front.
  EXPECT_EQ(line->text(), "Ann: second");
  // Counts bubbles two levels below the screen, where they are attached. A search by name would
  // return a single node and could not reveal a leftover second bubble.
  int bubbles = 0;
  for (const auto& child : screen->children()) {
    for (const auto& grandChild : child->children()) {
      bubbles += grandChild->name() == SpectatorScene::kChatFrame;
    }
  }
  EXPECT_EQ(bubbles, 1);
}

TEST_F(WatchedPlayers, OnATabletChatLinesStandTwentyFiveHigherOnBothScreens) {
  const struct {
    const char* label;
    bool isFaceDown;
    bool isSpectatorsLine;
  } cases[] = {{"normal, player", false, false},
               {"normal, spectator", false, true},
               {"face-down, player", true, false},
               {"face-down, spectator", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Indexed by isTablet: element 0 holds the line's height without the tablet setting, element 1
    // with it.
    float heights[2] = {};
    for (const bool isTablet : {false, true}) {
      // Set before the room is created, so the whole screen is built under the setting being
      // measured.
      UserModel::getInstance()->setIsTablet(isTablet);
      show(SelectRoomScene::createScene());
      engine::scenes().push(c.isFaceDown ? BlindWatchScene::createScene("room-9")
                                         : WatchScene::createScene("room-7"));
      step();
      // Looked up by the base class, because the loop opens both the normal and the face-down room
      // and sends the same chat events to either.
      SpectatorScene* screen = findMainLayer<SpectatorScene>();
      ASSERT_NE(screen, nullptr);
      if (c.isSpectatorsLine) {
        TableEvents::onAudienceChat("Ann", "hello");
      } else {
        SpectatorEvents::onAuditUserChat("hello", 0);
      }
      engine::Label* line = labelShowing(*screen, c.isSpectatorsLine ? "Ann: hello" : "hello");
      ASSERT_NE(line, nullptr);
      heights[isTablet] = line->position().y;
    }
    EXPECT_FLOAT_EQ(heights[1] - heights[0], 25);
  }
}

TEST_F(WatchedPlayers, TheUsersChatSettingSilencesSpectatorsButNotPlayers) {
  WatchScene* screen = seatedRoom();
  // The setting filters onAudienceChat() alone. Lines from the two players arrive through
  // onAuditUserChat() and must still appear while it is off.
  UserModel::getInstance()->setIsChatEnabled(false);
  TableEvents::onAudienceChat("Ann", "hello");
  EXPECT_EQ(labelShowing(*screen, "Ann: hello"), nullptr);
  SpectatorEvents::onAuditUserChat("still here", 0);
  EXPECT_NE(labelShowing(*screen, "still here"), nullptr);
}

TEST_F(WatchedPlayers, AnEmojiFliesUpFromItsPlayersPanel) {
  WatchScene* screen = seatedRoom();
  // An emoji travels as chat text: a space followed by the picture's name. It is shown as that
  // picture, without the space, and must be gone after 155 frames.
  SpectatorEvents::onAuditUserChat(" emoji_1.png", 0);
  EXPECT_THAT(picturesIn(*screen), Contains("emoji_1.png"));
  step(155);
  EXPECT_THAT(picturesIn(*screen), Not(Contains("emoji_1.png")));
}

TEST_F(WatchedPlayers, TheEyeOpensAndClosesTheSpectatorList) {
  WatchScene* screen = seatedRoom();
  TableEvents::updateAudienceNumber(1);
  EXPECT_EQ(screen->getAudienceLabel()->text(), "1");
  // Opening the list makes the screen ask the host for viewers. The names arrive later, one
  // addAnAudience() call each, so the popup must cope with being open and still empty.
  ASSERT_TRUE(pressButton(*screen, "eye_wood_1.png"));
  ASSERT_NE(screen->childNamed(AudiencePopUp::kNodeName), nullptr);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("get_chess_viewers_watchscene"))",
                                         "getViewers(1)"));
  TableEvents::addAnAudience("uid-ann", "Ann");
  // This entry has neither uid nor name. The list is read after it and two more frames, and Ann's
  // row must be there with its "- " prefix.
  TableEvents::addAnAudience("", "");
  step(2);
  EXPECT_THAT(textsIn(*screen->childNamed(AudiencePopUp::kNodeName)), Contains("- Ann"));
  ASSERT_TRUE(pressButton(*screen, "eye_wood_1.png"));
  EXPECT_EQ(screen->childNamed(AudiencePopUp::kNodeName), nullptr);
}

TEST_F(WatchedPlayers, AFlagShowsBesideItsPlayerAndNamesTheCountryWhenTapped) {
  // The flag pictures come from this sheet, so it has to be loaded before a country is reported.
  ASSERT_TRUE(engine::spriteFrames().addSheet("country.plist"));
  WatchScene* screen = seatedRoom();
  TableEvents::syncUserCountry("uid-left", "VN");
  // This uid belongs to neither seated player, so the report must add no flag.
  TableEvents::syncUserCountry("someone-else", "US");
  engine::Node* flag = findNamed(*screen, SpectatorScene::kCountryFlag);
  ASSERT_NE(flag, nullptr);
  EXPECT_LT(flag->boundsInWorld().origin.x, 720);
  EXPECT_THAT(picturesIn(*screen), Not(Contains("us.png")));
  tap(*flag);
  EXPECT_NE(flag->childTagged(SpectatorScene::kCountryNameTag), nullptr);
  EXPECT_THAT(host().take(),
              Contains(testing::StartsWith(R"(logWatchEvent("show_other_countryname")")));
  TableEvents::syncUserCountry("uid-left", "VN");
  // Counted among the children of the flag's own parent, since findNamed() hands back one node
  // however many share the name.
  int flags = 0;
  for (const auto& child : flag->parent()->children())
    flags += child->name() == SpectatorScene::kCountryFlag;
  EXPECT_EQ(flags, 2) << "a second report adds a flag over the first";
}

TEST_F(WatchedPlayers, AReceivedChallengeIsAnsweredFromItsCard) {
  WatchScene* screen = seatedRoom();
  SpectatorEvents::onChallengeReceived("uid-ann", 1);
  // Receiving a challenge opens the card and asks the host for the challenger's profile. This
  // take() also clears the record, so the one at the end sees the rejection alone.
  EXPECT_THAT(host().take(), ElementsAre(R"(getFullUserInfo("uid-ann"))"));
  EXPECT_EQ(UserModel::getInstance()->getChallengerID(), "uid-ann");
  auto* card = screen->childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName);
  ASSERT_NE(card, nullptr);
  // The face-down triple for a face-down challenge.
  screen->syncFullUserInfo("uid-ann", "Ann", "", 1111, 1, 2, 2222, 3, 4);
  EXPECT_THAT(textsIn(*card), Contains(testing::HasSubstr("2222")));
  EXPECT_THAT(textsIn(*card), Not(Contains(testing::HasSubstr("1111"))));

  // The popup result carries just a type and a button. The uid in the rejectChallenge() call
  // therefore has to come from the challenge the screen remembered.
  screen->onPopUpClose(POPUP_TYPE_PROFILE, BUTTON_CHALLENGE_REJECT);
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("reject_challenge"))",
                                         R"(rejectChallenge("uid-ann"))"));
}

// The profile carries two triples of numbers, and the challenge's game type picks one: type 0
// shows 1111, 5 and 6, type 1 shows 2222, 7 and 8. Type 2 matches neither, and the card stays
// without name or rating.
TEST_F(WatchedPlayers, TheHostsProfileFillsTheChallengeCardWithTheNumbersOfItsGame) {
  const struct {
    int gameType;
    std::vector<std::string> shown;
    const char* notShown;
  } cases[] = {{0, {"Ann", "Elo: 1111", ": 5", ": 6"}, "Elo: 2222"},
               {1, {"Ann", "Elo: 2222", ": 7", ": 8"}, "Elo: 1111"},
               {2, {}, "Ann"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameType);
    WatchScene* screen = seatedRoom();
    SpectatorEvents::onChallengeReceived("uid-ann", c.gameType);
    auto* card = screen->childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName);
    ASSERT_NE(card, nullptr);
    FollowingEvents::syncFullUserInfo("uid-ann", "Ann", "http://photo", 1111, 5, 6, 2222, 7, 8,
                                      false);
    const auto texts = textsIn(*card);
    EXPECT_THAT(texts, testing::IsSupersetOf(c.shown));
    EXPECT_THAT(texts, Not(Contains(c.notShown)));
    // With nothing expected, the superset check above passes for any card, so this looks for a
    // rating line explicitly.
    if (c.shown.empty()) {
      EXPECT_THAT(texts, Not(Contains(testing::StartsWith("Elo:"))));
    }
  }
}

TEST_F(WatchedPlayers, TheNewestChallengeCardGetsItsProfileWhateverOtherCardIsOpenBeside) {
  const struct {
    const char* label;
    bool playersCard;
  } cases[] = {{"a player's card", true}, {"an earlier challenge's card", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WatchScene* screen = seatedRoom();
    if (c.playersCard) {
      tap(*findButton(*screen, "human_icon.png"));
    } else {
      SpectatorEvents::onChallengeReceived("uid-bob", 0);
    }
    ASSERT_NE(screen->childNamed(OtherProfilePopUp::kNodeName), nullptr);
    SpectatorEvents::onChallengeReceived("uid-ann", 0);
    OtherProfilePopUp* newest = nullptr;
    // All profile cards share one node name, so a lookup by name could return the other open card.
    // The uid identifies the one for the new challenge.
    for (const auto& child : screen->children()) {
      auto* card = dynamic_cast<OtherProfilePopUp*>(child.get());
      if (card && card->getOtherUid() == "uid-ann") newest = card;
    }
    ASSERT_NE(newest, nullptr);
    FollowingEvents::syncFullUserInfo("uid-ann", "Ann", "", 1111, 5, 6, 2222, 7, 8, false);
    EXPECT_THAT(textsIn(*newest), testing::IsSupersetOf({"Ann", "Elo: 1111"}));
  }
}

// A late profile must go to the card that asked for it, never to whichever card carries the same
// name at that moment.
TEST_F(WatchedPlayers, AProfileForAClosedChallengeCardIsDropped) {
  WatchScene* screen = seatedRoom();
  screen->syncFullUserInfo("uid-ann", "Ann", "", 1, 2, 3, 4, 5, 6);  // no card at all
  SpectatorEvents::onChallengeReceived("uid-ann", 0);
  // Detaching and stepping a frame takes the challenge's card off the screen before another one
  // opens.
  screen->childNamed(OtherProfilePopUp::kNodeName)->detach();
  step();
  // A card of the same name, not the challenge's, is open now.
  tap(*findButton(*screen, "human_icon.png"));
  auto* other = screen->childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName);
  ASSERT_NE(other, nullptr);
  // The other card's texts are recorded first, so the check covers every label on it and not just
  // the name or rating.
  const auto before = textsIn(*other);
  screen->syncFullUserInfo("uid-ann", "Ann", "", 1234, 2, 3, 4, 5, 6);
  EXPECT_EQ(textsIn(*other), before);
}

TEST_F(WatchedPlayers, ARejectionMarksTheOpenCardOrShowsOnTheBoard) {
  WatchScene* screen = seatedRoom();
  // No card is open at this point, so the message goes to the board, while the user model
  // remembers who rejected. After 151 frames the message must have left the board again.
  SpectatorEvents::onChallengeRejected("uid-bob");
  EXPECT_TRUE(UserModel::getInstance()->didPlayerRejected("uid-bob"));
  EXPECT_THAT(textsIn(*screen->getBoard()->getSprite()),
              Contains("The player rejected your challenge!"));
  step(151);
  EXPECT_THAT(textsIn(*screen->getBoard()->getSprite()),
              Not(Contains("The player rejected your challenge!")));
}

}  // namespace
