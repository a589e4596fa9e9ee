// The table's coins: the float under the user's panel when coins come or go, and the video
// offered when a start finds none.

#include "engine/base/Retained.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/match/BlindChessScene.h"
#include "tests/scenes/match/TableTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

class TableCoins : public TableTest {
 protected:
  // Null while no float is on screen, so the tests use it both to find the label and to see that
  // it has gone.
  const engine::Label* coinLabel() const {
    return table_->getUiLayer()->childNamed<engine::Label>(TableScene::kRewardCoinLabel);
  }
  // The coin is added to the layer just before its label.
  engine::Sprite* coinBeside(const engine::Label& label) const {
    const auto& children = table_->getUiLayer()->children();
    // Starts at 1 because the first child has nothing before it. The result is also null when the
    // neighbour is not a sprite.
    for (size_t i = 1; i < children.size(); ++i) {
      if (children[i].get() == &label) return dynamic_cast<engine::Sprite*>(children[i - 1].get());
    }
    return nullptr;
  }
};

TEST_F(TableCoins, ACreditOrAChargeFloatsUnderTheOwnPanelWithASpinningCoin) {
  const struct {
    const char* label;
    bool isCharge;
    const char* text;
    int frames;
    int sounds;
  } cases[] = {{"video reward", false, "+3", 150, 1}, {"start charge", true, "-1", 120, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    UserModel::getInstance()->setCoin(5);
    openTable();
    seatOpponent();
    // The sound count runs on across the cases, so only the difference belongs to this one.
    const int soundsBefore = sounds("ruby_sound.mp3");
    if (c.isCharge) {
      startGame();
      // The charge comes some frames after the start. Stopping as soon as the label exists lets
      // the frame counts below begin with the float.
      ASSERT_TRUE(runUntil(
          "the charge", [this] { return coinLabel() != nullptr; }, 200));
    } else {
      table_->onCoinRewarded(3);
    }
    const engine::Label* label = coinLabel();
    ASSERT_NE(label, nullptr);
    // Held, so that the checks after the float has gone read a live coin.
    const engine::Retained<engine::Sprite> coin = coinBeside(*label);
    ASSERT_TRUE(coin);
    const engine::Sprite& frame = *table_->getMyInfoFrame();
    EXPECT_EQ(coin->anchor(), (engine::Point{0.5f, 1}));
    EXPECT_THAT(coin->position(), IsAt(frame.position().x + 0.5f * frame.size().width,
                                       frame.position().y - 1.5f * frame.size().height));
    EXPECT_EQ(label->text(), c.text);
    EXPECT_EQ(label->fontSize(), 80);
    EXPECT_EQ(label->textColor(), (engine::Color{158, 88, 43, 255}));
    EXPECT_EQ(label->anchor(), (engine::Point{1, 0.5f}));
    // The coin hangs from its top centre and the label ends at its right middle, so the text stops
    // 10 units left of the coin, level with its centre.
    EXPECT_THAT(label->position(), IsAt(coin->position().x - 0.5f * coin->size().width - 10,
                                        coin->position().y - 0.5f * coin->size().height));
    EXPECT_EQ(sounds("ruby_sound.mp3") - soundsBefore, c.sounds);

    const auto firstFrame = coin->frame().texture;
    step(20);
    EXPECT_NE(coin->frame().texture, firstFrame) << "the coin spins";
    // With the 20 frames above this makes c.frames - 2, and the next step reaches c.frames + 1:
    // 148 and 151 for the reward, 118 and 121 for the charge.
    step(c.frames - 22);
    EXPECT_NE(coinLabel(), nullptr);
    EXPECT_TRUE(coin->parent());
    step(3);
    EXPECT_EQ(coinLabel(), nullptr);
    EXPECT_FALSE(coin->parent());
  }
}

TEST_F(TableCoins, AStartWithoutCoinsOffersAVideoOverEachTable) {
  const struct {
    const char* label;
    // A plain function pointer lets one loop build both kinds of table, which share these four
    // parameters.
    engine::Scene* (*createScene)(const std::string&, bool, bool, bool);
    GAME_LANGUAGE language;
    const char* title;
    const char* message;
    int zOrder;
  } cases[] = {
      {"normal table in English", OnlineScene::createScene, LANGUAGE_ENGLISH, "More Coin",
       "Watch a video to get\n4 coins", 0},
      {"face-down table in Vietnamese", BlindChessScene::createScene, LANGUAGE_VIETNAMESE,
       "Nhận Xu", "Xem video nhận 4 xu", 9999},
  };
  UserModel* model = UserModel::getInstance();
  // This amount is the 4 that both expected messages contain.
  model->setVideoRewardAmount(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Zero coins is what turns the start button into the video offer. The language is set before
    // the scene is built, and getText below then finds the button by its translated caption.
    model->setCoin(0);
    model->setLanguage(c.language);
    auto* table = show<TableScene>(c.createScene("", false, false, false));
    seatOpponent(true, "u2", /*flag=*/true);
    step();
    ASSERT_TRUE(pressButton(*table, model->getText("START")));
    auto* dialog = findFirst<ConfirmPopUp>(*table);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent(), table);
    EXPECT_EQ(dialog->zOrder(), c.zOrder);
    EXPECT_EQ(dialog->getYesType(), CONFIRM_WATCH_VIDEO);
    EXPECT_FALSE(dialog->getIsRoseItem());
    EXPECT_THAT(textsIn(*dialog), testing::IsSupersetOf({c.title, c.message}));
    // Drops the calls made so far, so that the ad request can only come from the dialog's button.
    host().take();
    ASSERT_TRUE(pressButton(*dialog, "video_ad_btn.png"));
    EXPECT_THAT(host().take(), Contains("showRewardedVideoAd()")) << "the table answers it";
  }
}

}  // namespace
