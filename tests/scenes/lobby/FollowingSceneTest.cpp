/*
 * Exercises the list of followed players, in which each row asks the host where its player is,
 * waits, and then offers to watch or join the room. Requests are numbered from a counter in the
 * user model that runs on across reloads and new screens, so an answer finds its row by number and
 * one meant for an earlier load finds none. A test sets the followed players in the model, calls
 * open(), and then plays the host through FollowingEvents. After a change of scene it calls step()
 * before it looks for the new layer.
 */
#include "scenes/lobby/FollowingScene.h"

#include <string>
#include <vector>

#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "popups/AudiencePopUp.h"
#include "popups/OtherProfilePopUp.h"
#include "scenes/lobby/FollowingEvents.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/PlayerCard.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/watch/BlindWatchScene.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/WatchScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

class Following : public EngineTest {
 protected:
  // Follows players named after their uids: "u0" is Ann, "u1" Bob, "u2" Cat.
  static void follow(std::vector<std::string> uids, std::vector<std::string> names) {
    // The two lists run in parallel, each name at the index of its uid. The screen treats lists of
    // different lengths as an empty list.
    UserModel::getInstance()->setFollowing(std::move(uids));
    UserModel::getInstance()->setFriendNames(std::move(names));
  }
  FollowingScene* open() {
    // screen_ is not owned and follows only the screens opened here. A screen that the app opens
    // by itself must be fetched with findMainLayer().
    screen_ = show<FollowingScene>(FollowingScene::createScene());
    return screen_;
  }
  engine::Node& content() const { return findFirst<engine::ScrollView>(*screen_)->content(); }
  // Returns null when no row shows the name. Tests that dereference the result directly rely on
  // the row being there.
  engine::Button* row(const std::string& name) const {
    for (const auto& child : content().children()) {
      if (labelReading(*child, name)) return dynamic_cast<engine::Button*>(child.get());
    }
    return nullptr;
  }
  // The names from the top of the list down, each with its tag.
  std::vector<std::string> namesFromTop() const {
    std::vector<const engine::Node*> rows;
    for (const auto& child : content().children()) rows.push_back(child.get());
    // The order of the children need not be the order on screen, so rows are sorted by height. The
    // y axis points up, which puts the largest y first.
    std::sort(rows.begin(), rows.end(), [](const engine::Node* a, const engine::Node* b) {
      return a->position().y > b->position().y;
    });
    std::vector<std::string> names;
    for (const auto* node : rows) {
      // Relies on the name being the first text of a row; at() throws if a row has no text at all.
      names.push_back(textsIn(*node).at(0) + "@" + std::to_string(node->tag()));
    }
    return names;
  }
  // A row counts as waiting while the spinner is its direct child. An accepted answer removes the
  // spinner and a dropped one leaves it.
  static bool isWaiting(const engine::Node& node) {
    return node.childNamed(FollowingScene::kLoadingSpinner) != nullptr;
  }
  static engine::Color dotColor(const engine::Node& node) {
    // The node must already carry its status dot with at least one circle drawn, so this is read
    // only after all answers are in.
    return node.childNamed<engine::Canvas>(FollowingScene::kStatusDot)->dots().at(0).color;
  }

  FollowingScene* screen_ = nullptr;
};

TEST_F(Following, EachLoadAsksWhereEveryPlayerIsUnderNumbersNoEarlierLoadUsed) {
  follow({"u0", "u1", "u2"}, {"Ann", "Bob", "Cat"});
  open();
  EXPECT_TRUE(UserModel::getInstance()->getAdRequested());
  // The cached room is cleared before the first request, and the requests then follow the order of
  // the list, numbered from 0.
  EXPECT_THAT(host().take(),
              ElementsAre("clearCachedRoom()", R"(findUserRoom(0, "u0", 0, 2, "createPlayer"))",
                          R"(findUserRoom(1, "u1", 0, 2, "createPlayer"))",
                          R"(findUserRoom(2, "u2", 0, 2, "createPlayer"))"));
  EXPECT_THAT(namesFromTop(), ElementsAre("Ann@0", "Bob@1", "Cat@2"));

  ASSERT_TRUE(pressButton(*screen_, "replay_btn.png"));
  // The reload starts at 3 because the first load used 0 to 2. This is what keeps its rows apart
  // from late answers to the first load.
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logEventWithFirebase("reload_friend_page_btn"))", "clearCachedRoom()",
                          R"(findUserRoom(3, "u0", 0, 2, "createPlayer"))",
                          R"(findUserRoom(4, "u1", 0, 2, "createPlayer"))",
                          R"(findUserRoom(5, "u2", 0, 2, "createPlayer"))"));

  // An answer to the first load finds no row of this one.
  FollowingEvents::onFollowRoomFound(0, "room-A", 0, 2, "");
  EXPECT_TRUE(isWaiting(*row("Ann")));
  EXPECT_THAT(logLines(), Contains(HasSubstr("request 0 is not one of this list's")));
  // The same answer under this load's number for Ann is accepted, so it was the number alone that
  // made the earlier one miss.
  FollowingEvents::onFollowRoomFound(3, "room-A", 0, 2, "");
  EXPECT_FALSE(isWaiting(*row("Ann")));
  FollowingEvents::onFollowRoomFound(3, "room-A", 0, 2, "");
  EXPECT_EQ(nodesShowing(*row("Ann"), "long_button.png").size(), 1u)
      << "a repeated answer is dropped";

  // A new screen goes on counting.
  open();
  EXPECT_THAT(host().take(), Contains(R"(findUserRoom(6, "u0", 0, 2, "createPlayer"))"));
}

TEST_F(Following, PlayersInARoomMoveToTheTopOnceEveryAnswerIsIn) {
  // The one player in a room answers first, last and in the middle, since the final order must not
  // depend on when that answer comes.
  for (const std::vector<int>& order : {std::vector<int>{2, 0, 1}, {0, 1, 2}, {1, 2, 0}}) {
    SCOPED_TRACE(testing::PrintToString(order));
    follow({"u0", "u1", "u2"}, {"Ann", "Bob", "Cat"});
    open();
    // The counter holds the next free number. After the first pass opens three rows it stands at
    // 3, so the first row's request is 3 - 3 = 0; on the second pass it is 6 - 3 = 3.
    const int first = UserModel::getInstance()->getFollowRequestCount() - 3;
    for (const int player : order) {
      // Only Cat gets a room. An empty room id means that the player is in none.
      FollowingEvents::onFollowRoomFound(first + player, player == 2 ? "room-C" : "", 0, 2, "");
      // Rows must stay put until the last answer, even when Cat's room is already known.
      if (player != order.back()) {
        EXPECT_THAT(namesFromTop(), ElementsAre("Ann@0", "Bob@1", "Cat@2"));
      }
    }
    // Cat and Ann trade places and Bob stays in the middle; the others do not each move down by
    // one. The tags follow the new places.
    EXPECT_THAT(namesFromTop(), ElementsAre("Cat@0", "Bob@1", "Ann@2"));
    // The dot's green part tells the two states apart: 200 for a player in a room, 150 for one who
    // is not.
    EXPECT_EQ(dotColor(*row("Cat")).green, 200);
    EXPECT_EQ(dotColor(*row("Ann")).green, 150);
  }
}

TEST_F(Following, StatusButtonWatchesOrJoinsTheRoom) {
  const struct {
    const char* label;
    int isBlind;
    const char* seat;
    const char* title;
    std::vector<std::string> calls;
  } cases[] = {
      {"watch",
       0,
       "",
       "Watch",
       {"updateGameMode(0)", R"(logEventWithFirebase("watch_chess_following"))"}},
      {"watch face-down",
       1,
       "",
       "Watch",
       {"updateGameMode(1)", R"(logEventWithFirebase("watch_blind_following"))"}},
      {"join", 0, "joinPlayer", "Đánh", {R"(logEventWithFirebase("play_chess_following"))"}},
      {"join face-down",
       1,
       "joinPlayer",
       "Đánh",
       {R"(logEventWithFirebase("play_blind_following"))"}},
  };
  // The seat text decides the button: an empty one offers only to watch, "joinPlayer" offers to
  // play. Only watching sends updateGameMode to the host at the press.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    follow({"u0"}, {"Ann"});
    open();
    host().take();
    const int request = UserModel::getInstance()->getFollowRequestCount() - 1;
    FollowingEvents::onFollowRoomFound(request, "room-A", c.isBlind, 1, c.seat);
    ASSERT_TRUE(pressButton(*row("Ann"), c.title));
    EXPECT_THAT(host().take(), testing::ElementsAreArray(c.calls));
    step();
    const bool isJoin = std::string(c.seat) == "joinPlayer";
    if (!isJoin) {
      auto* watch = findMainLayer<SpectatorScene>();
      ASSERT_TRUE(watch);
      EXPECT_EQ(watch->getRoomId(), "room-A");
      // Both kinds of watched room are found through SpectatorScene, so the cast is needed to tell
      // which kind was opened.
      EXPECT_EQ(dynamic_cast<BlindWatchScene*>(watch) != nullptr, c.isBlind == 1);
      engine::scenes().pop();
      step();
      EXPECT_EQ(findMainLayer<FollowingScene>(), screen_) << "the list lies under the watched room";
    } else {
      // A join goes through a loading screen that holds the room id, while the seat, game mode and
      // time mode travel in the shared user model.
      auto* loading = findMainLayer<ThemeLoadingScene>();
      ASSERT_TRUE(loading);
      EXPECT_EQ(loading->getTargetRoom(), "room-A");
      const UserModel* model = UserModel::getInstance();
      EXPECT_EQ(model->getTargetPosition(), "joinPlayer");
      EXPECT_EQ(model->getGameMode(), c.isBlind ? MODE_BLIND_CHESS : MODE_CHESS);
      // The answer's time mode 1 must reach the model as TIME_20_MIN.
      EXPECT_EQ(model->getTimeMode(), TIME_20_MIN);
    }
  }
}

TEST_F(Following, LeavingShowsAnInterstitialOnlyAfterAWatchOrAJoin) {
  follow({"u0"}, {"Ann"});
  open();
  // Nothing was watched or joined on this visit, so leaving must not show an interstitial.
  pressBack();
  EXPECT_THAT(host().take(), testing::Not(Contains("showAdmobInterstitial()")));
  step();
  EXPECT_TRUE(findMainLayer<MenuScene>());

  open();
  const int request = UserModel::getInstance()->getFollowRequestCount() - 1;
  FollowingEvents::onFollowRoomFound(request, "room-A", 0, 2, "");
  ASSERT_TRUE(pressButton(*row("Ann"), "Watch"));
  step();
  // Comes back from the watched room to the same list, so screen_ still points to the running
  // screen when its home button is pressed.
  engine::scenes().pop();
  step();
  host().take();
  ASSERT_TRUE(pressButton(*screen_, "home_btn.png"));
  EXPECT_THAT(host().take(), ElementsAre("showAdmobInterstitial()", "clearCachedRoom()"));
}

TEST_F(Following, UnfollowAsksThenRemovesThePlayerAndItsRowOnly) {
  follow({"uid-ann", "uid-bob", "u7"}, {"Ann", "Bob", "Ida"});
  open();
  host().take();
  // Removing Ann's row must not move the others up, so Bob's place is noted beforehand.
  const engine::Point bobPlace = row("Bob")->position();
  ASSERT_TRUE(pressButton(*row("Ann"), "exit_btn.png"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("remove_friend_btn"))"));
  EXPECT_THAT(textsIn(*screen_), testing::IsSupersetOf({"Unfollow", "Remove\nAnn\nfrom list?"}));

  ASSERT_TRUE(pressButton(*screen_, UserModel::getInstance()->getText("Yes")));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("friend_removed"))"));
  EXPECT_THAT(UserModel::getInstance()->getFollowing(), ElementsAre("uid-bob", "u7"));
  // The removal is saved at once: the stored document already lacks the uid without any further
  // commit.
  EXPECT_THAT(engine::store().get("SAVE_DATA"), HasSubstr(R"("FOLLOWING_KEY":["uid-bob","u7"])"));
  EXPECT_FALSE(row("Ann"));
  EXPECT_EQ(row("Bob")->position(), bobPlace);

  ASSERT_TRUE(pressButton(*row("Bob"), "exit_btn.png"));
  ASSERT_TRUE(pressButton(*screen_, UserModel::getInstance()->getText("No")));
  EXPECT_THAT(UserModel::getInstance()->getFollowing(), ElementsAre("uid-bob", "u7"));

  // The user model refuses a uid of two bytes: the row and the list stay.
  engine::store().set("SAVE_DATA", "");
  ASSERT_TRUE(pressButton(*row("Ida"), "exit_btn.png"));
  ASSERT_TRUE(pressButton(*screen_, UserModel::getInstance()->getText("Yes")));
  EXPECT_TRUE(row("Ida"));
  // The store was blanked before the press, so any save made by the refused removal would show up
  // here.
  EXPECT_EQ(engine::store().get("SAVE_DATA"), "");
}

TEST_F(Following, RowOpensOneProfileCardThatTheHostsAnswerFills) {
  follow({"u0", "u1"}, {"Ann", "Bob"});
  open();
  host().take();
  tap(*row("Ann"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("get_friend_info"))",
                                         R"(getFullUserInfo("u0"))"));
  auto* card = screen_->childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->zOrder(), 999);
  EXPECT_TRUE(findNamed(*card, OtherProfilePopUp::kLoadingSpinner));

  // The presses on Bob's row and on its remove button both go through, yet neither may log an
  // event, ask the host or open anything while Ann's card is up.
  tap(*row("Bob"));
  ASSERT_TRUE(pressButton(*row("Bob"), "exit_btn.png"));
  EXPECT_THAT(host().take(), IsEmpty()) << "nothing else opens over the card";

  FollowingEvents::syncFullUserInfo("u0", "Ann", "", 1510, 7, 3, 1320, 2, 9, false);
  EXPECT_FALSE(findNamed(*card, OtherProfilePopUp::kLoadingSpinner));
  EXPECT_THAT(textsIn(*card), testing::IsSupersetOf({"1510", "1320", "9"}));
}

TEST_F(Following, EmptyOrMismatchedListsShowTheEmptyLabelOnce) {
  const struct {
    const char* label;
    std::vector<std::string> uids;
    std::vector<std::string> names;
  } cases[] = {{"empty", {}, {}}, {"mismatched", {"u0", "u1"}, {"Ann"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    follow(c.uids, c.names);
    open();
    // The reload finds the list unusable a second time and must not add a second label beside the
    // first.
    ASSERT_TRUE(pressButton(*screen_, "replay_btn.png"));
    EXPECT_EQ(nodesBelow<engine::Label>(
                  *screen_,
                  [](const engine::Label& label) { return label.text() == "Empty Friend List"; })
                  .size(),
              1u);
    // In the mismatched case not even "u0", which does have a name, is asked for.
    EXPECT_THAT(host().take(), testing::Not(Contains(HasSubstr("findUserRoom"))));
  }
}

TEST_F(Following, TheEmptyLabelGoesOnceARowIsAdded) {
  const struct {
    const char* label;
    void (*addRow)(FollowingScene&);
  } cases[] = {
      {"a reload finds a player followed meanwhile",
       [](FollowingScene& screen) {
         // The player is added to the model while the empty screen is already open, so the reload
         // has to read the lists again.
         follow({"u0"}, {"Ann"});
         ASSERT_TRUE(pressButton(screen, "replay_btn.png"));
       }},
      {"the host adds a row",
       [](FollowingScene&) { FollowingEvents::onFollowingUserGot("u9", "Zed"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    follow({}, {});
    open();
    ASSERT_TRUE(labelReading(*screen_, "Empty Friend List"));
    c.addRow(*screen_);
    EXPECT_EQ(content().children().size(), 1u);
    EXPECT_FALSE(labelReading(*screen_, "Empty Friend List"));
  }
}

TEST_F(Following, HostsRowJoinsTheListButNotTheSort) {
  follow({"u0"}, {"Ann"});
  open();
  FollowingEvents::onFollowingUserGot("u9", "Zed");
  // A row added by the host asks for its player at once, under the next free number.
  EXPECT_THAT(host().take(), Contains(R"(findUserRoom(1, "u9", 0, 2, "createPlayer"))"));
  EXPECT_THAT(namesFromTop(), ElementsAre("Ann@0", "Zed@1"));
  FollowingEvents::onFollowRoomFound(1, "room-Z", 0, 2, "");
  FollowingEvents::onFollowRoomFound(0, "", 0, 2, "");
  EXPECT_TRUE(findButton(*row("Zed"), "Watch"));
  // Zed is in a room and Ann is not, yet Zed stays below her although both answers are in. Only
  // rows from the load itself take part in the sort.
  EXPECT_THAT(namesFromTop(), ElementsAre("Ann@0", "Zed@1"));
}

TEST_F(Following, AnswerWithAnUnknownTimeModeIsDropped) {
  follow({"u0"}, {"Ann"});
  open();
  FollowingEvents::onFollowRoomFound(0, "room-A", 0, 3, "joinPlayer");
  EXPECT_TRUE(isWaiting(*row("Ann")));
  EXPECT_THAT(logLines(), Contains(HasSubstr("time mode 3")));
}

TEST_F(Following, OnlyTheTimeModesOfThePublicTablesAreTaken) {
  const struct {
    int mode;
    bool isTaken;
  } cases[] = {{-1, false}, {0, true}, {1, true}, {2, true}, {3, false}};
  // Checks both borders of the accepted range 0 to 2. A row with a refused answer goes on waiting.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    follow({"u0"}, {"Ann"});
    open();
    const int request = UserModel::getInstance()->getFollowRequestCount() - 1;
    FollowingEvents::onFollowRoomFound(request, "room-A", 0, c.mode, "joinPlayer");
    EXPECT_EQ(isWaiting(*row("Ann")), !c.isTaken);
  }
}

TEST_F(Following, FailedJoinReopensTheListItCameFromWithTheMessage) {
  follow({"u0"}, {"Ann"});
  open();
  FollowingEvents::onFailToJoinFollowingRoom();
  step();
  auto* fresh = findMainLayer<FollowingScene>();
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, screen_);
  EXPECT_THAT(textsIn(*fresh), Contains("Cannot Join"));

  // The same event after the room list was shown reopens that list, with its own message instead
  // of the short one.
  show(SelectRoomScene::createScene());
  FollowingEvents::onFailToJoinFollowingRoom();
  step();
  auto* rooms = findMainLayer<SelectRoomScene>();
  ASSERT_TRUE(rooms);
  EXPECT_THAT(textsIn(*rooms), Contains("The player has exited\n or the room is full"));
}

TEST_F(Following, ProfilesAlsoReachTheSpectatorListOfAWatchedRoom) {
  auto* watch = show<SpectatorScene>(WatchScene::createScene("room-A"));
  AudiencePopUp* audience = AudiencePopUp::openOn(*watch);
  ASSERT_TRUE(audience);
  OtherProfilePopUp* card = openPlayerCard(*audience, "uid-x", "Xia");
  ASSERT_TRUE(card);
  // The answer comes through the event of the followed list although a watched room is running,
  // and it must still fill the card opened from the audience popup.
  FollowingEvents::syncFullUserInfo("uid-x", "Xia", "http://photo", 1234, 5, 6, 1111, 7, 8, false);
  EXPECT_THAT(textsIn(*card), testing::IsSupersetOf({"1234", "1111"}));
}

}  // namespace
