// The spectator screen's matches, one after another, and the ways out of a watched room.

#include <algorithm>

#include "kit/GestureDelegate.h"
#include "popups/ConfirmPopUp.h"
#include "popups/GameFinishPopUp.h"
#include "popups/OnlinePopUp.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableEvents.h"
#include "scenes/watch/BlindWatchScene.h"
#include "tests/scenes/watch/SpectatorTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"
#include "tools/perft/Fen.h"
#include "tools/replay/GameReplay.h"

namespace {

using testing::Contains;
using testing::Not;

// Starts tests in a room whose first move is already shown, because several ways out, such as the
// swipes, do nothing before that.
class WatchedMatch : public Spectating {
 protected:
  WatchScene* watchFromMoveOne() {
    WatchScene* screen = watch();
    seatPlayers();
    join(1);
    // Drops the host calls made while joining, so a test's first take() holds only what its own
    // steps caused.
    host().take();
    return screen;
  }
  // Sends result_ as the host's finish event and gives the popup 31 frames, just over half a
  // second, to appear. A missing popup comes back as "no result", so the caller's comparison fails
  // with a readable text instead of a null pointer being used.
  std::string resultShown(WatchScene& screen) {
    SpectatorEvents::onAuditGameFinish(result_);
    step(31);
    const auto* popup = screen.childNamed(GameFinishPopUp::kNodeName);
    return popup ? textsIn(*popup).front() : "no result";
  }
  // The host's result that the next resultShown() sends. It keeps its value between calls, so it
  // has to be set before a finish with a different outcome.
  int result_ = 0;
};

TEST_F(WatchedMatch, AResultIsNamedByColourAndTheNextMatchStartsWhenBothPlayersPress) {
  WatchScene* screen = watchFromMoveOne();
  result_ = 1;
  EXPECT_EQ(resultShown(*screen), "Red Wins!");
  EXPECT_FALSE(screen->getGamePlaying());
  // The finish itself sets the expected move back to 1, before either player has pressed start.
  EXPECT_EQ(screen->getNewMoveIdx(), 1);

  SpectatorEvents::onAuditUserStart(0);
  EXPECT_NE(findNamed(*screen, SpectatorScene::kOpponentFight), nullptr);
  EXPECT_FALSE(screen->getGamePlaying()) << "one player alone starts nothing";
  // The second press carries index 2 here and 1 in the later matches; either one completes the
  // pair with 0, and the order of the two presses does not matter.
  SpectatorEvents::onAuditUserStart(2);
  EXPECT_TRUE(screen->getGamePlaying());
  EXPECT_EQ(screen->childNamed(GameFinishPopUp::kNodeName), nullptr);
  EXPECT_EQ(findNamed(*screen, SpectatorScene::kOpponentFight), nullptr);
  EXPECT_EQ(screen->getBoard()->getMatchIdx(), 1);
  EXPECT_FALSE(screen->getIsLeftThinking()) << "green, on the right, moved first last time";
  EXPECT_EQ(position(), WatchTest::kStartPosition);

  // The left player plays green now: the host's 1 is green's win.
  SpectatorEvents::syncAuditMoveIdx(0);
  result_ = 1;
  EXPECT_EQ(resultShown(*screen), "Green Wins!");
  SpectatorEvents::onAuditUserStart(1);
  SpectatorEvents::onAuditUserStart(0);
  result_ = -1;
  EXPECT_EQ(resultShown(*screen), "Green Wins!") << "match 2: left plays red again";
  result_ = 0;
  SpectatorEvents::onAuditUserStart(1);
  SpectatorEvents::onAuditUserStart(0);
  EXPECT_EQ(resultShown(*screen), "Draw!");
}

// The host counts a result from the left player's side, who plays red in even matches.
TEST_F(WatchedMatch, EachHostResultIsNamedByTheWinnersColourInEvenAndOddMatches) {
  // Only 1 and -1 name a winner. The rows with 2 and -2 check that a value outside that range is
  // shown as a draw and not as a win by its sign.
  const struct {
    int result;
    const char* even;
    const char* odd;
  } cases[] = {{1, "Red Wins!", "Green Wins!"},
               {-1, "Green Wins!", "Red Wins!"},
               {0, "Draw!", "Draw!"},
               {2, "Draw!", "Draw!"},
               {-2, "Draw!", "Draw!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    WatchScene* screen = watchFromMoveOne();
    result_ = c.result;
    EXPECT_EQ(resultShown(*screen), c.even);
    // Two presses take the match index from 0 to 1, which swaps the colours, so the same host
    // result is then checked from the odd side.
    SpectatorEvents::onAuditUserStart(0);
    SpectatorEvents::onAuditUserStart(1);
    ASSERT_EQ(screen->getBoard()->getMatchIdx(), 1);
    EXPECT_EQ(resultShown(*screen), c.odd);
    // Without the pop, the next case would build its room on top of this one; each case needs a
    // new screen that starts at match 0.
    engine::scenes().pop();
    step();
  }
}

TEST_F(WatchedMatch, AWholeMatchIsFollowedFromItsFirstMoveToItsResultAndIntoTheNext) {
  // Where the players' boards stand after the opening, and after the next match's first move.
  show(engine::Scene::create());
  const std::string afterTheOpening =
      GameReplay::play(GameReplay::Moves(std::begin(kOpening), std::end(kOpening))).fen;
  const std::string afterOneMove = GameReplay::play({kOpening[0]}).fen;

  WatchScene* screen = watch();
  seatPlayers();
  // Announcing no earlier moves ends the catch-up at once, so all twelve moves below arrive as
  // live ones.
  SpectatorEvents::syncAuditMoveIdx(0);
  for (int index = 1; index <= 12; ++index) {
    SCOPED_TRACE(index);
    send(kOpening[index - 1], index);
    // getNewMoveIdx() is the index awaited next, so move 1 counts as shown at 2 and move 12 at 13.
    // Waiting here before the next send keeps the queue down to one move.
    ASSERT_TRUE(runUntil(
        "the move shown", [&] { return screen->getNewMoveIdx() == index + 1; },
        2 * kFramesForAMove));
    EXPECT_EQ(screen->getIsLeftThinking(), index % 2 == 0) << "the left player plays red";
  }
  // The flag given to toFen follows the number of moves played: true after twelve, false after the
  // single move of the next match. A wrong flag would make the FENs differ even with equal pieces.
  EXPECT_EQ(toFen(*screen->getBoard(), true), afterTheOpening);
  result_ = 1;
  EXPECT_EQ(resultShown(*screen), "Red Wins!");

  SpectatorEvents::onAuditUserStart(1);
  SpectatorEvents::onAuditUserStart(0);
  EXPECT_EQ(position(), WatchTest::kStartPosition);
  EXPECT_FALSE(screen->getIsLeftThinking()) << "the right player plays red now";
  send(kOpening[0], 1);
  ASSERT_TRUE(runUntil(
      "the next match's first move", [&] { return screen->getNewMoveIdx() == 2; },
      2 * kFramesForAMove));
  EXPECT_TRUE(screen->getIsLeftThinking());
  EXPECT_EQ(toFen(*screen->getBoard(), false), afterOneMove);
  result_ = 1;
  EXPECT_EQ(resultShown(*screen), "Green Wins!");
}

TEST_F(WatchedMatch, StartPressesDuringAMatchAreIgnored) {
  WatchScene* screen = watchFromMoveOne();
  // The same two presses start a match once a result is in; here the game is still on, so neither
  // the match index nor the fight sign may change.
  SpectatorEvents::onAuditUserStart(0);
  SpectatorEvents::onAuditUserStart(1);
  EXPECT_EQ(screen->getBoard()->getMatchIdx(), 0);
  EXPECT_EQ(findNamed(*screen, SpectatorScene::kOpponentFight), nullptr);
}

TEST_F(WatchedMatch, APlayerLeavingEmptiesTheirPanelAndFreezesTheClocks) {
  WatchScene* screen = watchFromMoveOne();
  SpectatorEvents::onAuditUserLeave(0, 1);
  EXPECT_EQ(UserModel::getInstance()->getTargetPosition(), "createPlayer");
  const auto texts = textsIn(*screen);
  EXPECT_THAT(texts, Not(Contains("Righty")));
  EXPECT_THAT(texts, Contains("Lefty"));
  EXPECT_THAT(textsIn(*screen->getBoard()->getSprite()), Contains("A player has left"));
  // 145 frames are about 2.4 s and the ten more make about 2.6 s, so the two checks close in on
  // the notice's end from both sides.
  step(145);
  EXPECT_THAT(textsIn(*screen->getBoard()->getSprite()), Contains("A player has left"));
  step(10);
  EXPECT_THAT(textsIn(*screen->getBoard()->getSprite()), Not(Contains("A player has left")))
      << "gone after 2.5 s";
  const auto frozen = textsIn(*screen);
  // Two seconds are enough for a running clock to change its seconds, so equal texts prove that
  // both sides stand still.
  step(120);
  EXPECT_EQ(textsIn(*screen), frozen) << "no clock runs";

  result_ = 1;
  // Called only to finish the match; the text is not checked. After a finish the two presses would
  // normally start the next match, so the empty seat is what holds it back.
  resultShown(*screen);
  SpectatorEvents::onAuditUserStart(0);
  SpectatorEvents::onAuditUserStart(1);
  EXPECT_FALSE(screen->getGamePlaying()) << "no match starts after a player left";
}

TEST_F(WatchedMatch, TheNextRoomIsAskedForOnceAndReplacesTheScreen) {
  WatchScene* screen = watchFromMoveOne();
  // A room change takes three steps: the swipe asks the host to stop, the host's leave event
  // triggers the request for another room, and the ready event swaps the screen. The second swipe
  // falls inside that change, so it must not send a second stop.
  screen->onGestureSwipe(GESTURE_LEFT);
  screen->onGestureSwipe(GESTURE_RIGHT);
  EXPECT_THAT(host().take(), ElementsAre("stopAuditingRoom()"));
  SpectatorEvents::leaveWatchRoomComplete();
  EXPECT_THAT(host().take(), ElementsAre("auditNextRoom()"));
  SpectatorEvents::nextAuditRoomReady("room-8");
  step();
  WatchScene* next = findMainLayer<WatchScene>();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, screen);
  EXPECT_EQ(next->getRoomId(), "room-8");
  EXPECT_THAT(host().take(), ElementsAre(R"(auditRoomAtIndex("room-8"))"));
  // One pop reaches the list only if the new room replaced the old one; had it been pushed on top,
  // the old room would come up instead.
  engine::scenes().pop();
  step();
  EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr) << "the list stays under the rooms";
}

TEST_F(WatchedMatch, BeforeTheFirstMoveOnlyTheMenusHomeLeavesAndItStillStopsWatching) {
  WatchScene* screen = watch();
  // The room has been opened but not joined, so no move is shown yet and both swipes must leave
  // the host and the screen untouched.
  screen->onGestureSwipe(GESTURE_UP);
  screen->onGestureSwipe(GESTURE_LEFT);
  step();
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_EQ(findMainLayer<WatchScene>(), screen);

  pressBack();
  OnlinePopUp* menu = screen->childNamed<OnlinePopUp>(OnlinePopUp::kName);
  ASSERT_NE(menu, nullptr);
  screen->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_HOME);
  step();
  // The order matters: the stop goes out as the room is left, and the scan follows when the list
  // comes up again.
  EXPECT_THAT(host().take(), ElementsAre("stopAuditingRoom()", "scanAuditRooms()"));
  EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
}

TEST_F(WatchedMatch, SwipeUpLeavesOnceTheRoomIsShown) {
  watchFromMoveOne();
  // Goes through real touch input, from y 800 up to y 2000, where the other tests call the gesture
  // handler directly.
  drag({720, 800}, {720, 2000});
  step(2);
  EXPECT_THAT(host().take(), Contains("stopAuditingRoom()"));
  EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
}

TEST_F(WatchedMatch, QuittingEndsTheAppOnlyOnceTheHostConfirmsTheLeave) {
  WatchScene* screen = watchFromMoveOne();
  // Each double key sends another stop and none of them ends the app. The leave event that asks
  // for another room after a swipe ends the app here, so the screen has to keep track of why it is
  // leaving.
  screen->onDoubleKey();
  EXPECT_THAT(host().take(), ElementsAre("stopAuditingRoom()"));
  EXPECT_FALSE(engine::director().hasEnded());
  screen->onDoubleKey();
  EXPECT_THAT(host().take(), ElementsAre("stopAuditingRoom()")) << "asked again";
  SpectatorEvents::leaveWatchRoomComplete();
  EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(WatchedMatch, TheRoomsEndIsShownAndItsOkGoesBack) {
  WatchScene* screen = watchFromMoveOne();
  SpectatorEvents::auditRoomEnded();
  EXPECT_THAT(textsIn(*screen), Contains("This match already finished"));
  ASSERT_TRUE(pressButton(*screen, "Ok"));
  step();
  EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
  EXPECT_THAT(host().take(), ElementsAre("scanAuditRooms()")) << "the room is gone: no stop";
}

TEST_F(WatchedMatch, ComingBackFromTheBackgroundReturnsToTheListUnderTheScreen) {
  WatchScene* screen = watchFromMoveOne();
  // The stop goes out on the way into the background; the return then only takes the screen off
  // the list, which scans again.
  screen->onAppEnterBackground();
  EXPECT_THAT(host().take(), ElementsAre("stopAuditingRoom()"));
  screen->onAppEnterForeground();
  step();
  EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
  EXPECT_THAT(host().take(), ElementsAre("scanAuditRooms()")) << "the list reloads";
  EXPECT_EQ(engine::scenes().depth(), 1u) << "no second list";
}

TEST_F(WatchedMatch, LeavingFromTheBackgroundStopsWatchingOnceHoweverFarTheRoomHadGot) {
  // Each row adds up to one stop. Before move 1 it is sent on return, after move 1 on leaving, and
  // during a room change the swipe has already sent it, so neither list holds another.
  const struct {
    const char* label;
    bool moveOneShown;
    bool roomChangeAsked;
    std::vector<std::string> background, foreground;
  } cases[] = {
      {"before move 1", false, false, {}, {"stopAuditingRoom()", "scanAuditRooms()"}},
      {"after move 1", true, false, {"stopAuditingRoom()"}, {"scanAuditRooms()"}},
      {"during a room change", true, true, {}, {"scanAuditRooms()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WatchScene* screen = c.moveOneShown ? watchFromMoveOne() : watch();
    if (c.roomChangeAsked) {
      // The swipe works only after move 1, which is why this row also needs moveOneShown. Its stop
      // is taken here, so the lists below would reveal a second one.
      screen->onGestureSwipe(GESTURE_LEFT);
      EXPECT_THAT(host().take(), ElementsAre("stopAuditingRoom()"));
    }
    screen->onAppEnterBackground();
    EXPECT_EQ(host().take(), c.background);
    screen->onAppEnterForeground();
    step();
    EXPECT_EQ(host().take(), c.foreground);
    EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
    EXPECT_EQ(engine::scenes().depth(), 1u);
  }
}

// The host's next room can come in the frame in which the screen leaves on its own: the user comes
// back from another app during the room change, or presses the menu's Home.
TEST_F(WatchedMatch, ANextRoomThatComesAsTheScreenLeavesKeepsTheListBeneath) {
  const struct {
    const char* label;
    engine::Scene* (*create)(const std::string&);
    bool asksForTheNextRoom;
    void (*leave)(SpectatorScene&);
  } cases[] = {
      {"back from the background", &WatchScene::createScene, true,
       [](SpectatorScene& s) {
         s.onAppEnterBackground();
         s.onAppEnterForeground();
       }},
      {"home", &WatchScene::createScene, true,
       [](SpectatorScene& s) { s.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_HOME); }},
      {"face-down home", &BlindWatchScene::createScene, false,
       [](SpectatorScene& s) { s.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_HOME); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    show(SelectRoomScene::createScene());
    engine::scenes().push(c.create("room-7"));
    step();
    // The cases open two different screen classes, so the running one is fetched through their
    // shared base.
    auto* screen = dynamic_cast<SpectatorScene*>(runningScreen());
    ASSERT_NE(screen, nullptr);
    if (c.asksForTheNextRoom) {
      seatPlayers();
      join(1);
      screen->onGestureSwipe(GESTURE_LEFT);
      // Moves the room change on to the point where the host has been asked for a room and its
      // answer is awaited.
      SpectatorEvents::leaveWatchRoomComplete();
    }
    c.leave(*screen);
    // No step runs between leaving and this event, so the new room arrives while the screen's own
    // exit is still pending. It must neither replace the list nor be stacked on it, hence a depth
    // of 1.
    SpectatorEvents::nextAuditRoomReady("room-8");
    step();
    EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
    EXPECT_EQ(engine::scenes().depth(), 1u);
    host().take();
  }
}

TEST_F(WatchedMatch, PlayOnThePlayerLeftMessageTakesTheFreeSeatOfTheRoom) {
  WatchScene* screen = watchFromMoveOne();
  UserModel::getInstance()->setGameMode(MODE_WATCH);
  SpectatorEvents::onAuditUserLeave(1, 0);
  ConfirmPopUp* message = ConfirmPopUp::create();
  message->addAuditLeftMessage("A player has left");
  // The popup is built by hand, so the screen has to be set as its delegate for the press on Play
  // to reach it.
  message->setPopUpDelegate(screen);
  screen->attach(message);
  // Clears the calls made so far; the exact match below then shows that Play sends the log event
  // and no stop.
  host().take();
  ASSERT_TRUE(pressButton(*message, "Play"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("play_chess_fromwatch"))"));
  EXPECT_EQ(UserModel::getInstance()->getGameMode(), MODE_CHESS);
  step();
  auto* loading = findMainLayer<ThemeLoadingScene>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getTargetRoom(), "room-7");
  EXPECT_EQ(UserModel::getInstance()->getTargetPosition(), "joinPlayer");
  EXPECT_EQ(engine::scenes().depth(), 1u) << "the room list is not left beneath the table";
}

TEST_F(WatchedMatch, AnAcceptedChallengeOpensTheTableOfItsVariant) {
  const struct {
    int gameType;
    const char* event;
    bool isBlind;
  } cases[] = {{0, "chess_accept_challenge", false}, {1, "blindchess_accept_challenge", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    WatchScene* screen = watchFromMoveOne();
    // The previous pass left the mode at its table's variant, so it is put back to watching before
    // each case.
    UserModel::getInstance()->setGameMode(MODE_WATCH);
    UserModel::getInstance()->setChallengGameType(c.gameType);
    screen->onPopUpClose(POPUP_TYPE_PROFILE, BUTTON_CHALLENGE_ACCEPT);
    EXPECT_EQ(UserModel::getInstance()->getGameMode(), c.isBlind ? MODE_BLIND_CHESS : MODE_CHESS)
        << "the table's games are stored under its variant";
    const auto calls = host().take();
    EXPECT_THAT(calls, Contains(R"(logEventWithFirebase(")" + std::string(c.event) + R"("))"));
    // The calls are counted and not just searched for, since a stop sent both by the accept and by
    // the scene's exit would pass a plain Contains.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopAuditingRoom()"), 1);
    step();
    EXPECT_EQ(findMainLayer<BlindChessScene>() != nullptr, c.isBlind);
    EXPECT_EQ(findMainLayer<OnlineScene>() != nullptr, !c.isBlind);
    EXPECT_EQ(engine::scenes().depth(), 1u) << "the room list is not left beneath the table";
    host().take();
  }
}

// The other spectator accepted the user's challenge: the host opens the table on its room. The
// cycles alternate a normal room and challenge with a face-down one.
TEST_F(WatchedMatch, AChallengeTheOtherPlayerAcceptedStopsWatchingAndLeavesTheTableAlone) {
  // Cycles 1 and 3 are normal and 2 and 4 face-down, so each variant also runs after a table of
  // the other one has been opened and left.
  for (int cycle = 1; cycle <= 4; ++cycle) {
    SCOPED_TRACE(cycle);
    const bool isFaceDown = cycle % 2 == 0;
    if (isFaceDown) {
      // Sets up by hand the list with a room on top of it, because watchFromMoveOne() opens the
      // normal room only.
      show(SelectRoomScene::createScene());
      engine::scenes().push(BlindWatchScene::createScene("room-9"));
      step();
      host().take();
    } else {
      watchFromMoveOne();
    }
    TableEvents::onChallengeRoomIdReceived("room-3", isFaceDown ? 1 : 0);
    const auto calls = host().take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopAuditingRoom()"), 1);
    step();
    TableScene* table = findMainLayer<TableScene>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(findMainLayer<BlindChessScene>() != nullptr, isFaceDown);
    EXPECT_TRUE(table->getIsJoinChallengeRoom());
    EXPECT_EQ(engine::scenes().depth(), 1u) << "the room list is not left beneath the table";
    // Leaving the table must again end with one scene on the stack, so that a leftover scene
    // cannot build up from cycle to cycle.
    table->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_HOME);
    step();
    EXPECT_EQ(engine::scenes().depth(), 1u);
    host().take();
  }
}

}  // namespace
