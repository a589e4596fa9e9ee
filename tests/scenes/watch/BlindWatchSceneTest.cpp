// The spectator screen of a face-down room, fed as the host feeds it: layouts, face-down moves,
// results and the next match.

#include "scenes/watch/BlindWatchScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/BoardGeometry.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/scene/SceneStack.h"
#include "popups/GameFinishPopUp.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/match/BlindTableEvents.h"
#include "scenes/match/TableEvents.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/SpectatorEvents.h"
#include "scenes/watch/WatchScene.h"
#include "tests/support/BoardMoves.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// By square, rows 0 to 4 then 9 to 5, back rank first: red's shows a soldier on a0 and a chariot
// on b0, green's a soldier on a9 and a horse on b9; both hide a soldier on e3 and e6.
constexpr char kRedLayout[] = "602065641125646";
// Fifteen digits, one for each piece but the general: eight for the back rank without the e file,
// two for the cannon squares and five for the soldier squares. c3 is therefore the twelfth digit
// of red's layout, the 5 that the first test reads as an elephant.
constexpr char kGreenLayout[] = "625445201106666";

// Moves named as shown, red at the bottom. Red loses an opened cannon (move 6), a face-down
// soldier (move 8) and another opened cannon (move 10); green loses a face-down soldier (move 3).
const std::vector<std::string> kMatch = {"h2e2", "h7e7", "e2e6", "h9g7", "a0a1",
                                         "g7e6", "b2b6", "e7e3", "b6b3", "e3b3"};

// A test opens the screen with watch() and then speaks to it as the host does, through the static
// entry points. What came of it is read back from the board, from the nodes on the screen or from
// the calls made to the host.
class FaceDownSpectating : public EngineTest {
 protected:
  // Tests that send several moves at once multiply this by the number of moves waiting.
  static constexpr int kFramesForAMove = 60 + 30;  // a flight, then the rest of 0.4 s

  // Puts the room list under the watch screen, so that leaving has a screen to return to and the
  // stack is two deep. The calls made to the host on the way in are dropped, so a test sees just
  // those of its own steps. Calling it again starts over with a new list and a new screen.
  BlindWatchScene* watch() {
    UserModel::getInstance()->setTimeMode(TIME_8_MIN);
    show(SelectRoomScene::createScene());
    engine::scenes().push(BlindWatchScene::createScene("room-9"));
    step();
    host().take();
    screen_ = findMainLayer<BlindWatchScene>();
    return screen_;
  }
  static void seatPlayers() {
    // The last value of each player is the rating; the packed-move test looks for 1620 to show
    // that no game clock took its place.
    SpectatorEvents::displayAuditUsers({"uid-left", "Lefty", "", 3, 4, 1510},
                                       {"uid-right", "Righty", "", 5, 6, 1620}, TIME_8_MIN);
  }
  // A move as the host sends it: a four-digit code in the mover's frame, green's rows turned.
  static void send(const std::string& move, int index, bool isSync = false) {
    // Odd indices are red's moves and even ones green's, so the index alone decides the frame.
    const WireMove sent = wireMove(move, /*isTurned=*/index % 2 == 0);
    // h2e2 gives 7 * 1000 + 2 * 100 + 4 * 10 + 2 = 7242. A move from the a file loses its leading
    // zero: a3a4 is 304.
    const int code = sent.fromCol * 1000 + sent.fromRow * 100 + sent.toCol * 10 + sent.toRow;
    BlindTableEvents::onBlindMoveReceived(code, index, isSync);
  }
  // Live moves from the first, each shown before the next comes.
  void play(const std::vector<std::string>& moves) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
      // Move numbers start at 1, so a list has to open with a red move. A test that goes on after
      // four moves sends number 5 next.
      send(moves[i], static_cast<int>(i) + 1);
      step(kFramesForAMove);
    }
  }
  // Gives null for an empty square, so read through the result only where a piece must stand.
  BlindPiece* pieceOn(const std::string& name) const {
    return screen_->getBoard()->getPieceAdGrid(name[0] - 'a', name[1] - '0');
  }
  // The tray icons as drawn: the upper tray from the right, then the lower one from the left.
  std::vector<engine::Sprite*> icons() const {
    std::vector<engine::Sprite*> found;
    for (const auto& child : screen_->children()) {
      // The name keeps out the screen's other children, such as the result popup.
      if (child->name() == CapturedPieceTrays::kNodeName) {
        found.push_back(dynamic_cast<engine::Sprite*>(child.get()));
      }
    }
    return found;
  }
  // Writes an icon as its picture, its count and, below full opacity, the word dim. "phao_do_1.png
  // 2" is two red cannons taken in the open, "tot_do_1.png 1 dim" a red soldier taken face down
  // and named after the end.
  std::vector<std::string> trays() const {
    std::vector<std::string> shown;
    for (const engine::Sprite* icon : icons()) {
      // The count sits two levels down: the icon's first child is the badge, and the badge's first
      // child is the label.
      const auto* label =
          dynamic_cast<const engine::Label*>(icon->children().front()->children().front().get());
      shown.push_back(icon->frame().texture->name + " " + label->text() +
                      (icon->opacity() == 255 ? "" : " dim"));
    }
    return shown;
  }
  std::string resultShown() {
    // With no popup the text "no result" is returned, so a missing result fails the comparison
    // instead of reading through null.
    const auto* popup = screen_->childNamed(GameFinishPopUp::kNodeName);
    return popup ? textsIn(*popup).front() : "no result";
  }
  static bool isTurned(const engine::Node& node) {
    // Whole turns count as upright: 180 and -180 degrees are turned, 360 is not. The margin of one
    // degree absorbs rounding.
    return std::fabs(std::fmod(node.rotation(), 360.0f)) > 1;
  }
  // Reading takes the calls out of the host's log, those of other methods included, so a second
  // reading gives just what came after the first.
  std::vector<std::string> firebaseEvents() {
    std::vector<std::string> events;
    for (const auto& call : host().takeCalls()) {
      if (call.method == "logEventWithFirebase") {
        events.push_back(std::get<std::string>(call.arguments[0]));
      }
    }
    return events;
  }

  // Set by watch() and not owned here. It does not follow the screen into another room, so a test
  // has to look the next screen up itself.
  BlindWatchScene* screen_ = nullptr;
};

// Follows one room through three matches. Red sits on the left in the first and green in the
// second, which is why the same finish code 1 gives two different winners.
TEST_F(FaceDownSpectating, AWholeMatchFillsTheTraysEndsFaceUpAndTheNextMatchSwapsTheLayouts) {
  watch();
  seatPlayers();
  BlindTableEvents::updatePlayerMaps(kGreenLayout, kRedLayout, 1);
  // getOpenedType() tells what a piece will turn into while it still lies face down.
  EXPECT_EQ(pieceOn("a0")->getOpenedType(), SOLDIER);
  EXPECT_EQ(pieceOn("b0")->getOpenedType(), CHARIOT);
  EXPECT_EQ(pieceOn("b9")->getOpenedType(), HORSE);
  SpectatorEvents::syncAuditMoveIdx(0);
  EXPECT_TRUE(screen_->getBoard()->getIsSound()) << "no moves played: sounds from the first";

  play(kMatch);
  // Ten moves were shown, so the screen now waits for number 11.
  EXPECT_EQ(screen_->getNewMoveIdx(), 11);
  EXPECT_EQ(pieceOn("e6")->getColor(), GREEN);
  EXPECT_TRUE(pieceOn("e6")->getIsOpened()) << "the face-down horse turned over where it landed";
  EXPECT_EQ(pieceOn("e6")->getType(), HORSE);
  // c3 was only the piece that green's cannon jumped in move 10, from e3 to b3. It never moved, so
  // it stays face down until the match ends.
  EXPECT_FALSE(pieceOn("c3")->getIsOpened());
  // Red's losses end with the cannon: from the right, the face-down icon and then the cannons.
  EXPECT_THAT(trays(), ElementsAre("blind_do_1.png 1", "phao_do_1.png 2", "blind_xanh_1.png 1"));

  SpectatorEvents::onAuditGameFinish(1);
  step(31);
  EXPECT_EQ(resultShown(), "Red Wins!");
  // The finish names what was taken face down. Those two soldiers are dim, while the cannons taken
  // in the open keep full opacity.
  EXPECT_THAT(trays(),
              ElementsAre("tot_do_1.png 1 dim", "phao_do_1.png 2", "tot_xanh_1.png 1 dim"));
  EXPECT_TRUE(pieceOn("c3")->getIsOpened());
  EXPECT_EQ(pieceOn("c3")->getType(), ELEPHANT) << "red's layout hid an elephant there";
  // The end turned this piece over without a move of its own, so it still has the opacity of an
  // unmoved piece.
  EXPECT_EQ(pieceOn("c3")->getButton()->opacity(), BlindWatchBoard::kUnmovedOpacity);

  // The players swap colours: the former red player's layout now fills the top rows.
  SpectatorEvents::onAuditUserStart(0);
  // The new match is checked after both sides have reported a start. Further down the two calls
  // come in the other order.
  SpectatorEvents::onAuditUserStart(1);
  EXPECT_TRUE(screen_->getGamePlaying());
  EXPECT_EQ(screen_->getBoard()->getMatchIdx(), 1);
  EXPECT_EQ(screen_->childNamed(GameFinishPopUp::kNodeName), nullptr);
  EXPECT_THAT(trays(), IsEmpty());
  EXPECT_EQ(screen_->getRedMap(), kGreenLayout);
  EXPECT_EQ(screen_->getGreenMap(), kRedLayout);
  // The second digits after the swap: the 2 of the layout first sent for green is the horse now on
  // b0, and the 0 of red's is the chariot now on b9.
  EXPECT_EQ(pieceOn("b0")->getOpenedType(), HORSE);
  EXPECT_EQ(pieceOn("b9")->getOpenedType(), CHARIOT);
  EXPECT_FALSE(pieceOn("b0")->getIsOpened());
  EXPECT_FALSE(screen_->getIsLeftThinking()) << "the right player plays red now";

  SpectatorEvents::syncAuditMoveIdx(0);
  // Both layouts hide a soldier on e6, so after the swap the cannon's capture in move 3 still ends
  // as a soldier icon.
  play({"h2e2", "h7e7", "e2e6"});
  EXPECT_THAT(trays(), ElementsAre("blind_xanh_1.png 1")) << "the tray counts afresh";
  SpectatorEvents::onAuditGameFinish(1);
  step(31);
  EXPECT_EQ(resultShown(), "Green Wins!") << "the host's 1 is the left player's win";
  EXPECT_THAT(trays(), ElementsAre("tot_xanh_1.png 1 dim"));

  // The second new match keeps the layouts where they are.
  SpectatorEvents::onAuditUserStart(1);
  SpectatorEvents::onAuditUserStart(0);
  EXPECT_EQ(screen_->getBoard()->getMatchIdx(), 2);
  // The layouts changed places for match 1 but do not change back for match 2, so red's side still
  // holds the one first sent for green.
  EXPECT_EQ(screen_->getRedMap(), kGreenLayout);
  EXPECT_EQ(pieceOn("b0")->getOpenedType(), HORSE);
}

TEST_F(FaceDownSpectating, JoiningMidMatchCatchesUpAtOnceWithTheTraysFilled) {
  watch();
  BlindTableEvents::updatePlayerMaps(kGreenLayout, kRedLayout, 0);
  SpectatorEvents::syncAuditMoveIdx(8);
  // The eight past moves come in one burst with no frame between them, and a single step is then
  // enough to show them all.
  for (int i = 1; i <= 8; ++i) send(kMatch[i - 1], i, true);
  step();
  EXPECT_EQ(screen_->getNewMoveIdx(), 9);
  // Move 9 is red's, and red sits on the left.
  EXPECT_TRUE(screen_->getIsLeftThinking());
  EXPECT_FALSE(screen_->getIsNextRoom());
  EXPECT_EQ(screen_->childNamed(SpectatorScene::kLoadingSpinner), nullptr);
  // Red lost the cannon first, then a face-down piece, which stands last.
  EXPECT_THAT(trays(), ElementsAre("phao_do_1.png 1", "blind_do_1.png 1", "blind_xanh_1.png 1"));
}

TEST_F(FaceDownSpectating, ALiveMoveAheadOfItsTurnIsCountedAndWaitsForItsTurn) {
  watch();
  SpectatorEvents::syncAuditMoveIdx(2);
  // Two past moves come first, so the screen expects number 3 when the live ones arrive.
  send("a3a4", 1, true);
  send("a6a5", 2, true);
  step();
  host().take();
  // The code reads column 1, row 2 to column 4, row 2. Move 5 arrives before 3 and 4 and has to be
  // kept until they are played.
  BlindTableEvents::onBlindMoveReceived(1242, 5, false);  // b2 to e2
  send("c3c4", 3);
  send("c6c5", 4);
  // No frame runs between the sends, so move 4 arrives while move 3 has yet to be shown and is
  // counted as early too.
  EXPECT_THAT(firebaseEvents(), ElementsAre("wrong_idx_blindwatchmove", "wrong_idx_blindwatchmove"))
      << "moves 5 and 4; move 3 comes in its turn";
  step(3 * kFramesForAMove);
  EXPECT_EQ(screen_->getNewMoveIdx(), 6);
  ASSERT_NE(pieceOn("e2"), nullptr);
  // No layout was sent in this test, yet the piece from b2 reads as the cannon of its square.
  EXPECT_EQ(pieceOn("e2")->getType(), CANNON);
  EXPECT_EQ(pieceOn("b2"), nullptr);
  // A sync move ahead of its turn is not counted.
  BlindTableEvents::onBlindMoveReceived(4041, 9, true);
  EXPECT_THAT(firebaseEvents(), IsEmpty());
}

TEST_F(FaceDownSpectating, TheQueueNamesItsFindsWithTheFaceDownEvent) {
  watch();
  SpectatorEvents::syncAuditMoveIdx(0);
  // The two moves are sent back to back, so the second has to wait in the queue while the first is
  // shown.
  send("a3a4", 1);
  send("a6a5", 2);
  step(2 * kFramesForAMove);
  std::vector<std::string> events;
  for (const auto& call : host().takeCalls()) {
    if (call.method == "logWatchEvent") {
      // Joins the event and its value into one string, so that one comparison covers both.
      events.push_back(std::get<std::string>(call.arguments[0]) + "=" +
                       std::get<std::string>(call.arguments[1]));
    }
  }
  EXPECT_THAT(events, ElementsAre("correct_blindwatchmove=1_2"));
}

TEST_F(FaceDownSpectating, AMoveThatTakesAGeneralEndsTheWatchingWithoutAResult) {
  watch();
  SpectatorEvents::syncAuditMoveIdx(0);
  // Sets up the capture: red's cannon goes by e2 to e6, green's stands on e7 as the piece to jump,
  // and b9c7 uses up green's turn so that move 5 is red's.
  play({"h2e2", "h7e7", "e2e6", "b9c7"});
  host().take();
  send("e6e9", 5);  // the cannon takes the general over green's cannon
  step(kFramesForAMove);
  const auto calls = host().take();
  // Contains leaves room for other calls made in the same frames.
  EXPECT_THAT(calls, Contains(R"(logEventWithFirebase("king_caught_blindwatch"))"));
  EXPECT_THAT(calls, Contains("stopAuditingRoom()"));
  EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
  EXPECT_EQ(findMainLayer<BlindWatchScene>(), nullptr);
}

// The capture already makes the screen leave. Each case adds a second way out in the same frame,
// which must neither pop the list nor ask the host to stop twice.
TEST_F(FaceDownSpectating, AWayOutInTheFrameOfTheGeneralsCaptureLeavesOnlyOnce) {
  const struct {
    const char* label;
    void (*leave)(BlindWatchScene&);
  } cases[] = {
      {"home", [](BlindWatchScene& s) { s.onPopUpClose(POPUP_TYPE_LAYER, BUTTON_HOME); }},
      {"double back", [](BlindWatchScene& s) { s.onDoubleKey(); }},
      {"swipe up", [](BlindWatchScene& s) { s.onGestureSwipe(GESTURE_UP); }},
      {"next room", [](BlindWatchScene& s) { s.onGestureSwipe(GESTURE_LEFT); }},
      {"foreground", [](BlindWatchScene& s) { s.onAppEnterForeground(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    BlindWatchScene* screen = watch();
    SpectatorEvents::syncAuditMoveIdx(0);
    play({"h2e2", "h7e7", "e2e6", "b9c7"});
    host().take();
    send("e6e9", 5);  // the cannon takes the general over green's cannon
    // Depth 1 means that the watch scene is off the stack and the list alone is left. The second
    // way out follows at once, before another frame runs.
    ASSERT_TRUE(runUntil("the board's leave", [] { return engine::scenes().depth() == 1; }));
    c.leave(*screen);
    step();
    EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr);
    // Popping the last scene would end the director, so this shows whether a second pop happened.
    EXPECT_FALSE(engine::director().hasEnded()) << "the list was the last screen";
    EXPECT_EQ(engine::scenes().depth(), 1u);
    const auto calls = host().take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopAuditingRoom()"), 1);
    // The host's answer to the leave request comes when the list is already showing, and must not
    // pop it.
    SpectatorEvents::leaveWatchRoomComplete();
    EXPECT_FALSE(engine::director().hasEnded());
  }
}

TEST_F(FaceDownSpectating, TraysStartAtTheScreensEdgesOnAPhoneAndAtTheBoardsInsetOnATablet) {
  for (const bool isTablet : {false, true}) {
    SCOPED_TRACE(isTablet ? "tablet" : "phone");
    UserModel::getInstance()->setIsTablet(isTablet);
    watch();
    // An opened cannon, a face-down piece and another opened cannon of red's; a green horse.
    screen_->onPieceGetCaught(CANNON, RED, true);
    // Captures are reported straight to the screen, with no moves behind them. The second cannon
    // puts its kind last again, so the face-down icon comes first.
    screen_->onPieceGetCaught(HORSE, RED, false);
    screen_->onPieceGetCaught(CANNON, RED, true);
    screen_->onPieceGetCaught(HORSE, GREEN, true);
    EXPECT_THAT(trays(), ElementsAre("blind_do_1.png 1", "phao_do_1.png 2", "ma_xanh_1.png 1"));

    const engine::Sprite& board = *screen_->getBoard()->getSprite();
    const float boardWidth = board.size().width * board.scale().x;
    // The board is centred on a width of 1440. If its picture fills that width the margin is 0,
    // the inset is 51 and the upper tray starts at 1389.
    const float inset = (1440 - boardWidth) / 2 + 51;
    const auto shown = icons();
    EXPECT_FLOAT_EQ(shown[0]->position().x, isTablet ? 1440 - inset : 1440);
    EXPECT_FLOAT_EQ(shown[2]->position().x, isTablet ? inset : 0);
    // The icons take the scale of the bar that holds the audience label, times 0.7.
    EXPECT_FLOAT_EQ(shown[0]->scale().x, 0.7f * screen_->getAudienceLabel()->parent()->scale().x);
    EXPECT_LT(shown[1]->position().x, shown[0]->position().x) << "the upper tray runs leftwards";
  }
}

TEST_F(FaceDownSpectating, OnATabletTheScoreIsARowUnderTheMenuAndTheBadgesStayHidden) {
  for (const bool isTablet : {false, true}) {
    SCOPED_TRACE(isTablet ? "tablet" : "phone");
    UserModel::getInstance()->setIsTablet(isTablet);
    watch();
    engine::Node& bar = *screen_->getAudienceLabel()->parent();
    // Searches anew at each call, red's badge first. Hidden badges are found as well, which the
    // count of two on a tablet relies on.
    const auto badges = [&] {
      std::vector<engine::Node*> found = nodesShowing(bar, "red_sign.png");
      for (engine::Node* badge : nodesShowing(bar, "green_sign.png")) found.push_back(badge);
      return found;
    };
    ASSERT_EQ(badges().size(), 2u) << "red on the left, green on the right";
    EXPECT_EQ(labelReading(bar, "-") != nullptr, isTablet);
    // The dash takes the eye's place; the eye moves beside the left panel.
    const engine::Node& eye = *nodesShowing(bar, "eye_wood_1.png").front();
    const engine::Node& leftInfo = *nodesShowing(bar, "short_button.png").front();
    // 720 is the middle of the 1440 wide design.
    EXPECT_FLOAT_EQ(eye.position().x,
                    isTablet ? leftInfo.position().x + 0.7f * leftInfo.size().width : 720);
    TableEvents::updateScore(2, 1);
    EXPECT_NE(labelReading(bar, "2"), nullptr);
    EXPECT_NE(labelReading(bar, "1"), nullptr);
    // Checked after the score was set, so an update must not bring the badges back on a tablet.
    for (engine::Node* badge : badges()) EXPECT_EQ(badge->isVisible(), !isTablet);
  }
}

// Each half turns one switch off and leaves the other on, so each kind of chat has to obey its
// own.
TEST_F(FaceDownSpectating, PlayersChatFollowsTheUsersSettingAndSpectatorsTheScreensSwitch) {
  watch();
  UserModel::getInstance()->setIsChatEnabled(false);
  SpectatorEvents::onAuditUserChat("from a player", 2);
  TableEvents::onAudienceChat("Cat", "from a spectator");
  EXPECT_THAT(textsIn(*screen_), Not(Contains("from a player")));
  EXPECT_THAT(textsIn(*screen_), Contains("Cat: from a spectator"));

  UserModel::getInstance()->setIsChatEnabled(true);
  screen_->setChatEnabled(false);
  TableEvents::onAudienceChat("Cat", "again");
  SpectatorEvents::onAuditUserChat("hello", 0);
  EXPECT_THAT(textsIn(*screen_), Not(Contains("Cat: again")));
  engine::Label* line = labelReading(*screen_, "hello");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->globalZOrder(), 9999) << "above the board and its trays";
  EXPECT_EQ(findNamed(*screen_, SpectatorScene::kChatFrame)->globalZOrder(), 9998);
}

TEST_F(FaceDownSpectating, TheViewTurnsTheBoardItselfAndStaysTurnedIntoTheNextMatch) {
  watch();
  screen_->onGestureSwipe(GESTURE_DOWN);  // before move 1: it turns all the same
  step();
  EXPECT_TRUE(screen_->getIsRedGreenSwap());
  EXPECT_TRUE(isTurned(*screen_->getBoard()->getSprite()));
  EXPECT_THAT(firebaseEvents(), ElementsAre("blind_watch_swap_board"));

  SpectatorEvents::syncAuditMoveIdx(0);
  play({"a3a4"});
  SpectatorEvents::onAuditGameFinish(0);
  step(31);
  EXPECT_EQ(resultShown(), "Draw!");
  SpectatorEvents::onAuditUserStart(0);
  SpectatorEvents::onAuditUserStart(1);
  step();
  EXPECT_TRUE(screen_->getIsRedGreenSwap());
  EXPECT_TRUE(isTurned(*screen_->getBoard()->getSprite())) << "the new board is turned too";
  // The piece has a turn of its own besides the board's.
  EXPECT_TRUE(isTurned(*pieceOn("a0")->getButton()));

  // The menu's button flips the same state as the swipe did, so one press undoes it.
  screen_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_SWAP_SIDES);
  step();
  EXPECT_FALSE(screen_->getIsRedGreenSwap());
  EXPECT_FALSE(isTurned(*screen_->getBoard()->getSprite()));
}

TEST_F(FaceDownSpectating, NamesEyeAndPlayButtonsLogTheFaceDownEvents) {
  watch();
  seatPlayers();
  // The first tap replaces the name with ***, which the next line has to find in order to bring
  // the name back.
  tap(*labelReading(*screen_, "Lefty"));
  tap(*labelReading(*screen_, "***"));
  EXPECT_THAT(firebaseEvents(),
              ElementsAre("hide_name_blindwatchscene", "show_name_blindwatchscene"));

  screen_->onEyeBtn();
  EXPECT_THAT(
      host().take(),
      ElementsAre(R"(logEventWithFirebase("get_blindchess_viewers_watchscene"))", "getViewers(1)"));

  SpectatorEvents::onChallengeReceived("uid-ann", 1);
  const auto& sounds = engine::audio().calls();
  // A challenge that comes while watching must not ring.
  for (const auto& sound : sounds) EXPECT_NE(sound.file, "door_bell.mp3");
  host().take();

  screen_->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_PLAY_AFTER_LEAVE);
  EXPECT_THAT(firebaseEvents(), ElementsAre("play_blindchess_fromwatch"));
  // Read before the next frame: the mode has to be set by the time the loading screen opens.
  EXPECT_EQ(UserModel::getInstance()->getGameMode(), MODE_BLIND_CHESS);
  step();
  EXPECT_NE(findMainLayer<ThemeLoadingScene>(), nullptr);
}

TEST_F(FaceDownSpectating, APackedMoveThroughTheSharedScreenIsDroppedWithALogLine) {
  watch();
  seatPlayers();
  SpectatorEvents::syncAuditMoveIdx(0);
  host().take();
  // The call goes through the shared base type, as from code that knows nothing of face-down
  // rooms.
  SpectatorScene& shared = *screen_;
  shared.onPlayerMove(1, 0x03040000, false);
  step(kFramesForAMove);
  // The number stays at 1, so the dropped move does not use up a turn.
  EXPECT_EQ(screen_->getNewMoveIdx(), 1);
  EXPECT_NE(pieceOn("a3"), nullptr);
  EXPECT_NE(labelReading(*screen_, "1620"), nullptr) << "the rating, not a game clock";
  EXPECT_THAT(logLines(), Contains(testing::HasSubstr("packed move")));
}

TEST_F(FaceDownSpectating, TheFaceDownEntryPointsReachThisScreenAfterTheTableAndNoOther) {
  // On the normal spectator screen the face-down moves and layouts are dropped.
  UserModel::getInstance()->setTimeMode(TIME_8_MIN);
  show(SelectRoomScene::createScene());
  engine::scenes().push(WatchScene::createScene("room-7"));
  step();
  host().take();
  BlindTableEvents::updatePlayerMaps(kGreenLayout, kRedLayout, 1);
  BlindTableEvents::onBlindMoveReceived(1242, 5, false);
  // On a face-down screen in play, a live move 5 ahead of its turn is logged with the host. The
  // empty log shows that nothing got through here.
  EXPECT_THAT(host().take(), IsEmpty());
  engine::scenes().pop();
  step();

  watch();
  // Layouts: the first is green's, the second red's; one the pool cannot give is not kept.
  BlindTableEvents::updatePlayerMaps(kGreenLayout, "999999999999999", 0);
  // The two layouts are judged apart: green's is kept although red's is refused.
  EXPECT_EQ(screen_->getGreenMap(), kGreenLayout);
  EXPECT_EQ(screen_->getRedMap(), "");
  EXPECT_EQ(pieceOn("b9")->getOpenedType(), HORSE);

  // A revealed type and the normal game's move forms leave the screen alone.
  SpectatorEvents::syncAuditMoveIdx(0);
  host().take();
  BlindTableEvents::onPieceOpened(CHARIOT);
  SpectatorEvents::onAuditMoveReceived(0, 3, 0, 4, 1, false);
  TableEvents::onShortMoveReceived(0x03040000, 1, false);
  BlindTableEvents::onBlindPosReceived(0, 3, 0, 4, 1, false);
  BlindTableEvents::onBlindMoveExist(304, 1);
  step(kFramesForAMove);
  // None of the five calls above counted as move 1.
  EXPECT_EQ(screen_->getNewMoveIdx(), 1);
  EXPECT_NE(pieceOn("a3"), nullptr);
  EXPECT_THAT(host().take(), IsEmpty());

  // A move off the board is dropped by the board, and the room goes on.
  BlindTableEvents::onBlindMoveReceived(9999, 1, false);
  send("a6a5", 2);
  step(2 * kFramesForAMove);
  // The refused move still uses up number 1, so move 2 is played in its turn. 9999 names column 9,
  // while the files run from 0 to 8.
  EXPECT_EQ(screen_->getNewMoveIdx(), 3);
  EXPECT_THAT(logLines(), Contains(testing::HasSubstr("off the board")));

  // The players' chat names the side as the host does; any side but 0 is the left.
  SpectatorEvents::onAuditUserChat("left side", 2);
  EXPECT_EQ(labelReading(*screen_, "left side")->anchor().x, 0);

  SpectatorEvents::nextAuditRoomReady("room-10");
  step();
  BlindWatchScene* next = findMainLayer<BlindWatchScene>();
  ASSERT_NE(next, nullptr);
  // screen_ still points to the room just left and is used here for its address alone.
  EXPECT_NE(next, screen_);
  EXPECT_EQ(next->getRoomId(), "room-10");
}

}  // namespace
