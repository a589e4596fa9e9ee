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
    show(MenuScene::createScene());
    engine::scenes().push(ShoppingScene::createScene());
    step();
    host().take();
    return findMainLayer<ShoppingScene>();
  }
  std::size_t floats(const char* picture) const { return nodesShowing(*screen_, picture).size(); }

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

  RewardedVideoEvents::onAdmobRewarded(9);
  EXPECT_EQ(UserModel::getInstance()->getRose(), 2);
  EXPECT_THAT(host().take(), ElementsAre(R"(logWatchEvent("rose_rewarded_shopping", "2"))"));
  EXPECT_TRUE(labelReading(*screen_, "2")) << "the counter";
  EXPECT_EQ(floats("rose.png"), 2u) << "the counter's and the reward's";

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
  screen_->onAppEnterForeground();
  screen_->setRewardCoin(3);
  screen_->onAppEnterForeground();
  screen_->onAppEnterForeground();
  EXPECT_EQ(UserModel::getInstance()->getCoin(), before + 3);
  EXPECT_THAT(engine::store().get("SAVE_DATA"),
              HasSubstr("\"COIN_KEY\":" + std::to_string(before + 3)));
  EXPECT_TRUE(labelReading(*screen_, "+3"));
  EXPECT_EQ(floats("Coin_1.png"), 1u);
}

TEST_F(Shopping, BackButtonAndADoubleBackPressCloseIt) {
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
  UserModel::getInstance()->setLanguage(LANGUAGE_VIETNAMESE);
  UserModel::getInstance()->loadLanguage();
  screen_ = open();
  EXPECT_TRUE(labelReading(*screen_, "Xem video nhận hoa hồng"));
  EXPECT_TRUE(labelReading(
      *screen_, "Bông hồng giúp tắt quảng cáo xen giữa\nSố bông hồng sẽ về 0 khi tắt app"));
}

}  // namespace
