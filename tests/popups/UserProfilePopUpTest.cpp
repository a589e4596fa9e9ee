/*
 * Exercises the card with the user's own record as a game table would use it: the user model feeds
 * its labels, the fixture's delegate stands for the table, and the recorded host calls show what
 * is asked of the platform. The constructor fills the model and shows an empty scene before any
 * card opens. Cards are then attached to the running scene, and taps on them lead to a report to
 * the table, a further pop-up on top, or a host call. Reading the host's or the table's record
 * empties it, so tests discard earlier calls before the step they are interested in.
 */
#include "popups/UserProfilePopUp.h"

#include <chrono>
#include <string>

#include "bridge/PluginHelper.h"
#include "core/ChessUser.h"
#include "core/UserModel.h"
#include "popups/ChangeNamePopUp.h"
#include "popups/ConfirmPopUp.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"
#include "tests/support/RecordingPopUpDelegate.h"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

PopUpReport profileReport(POPUP_BUTTON_TYPE button) { return {POPUP_TYPE_PROFILE, button}; }

class OwnProfile : public EngineTest {
 protected:
  OwnProfile() {
    // Switched on before any card opens, because the tests expect the card to show the inline
    // banner and to hide it again.
    model_.setIsInlineAd(1);
    setUser("Minh", 1450, 21, 13);
    show(engine::Scene::create());
  }

  void setUser(const std::string& name, int elo, int wins, int losses) {
    ChessUser* user = model_.getUser();
    user->setName(name);
    user->setElo(elo);
    user->setWin(wins);
    user->setLoose(losses);
  }
  // As a table opens it on an avatar tap.
  UserProfilePopUp* open() {
    UserProfilePopUp* card = UserProfilePopUp::create();
    card->setDelegate(&table_);
    engine::scenes().running()->attachNamed(card, UserProfilePopUp::kNodeName);
    return card;
  }
  static engine::Node& frameOf(const UserProfilePopUp& card) {
    return *card.childTagged(UserProfilePopUp::kFrameTag);
  }
  static engine::Button& videoBar(const UserProfilePopUp& card) {
    return *findButton(card, "input_bar.png");
  }
  // The card's own sprite of the picture; null when it has none.
  static const engine::Sprite* frameSprite(const UserProfilePopUp& card, const char* picture) {
    // Looks at the frame's direct children only, so the same picture inside a button is not
    // returned.
    for (const auto& child : frameOf(card).children()) {
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
          sprite && sprite->frame().texture->name == picture) {
        return sprite;
      }
    }
    return nullptr;
  }

  UserModel& model_ = *UserModel::getInstance();
  RecordingPopUpDelegate table_;
};

TEST_F(OwnProfile, ShowsTheUsersRecordAndThePlaceholderWithoutAnAvatar) {
  const engine::Retained<UserProfilePopUp> card = open();
  EXPECT_THAT(textsIn(frameOf(*card)),
              testing::IsSupersetOf({"Minh", "Elo: 1450", "Win", ": 21", "Lose", ": 13"}));
  EXPECT_THAT(picturesIn(frameOf(*card)), Contains("human_icon.png"));
  EXPECT_THAT(host().take(), Contains("showInlineBanner()"));
}

TEST_F(OwnProfile, ALongNameInBytesPutsThePenBesideTheAvatar) {
  // The limit lies between 9 and 10 bytes, not characters: "Minh Chau" has 9 and "Minh Chau!" has
  // 10. "Đặng Hà" is only 7 characters but takes 11 bytes in UTF-8, as Đ and à need two each and ặ
  // needs three.
  const struct {
    const char* name;
    bool besideAvatar;
  } cases[] = {{"Minh Chau", false}, {"Minh Chau!", true}, {"Đặng Hà", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setUser(c.name, 1450, 21, 13);
    const engine::Retained<UserProfilePopUp> card = open();
    const engine::Button& pen = *findButton(*card, "pen.png");
    // Beside the avatar the pen is placed by its left edge, otherwise by its right edge at 0.7 of
    // the frame's width.
    EXPECT_EQ(pen.anchor().x, c.besideAvatar ? 0 : 1);
    const float width = frameOf(*card).size().width;
    const float avatarRight = 0.45f * width + 200;  // The placeholder is 200 wide.
    EXPECT_NEAR(pen.position().x, c.besideAvatar ? avatarRight : 0.7f * width, 0.01f);
    // Removes this card so that the next case does not open its own on top of it.
    card->detach();
  }
}

TEST_F(OwnProfile, ThePenOpensTheNameChangeOnTheRunningScene) {
  const engine::Retained<UserProfilePopUp> card = open();
  ASSERT_TRUE(pressButton(*card, "pen.png"));
  const auto* panel = engine::scenes().running()->childNamed<ChangeNamePopUp>("CHANGE_NAME_POPUP");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->zOrder(), 99999);
  EXPECT_TRUE(card->isOnStage());
}

TEST_F(OwnProfile, EachButtonOfTheRowReportsToTheTableAndTheCardHidesTheBannerAsItGoes) {
  const struct {
    const char* picture;
    POPUP_BUTTON_TYPE report;
  } cases[] = {{"ok_circle_btn.png", BUTTON_NONE},
               {"start_circle_btn.png", BUTTON_START_MATCH},
               {"right_wood_btn.png", BUTTON_NEXT_TABLE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    open();
    // Drops the calls made while opening, so the comparison below sees those of the closing alone.
    host().take();
    ASSERT_TRUE(pressButton(*engine::scenes().running(), c.picture));
    EXPECT_THAT(table_.take(), ElementsAre(profileReport(c.report)));
    EXPECT_EQ(engine::scenes().running()->childNamed("MY_PROFILE_POPUP"), nullptr);
    // The card has already left the scene by now; the banner call is read one frame later.
    step();
    EXPECT_THAT(host().take(), ElementsAre("hideInlineBanner()"));
  }
}

TEST_F(OwnProfile, WithoutTheNextTableButtonsOnlyCloseIsLeft) {
  const engine::Retained<UserProfilePopUp> card = open();
  card->hideNextBtn();
  // findButton() returns hidden buttons too, so visibility has to be asked of the button itself.
  EXPECT_FALSE(findButton(*card, "start_circle_btn.png")->isVisible());
  EXPECT_FALSE(findButton(*card, "right_wood_btn.png")->isVisible());
  ASSERT_TRUE(pressButton(*card, "ok_circle_btn.png"));
  EXPECT_THAT(table_.take(), ElementsAre(profileReport(BUTTON_NONE)));
}

TEST_F(OwnProfile, AtTheFaceDownTableTheNumbersAreReplacedAndTheNameStays) {
  const engine::Retained<UserProfilePopUp> card = open();
  // The arguments are wins, losses and Elo, in that order; the name still comes from the user.
  card->loadBlindGameInfo(4, 5, 1210);
  EXPECT_THAT(textsIn(frameOf(*card)), testing::IsSupersetOf({"Minh", "Elo: 1210", ": 4", ": 5"}));
}

TEST_F(OwnProfile, TheCoinIconFollowsTheBalancesWidth) {
  const engine::Retained<UserProfilePopUp> card = open();
  const engine::Sprite* coin = frameSprite(*card, "Coin_1.png");
  ASSERT_NE(coin, nullptr);
  // One digit against six: the label's width changes a lot between them, so an icon at a fixed
  // place would fail one of the cases.
  for (const int coins : {5, 123456}) {
    SCOPED_TRACE(coins);
    model_.setCoin(coins);
    card->updateCoinValue();
    EXPECT_THAT(textsIn(frameOf(*card)), Contains(std::to_string(coins)));
    float labelRight = 0;
    for (const auto& child : frameOf(*card).children()) {
      if (auto* text = dynamic_cast<engine::Label*>(child.get());
          text && text->text() == std::to_string(coins)) {
        labelRight = text->boundsInParent().right();
      }
    }
    // The icon's left edge keeps a gap of 10 from the label's right edge, whatever the number.
    EXPECT_NEAR(coin->boundsInParent().origin.x, labelRight + 10, 0.01f);
  }
}

TEST_F(OwnProfile, TheWaitingSpinnerTurnsInPlaceAtTheCoinBarsRightEnd) {
  const engine::Retained<UserProfilePopUp> card = open();
  const engine::Sprite* spinner = frameSprite(*card, "player_thinking_3.png");
  ASSERT_NE(spinner, nullptr);
  const engine::Rect bar = videoBar(*card).boundsInParent();
  // Uses the middle of the bounds rather than the position, so turning about a point other than
  // the middle would show up as drift.
  const auto centre = [&] {
    const engine::Rect bounds = spinner->boundsInParent();
    return bounds.origin + bounds.size.center();
  };
  const engine::Point start = centre();
  // The spinner's right edge is flush with the bar's, and the next check puts it at half the bar's
  // height.
  EXPECT_NEAR(start.x + spinner->boundsInParent().size.width / 2, bar.right(), 0.01f);
  EXPECT_NEAR(start.y, bar.origin.y + bar.size.height / 2, 0.01f);
  for (int quarter = 1; quarter <= 3; ++quarter) {
    SCOPED_TRACE(quarter);
    // Stops every 0.9 s, 2.7 s in all, to look at several angles. Half a unit of tolerance allows
    // for the bounds changing as the sprite turns.
    step(static_cast<int>(0.9f / kFrameSeconds));
    EXPECT_NEAR(centre().x, start.x, 0.5f);
    EXPECT_NEAR(centre().y, start.y, 0.5f);
  }
}

TEST_F(OwnProfile, TheVideoBarOffersAVideoOnlyOnceOneIsReady) {
  const engine::Retained<UserProfilePopUp> card = open();
  tap(videoBar(*card));
  EXPECT_EQ(findFirst<ConfirmPopUp>(*card), nullptr);
  card->onVideoAdReady();
  tap(videoBar(*card));
  EXPECT_NE(findFirst<ConfirmPopUp>(*card), nullptr);

  // Set before the second card opens, so that card has a video to offer without onVideoAdReady()
  // being called.
  host().answer("isVideoLoaded", 1);
  const engine::Retained<UserProfilePopUp> ready = open();
  tap(videoBar(*ready));
  EXPECT_NE(findFirst<ConfirmPopUp>(*ready), nullptr);
  ready->onVideoAdClosed();
  // The question from the previous tap has to go first, or the last check would find it and not a
  // new one.
  findFirst<ConfirmPopUp>(*ready)->detach();
  tap(videoBar(*ready));
  EXPECT_EQ(findFirst<ConfirmPopUp>(*ready), nullptr);
}

TEST_F(OwnProfile, TheVideoQuestionNamesTheRewardInTheUsersLanguage) {
  const struct {
    GAME_LANGUAGE language;
    const char* title;
    const char* message;
  } cases[] = {{LANGUAGE_ENGLISH, "More Coin", "Watch a video to get\n7 coins"},
               {LANGUAGE_VIETNAMESE, "Nhận Xu", "Xem video nhận 7 xu"}};
  model_.setVideoRewardAmount(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Set before the card is opened, and the card is detached at the end of the case, so each
    // language gets a new card.
    model_.setLanguage(c.language);
    const engine::Retained<UserProfilePopUp> card = open();
    card->onVideoAdReady();
    tap(videoBar(*card));
    const ConfirmPopUp* dialog = findFirst<ConfirmPopUp>(*card);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getYesType(), CONFIRM_WATCH_VIDEO);
    EXPECT_THAT(textsIn(*dialog), testing::IsSupersetOf({c.title, c.message}));
    card->detach();
  }
}

TEST_F(OwnProfile, ARequestedVideoSetsTheTablesFlag) {
  const engine::Retained<UserProfilePopUp> card = open();
  card->onVideoAdReady();
  tap(videoBar(*card));
  host().take();
  ASSERT_TRUE(pressButton(*card, "video_ad_btn.png"));
  EXPECT_THAT(host().take(), Contains("showRewardedVideoAd()"));
  // The card sets this flag through its delegate once the video has been requested. The question
  // closes while the card stays open.
  EXPECT_TRUE(table_.getIsShowingVideo());
  EXPECT_EQ(findFirst<ConfirmPopUp>(*card), nullptr);
  EXPECT_TRUE(card->isOnStage());
}

TEST_F(OwnProfile, AVideoAskedForTooSoonShowsTheWaitAndLeavesTheTablesFlagAlone) {
  PluginHelper& helper = *PluginHelper::getInstance();
  ASSERT_EQ(helper.showRewardedVideoAd(), -1);
  // This minute does not shorten the wait: the first case below still shows the full 5 minutes.
  clock().advance(minutes(1));
  helper.setVideoAdIndex(10);
  const struct {
    std::chrono::milliseconds later;
    const char* wait;
  } cases[] = {{seconds(0), "5 min, 0 sec"},
               {seconds(30), "4 min, 30 sec"},
               {minutes(4) + seconds(15), "0 min, 15 sec"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wait);
    // The delays add up over the cases: 0 s, 30 s, then 4 min 45 s in all, which leaves 300 - 285
    // = 15 s of the five minutes.
    clock().advance(c.later);
    const engine::Retained<UserProfilePopUp> card = open();
    card->onVideoAdReady();
    tap(videoBar(*card));
    ASSERT_TRUE(pressButton(*card, "video_ad_btn.png"));
    const ConfirmPopUp* wait = findFirst<ConfirmPopUp>(*card);
    ASSERT_NE(wait, nullptr);
    // The refused request leaves a dialog of the information kind in place of the question, and
    // the table's flag stays unset.
    EXPECT_EQ(wait->getYesType(), CONFIRM_INFO);
    EXPECT_THAT(textsIn(*wait), Contains(std::string("Please watch after \n ") + c.wait + "!"));
    EXPECT_FALSE(table_.getIsShowingVideo());
    card->detach();
  }
}

TEST_F(OwnProfile, TheWaitIsInVietnameseOutsideEnglish) {
  PluginHelper& helper = *PluginHelper::getInstance();
  ASSERT_EQ(helper.showRewardedVideoAd(), -1);
  helper.setVideoAdIndex(10);
  model_.setLanguage(LANGUAGE_VIETNAMESE);
  const engine::Retained<UserProfilePopUp> card = open();
  // Hands the card the "watch" answer directly, without going through the video bar and its
  // question.
  card->onPopUpClose(POPUP_TYPE_LAYER, BUTTON_WATCH_VIDEO);
  EXPECT_THAT(textsIn(*findFirst<ConfirmPopUp>(*card)),
              Contains("Bạn vui lòng xem tiếp \n sau 5 phút, 0 giây!"));
}

TEST_F(OwnProfile, OneBackPressDoesNothingAndASecondEndsTheApp) {
  const engine::Retained<UserProfilePopUp> card = open();
  // The first press must leave both card and app alone; the second, one frame later, ends the app.
  // Neither sends a report to the table.
  pressBack();
  step();
  EXPECT_TRUE(card->isOnStage());
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());
  EXPECT_THAT(table_.take(), IsEmpty());
}

}  // namespace
