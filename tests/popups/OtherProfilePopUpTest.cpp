/*
 * Checks the card that shows another player: its record and layout, following, the answers it
 * waits for, the avatar and the challenges between spectators. A card gets its uid and a first
 * record, may go into a loading state, and is then filled by a sync call whose uid must match its
 * own. Presses end in a report at receiver_, a call at the host or a change in the shared
 * UserModel, and following is also saved to the store. ProfileChallenge builds on the same fixture
 * with cards that the host has already answered.
 */
#include "popups/OtherProfilePopUp.h"

#include <string>
#include <vector>

#include "core/ChessUser.h"
#include "core/UserModel.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/match/OnlineScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"
#include "tests/support/RecordingPopUpDelegate.h"

namespace {

// The card reports under its own pop-up type, so a receiver can tell its BUTTON_NONE from that of
// another pop-up.
PopUpReport profileReport(POPUP_BUTTON_TYPE button) { return {POPUP_TYPE_PROFILE, button}; }

class OtherProfile : public EngineTest {
 protected:
  static constexpr char kUid[] = "u1234";

  OtherProfile() {
    // Inline ads are switched on before a card opens; the first test expects the
    // showInlineBanner() call that goes with it.
    model_.setIsInlineAd(1);
    // open() attaches the card to the running scene, so there has to be one before the first test
    // body starts.
    show(engine::Scene::create());
  }

  // The record lives only for the call, as an opener's may.
  OtherProfilePopUp* open(const std::string& name = "Lan", int elo = 1500, int wins = 12,
                          int losses = 3, engine::Sprite* avatar = nullptr) {
    ChessUser record;
    record.setName(name);
    record.setElo(elo);
    record.setWin(wins);
    record.setLoose(losses);
    OtherProfilePopUp* card = OtherProfilePopUp::create();
    card->setOtherUid(kUid);
    card->loadLayer(&record, avatar);
    card->setDelegate(&receiver_);
    engine::scenes().running()->attachNamed(card, OtherProfilePopUp::kNodeName, 999);
    return card;
  }
  // As the spectator list opens it: a name only, then waiting for the host.
  OtherProfilePopUp* openLoading() {
    // The zeros are placeholders and must not be seen: while the card is loading it shows the name
    // alone.
    OtherProfilePopUp* card = open("Lan", 0, 0, 0);
    card->hideNextBtn();
    card->startLoading();
    return card;
  }
  static engine::Node& frameOf(const OtherProfilePopUp& card) {
    return *card.childTagged(OtherProfilePopUp::kFrameTag);
  }
  static bool isFollowed(const OtherProfilePopUp& card) {
    const engine::Node* follow = frameOf(card).childTagged(OtherProfilePopUp::kFollowTag);
    // The tick is the last picture under the follow button. The check for an empty list comes
    // first because back() on an empty vector is undefined.
    return !picturesIn(*follow).empty() && picturesIn(*follow).back() == "ok_btn_small.png";
  }
  static bool hasSpinner(const OtherProfilePopUp& card) {
    return frameOf(card).childNamed(OtherProfilePopUp::kLoadingSpinner) != nullptr;
  }
  void followPlayers(int count) {
    // The uids friend0, friend1 and so on differ from each other and from kUid, so each adds one
    // entry and none makes the card's player look followed.
    for (int i = 0; i < count; ++i) model_.addFollowing("friend" + std::to_string(i), "F");
  }

  UserModel& model_ = *UserModel::getInstance();
  RecordingPopUpDelegate receiver_;
};

TEST_F(OtherProfile, ShowsTheRecordItWasBuiltFromAndThePlaceholderPicture) {
  const engine::Retained<OtherProfilePopUp> card = open();
  // The match is on order as well as content. In this one-game form the Elo label holds its
  // number, while wins and losses have the number in a second label.
  EXPECT_THAT(textsIn(*card), ElementsAre("Lan", "Elo: 1500", "Win", ": 12", "Lose", ": 3"));
  // open() passed no avatar, so the placeholder picture stands in.
  EXPECT_THAT(picturesIn(frameOf(*card)), Contains("human_icon.png"));
  EXPECT_EQ(card->getOtherName(), "Lan");
  EXPECT_THAT(host().take(), ElementsAre("showInlineBanner()"));
}

TEST_F(OtherProfile, KeepsItsOwnCopyOfTheRecordItWasBuiltFrom) {
  ChessUser record;
  record.setName("Lan");
  record.setElo(1500);
  const engine::Retained<OtherProfilePopUp> card = OtherProfilePopUp::create();
  card->loadLayer(&record, nullptr);
  // The source record changes after the card was built; a card that kept the pointer would now
  // show the new name and an Elo of 1.
  record.setName("someone else");
  record.setElo(1);
  ASSERT_NE(card->getUser(), nullptr);
  EXPECT_NE(card->getUser(), &record);
  EXPECT_EQ(card->getUser()->getName(), "Lan");
  EXPECT_EQ(card->getUser()->getElo(), 1500);
}

TEST_F(OtherProfile, PlacesTheAvatarFollowButtonAndButtonRowOnTheFrame) {
  const engine::Retained<OtherProfilePopUp> card = open();
  const engine::Size frame = frameOf(*card).size();
  const auto bounds = [&](const char* picture) {
    // Sprites placed directly on the frame are tried first, then buttons by picture. An unknown
    // picture gives an empty rectangle, so the position check fails with its label instead of
    // crashing.
    for (const auto& child : frameOf(*card).children()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
      if (sprite && sprite->frame().texture->name == picture) return child->boundsInParent();
    }
    const engine::Button* button = findButton(frameOf(*card), picture);
    return button ? button->boundsInParent() : engine::Rect{};
  };
  const engine::Rect avatar = bounds("human_icon.png");
  const engine::Rect close = bounds("ok_circle_btn.png");
  const float avatarX = avatar.origin.x + avatar.size.width / 2;
  // Positions are derived from one another. Follow starts 0.75 avatar widths right of the avatar's
  // middle: for a width of 200 that is 150, or 50 beyond its edge. Close is centred under the
  // avatar, and its neighbours keep a gap of 70: if close ran from 300 to 400, start would end at
  // 230 and next would begin at 470.
  const struct {
    const char* label;
    engine::Point actual;
    engine::Point expected;
  } cases[] = {
      {"avatar, top middle", {avatarX, avatar.top()}, {0.45f * frame.width, 0.92f * frame.height}},
      {"follow, left middle",
       {bounds("add_friend_btn.png").origin.x,
        bounds("add_friend_btn.png").origin.y + bounds("add_friend_btn.png").size.height / 2},
       {avatarX + 0.75f * avatar.size.width, avatar.origin.y + avatar.size.height / 2}},
      {"close, bottom middle",
       {close.origin.x + close.size.width / 2, close.origin.y},
       {avatarX, 0.3f * frame.height}},
      {"start, bottom right",
       {bounds("start_circle_btn.png").right(), bounds("start_circle_btn.png").origin.y},
       {close.origin.x - 70, 0.3f * frame.height}},
      {"next, bottom left",
       bounds("right_wood_btn.png").origin,
       {close.right() + 70, 0.3f * frame.height}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_THAT(c.actual, IsAt(c.expected.x, c.expected.y));
  }
}

TEST_F(OtherProfile, EachButtonOfTheRowReportsAsAProfileCardAndCloses) {
  const struct {
    const char* picture;
    POPUP_BUTTON_TYPE report;
  } cases[] = {{"ok_circle_btn.png", BUTTON_NONE},
               {"start_circle_btn.png", BUTTON_START_MATCH},
               {"right_wood_btn.png", BUTTON_NEXT_TABLE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    // The card leaves the scene on the press; this handle keeps it valid for the check that
    // follows.
    const engine::Retained<OtherProfilePopUp> card = open();
    ASSERT_TRUE(pressButton(*card, c.picture));
    EXPECT_THAT(receiver_.take(), ElementsAre(profileReport(c.report)));
    EXPECT_FALSE(card->isOnStage());
  }
}

TEST_F(OtherProfile, AButtonActsOnATouchThatSlidesOffAndClosesSilentlyWithoutDelegate) {
  const engine::Retained<OtherProfilePopUp> card = open();
  // This clears the delegate that open() had set, so the press has nobody to report to and must
  // still close the card.
  card->setDelegate(nullptr);
  const engine::Button* next = findButton(*card, "right_wood_btn.png");
  // The touch begins on the button but is released near the corner of the screen, far outside it,
  // and still counts as a press.
  drag(centerOf(*next), {1, 1});
  release();
  EXPECT_FALSE(card->isOnStage());
  EXPECT_THAT(receiver_.take(), IsEmpty());
}

TEST_F(OtherProfile, TouchesReachTheScreenBelowOnlyInTheTopFifth) {
  // The sum tells the two buttons apart: the upper one adds 1 and the lower one 100. A result of 1
  // means only the upper was reached; 101 would mean both.
  int taps = 0;
  // 0.9 of the height lies in the top fifth, which starts at 0.8; 0.05 lies well below it.
  for (const float height : {0.9f, 0.05f}) {
    engine::Button* below = engine::Button::create("ok_btn_small.png");
    below->setPosition({0.02f * engine::director().visibleSize().width + 40,
                        height * engine::director().visibleSize().height});
    below->setHandler([&taps, height](engine::Button::Phase phase, const engine::Touch&) {
      if (phase == engine::Button::Phase::Ended) taps += height > 0.5f ? 1 : 100;
    });
    // The button goes in before the card opens, so the card is above it and decides whether the
    // touch passes.
    engine::scenes().running()->attach(below);
    open();
    tap(*below);
  }
  EXPECT_EQ(taps, 1);
}

TEST_F(OtherProfile, NextTableButtonsHideAndLeaveCloseAndFollowSideBySide) {
  const engine::Retained<OtherProfilePopUp> card = open();
  card->hideNextBtn();
  // The buttons are hidden, not removed, so they can still be found here.
  EXPECT_FALSE(findButton(*card, "start_circle_btn.png")->isVisible());
  EXPECT_FALSE(findButton(*card, "right_wood_btn.png")->isVisible());
  const engine::Rect close = findButton(*card, "ok_circle_btn.png")->boundsInParent();
  const engine::Rect follow = findButton(*card, "add_friend_btn.png")->boundsInParent();
  // The follow button moves from beside the avatar into the row, 100 to the right of close with
  // its bottom at the same height: if close ends at 500, follow begins at 600.
  EXPECT_NEAR(follow.origin.x - close.right(), 100, 0.01f);
  EXPECT_NEAR(follow.origin.y, close.origin.y, 0.01f);
}

TEST_F(OtherProfile, FollowsWithinTheLimitOfThirty) {
  // The limit counts the new entry: with 29 followed there is room for one more, with 30 there is
  // none. Both cases therefore end at 30.
  const struct {
    const char* label;
    int alreadyFollowed;
    bool follows;
  } cases[] = {{"29 followed", 29, true}, {"30 followed", 30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The model outlives a pass of the loop, so the names and uids left by the previous case must
    // go before the next count is built up.
    model_.setFollowing({});
    model_.setFriendNames({});
    followPlayers(c.alreadyFollowed);
    // The store is cleared after the friends were added, so a uid found in it later was written by
    // the press itself.
    engine::store().set("SAVE_DATA", "");
    host().take();
    const engine::Retained<OtherProfilePopUp> card = open();
    ASSERT_TRUE(pressButton(*card, "add_friend_btn.png"));

    EXPECT_EQ(isFollowed(*card), c.follows);
    EXPECT_EQ(model_.checkFollowing(kUid, ""), c.follows);
    EXPECT_EQ(model_.getFollowingCount(), 30);
    EXPECT_EQ(engine::store().get("SAVE_DATA").find(kUid) != std::string::npos, c.follows);
    // The refusal appears as a dialog inside the card, and a successful follow shows none.
    EXPECT_EQ(findFirst<ConfirmPopUp>(*card) != nullptr, !c.follows);
    if (!c.follows) {
      EXPECT_THAT(host().take(), Contains("logEventWithFirebase(\"follow_maximum\")"));
    }
    card->detach();
  }
}

TEST_F(OtherProfile, TheLimitMessageIsEnglishOnlyInEnglish) {
  const struct {
    GAME_LANGUAGE language;
    const char* message;
  } cases[] = {{LANGUAGE_ENGLISH, "You've followed\n to the max 30 players!"},
               {LANGUAGE_VIETNAMESE, "Bạn đã theo dõi đủ\n tối đa 30 người!"}};
  // Filled once for both languages: a refused follow leaves the list as it was, so the second pass
  // starts at the limit too.
  followPlayers(30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The language is only set here, without loadLanguage(), and that is enough to change this
    // message.
    model_.setLanguage(c.language);
    const engine::Retained<OtherProfilePopUp> card = open();
    ASSERT_TRUE(pressButton(*card, "add_friend_btn.png"));
    const ConfirmPopUp* dialog = findFirst<ConfirmPopUp>(*card);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(textsIn(*dialog), Contains(c.message));
    card->detach();
  }
}

TEST_F(OtherProfile, AFollowedPlayerShowsTheTickAndTheButtonChangesNothing) {
  // The player is followed before the card is built, so the tick must come from the model and not
  // from a press.
  model_.addFollowing(kUid, "Lan");
  const engine::Retained<OtherProfilePopUp> card = open();
  EXPECT_TRUE(isFollowed(*card));
  // Opening the card makes host calls of its own; they are dropped so that the last check sees
  // only the press.
  host().take();
  ASSERT_TRUE(pressButton(*card, "add_friend_btn.png"));
  // A second press neither unfollows nor adds a duplicate entry.
  EXPECT_EQ(model_.getFollowingCount(), 1);
  EXPECT_EQ(findFirst<ConfirmPopUp>(*card), nullptr);
  EXPECT_THAT(host().take(), IsEmpty());
}

TEST_F(OtherProfile, WaitsForTheHostWithASpinnerInPlaceOfTheStatistics) {
  const engine::Retained<OtherProfilePopUp> card = openLoading();
  EXPECT_THAT(textsIn(*card), ElementsAre("Lan"));
  EXPECT_TRUE(hasSpinner(*card));
  // Following stays out of reach until enableFollowing() is called; startLoading() alone does not
  // offer it.
  EXPECT_FALSE(findButton(*card, "add_friend_btn.png")->isVisible());
  card->enableFollowing();
  EXPECT_TRUE(findButton(*card, "add_friend_btn.png")->isVisible());
}

TEST_F(OtherProfile, AnswersForAnotherPlayerAreIgnored) {
  const engine::Retained<OtherProfilePopUp> card = openLoading();
  // The uid decides whether an answer belongs to this card. These have good figures but a foreign
  // uid, so the name stays and the card goes on waiting.
  card->syncFullInfo("u9999", "Other", 1, 2, 3, 4, 5, 6);
  card->syncShortInfo("u9999", "Other", 1, 2, 3);
  EXPECT_THAT(textsIn(*card), ElementsAre("Lan"));
  EXPECT_TRUE(hasSpinner(*card));
}

TEST_F(OtherProfile, AShortAnswerShowsOneGame) {
  const engine::Retained<OtherProfilePopUp> card = openLoading();
  // The answer replaces the name as well as the figures the card was opened with.
  card->syncShortInfo(kUid, "Lan Anh", 1610, 40, 9);
  EXPECT_FALSE(hasSpinner(*card));
  EXPECT_THAT(textsIn(*card), ElementsAre("Lan Anh", "Elo: 1610", "Win", ": 40", "Lose", ": 9"));
}

TEST_F(OtherProfile, AFullAnswerShowsBothGamesAndRenamesAFollowedPlayer) {
  model_.addFollowing(kUid, "Lan");
  model_.setLanguage(LANGUAGE_VIETNAMESE);
  // getText() is used below for the expected words, so the Vietnamese texts have to be loaded
  // before the card is built.
  model_.loadLanguage();
  const engine::Retained<OtherProfilePopUp> card = openLoading();
  engine::store().set("SAVE_DATA", "");
  // After the name come two groups of Elo, wins and losses: 1610, 40, 9 for the first game and
  // 1320, 7, 8 for the second.
  card->syncFullInfo(kUid, "Lan Anh", 1610, 40, 9, 1320, 7, 8);

  EXPECT_FALSE(hasSpinner(*card));
  const std::string win = model_.getText("Win") + ":";
  const std::string lose = model_.getText("Lose") + ":";
  // If the translation were missing, win would be just the colon and the comparison below would
  // prove little.
  EXPECT_NE(win, ":");
  // With two games on the card each caption and number has its own label, unlike the one-game
  // form.
  EXPECT_THAT(textsIn(*card), ElementsAre("Lan Anh", "Elo:", "1610", win, "40", lose, "9",
                                          "Elo:", "1320", win, "7", lose, "8"));
  // The new name reaches both the list in memory and the saved data.
  EXPECT_THAT(model_.getFriendNames(), ElementsAre("Lan Anh"));
  EXPECT_THAT(engine::store().get("SAVE_DATA"), HasSubstr("Lan Anh"));
  EXPECT_THAT(picturesIn(frameOf(*card)),
              testing::IsSupersetOf({"tuong_do_small.png", "tuong_xanh_small.png",
                                     "blind_chess_sign.png", "blind_green_sign.png"}));
}

// Names are not unique: only the card's own player may be renamed.
TEST_F(OtherProfile, AFullAnswerLeavesAFollowedNamesakeAlone) {
  // Same name, different uid: a rename that searched by name would hit this friend.
  model_.addFollowing("friend-Y", "Lan");
  const engine::Retained<OtherProfilePopUp> card = openLoading();
  engine::store().set("SAVE_DATA", "");
  card->syncFullInfo(kUid, "Lan Anh", 1610, 40, 9, 1320, 7, 8);
  EXPECT_THAT(textsIn(*card), Contains("Lan Anh"));
  EXPECT_THAT(model_.getFriendNames(), ElementsAre("Lan"));
  // The store is still empty, so the card did not save when there was nothing to rename.
  EXPECT_EQ(engine::store().get("SAVE_DATA"), "");
}

TEST_F(OtherProfile, ADownloadedPictureReplacesTheSpinningAvatar) {
  const engine::Retained<OtherProfilePopUp> card = openLoading();
  card->startAvatarLoading();
  // Half a second in, the avatar is partway through its turn, so its rotation cannot be zero by
  // being untouched.
  step(30);
  EXPECT_NE(card->getAvatar()->rotation(), 0);
  // A null picture is accepted and leaves the avatar on the thinking picture.
  card->syncAvatar(nullptr);
  EXPECT_EQ(card->getAvatar()->frame().texture->name, "player_thinking_3.png");

  const engine::Retained<engine::Sprite> picture = engine::Sprite::create("friend.png");
  card->syncAvatar(picture.get());
  // Half a second more would turn a sprite whose spin was still running, so the zero rotation
  // below shows that it stopped.
  step(30);
  EXPECT_EQ(card->getAvatar()->frame().texture->name, "friend.png");
  EXPECT_EQ(card->getAvatar()->rotation(), 0);
  EXPECT_THAT(card->getAvatar()->scale(), IsAt(1, 1));
}

TEST_F(OtherProfile, OneBackPressDoesNothingAndASecondEndsTheApp) {
  const engine::Retained<OtherProfilePopUp> card = open();
  // The first press only prepares the exit. The second one ends the app without a report, because
  // this card holds no challenge that needs an answer.
  pressBack();
  step();
  EXPECT_TRUE(card->isOnStage());
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());
  EXPECT_THAT(receiver_.take(), IsEmpty());
}

// The challenges between spectators, sent and received on the card.
class ProfileChallenge : public OtherProfile {
 protected:
  // The sender's card once the host has answered.
  OtherProfilePopUp* openFilled() {
    // The sync must use kUid: addChallengeBtns() offers nothing on a card that has not had its own
    // full answer.
    OtherProfilePopUp* card = openLoading();
    card->syncFullInfo(kUid, "Lan", 1610, 40, 9, 1320, 7, 8);
    return card;
  }
  static std::vector<engine::Button*> sendButtons(const OtherProfilePopUp& card) {
    std::vector<engine::Button*> buttons;
    for (const auto& child : frameOf(card).children()) {
      auto* button = dynamic_cast<engine::Button*>(child.get());
      // Only buttons are collected, in the order they were added, and the tests rely on that
      // order: index 0 challenges to the normal game and index 1 to the face-down one.
      if (button && button->name() == OtherProfilePopUp::kSendChallengeElement) {
        buttons.push_back(button);
      }
    }
    return buttons;
  }
  static std::string waitingTitle(const OtherProfilePopUp& card) {
    for (const auto& child : frameOf(card).children()) {
      const auto* label = dynamic_cast<const engine::Label*>(child.get());
      if (label && label->name() == OtherProfilePopUp::kChallengeTitle) return label->text();
    }
    // A text no real title has, so a missing title shows up plainly in a failed comparison.
    return "(none)";
  }
};

TEST_F(ProfileChallenge, EitherSendButtonChallengesOnceToItsGame) {
  const struct {
    const char* label;
    std::size_t button;
    const char* event;
    int gameType;
  } cases[] = {{"normal", 0, "sendChallenge_chessgame", 0},
               {"face-down", 1, "sendChallenge_blindgame", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const engine::Retained<OtherProfilePopUp> card = openFilled();
    card->addChallengeBtns();
    EXPECT_THAT(textsIn(*card), Contains("You can challenge this player"));
    ASSERT_EQ(sendButtons(*card).size(), 2u);
    host().take();
    tap(*sendButtons(*card)[c.button]);

    // The order is part of the check: the event is logged first, then the challenge goes out with
    // the card's uid and the game, 0 for normal or 1 for face-down.
    EXPECT_THAT(host().take(),
                ElementsAre("logEventWithFirebase(\"" + std::string(c.event) + "\")",
                            "sendChallenge(\"u1234\", " + std::to_string(c.gameType) + ")"));
    // Both buttons go after one tap, so a second challenge cannot follow the first. The search by
    // name below also catches nodes of that name that are not buttons.
    EXPECT_THAT(sendButtons(*card), IsEmpty());
    EXPECT_EQ(findNamed(*card, OtherProfilePopUp::kSendChallengeElement), nullptr);
    card->detach();
  }
}

TEST_F(ProfileChallenge, TheWaitingTitleCountsDotsEveryHalfSecond) {
  const engine::Retained<OtherProfilePopUp> card = openFilled();
  card->addChallengeBtns();
  tap(*sendButtons(*card)[0]);
  const std::string waiting = "Challenge sent, waiting for reply";
  // Right after the tap the title already has three dots; the count starts over at the first
  // change.
  EXPECT_EQ(waitingTitle(*card), waiting + "...");
  // A step every half second, the first a quarter of a second after the tap; looked at midway.
  const struct {
    int frames;
    const char* dots;
  } steps[] = {{20, ""}, {30, "."}, {30, ".."}, {30, "..."}, {30, ""}};
  // The changes fall at frames 15, 45, 75, 105 and 135, and the looks at 20, 50, 80, 110 and 140,
  // five frames after each. After three dots the count returns to none.
  for (const auto& at : steps) {
    step(at.frames);
    EXPECT_EQ(waitingTitle(*card), waiting + at.dots);
  }
}

TEST_F(ProfileChallenge, ARefusalStopsTheDotsAndReplacesTheWaitingTitle) {
  const engine::Retained<OtherProfilePopUp> card = openFilled();
  card->addChallengeBtns();
  tap(*sendButtons(*card)[1]);
  // Twenty frames take the card past the first change, so the dots are really running when the
  // refusal arrives.
  step(20);
  card->addRejectTitle();
  EXPECT_EQ(waitingTitle(*card), "(none)");
  EXPECT_THAT(textsIn(*card), Contains("The player rejected your challenge!"));
  const std::vector<std::string> texts = textsIn(*card);
  // Two seconds would hold four more changes of the dots; the same texts afterwards show that the
  // counting has stopped and not merely lost its title.
  step(120);
  EXPECT_EQ(textsIn(*card), texts);
}

TEST_F(ProfileChallenge, NoSendButtonsOnAGameTableOrWithoutTheFullAnswer) {
  const engine::Retained<OtherProfilePopUp> unanswered = openLoading();
  // A full answer for another player does not count, so the card still has nothing to offer a
  // challenge on.
  unanswered->syncFullInfo("u9999", "Other", 1, 2, 3, 4, 5, 6);
  unanswered->addChallengeBtns();
  EXPECT_THAT(sendButtons(*unanswered), IsEmpty());

  // The game table has to be the running scene before the card opens, because openFilled()
  // attaches to whatever is running. Here the answer is complete, so the table alone holds the
  // buttons back.
  show(OnlineScene::createScene("", false, false, false));
  const engine::Retained<OtherProfilePopUp> atTable = openFilled();
  atTable->addChallengeBtns();
  EXPECT_THAT(sendButtons(*atTable), IsEmpty());
}

TEST_F(ProfileChallenge, AReceivedChallengeShowsItsGamesPiecesAndNoCloseButton) {
  const struct {
    int gameType;
    const char* red;
    const char* green;
  } cases[] = {{0, "tuong_do_1.png", "tuong_xanh_1.png"},
               {1, "blind_do_1.png", "blind_xanh_1.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameType);
    const engine::Retained<OtherProfilePopUp> card = openLoading();
    card->addChallengeTitle(c.gameType);
    // The received side works on a card that is still loading; it does not wait for the full
    // answer.
    card->addChallengeConfirm("u5555", c.gameType);
    EXPECT_THAT(textsIn(*card),
                testing::IsSupersetOf({"You got a challenge from this player!", "Play", "Back"}));
    EXPECT_THAT(picturesIn(frameOf(*card)), testing::IsSupersetOf({c.red, c.green}));
    // Without the close button the card cannot be dismissed without giving the challenger an
    // answer.
    EXPECT_EQ(findButton(*card, "ok_circle_btn.png"), nullptr);
    card->detach();
  }
}

TEST_F(ProfileChallenge, PlayAndBackStoreTheChallengeBeforeTheyReport) {
  const struct {
    const char* title;
    POPUP_BUTTON_TYPE report;
  } cases[] = {{"Play", BUTTON_CHALLENGE_ACCEPT}, {"Back", BUTTON_CHALLENGE_REJECT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Reset to values other than those expected, so a challenge left by the previous pass cannot
    // satisfy the checks.
    model_.setChallengerID("");
    model_.setChallengGameType(0);
    const engine::Retained<OtherProfilePopUp> card = openLoading();
    // The challenger's uid differs from the card's own, so what is stored must come from this
    // argument.
    card->addChallengeConfirm("u5555", 1);
    // These checks run while the report is being delivered: a receiver may read the challenge from
    // the model at once, so it has to be stored by then. The take() below proves that a report
    // came and the checks ran.
    receiver_.onReport = [this](POPUP_BUTTON_TYPE) {
      EXPECT_EQ(model_.getChallengerID(), "u5555");
      EXPECT_EQ(model_.getChallengGameType(), 1);
    };
    ASSERT_TRUE(pressButton(*card, c.title));
    EXPECT_THAT(receiver_.take(), ElementsAre(profileReport(c.report)));
    EXPECT_FALSE(card->isOnStage());
  }
}

// The challenger would otherwise wait for an answer that never comes.
TEST_F(ProfileChallenge, ADoubleBackPressAnswersAReceivedChallengeAsBackDoesBeforeTheAppEnds) {
  const engine::Retained<OtherProfilePopUp> card = openLoading();
  card->addChallengeConfirm("u5555", 1);
  receiver_.onReport = [this](POPUP_BUTTON_TYPE) {
    EXPECT_EQ(model_.getChallengerID(), "u5555");
    EXPECT_EQ(model_.getChallengGameType(), 1);
  };
  // The first press leaves the challenge open. Only the second rejects it, closes the card and
  // ends the app, with the challenge stored before the report.
  pressBack();
  step();
  pressBack();
  EXPECT_THAT(receiver_.take(), ElementsAre(profileReport(BUTTON_CHALLENGE_REJECT)));
  EXPECT_FALSE(card->isOnStage());
  EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(ProfileChallenge, AReceivedCardWithoutDelegateStillStoresTheChallenge) {
  const engine::Retained<OtherProfilePopUp> card = openLoading();
  card->setDelegate(nullptr);
  card->addChallengeConfirm("u5555", 0);
  ASSERT_TRUE(pressButton(*card, "Play"));
  // Storing does not depend on the report: with no delegate the challenger's uid is still kept and
  // the card still closes.
  EXPECT_EQ(model_.getChallengerID(), "u5555");
  EXPECT_FALSE(card->isOnStage());
  EXPECT_THAT(receiver_.take(), IsEmpty());
}

}  // namespace
