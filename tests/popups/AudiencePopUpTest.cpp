/*
 * Feeds the spectator list as the host would, one addAnAudience call after another, and reads the
 * rows, the spinner and the profile card that result. Calls gather spectators until one with a
 * very short uid ends the batch; then the spinner goes and the rows are drawn. Their number comes
 * from the user model's audience count, not from how many spectators arrived. Tapping a row opens
 * a card inside the list, which passes later answers and pictures on to it.
 */
#include "popups/AudiencePopUp.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "core/UserModel.h"
#include "engine/widgets/ScrollView.h"
#include "popups/OtherProfilePopUp.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

class AudienceList : public EngineTest {
 protected:
  AudienceList() {
    // The list compares this id with those of the spectators to mark the user's own row.
    model_.setUserID("me-0001");
    show(engine::Scene::create());
  }

  AudiencePopUp* open(int audienceCount) {
    // The count goes into the model first, where the list finds it.
    model_.setAudienceCount(audienceCount);
    return AudiencePopUp::openOn(*engine::scenes().running());
  }
  static std::vector<std::string> rows(const AudiencePopUp& list) {
    return textsIn(findFirst<engine::ScrollView>(list)->content());
  }
  static engine::Button& row(const AudiencePopUp& list, std::size_t index) {
    std::vector<engine::Button*> buttons;
    for (const auto& child : findFirst<engine::ScrollView>(list)->content().children()) {
      // Children that are not buttons are skipped, so the index counts rows from the top of the
      // list; at() throws if there is no such row.
      if (auto* button = dynamic_cast<engine::Button*>(child.get())) buttons.push_back(button);
    }
    return *buttons.at(index);
  }
  static bool isLoading(const AudiencePopUp& list) {
    return list.childTagged(AudiencePopUp::kFrameTag)->childNamed(AudiencePopUp::kLoadingSpinner);
  }
  static OtherProfilePopUp* card(const AudiencePopUp& list) {
    return list.childNamed<OtherProfilePopUp>(OtherProfilePopUp::kNodeName);
  }
  static std::size_t sendButtons(const OtherProfilePopUp& card) {
    std::size_t count = 0;
    for (const auto& child : card.childTagged(OtherProfilePopUp::kFrameTag)->children()) {
      // Both name and type must match, because other nodes may bear the same name.
      if (child->name() == OtherProfilePopUp::kSendChallengeElement &&
          dynamic_cast<engine::Button*>(child.get())) {
        ++count;
      }
    }
    return count;
  }
  void answerFully(AudiencePopUp& list, const std::string& uid) {
    list.syncFullUserInfo(uid, "Binh", "", 1500, 10, 2, 1400, 3, 4, true);
  }

  UserModel& model_ = *UserModel::getInstance();
};

TEST_F(AudienceList, OpensOnTheScreenUnderItsNameWaitingForTheHost) {
  AudiencePopUp* list = open(2);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(engine::scenes().running()->childNamed<AudiencePopUp>("AUDIENCE_LAYER"), list);
  EXPECT_EQ(list->globalZOrder(), 999);
  EXPECT_TRUE(isLoading(*list));
  EXPECT_THAT(rows(*list), IsEmpty());
}

TEST_F(AudienceList, ListsAsManyRowsAsTheRoomHasAndMarksTheUsersOwn) {
  AudiencePopUp* list = open(3);
  list->addAnAudience("u1111", "An");
  list->addAnAudience("me-0001", "Me");
  EXPECT_TRUE(isLoading(*list));
  // The empty uid ends the batch. Two spectators came for a count of three, so the last row is
  // filled with "[unknown]".
  list->addAnAudience("", "");
  EXPECT_FALSE(isLoading(*list));
  EXPECT_THAT(rows(*list), ElementsAre("- An", "* Me", "- [unknown]"));
}

TEST_F(AudienceList, ASecondBatchRedrawsTheRowsInsteadOfAddingToThem) {
  AudiencePopUp* list = open(3);
  list->addAnAudience("u1111", "An");
  list->addAnAudience("u2222", "Binh");
  // "0" and, further down, "ab" end their batches, and the name given with them is not listed. The
  // first batch is kept, so four spectators are known at the second drawing, but the count of
  // three leaves Dung out.
  list->addAnAudience("0", "");
  list->addAnAudience("u3333", "Chi");
  list->addAnAudience("u4444", "Dung");
  list->addAnAudience("ab", "ignored");
  EXPECT_THAT(rows(*list), ElementsAre("- An", "- Binh", "- Chi"));
}

TEST_F(AudienceList, NoRowsForAnEmptyRoom) {
  AudiencePopUp* list = open(0);
  // With a count of zero the end of the batch still has to remove the spinner.
  list->addAnAudience("", "");
  EXPECT_FALSE(isLoading(*list));
  EXPECT_THAT(rows(*list), IsEmpty());
}

TEST_F(AudienceList, DrawsAtMostFiveHundredRowsWhateverCountTheHostGave) {
  const struct {
    int count;
    std::size_t rows;
    // 500 is allowed without a remark; from 501 on the list is cut and the cut is logged.
    bool isLogged;
  } cases[] = {{500, 500, false}, {501, 500, true}, {INT_MAX, 500, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // Earlier cases have left lines in the log, so the search further down starts after them.
    const auto logged = static_cast<std::ptrdiff_t>(logLines().size());
    AudiencePopUp* list = open(c.count);
    list->addAnAudience("u1111", "An");
    list->addAnAudience("", "");
    const std::vector<std::string> shown = rows(*list);
    ASSERT_EQ(shown.size(), c.rows);
    EXPECT_EQ(shown.front(), "- An");
    // One spectator arrived, so the rows up to the limit are fillers.
    EXPECT_EQ(shown.back(), "- [unknown]");
    const auto logs = logLines();
    EXPECT_EQ(std::count_if(logs.begin() + logged, logs.end(),
                            [](const std::string& line) {
                              return line.find("500 drawn") != std::string::npos;
                            }),
              c.isLogged ? 1 : 0);
    list->detach();
  }
}

TEST_F(AudienceList, ARowOpensTheSpectatorsCardOnlyForAUidOfFourBytesOrMore) {
  AudiencePopUp* list = open(3);
  // Three bytes are enough for a row but too few for a card, while two bytes or fewer would end
  // the batch.
  list->addAnAudience("abc", "Three");
  list->addAnAudience("u2222", "Binh");
  list->addAnAudience("", "");
  EXPECT_THAT(rows(*list), ElementsAre("- Three", "- Binh", "- [unknown]"));
  host().take();

  // Row 0 has the three-byte uid and row 2 is a filler with none, so neither asks the host for
  // anything.
  for (const std::size_t inert : {0u, 2u}) tap(row(*list, inert));
  EXPECT_EQ(card(*list), nullptr);
  EXPECT_THAT(host().take(), IsEmpty());

  tap(row(*list, 1));
  EXPECT_THAT(host().take(), ElementsAre("logEventWithFirebase(\"get_audience_full_profile\")",
                                         "getFullUserInfo(\"u2222\")"));
  const OtherProfilePopUp* opened = card(*list);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->getOtherUid(), "u2222");
  // Until the host answers, the card has just the name known from the row, and its spinner turns.
  EXPECT_THAT(textsIn(*opened), ElementsAre("Binh"));
  EXPECT_NE(findNamed(*opened, OtherProfilePopUp::kLoadingSpinner), nullptr);
}

TEST_F(AudienceList, TheFullProfileFillsTheCardAndOffersAChallengeToOthersOnly) {
  const struct {
    const char* label;
    std::string rowUid;
    std::string answerUid;
    bool rejected;
    std::size_t sendButtons;
  } cases[] = {{"another spectator", "u2222", "u2222", false, 2},
               {"the user", "me-0001", "me-0001", false, 0},
               {"refused earlier", "u2222", "u2222", true, 0},
               {"an answer for someone else", "u2222", "u9999", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Nothing in the loop takes a refusal back, so the case that expects buttons for u2222 has to
    // come before this one.
    if (c.rejected) model_.onPlayerRejectChallenge(c.rowUid);
    const engine::Retained<AudiencePopUp> list = open(1);
    list->addAnAudience(c.rowUid, "Binh");
    list->addAnAudience("", "");
    tap(row(*list, 0));
    answerFully(*list, c.answerUid);
    ASSERT_NE(card(*list), nullptr);
    EXPECT_EQ(sendButtons(*card(*list)), c.sendButtons);
    // An answer for another uid must leave the card waiting, spinner included.
    EXPECT_EQ(findNamed(*card(*list), OtherProfilePopUp::kLoadingSpinner) == nullptr,
              c.answerUid == c.rowUid);
    list->detach();
  }
}

TEST_F(AudienceList, AnswersWithoutAnOpenCardAreIgnored) {
  AudiencePopUp* list = open(1);
  // No row was tapped, so there is no card to receive the answer or the picture; neither may open
  // one.
  answerFully(*list, "u2222");
  const engine::Retained<engine::Sprite> picture = engine::Sprite::create("friend.png");
  list->onSpriteDownloaded(picture.get());
  EXPECT_EQ(card(*list), nullptr);
}

TEST_F(AudienceList, ADownloadedPictureGoesToTheOpenCard) {
  AudiencePopUp* list = open(1);
  list->addAnAudience("u2222", "Binh");
  list->addAnAudience("", "");
  tap(row(*list, 0));
  const engine::Retained<engine::Sprite> picture = engine::Sprite::create("friend.png");
  list->onSpriteDownloaded(picture.get());
  // The avatar is compared by its texture's name, which shows that the downloaded picture replaced
  // the one before.
  EXPECT_EQ(card(*list)->getAvatar()->frame().texture->name, "friend.png");
}

TEST_F(AudienceList, ClosesByItsButtonAndASecondBackPressEndsTheApp) {
  // Retained keeps the closed list alive, so that it can still be asked whether it is on stage.
  const engine::Retained<AudiencePopUp> byButton = open(0);
  ASSERT_TRUE(pressButton(*byButton, "ok_circle_btn.png"));
  EXPECT_FALSE(byButton->isOnStage());

  const engine::Retained<AudiencePopUp> byKey = open(0);
  pressBack();
  step();
  // The first back press leaves the list open, and the second ends the app instead of closing the
  // list.
  EXPECT_TRUE(byKey->isOnStage());
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());
}

}  // namespace
