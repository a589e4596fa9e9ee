/*
 * Drives the leaderboard for both chess variants and both ranges, the top ten and the user's own
 * league. Variant and range live in the user model, so a test either sets them before open() or
 * taps a button, which stores the choice and replaces the screen with a new one that asks the host
 * again. The list then arrives row by row through LeaderboardEvents, each row repeating the
 * announced total, and rows beyond that total are dropped. The count starts over with every load,
 * including a reload on the same screen.
 */
#include "scenes/lobby/LeaderboardScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/UserModel.h"
#include "engine/Engine.h"
#include "popups/OtherProfilePopUp.h"
#include "scenes/lobby/LeaderboardEvents.h"
#include "scenes/lobby/MenuScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

class Leaderboard : public EngineTest {
 protected:
  LeaderboardScene* open() {
    screen_ = show<LeaderboardScene>(LeaderboardScene::createScene());
    return screen_;
  }
  // Sends rows "p<n>" of Elo 2000 - n, announcing the total.
  static void sendRows(int from, int to, int total) {
    // Both ends are included, and the rating falls as n grows, so rows arrive best first. The
    // total is passed on unchecked, which lets a test send more or fewer rows than it announces.
    for (int n = from; n <= to; ++n) {
      LeaderboardEvents::addLeaderboardEntry("p" + std::to_string(n), "P" + std::to_string(n),
                                             2000 - n, total);
    }
  }
  engine::Node& content() const { return findFirst<engine::ScrollView>(*screen_)->content(); }
  std::vector<engine::Button*> rows() const {
    std::vector<engine::Button*> rows;
    for (const auto& child : content().children()) {
      // The cast picks out the rows and passes over children of the content that are not buttons.
      if (auto* row = dynamic_cast<engine::Button*>(child.get())) rows.push_back(row);
    }
    return rows;
  }
  // Each row's name with its star's scale, 0 without one.
  std::vector<std::string> namesAndStars() const {
    std::vector<std::string> shown;
    for (const engine::Button* row : rows()) {
      const auto stars = nodesShowing(*row, "win_star.png");
      // Relies on the name being the first text of a row. The scale is printed in its shortest
      // form, so a star of scale 1.0 reads "1".
      shown.push_back(textsIn(*row).at(0) + " " +
                      (stars.empty() ? "-" : testing::PrintToString(stars[0]->scale().x)));
    }
    return shown;
  }

  LeaderboardScene* screen_ = nullptr;
};

TEST_F(Leaderboard, AsksForTheListOfItsVariantAndRange) {
  const struct {
    LEADERBOARD_MODE mode;
    LEADERBOARD_RANGE range;
    const char* request;
    const char* event;
  } cases[] = {
      {LEADERBOARD_CHESS, RANGE_TOP_10, "getTopChessElo()", "load_top_10_chess"},
      {LEADERBOARD_CHESS, RANGE_MY_LEAGUE, "getMyEloLeague(0)", "load_my_chess_league"},
      {LEADERBOARD_BLIND_CHESS, RANGE_TOP_10, "getTopBlindChessElo()", "load_top_10_blindchess"},
      {LEADERBOARD_BLIND_CHESS, RANGE_MY_LEAGUE, "getMyEloLeague(1)", "load_my_blindchess_league"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    UserModel::getInstance()->setLdbMode(c.mode);
    UserModel::getInstance()->setLdbRange(c.range);
    open();
    // The request goes out before the event is logged. A league request names its variant by
    // number, 0 for chess and 1 for face-down chess, while the top ten has a call for each.
    EXPECT_THAT(host().take(),
                ElementsAre(c.request, std::string("logEventWithFirebase(\"") + c.event + "\")"));
    EXPECT_TRUE(screen_->childNamed(LeaderboardScene::kLoadingSpinner));
  }
  EXPECT_TRUE(UserModel::getInstance()->getAdRequested());
  EXPECT_TRUE(UserModel::getInstance()->getIsFollowingScene());
}

TEST_F(Leaderboard, TopTenShowsRowsInArrivalOrderWithStarsOnTheFirstThree) {
  open();
  sendRows(1, 10, 10);
  EXPECT_FALSE(screen_->childNamed(LeaderboardScene::kLoadingSpinner));
  EXPECT_THAT(namesAndStars(), ElementsAre("P1 1.25", "P2 1", "P3 0.75", "P4 -", "P5 -", "P6 -",
                                           "P7 -", "P8 -", "P9 -", "P10 -"));
  const float h = rows()[0]->size().height;
  // Ten steps of 2.25 row heights make 22.5, and nine make 20.25. With rows 100 high the content
  // is 2250 tall and the tenth row stands 2025 below its top.
  EXPECT_FLOAT_EQ(content().size().height, 22.5f * h);
  EXPECT_FLOAT_EQ(content().size().height - rows()[9]->position().y, 20.25f * h);
  EXPECT_THAT(textsIn(content()), testing::IsSupersetOf({"1", "10", "1999", "1990"}));
}

TEST_F(Leaderboard, LeagueStarsOnlyTheUsersOwnRow) {
  // The user is p2, so the star must go to the second row and not to p1, who leads the league.
  UserModel::getInstance()->setUserID("p2");
  UserModel::getInstance()->setLdbRange(RANGE_MY_LEAGUE);
  open();
  sendRows(1, 4, 4);
  EXPECT_THAT(namesAndStars(), ElementsAre("P1 -", "P2 1", "P3 -", "P4 -"));
}

TEST_F(Leaderboard, RowOpensACardWithFollowingForOthersOnly) {
  UserModel::getInstance()->setUserID("p1");
  open();
  sendRows(1, 2, 2);
  host().take();
  const struct {
    std::size_t row;
    const char* calls[2];
    bool canFollow;
  } cases[] = {
      {1,
       {R"(logWatchEvent("get_leaderboard_player_info", "2"))", R"(getFullUserInfo("p2"))"},
       true},
      {0,
       {R"(logWatchEvent("get_leaderboard_player_info", "1"))", R"(getFullUserInfo("p1"))"},
       false},
  };
  // Row 1 belongs to another player and row 0 to the user. The logged number is the rank, one more
  // than the row's index.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    tap(*rows()[c.row]);
    EXPECT_THAT(host().take(), ElementsAre(c.calls[0], c.calls[1]));
    auto* card = screen_->childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName);
    ASSERT_TRUE(card);
    // The follow node is on the card in both cases and only its visibility differs, so it is
    // searched for by tag and then checked.
    const auto follows = nodesBelow<engine::Node>(*card, [](const engine::Node& node) {
      return node.tag() == OtherProfilePopUp::kFollowTag;
    });
    ASSERT_EQ(follows.size(), 1u);
    EXPECT_EQ(follows[0]->isVisible(), c.canFollow);

    // Taps the other of the two rows while the card is still open.
    tap(*rows()[1 - c.row]);
    EXPECT_THAT(host().take(), IsEmpty()) << "a second card does not open";
    screen_->syncFullUserInfo(card->getOtherUid(), "P", 1777, 1, 2, 1666, 3, 4);
    EXPECT_THAT(textsIn(*card), testing::IsSupersetOf({"1777", "1666"}));
    // An open card blocks the next one, so it must go before the next pass taps its row.
    card->detach();
  }
}

TEST_F(Leaderboard, TabsAndRangesStoreTheChoiceAndAskAgainOnAFreshScreen) {
  const struct {
    const char* button;
    std::size_t index;
    LEADERBOARD_MODE mode;
    LEADERBOARD_RANGE range;
    std::vector<std::string> calls;
  } cases[] = {
      {"empty_btn.png",
       0,
       LEADERBOARD_CHESS,
       RANGE_TOP_10,
       {R"(logEventWithFirebase("load_chess_leaderboard"))", "getTopChessElo()",
        R"(logEventWithFirebase("load_top_10_chess"))"}},
      {"empty_btn.png",
       1,
       LEADERBOARD_BLIND_CHESS,
       RANGE_TOP_10,
       {R"(logEventWithFirebase("load_blind_chess_leaderboard"))", "getTopBlindChessElo()",
        R"(logEventWithFirebase("load_top_10_blindchess"))"}},
      {"short_button.png",
       1,
       LEADERBOARD_BLIND_CHESS,
       RANGE_MY_LEAGUE,
       {"getMyEloLeague(1)", R"(logEventWithFirebase("load_my_blindchess_league"))"}},
      {"short_button.png",
       0,
       LEADERBOARD_BLIND_CHESS,
       RANGE_TOP_10,
       {"getTopBlindChessElo()", R"(logEventWithFirebase("load_top_10_blindchess"))"}},
  };
  open();
  // The cases build on each other: every pass starts from the screen and the choice that the one
  // before it left. The third therefore asks for the face-down league without choosing that
  // variant itself.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.calls));
    host().take();
    // The two tabs share one image and the two range buttons another, so a button is told from its
    // neighbour only by its index.
    tap(*nodesShowing(*screen_, c.button).at(c.index));
    step();
    auto* fresh = findMainLayer<LeaderboardScene>();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, screen_);
    // The tap replaced the screen, so the next pass must search the new one.
    screen_ = fresh;
    EXPECT_EQ(UserModel::getInstance()->getLdbMode(), c.mode);
    EXPECT_EQ(UserModel::getInstance()->getLdbRange(), c.range);
    EXPECT_THAT(host().take(), testing::ElementsAreArray(c.calls));
  }
}

TEST_F(Leaderboard, RowsPastTheAnnouncedTotalAreDropped) {
  open();
  sendRows(1, 3, 3);
  // These are the fourth and fifth rows against a total of 3, so neither is shown and the log
  // names the total they passed.
  sendRows(1, 2, 3);
  EXPECT_THAT(namesAndStars(), ElementsAre("P1 1.25", "P2 1", "P3 0.75"));
  EXPECT_THAT(logLines(), Contains(HasSubstr("past the announced 3")));
}

// A list that arrived short of its announced total owes nothing to the next load.
TEST_F(Leaderboard, EveryLoadShowsItsOwnRowsWhateverAnEarlierListLacked) {
  open();
  // Only two of the five announced rows arrive, which leaves the list three short when the next
  // screen opens.
  sendRows(1, 2, 5);
  open();
  sendRows(1, 3, 3);
  EXPECT_THAT(namesAndStars(), ElementsAre("P1 1.25", "P2 1", "P3 0.75"));

  // The same when the list is asked for again on its screen.
  ASSERT_TRUE(pressButton(*screen_, "replay_btn.png"));
  sendRows(1, 1, 4);
  ASSERT_TRUE(pressButton(*screen_, "replay_btn.png"));
  // Three rows come against a total of 2, so P3 is dropped. Neither the single row nor the total
  // of 4 from the load before has any effect on this list.
  sendRows(1, 3, 2);
  EXPECT_THAT(namesAndStars(), ElementsAre("P1 1.25", "P2 1"));
}

TEST_F(Leaderboard, TopTenReadsTheSameInBothLanguages) {
  UserModel::getInstance()->loadLanguage();
  UserModel::getInstance()->setLanguage(LANGUAGE_VIETNAMESE);
  open();
  const auto texts = textsIn(*screen_);
  EXPECT_THAT(texts, Contains("Top 10"));
  // The title is compared with the model's own translation. Together with the last check, that the
  // English "Me" is nowhere on the screen, this shows that the text really was translated.
  EXPECT_THAT(texts, Contains(UserModel::getInstance()->getText("Me")));
  EXPECT_THAT(texts, Contains("Cờ Úp"));
  EXPECT_THAT(texts, testing::Not(Contains("Me")));
}

// The chosen range's title is outlined, and so wider than the other.
TEST_F(Leaderboard, RangeTitlesKeepOffTheSidesOfTheirButtons) {
  constexpr float kMargin = 10;
  const struct {
    const char* label;
    LEADERBOARD_RANGE range;
  } chosen[] = {{"top 10 chosen", RANGE_TOP_10}, {"league chosen", RANGE_MY_LEAGUE}};
  for (const auto& c : chosen) {
    SCOPED_TRACE(c.label);
    UserModel::getInstance()->setLdbRange(c.range);
    open();
    const auto buttons = nodesShowing(*screen_, "short_button.png");
    ASSERT_EQ(buttons.size(), 2u);
    const struct {
      const engine::Node* button;
      const char* title;
    } ranges[] = {{buttons[0], "Top 10"}, {buttons[1], "Me"}};
    for (const auto& r : ranges) {
      SCOPED_TRACE(r.title);
      // The button and its title are both measured in world coordinates, so their edges can be
      // compared directly. A button 200 wide leaves its title at most 180.
      const engine::Rect button = r.button->boundsInWorld();
      const engine::Rect title = labelReading(*screen_, r.title)->boundsInWorld();
      EXPECT_GE(title.origin.x - button.origin.x, kMargin);
      EXPECT_GE(button.right() - title.right(), kMargin);
    }
  }
}

TEST_F(Leaderboard, HomeLogsAndTheBackKeyDoesNotBothReturnToTheMenu) {
  open();
  host().take();
  pressBack();
  // The back key leaves without any call to the host, unlike the home button below, which logs an
  // event.
  EXPECT_THAT(host().take(), IsEmpty());
  step();
  EXPECT_TRUE(findMainLayer<MenuScene>());

  open();
  host().take();
  ASSERT_TRUE(pressButton(*screen_, "home_btn.png"));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("back_from_leaderboard"))"));
  step();
  EXPECT_TRUE(findMainLayer<MenuScene>());
  // A late row arrives while the menu runs and no leaderboard is there to take it. Nothing is
  // checked afterwards; the call only has to return without a crash.
  LeaderboardEvents::addLeaderboardEntry("p1", "P1", 1500, 1);
}

}  // namespace
