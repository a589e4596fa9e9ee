/*
 * Feeds chat lines, spectator counts and coin rewards into a seated table through its static event
 * functions, then reads the nodes and host calls that result. The fixture empties the recorded
 * host calls first, so a test sees only what its own events caused. Time passes only through
 * step(), counted in frames, so a lifetime is pinned by one check just before its end and one just
 * after.
 */
#include "scenes/RewardedVideoEvents.h"
#include "scenes/lobby/MenuEvents.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/NodeSearch.h"

namespace {

class TableChat : public TableTest {
 protected:
  void SetUp() override {
    openTable();
    seatOpponent(true, "u2", /*flag=*/true);
    step();
    host().take();
  }
  engine::Node* bar() const { return table_->getUiLayer()->childNamed(TableScene::kChatFrame); }
  // Counts every match, because bar() yields a single child and could not reveal a second bar left
  // beside the first.
  int barCount() const {
    int count = 0;
    for (const auto& child : table_->getUiLayer()->children()) {
      count += child->name() == TableScene::kChatFrame;
    }
    return count;
  }
};

TEST_F(TableChat, ALineStaysByItsWidthThenFades) {
  TableEvents::onOtherChat("hi");
  ASSERT_TRUE(table_->getChatLabel());
  EXPECT_EQ(table_->getChatLabel()->text(), "hi");
  EXPECT_THAT(table_->getChatLabel()->anchor(), IsAt(1, 1));
  // The bar is there after 148 frames and gone after 152, about two and a half seconds at 60
  // frames a second.
  step(148);
  EXPECT_TRUE(bar());
  step(4);
  EXPECT_FALSE(bar());
  // The label outlives its bar: it stays reachable at opacity 0, so later tests of a dropped line
  // compare its text.
  EXPECT_EQ(table_->getChatLabel()->opacity(), 0);

  // A line wider than three quarters of the screen stays 4 s.
  TableEvents::onOtherChat(std::string(60, 'W'));
  ASSERT_GT(table_->getChatLabel()->size().width, 0.75f * engine::director().visibleSize().width);
  step(268);
  EXPECT_TRUE(bar());
  step(4);
  EXPECT_FALSE(bar());
}

TEST_F(TableChat, ANewLineCutsThePreviousShort) {
  TableEvents::onOtherChat("first");
  // The first line has about 90 frames left here. The 148 frames after the second line run past
  // that, so a removal still pending from the first would take the new bar down early.
  step(60);
  TableEvents::onAudienceChat("Cy", "second");
  EXPECT_EQ(barCount(), 1);
  EXPECT_EQ(table_->getChatLabel()->text(), "Cy: second");
  EXPECT_THAT(table_->getChatLabel()->anchor(), IsAt(0.5f, 1));
  step(148);
  EXPECT_TRUE(bar());
}

TEST_F(TableChat, EachSwitchGatesItsOwnLines) {
  UserModel::getInstance()->setIsChatEnabled(false);
  TableEvents::onOtherChat("dropped");
  // A dropped line creates no label at all, which shows only while no earlier line has been
  // displayed.
  EXPECT_FALSE(table_->getChatLabel());
  TableEvents::onAudienceChat("Cy", "shown");
  ASSERT_TRUE(table_->getChatLabel());
  EXPECT_EQ(table_->getChatLabel()->text(), "Cy: shown");

  UserModel::getInstance()->setIsChatEnabled(true);
  table_->setChatEnabled(false);
  TableEvents::onAudienceChat("Cy", "dropped");
  EXPECT_EQ(table_->getChatLabel()->text(), "Cy: shown");
}

TEST_F(TableChat, EmojiRiseAsPicturesAndOtherTextsStayText) {
  // The name arrives with a leading space and still becomes a picture.
  TableEvents::onOtherChat(" emoji_1.png");
  EXPECT_THAT(picturesIn(*table_->getOtherInfoFrame()), Contains("emoji_1.png"));
  TableEvents::onAudienceChat("Cy", "emoji_2.png");
  EXPECT_THAT(picturesIn(*table_->getUiLayer()), Contains("emoji_2.png"));
  EXPECT_FALSE(table_->getChatLabel());
  // Only a shipped emoji's exact name becomes a picture.
  TableEvents::onOtherChat("../emoji_1.png");
  ASSERT_TRUE(table_->getChatLabel());
  EXPECT_EQ(table_->getChatLabel()->text(), "../emoji_1.png");
  step(160);
  EXPECT_THAT(picturesIn(*table_->getOtherInfoFrame()), testing::Not(Contains("emoji_1.png")));
}

TEST_F(TableChat, TheSpectatorCountShowsAndSendsTheScoreOncePerOpponent) {
  TableEvents::updateAudienceNumber(3);
  EXPECT_TRUE(table_->getAudienceIcon()->isVisible());
  EXPECT_EQ(table_->getAudienceCountLabel()->text(), "3");
  EXPECT_THAT(host().take(), ElementsAre("writeScore(0f, 0f)"));
  TableEvents::updateAudienceNumber(4);
  EXPECT_THAT(host().take(), IsEmpty());
  TableEvents::updateAudienceNumber(0);
  EXPECT_FALSE(table_->getAudienceIcon()->isVisible());
  EXPECT_FALSE(table_->getAudienceCountLabel()->isVisible());
  // A spectator entry while the list is closed is dropped.
  TableEvents::addAnAudience("u7", "Cy");
}

TEST_F(TableChat, ForegroundCreditsAWatchedVideosCoins) {
  const int before = UserModel::getInstance()->getCoin();
  table_->setRewardedCoin(3);
  table_->onAppEnterForeground();
  EXPECT_EQ(UserModel::getInstance()->getCoin(), before + 3);
  EXPECT_EQ(table_->getRewardedCoin(), 0);
  const auto* label = table_->getUiLayer()->childNamed<engine::Label>(TableScene::kRewardCoinLabel);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "+3");
  EXPECT_THAT(host().take(), ElementsAre("checkGhostRoom()"));
}

TEST_F(TableChat, TheDaysCoinsLeaveAPendingVideoRewardForTheForeground) {
  UserModel* model = UserModel::getInstance();
  const int before = model->getCoin();
  // The video's 3 coins only wait on the table, while the day's 4 are credited at once: before + 4
  // now, before + 7 after the foreground.
  RewardedVideoEvents::onAdmobRewarded(3);
  MenuEvents::syncDailyCoinValue(4, 0);
  EXPECT_EQ(model->getCoin(), before + 4);
  EXPECT_EQ(table_->getRewardedCoin(), 3);
  table_->onAppEnterForeground();
  EXPECT_EQ(model->getCoin(), before + 7);
  table_->onAppEnterForeground();
  EXPECT_EQ(model->getCoin(), before + 7) << "the reward is credited once";
}

}  // namespace
