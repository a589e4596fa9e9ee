/*
 * Checks the list of rooms that can be watched: what it asks of the host, how it shows the rooms
 * it is given, and when it reloads. Tests play the host's part by adding rooms, run the clock in
 * frames and read the calls back through host().take(). The fifth room starts a countdown whose
 * end clears the list and asks again, up to ten times in a row. Tapping a row, coming back from a
 * room and switching the variant lead to a new request too.
 */
#include "scenes/watch/SelectRoomScene.h"

#include <string>

#include "core/UserModel.h"
#include "engine/widgets/Label.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/watch/BlindWatchScene.h"
#include "scenes/watch/SpectatorEvents.h"
#include "scenes/watch/WatchScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class RoomList : public EngineTest {
 protected:
  // The mode is set before the scene is created, as it decides which rooms are asked for. That
  // first request is dropped, so tests see just the calls that follow.
  SelectRoomScene* openList(WATCH_MODE mode = WATCH_CHESS) {
    UserModel::getInstance()->setWatchMode(mode);
    SelectRoomScene* list = show<SelectRoomScene>(SelectRoomScene::createScene());
    host().take();
    return list;
  }
  // Names start from 1 again on each call, so four rooms and then one more give a second red1, not
  // a red5.
  static void addRooms(SelectRoomScene& list, int count) {
    for (int i = 1; i <= count; ++i) {
      list.addRoom("room" + std::to_string(i), "red" + std::to_string(i),
                   "green" + std::to_string(i), 1000 + i, 2000 + i);
    }
  }
  // Seconds as whole frames.
  void wait(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }
  static void collectLabels(const engine::Node& node, std::vector<engine::Label*>& labels) {
    for (const auto& child : node.children()) {
      if (auto* label = dynamic_cast<engine::Label*>(child.get())) labels.push_back(label);
      collectLabels(*child, labels);
    }
  }
  static std::vector<engine::Label*> labelsIn(const engine::Node& node) {
    std::vector<engine::Label*> labels;
    collectLabels(node, labels);
    return labels;
  }
  // Looks at direct children alone and adds each comparison as 0 or 1.
  static int spinners(const engine::Node& list) {
    int count = 0;
    for (const auto& child : list.children())
      count += child->name() == SelectRoomScene::kRoomLoading;
    return count;
  }
};

TEST_F(RoomList, AsksForTheRoomsOfTheWatchedVariant) {
  const struct {
    WATCH_MODE mode;
    const char* request;
  } cases[] = {{WATCH_CHESS, "scanAuditRooms()"}, {WATCH_BLIND_CHESS, "scanBlindAuditRooms()"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    UserModel::getInstance()->setWatchMode(c.mode);
    show(SelectRoomScene::createScene());
    EXPECT_THAT(host().take(), ElementsAre(c.request));
  }
}

TEST_F(RoomList, TheHostsRoomsReachOnlyARunningList) {
  // Held so that the list can still be asked for its count after the menu has replaced it. The
  // count stays at 1 because the second room arrives when the list no longer runs.
  const engine::Retained<SelectRoomScene> list(openList());
  SpectatorEvents::addAuditRoom("room1", "Ann", "Bob", 3, 4);
  EXPECT_THAT(textsIn(*list), IsSupersetOf({"Ann", "Bob", "3", "4"}));

  show(MenuScene::createScene());
  SpectatorEvents::addAuditRoom("room2", "Cid", "Dee", 5, 6);
  EXPECT_EQ(list->getRoomAdded(), 1);
}

TEST_F(RoomList, NumbersFiveRowsAndDropsTheSeventh) {
  SelectRoomScene* list = openList();
  // Seven rooms cover three outcomes: five numbered rows, a sixth shown without its number, and a
  // seventh that is dropped. 1006 belongs to the sixth, from 1000 + 6.
  addRooms(*list, 7);
  const auto texts = textsIn(*list);
  for (const char* number : {"1", "2", "3", "4", "5"}) EXPECT_THAT(texts, Contains(number));
  EXPECT_THAT(texts, Not(Contains("6")));
  EXPECT_THAT(texts, Contains("red6"));
  EXPECT_THAT(texts, Not(Contains("red7")));
  EXPECT_THAT(texts, Contains("1006"));
  EXPECT_EQ(list->getRoomAdded(), 6);
}

TEST_F(RoomList, TheFifthRoomStartsACountdownThatReloadsInsteadOfShowingNoughtSeconds) {
  SelectRoomScene* list = openList();
  addRooms(*list, 4);
  wait(40);
  EXPECT_THAT(host().take(), IsEmpty()) << "fewer than five rooms never reload";

  addRooms(*list, 1);
  EXPECT_THAT(textsIn(*list), Contains("31s"));
  // The countdown starts at 31s. After 29.5 seconds it reads 1s, and 0.6 seconds later, at 30.1,
  // the list reloads where it would have read 0s.
  wait(29.5f);
  EXPECT_THAT(textsIn(*list), Contains("1s"));
  EXPECT_THAT(host().take(), IsEmpty());
  wait(0.6f);
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logWatchEvent("watch_page_timeout", "0"))", "scanAuditRooms()"));
  EXPECT_THAT(textsIn(*list), Not(Contains("red1")));
  EXPECT_EQ(spinners(*list), 1);
}

TEST_F(RoomList, TenReloadsInARowFreezeTheListAndAStaleRowReloadsIt) {
  SelectRoomScene* list = openList();
  for (int reload = 0; reload < 10; ++reload) {
    addRooms(*list, 5);
    wait(31);
    // The logged number counts the automatic reloads before this one, so it runs from 0 to 9.
    EXPECT_THAT(host().take(), ElementsAre(R"(logWatchEvent("watch_page_timeout", ")" +
                                               std::to_string(reload) + R"("))",
                                           "scanAuditRooms()"));
  }
  addRooms(*list, 5);
  // The eleventh countdown runs out without a request and stays at 0s, which leaves the rooms on
  // screen to grow old.
  wait(31);
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_THAT(textsIn(*list), Contains("0s"));

  // The rows are now 62.5 seconds old, and a tap on one asks for new rooms instead of opening it.
  wait(31.5f);
  ASSERT_TRUE(pressButton(*list, "chat_frame.png"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("touch_watchroom_timeout"))",
                                         "scanAuditRooms()"));
  EXPECT_NE(findMainLayer<SelectRoomScene>(), nullptr) << "no room opens";
  // The tap started the count of automatic reloads again.
  addRooms(*list, 5);
  wait(31);
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logWatchEvent("watch_page_timeout", "0"))", "scanAuditRooms()"));
}

TEST_F(RoomList, ARowOpensTheSpectatorScreenOfItsVariant) {
  const struct {
    WATCH_MODE mode;
    const char* event;
    bool isBlind;
  } cases[] = {{WATCH_CHESS, "watch_chess_match", false},
               {WATCH_BLIND_CHESS, "watch_blind_match", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    SelectRoomScene* list = openList(c.mode);
    addRooms(*list, 5);
    ASSERT_TRUE(pressButton(*list, "chat_frame.png"));
    step();
    EXPECT_THAT(host().take(),
                Contains(R"(logEventWithFirebase(")" + std::string(c.event) + R"("))"));
    EXPECT_EQ(findMainLayer<BlindWatchScene>() != nullptr, c.isBlind);
    EXPECT_EQ(findMainLayer<WatchScene>() != nullptr, !c.isBlind);
    engine::scenes().pop();
    step();
    // Leaving a room pops back to the same list object, which then sends its request again.
    EXPECT_EQ(findMainLayer<SelectRoomScene>(), list) << "the list stays under the room";
    EXPECT_THAT(host().take(), Contains(c.isBlind ? "scanBlindAuditRooms()" : "scanAuditRooms()"))
        << "coming back reloads it";
  }
}

TEST_F(RoomList, EverySpinnerGoesWithTheFirstRoom) {
  SelectRoomScene* list = openList();
  // The list opens with one spinner and the reload button adds another, so removing a single one
  // would leave the count at 1.
  ASSERT_TRUE(pressButton(*list, "replay_btn.png"));
  EXPECT_EQ(spinners(*list), 2);
  addRooms(*list, 1);
  EXPECT_EQ(spinners(*list), 0);
}

TEST_F(RoomList, AChallengeBeingOpenedKeepsTheListAsItIs) {
  SelectRoomScene* list = openList();
  addRooms(*list, 5);
  // With this flag set, reloadPage neither sends a request nor clears the rows.
  UserModel::getInstance()->setIsChallengeMatch(true);
  list->reloadPage();
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_THAT(textsIn(*list), Contains("red5"));
}

TEST_F(RoomList, ALongNameStartsAtItsPanelsLeftEdge) {
  SelectRoomScene* list = openList();
  list->addRoom("r", "Bartholomew Alexander Longname", "Al", 1, 2);
  engine::Label* longName = nullptr;
  engine::Label* shortName = nullptr;
  for (auto* label : labelsIn(*list)) {
    if (label->text() == "Bartholomew Alexander Longname") longName = label;
    if (label->text() == "Al") shortName = label;
  }
  ASSERT_TRUE(longName && shortName);
  // The long name is anchored by its left edge at x 0, while the short one is anchored by its
  // middle further in.
  EXPECT_EQ(longName->anchor(), (engine::Point{0, 1}));
  EXPECT_EQ(longName->position().x, 0);
  EXPECT_EQ(shortName->anchor(), (engine::Point{0.5f, 1}));
  EXPECT_GT(shortName->position().x, 0);
}

TEST_F(RoomList, LeavesForTheMenuWithAnAdvertOnlyAfterARoomWasWatched) {
  SelectRoomScene* list = openList();
  pressBack();
  step();
  EXPECT_NE(findMainLayer<MenuScene>(), nullptr);
  EXPECT_THAT(host().take(), Not(Contains("showAdmobInterstitial()")));

  list = openList();
  addRooms(*list, 1);
  ASSERT_TRUE(pressButton(*list, "chat_frame.png"));
  step();
  engine::scenes().pop();
  step();
  // Drops the calls made so far, so an advert found below must come from leaving the list.
  host().take();
  ASSERT_TRUE(pressButton(*list, "home_btn.png"));
  EXPECT_THAT(textsIn(*list), Contains("Loading Ad..."));
  // The menu is held back for about a second: it is not there after 0.9 seconds, but is there,
  // with the advert requested, after 1.1.
  wait(0.9f);
  EXPECT_EQ(findMainLayer<MenuScene>(), nullptr);
  wait(0.2f);
  EXPECT_THAT(host().take(), Contains("showAdmobInterstitial()"));
  EXPECT_NE(findMainLayer<MenuScene>(), nullptr);
}

TEST_F(RoomList, ATabSwitchesTheVariantAndBuildsTheListAgain) {
  SelectRoomScene* list = openList(WATCH_BLIND_CHESS);
  ASSERT_TRUE(pressButton(*list, "empty_btn.png"));  // the normal game's, first from the left
  step();
  EXPECT_NE(findMainLayer<SelectRoomScene>(), list);
  EXPECT_EQ(UserModel::getInstance()->getWatchMode(), WATCH_CHESS);
  // Exactly one request, for the new variant: the old list must not ask again while it is being
  // replaced.
  EXPECT_THAT(host().take(), ElementsAre("scanAuditRooms()"));
}

}  // namespace
