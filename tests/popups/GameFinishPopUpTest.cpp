/*
 * Checks the result popup in its two forms, one for players at the table and one for those
 * watching. A tapped button does not report at once: the popup first plays its exit, then reports
 * and leaves the stage. The tests therefore count frames around that moment, and also check the
 * texts, the touches beside the popup and the inline banner.
 */
#include "popups/GameFinishPopUp.h"

#include "core/UserModel.h"
#include "kit/Buttons.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PopUpButtons.h"
#include "tests/support/RecordingPopUpDelegate.h"

namespace {

// Opens a popup in either form, already past its entrance, with its reports going to one recorder.
class GameFinish : public EngineTest {
 protected:
  // Entrance and exit both take a quarter of a second.
  static constexpr int kAnimationFrames = 15;

  enum class Form { Table, Watched };

  GameFinishPopUp* open(Form form, const std::string& text = "You Win!") {
    GameFinishPopUp* popup = GameFinishPopUp::create();
    if (form == Form::Table) {
      popup->addInfo(text);
    } else {
      popup->addAuditRoomInfo(text);
    }
    popup->setPopUpDelegate(&receiver_);
    onStage(popup);
    // Plays the entrance to its end, so that the frames counted in a test belong to the exit
    // alone.
    step(kAnimationFrames);
    return popup;
  }

  RecordingPopUpDelegate receiver_;
};

TEST_F(GameFinish, EachButtonReportsAQuarterOfASecondAfterItsTap) {
  const struct {
    Form form;
    const char* button;
    // The watched form's Close still sends a report, one that carries BUTTON_NONE; that is not the
    // same as no report.
    POPUP_BUTTON_TYPE reports;
    std::vector<std::string> hostCalls;
  } cases[] = {
      {Form::Table, "X", BUTTON_CLOSE_RESULT, {R"(logEventWithFirebase("close_win_popup"))"}},
      {Form::Table, "New\nGame", BUTTON_NEW_GAME, {}},
      {Form::Table, "Menu", BUTTON_HOME, {}},
      {Form::Watched, "Close", BUTTON_NONE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const engine::Retained<GameFinishPopUp> popup = open(c.form);
    EXPECT_THAT(textsIn(*popup), Contains("You Win!"));
    ASSERT_TRUE(pressButton(*popup, c.button));
    EXPECT_EQ(host().take(), c.hostCalls) << "logged at the tap, before the exit";
    // After 14 of the 15 frames nothing may have come. Two more make 16, one spare frame past the
    // end.
    step(kAnimationFrames - 1);
    EXPECT_THAT(receiver_.take(), IsEmpty());
    step(2);
    EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(c.reports)));
    EXPECT_FALSE(popup->isOnStage());
  }
}

TEST_F(GameFinish, WatchedFormHasOnlyItsCloseButton) {
  const engine::Retained<GameFinishPopUp> popup = open(Form::Watched, "Red Wins!");
  for (const char* absent : {"X", "New\nGame", "Menu"}) {
    EXPECT_EQ(findButton(*popup, absent), nullptr) << absent;
  }
}

TEST_F(GameFinish, VietnameseTranslatesTheTitleNewGameAndCloseButNotMenuOrX) {
  UserModel* model = UserModel::getInstance();
  model->setLanguage(LANGUAGE_VIETNAMESE);
  model->loadLanguage();
  const engine::Retained<GameFinishPopUp> table = open(Form::Table);
  // Matches the complete set of texts, so an additional or untranslated label fails too.
  EXPECT_THAT(textsIn(*table),
              testing::UnorderedElementsAre("Bạn Thắng!", "X", "Ván\nMới", "Menu"));
  const engine::Retained<GameFinishPopUp> watched = open(Form::Watched);
  EXPECT_THAT(textsIn(*watched), testing::UnorderedElementsAre("Bạn Thắng!", "Đóng"));
}

TEST_F(GameFinish, TapsDuringTheExitEndInOneRemovalWithTheLastButton) {
  const engine::Retained<GameFinishPopUp> popup = open(Form::Table);
  engine::Node* table = popup->parent();
  int reportsWhileOnTable = 0;
  // Adds 1 when the popup still hangs on its parent during the report, which shows that the report
  // comes before the removal.
  receiver_.onReport = [&](POPUP_BUTTON_TYPE) { reportsWhileOnTable += popup->parent() == table; };
  ASSERT_TRUE(pressButton(*popup, "X"));
  step(3);
  ASSERT_TRUE(pressButton(*popup, "New\nGame"));
  step(3);
  ASSERT_TRUE(pressButton(*popup, "Menu"));
  // The taps fall at frames 0, 3 and 6, and 15 - 6 + 1 = 10 more make 16 since the first. The exit
  // therefore runs from the first tap, while the last tap decides the report; a restarted exit
  // would last until frame 21.
  step(kAnimationFrames - 6 + 1);
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_HOME)));
  EXPECT_EQ(reportsWhileOnTable, 1);
  EXPECT_FALSE(popup->isOnStage());
  // Leaves time for any exit begun by the other taps to end, which would show up as a second
  // report.
  step(2 * kAnimationFrames);
  EXPECT_THAT(receiver_.take(), IsEmpty());
}

TEST_F(GameFinish, TouchesBesideItReachTheTable) {
  int tableTaps = 0;
  engine::Button* tableButton = onStage(engine::Button::create("new_game_frame.png"));
  // Placed near a corner, where the popup opened over it does not reach.
  tableButton->setPosition({200, 200});
  onRelease(*tableButton, [&] { ++tableTaps; });
  open(Form::Table);
  tap(*tableButton);
  EXPECT_EQ(tableTaps, 1);
  EXPECT_THAT(receiver_.take(), IsEmpty());
}

TEST_F(GameFinish, HidesTheInlineBannerWhenItGoes) {
  UserModel::getInstance()->setIsInlineAd(1);
  // The popup is not held, so nothing in the test keeps it alive once its exit is over.
  open(Form::Watched);
  EXPECT_THAT(host().take(), IsEmpty()) << "it never shows the banner itself";
  ASSERT_TRUE(pressButton(*engine::scenes().running(), "Close"));
  step(kAnimationFrames + 1);
  EXPECT_THAT(host().take(), ElementsAre("hideInlineBanner()"));
}

}  // namespace
