/*
 * Drives the shopping screen through taps, back presses, rewarded-video events and returns to the
 * foreground, then reads the outcome from labels, pictures, the user model, the store and the
 * calls made to the host. The fixture opens the screen over the menu while it is being built, so a
 * test starts with the screen running. Taking the host's calls also clears them, so each
 * expectation covers only what happened since the previous take.
 */
#include "scenes/lobby/ShoppingScene.h"

#include "core/UserModel.h"
#include "scenes/RewardedVideoEvents.h"
#include "scenes/lobby/MenuScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

class Shopping : public EngineTest {
 protected:
  // Pushed over the menu, as a caller would.
  ShoppingScene* open() {
    // The menu goes in first so that closing the screen has a scene to return to. The step lets
    // the push take effect before the search, and the take drops the calls made while opening.
    show(MenuScene::createScene());
    engine::scenes().push(ShoppingScene::createScene());
    step();
    host().take();
    return findMainLayer<ShoppingScene>();
  }
  // Counts the counter's own rose too, so a screen with no reward in flight has one "rose.png",
  // not zero.
  std::size_t floats(const char* picture) const { return nodesShowing(*screen_, picture).size(); }

  // Runs in the fixture's constructor, before SetUp, so open() can rely only on what the base
  // constructor prepared. A test that opens the screen again has to assign the result here, or it
  // keeps looking at the earlier one.
  ShoppingScene* screen_ = open();
};

TEST_F(Shopping, RoseVideoAddsTwoRosesWhateverTheHostReports) {
  ASSERT_NE(screen_, nullptr);
  tap(*nodesShowing(*screen_, "chat_frame.png").at(0));
  EXPECT_THAT(host().take(),
              ElementsAre(R"(logEventWithFirebase("show_rose_popup_shoppingscene"))"));
  EXPECT_TRUE(labelReading(*screen_, "Watch a video to get\n2 roses to remove ad"));
  ASSERT_TRUE(pressButton(*screen_, "video_ad_btn.png"));
  EXPECT_THAT(host().take(), Contains("showRewardedVideoAd()"));

  // The reported 9 must not reach the balance or the log: both show 2.
  RewardedVideoEvents::onAdmobRewarded(9);
  EXPECT_EQ(UserModel::getInstance()->getRose(), 2);
  EXPECT_THAT(host().take(), ElementsAre(R"(logWatchEvent("rose_rewarded_shopping", "2"))"));
  EXPECT_TRUE(labelReading(*screen_, "2")) << "the counter";
  EXPECT_EQ(floats("rose.png"), 2u) << "the counter's and the reward's";

  // At this point the first reward is 60 frames old. After the next 100 it is 160 frames old and
  // gone while the second, at 100, still floats; 60 more remove the second and leave the counter's
  // rose.
  step(60);
  RewardedVideoEvents::onAdmobRewarded(3);
  EXPECT_EQ(UserModel::getInstance()->getRose(), 4);
  EXPECT_EQ(floats("rose.png"), 3u) << "two rewards float on their own";
  step(100);
  EXPECT_EQ(floats("rose.png"), 2u);
  step(60);
  EXPECT_EQ(floats("rose.png"), 1u);
}

TEST_F(Shopping, PendingCoinsAreCreditedOnTheReturnToTheForeground) {
  const int before = UserModel::getInstance()->getCoin();
  // The first call has nothing pending. The second credits the 3, and the third must find the
  // pending amount cleared, or the balance would end at before + 6.
  screen_->onAppEnterForeground();
  screen_->setRewardCoin(3);
  screen_->onAppEnterForeground();
  screen_->onAppEnterForeground();
  EXPECT_EQ(UserModel::getInstance()->getCoin(), before + 3);
  // The saved data is checked too, since a credit held only in memory would be lost with the app.
  EXPECT_THAT(engine::store().get("SAVE_DATA"),
              HasSubstr("\"COIN_KEY\":" + std::to_string(before + 3)));
  EXPECT_TRUE(labelReading(*screen_, "+3"));
  EXPECT_EQ(floats("Coin_1.png"), 1u);
}

TEST_F(Shopping, BackButtonAndADoubleBackPressCloseIt) {
  // One press must leave the screen open; the second, a frame later, closes it.
  pressBack();
  step();
  EXPECT_TRUE(findMainLayer<ShoppingScene>());
  pressBack();
  step();
  EXPECT_TRUE(findMainLayer<MenuScene>());

  screen_ = open();
  tap(*nodesShowing(*screen_, "ok_circle_btn.png").at(0));
  step();
  EXPECT_TRUE(findMainLayer<MenuScene>());
}

TEST_F(Shopping, ExplainsTheRosesInTheUsersLanguage) {
  EXPECT_TRUE(labelReading(*screen_, "Free rose by watching video"));
  EXPECT_TRUE(labelReading(
      *screen_, "Full screen ad is turned off by rose\nRose is set to 0 when you close the app"));
  // The language is set, then loaded, and the new texts are looked for on a newly opened screen.
  UserModel::getInstance()->setLanguage(LANGUAGE_VIETNAMESE);
  UserModel::getInstance()->loadLanguage();
  screen_ = open();
  EXPECT_TRUE(labelReading(*screen_, "Xem video nhận hoa hồng"));
  EXPECT_TRUE(labelReading(
      *screen_, "Bông hồng giúp tắt quảng cáo xen giữa\nSố bông hồng sẽ về 0 khi tắt app"));
}

// The panel's texts and its rose counter, placed by the panel's size, keep clear of each other and
// of the panel's border in both languages.
TEST_F(Shopping, RosePanelKeepsItsTitleLinesAndCounterApart) {
  constexpr float kMargin = 10;
  // Needs 10 units of clearance on all four sides; y grows upwards, so top() is the larger edge.
  const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
    return inner.origin.x >= outer.origin.x + kMargin && inner.right() <= outer.right() - kMargin &&
           inner.origin.y >= outer.origin.y + kMargin && inner.top() <= outer.top() - kMargin;
  };
  const struct {
    GAME_LANGUAGE language;
    const char* title;
    const char* lines;
  } cases[] = {{LANGUAGE_ENGLISH, "Free rose by watching video",
                "Full screen ad is turned off by rose\nRose is set to 0 when you close the app"},
               {LANGUAGE_VIETNAMESE, "Xem video nhận hoa hồng",
                "Bông hồng giúp tắt quảng cáo xen giữa\nSố bông hồng sẽ về 0 khi tắt app"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    UserModel::getInstance()->setLanguage(c.language);
    UserModel::getInstance()->loadLanguage();
    screen_ = open();
    const engine::Rect panel = nodesShowing(*screen_, "chat_frame.png").at(0)->boundsInWorld();
    const engine::Rect counter = nodesShowing(*screen_, "input_bar.png").at(0)->boundsInWorld();
    const engine::Rect title = labelReading(*screen_, c.title)->boundsInWorld();
    const engine::Rect lines = labelReading(*screen_, c.lines)->boundsInWorld();
    EXPECT_TRUE(inside(panel, title));
    EXPECT_TRUE(inside(panel, lines));
    EXPECT_TRUE(inside(panel, counter));
    // A title that ends at x = 300 needs the counter to start at 310 or later. The lines below
    // need only avoid overlap, so a gap of 0 passes.
    EXPECT_GE(counter.origin.x - title.right(), kMargin) << "the title beside the counter";
    EXPECT_GE(title.origin.y - lines.top(), 0) << "the lines under the title";
  }
}

}  // namespace
