/*
 * Checks the confirm dialog in its question form, its message form and the form shown when a
 * player has left. A dialog is created, given a variant and filled with text and buttons, then put
 * on the stage with a recording delegate that collects its answers. The variant is read at two
 * moments: filling picks the look of the buttons, and a tap picks the report. A table of variants
 * is run in English and again in Vietnamese, and separate tests cover the countdown, the order of
 * calls, the layout, touches and the banner.
 */
#include "popups/ConfirmPopUp.h"

#include <optional>

#include "core/UserModel.h"
#include "kit/Buttons.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PopUpButtons.h"
#include "tests/support/RecordingPopUpDelegate.h"

namespace {

// Question is built by addInfo and has two answers; Message is built by addMessage and has only
// Ok.
enum class Form { Question, Message };

// Opens dialogs that report to one shared recorder. Its take() also empties the record, so a check
// sees only what came after the last one.
class Confirm : public EngineTest {
 protected:
  ConfirmPopUp* open(CONFIRM_TYPE type, Form form) {
    ConfirmPopUp* popup = ConfirmPopUp::create();
    // Set before filling, because the red title, the countdown and the video button are chosen
    // while the dialog is built.
    popup->setYesType(type);
    if (form == Form::Question) {
      popup->addInfo("The title", "The message", false);
    } else {
      popup->addMessage("The message", "The title", -1);
    }
    popup->setPopUpDelegate(&receiver_);
    return onStage(popup);
  }

  // Call it before opening a dialog, whose button titles are set when it is filled.
  static void speakVietnamese() {
    UserModel* model = UserModel::getInstance();
    model->setLanguage(LANGUAGE_VIETNAMESE);
    model->loadLanguage();
  }

  // Opens each variant twice, to press Yes (or OK) and then No.
  void checkVariants();

  RecordingPopUpDelegate receiver_;
};

// One row of the table: a variant in one form, the buttons it must show and what a single press on
// each must report.
struct Variant {
  const char* label;
  CONFIRM_TYPE type;
  Form form;
  // Button titles are English; the test looks up their Vietnamese text itself.
  const char* yes;
  // Empty when one press must report nothing and leave the dialog open, as with account deletion,
  // which wants three taps.
  std::optional<POPUP_BUTTON_TYPE> yesReports;
  const char* no;  // Null when the variant has none.
  POPUP_BUTTON_TYPE noReports;
};

constexpr const char* kNone = nullptr;
// Buttons without a title are looked up by their picture's file name, so these stand in the same
// fields as the titles.
constexpr auto kVideo = "video_ad_btn.png";
constexpr auto kClose = "left_wood_btn.png";

// The report depends on type and form together. The login request has two rows for this reason:
// Yes approves in the question, while Ok in the message reports home.
const Variant kVariants[] = {
    {"resign", CONFIRM_RESIGN, Form::Question, "Yes", BUTTON_RESIGN_YES, "No", BUTTON_NO},
    {"leave room", CONFIRM_LEAVE_ROOM, Form::Question, "Yes", BUTTON_LEAVE_YES, "No", BUTTON_NO},
    {"exit", CONFIRM_EXIT, Form::Question, "Yes", BUTTON_EXIT_YES, "No", BUTTON_NO},
    {"offer draw", CONFIRM_OFFER_DRAW, Form::Question, "Yes", BUTTON_DRAW_YES, "No", BUTTON_NO},
    {"answer draw", CONFIRM_ANSWER_DRAW, Form::Question, "Yes", BUTTON_DRAW_ACCEPT, "No",
     BUTTON_DRAW_REFUSE},
    {"info", CONFIRM_INFO, Form::Message, "Ok", BUTTON_OK, kNone, BUTTON_NONE},
    {"watch video", CONFIRM_WATCH_VIDEO, Form::Question, kVideo, BUTTON_WATCH_VIDEO, kClose,
     BUTTON_NO},
    {"unfollow", CONFIRM_UNFOLLOW, Form::Question, "Yes", BUTTON_EXIT_YES, "No", BUTTON_NO},
    {"game aborted", CONFIRM_GAME_ABORTED, Form::Message, "Ok", BUTTON_ABORT_OK, kNone,
     BUTTON_NONE},
    {"back to menu", CONFIRM_BACK_TO_MENU, Form::Message, "Ok", BUTTON_HOME, kNone, BUTTON_NONE},
    {"delete account", CONFIRM_DELETE_ACCOUNT, Form::Question, "Yes", std::nullopt, "No",
     BUTTON_NO},
    {"delete match", CONFIRM_DELETE_MATCH, Form::Question, "Yes", BUTTON_DELETE_MATCH_YES, "No",
     BUTTON_NO},
    {"login request", CONFIRM_LOGIN_REQUEST, Form::Question, "Yes", BUTTON_LOGIN_APPROVE, "No",
     BUTTON_LOGIN_DENY},
    {"login request message", CONFIRM_LOGIN_REQUEST, Form::Message, "Ok", BUTTON_HOME, kNone,
     BUTTON_NONE},
    // Out of their forms: Yes or OK only switches itself off, and the dialog stays.
    {"info as a question", CONFIRM_INFO, Form::Question, "Yes", std::nullopt, "No", BUTTON_NO},
    {"resign as a message", CONFIRM_RESIGN, Form::Message, "Ok", std::nullopt, kNone, BUTTON_NONE},
};

void Confirm::checkVariants() {
  const UserModel* model = UserModel::getInstance();
  for (const Variant& v : kVariants) {
    // Names the row in a failure message, since all rows share the checks below.
    SCOPED_TRACE(v.label);
    // Pictures and "Ok" are shown as they are; "Yes" and "No" in the user's language.
    const auto shown = [&](const char* name) {
      return std::string(name) == "Yes" || std::string(name) == "No" ? model->getText(name)
                                                                     : std::string(name);
    };
    // Held because a reported answer takes the dialog off the stage, and isOnStage() is asked
    // after that.
    const engine::Retained<ConfirmPopUp> popup = open(v.type, v.form);
    EXPECT_THAT(textsIn(*popup), testing::IsSupersetOf({"The title", "The message"}));
    // Compares presence both ways: a missing button fails, and so does one that the variant should
    // not have. The watch-video row, for example, must show neither Yes nor No.
    EXPECT_EQ(findButton(*popup, shown("Yes")) != nullptr, std::string(v.yes) == "Yes");
    // The null test comes first because a std::string must not be built from a null pointer.
    EXPECT_EQ(findButton(*popup, shown("No")) != nullptr, v.no && std::string(v.no) == "No");
    EXPECT_EQ(findButton(*popup, "Ok") != nullptr, std::string(v.yes) == "Ok");

    ASSERT_TRUE(pressButton(*popup, shown(v.yes)));
    if (v.yesReports) {
      EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(*v.yesReports)));
      EXPECT_FALSE(popup->isOnStage());
    } else {
      EXPECT_THAT(receiver_.take(), IsEmpty());
      EXPECT_TRUE(popup->isOnStage());
      // Nothing closed this dialog, so it is removed by hand before the next one opens over it.
      popup->detach();
    }
    // A message has one button, so there is no second answer and noReports is not read.
    if (!v.no) continue;
    const engine::Retained<ConfirmPopUp> again = open(v.type, v.form);
    ASSERT_TRUE(pressButton(*again, shown(v.no)));
    EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(v.noReports)));
    EXPECT_FALSE(again->isOnStage());
  }
}

TEST_F(Confirm, EachVariantShowsItsButtonsAndReportsItsAnswersInEnglish) { checkVariants(); }

TEST_F(Confirm, EachVariantShowsItsButtonsAndReportsItsAnswersInVietnamese) {
  speakVietnamese();
  // Makes sure the language was really loaded; otherwise the run below would just repeat the
  // English one.
  ASSERT_EQ(UserModel::getInstance()->getText("Yes"), "Có");
  checkVariants();
}

// The first label below the node that reads the text.
const engine::Label* labelReading(const engine::Node& root, const std::string& text) {
  for (const auto& child : root.children()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(child.get());
        label && label->text() == text) {
      return label;
    }
    // Goes down into a child before its next sibling. The text must match in full, and the root
    // itself is not compared.
    if (const engine::Label* below = labelReading(*child, text)) return below;
  }
  return nullptr;
}

constexpr engine::Color kRed{255, 0, 0};

TEST_F(Confirm, AccountDeletionCountsDownOnTheYesButtonAndReportsOnTheThirdTap) {
  const engine::Retained<ConfirmPopUp> popup = open(CONFIRM_DELETE_ACCOUNT, Form::Question);
  ASSERT_NE(labelReading(*popup, "The title"), nullptr);
  EXPECT_EQ(labelReading(*popup, "The title")->textColor(), kRed);
  // The number stands on the button before each tap: 3 before the first, 1 before the third.
  // Nothing may have been reported up to then, so the report can come only from the third tap.
  for (const char* shown : {"3", "2", "1"}) {
    SCOPED_TRACE(shown);
    EXPECT_THAT(textsIn(*findButton(*popup, "Yes")), Contains(shown));
    EXPECT_THAT(receiver_.take(), IsEmpty());
    ASSERT_TRUE(pressButton(*popup, "Yes"));
  }
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_DELETE_ACCOUNT_YES)));
  EXPECT_FALSE(popup->isOnStage());

  // No must answer at once even when the countdown has already started.
  const engine::Retained<ConfirmPopUp> changedMind = open(CONFIRM_DELETE_ACCOUNT, Form::Question);
  ASSERT_TRUE(pressButton(*changedMind, "Yes"));
  ASSERT_TRUE(pressButton(*changedMind, "No"));
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_NO)));
}

TEST_F(Confirm, ButtonsReadTheVariantWhenTappedSoItMayBeSetAfterFilling) {
  const engine::Retained<ConfirmPopUp> message = ConfirmPopUp::create();
  // Filled while the variant is not yet set, so the report checked below can come only from
  // reading it at the tap.
  message->addMessage("The message", "", 0.7f * 1440);
  message->setYesType(CONFIRM_GAME_ABORTED);
  message->setPopUpDelegate(&receiver_);
  onStage(message.get());
  ASSERT_TRUE(pressButton(*message, "Ok"));
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_ABORT_OK)));

  // The history list sets its variant only after the buttons are built: it gets the plain art.
  const engine::Retained<ConfirmPopUp> question = ConfirmPopUp::create();
  question->addInfo("Delete Match", "The message", false);
  question->setYesType(CONFIRM_DELETE_MATCH);
  question->setPopUpDelegate(&receiver_);
  onStage(question.get());
  // Black title, titled buttons and a Yes without a number show that a variant set this late no
  // longer changes the look.
  EXPECT_EQ(labelReading(*question, "Delete Match")->textColor(), engine::kBlack);
  EXPECT_NE(findButton(*question, "No"), nullptr);
  EXPECT_EQ(findButton(*question, "video_ad_btn.png"), nullptr);
  EXPECT_THAT(textsIn(*findButton(*question, "Yes")), ElementsAre("Yes"));
  ASSERT_TRUE(pressButton(*question, "Yes"));
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_DELETE_MATCH_YES)));
}

// This form brings its own two answers, so no variant is set. The titles are written out in
// Vietnamese to pin the translations as well.
TEST_F(Confirm, PlayerLeftMessageOffersBackAndPlay) {
  speakVietnamese();
  const struct {
    const char* title;
    POPUP_BUTTON_TYPE reports;
  } buttons[] = {{"Quay Lại", BUTTON_OK}, {"Chơi", BUTTON_PLAY_AFTER_LEAVE}};
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.title);
    ConfirmPopUp* popup = ConfirmPopUp::create();
    popup->addAuditLeftMessage("A player has left");
    popup->setPopUpDelegate(&receiver_);
    onStage(popup);
    ASSERT_TRUE(pressButton(*popup, button.title));
    EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(button.reports)));
  }
}

TEST_F(Confirm, YesAndOkSwitchThemselvesOffBeforeTheyReport) {
  // An info dialog opened as a question stays up after Yes, which leaves the button there to be
  // examined.
  const engine::Retained<ConfirmPopUp> popup = open(CONFIRM_INFO, Form::Question);
  engine::Button* yes = findButton(*popup, "Yes");
  ASSERT_TRUE(pressButton(*popup, "Yes"));
  EXPECT_FALSE(yes->isEnabled());
  // pressButton succeeds even on a button that is switched off; what counts is that no report
  // follows.
  ASSERT_TRUE(pressButton(*popup, "Yes"));
  EXPECT_THAT(receiver_.take(), IsEmpty());
  ASSERT_TRUE(pressButton(*popup, "No"));
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_NO)));

  const engine::Retained<ConfirmPopUp> message = open(CONFIRM_INFO, Form::Message);
  // The point is taken before the first tap, because that tap closes the dialog. The second lands
  // on the same spot and must not bring a second report.
  const engine::Point ok = centerOf(*findButton(*message, "Ok"));
  tap(ok);
  tap(ok);
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_OK)));
}

// Type of 60 scaled by 1.2 is drawn at 72, close to the 70 of an unscaled Ok, while the button
// around it grows by a fifth.
TEST_F(Confirm, VietnameseDrawsYesAndNoLargerInASmallerTypeButLeavesOkAlone) {
  speakVietnamese();
  const engine::Retained<ConfirmPopUp> question = open(CONFIRM_RESIGN, Form::Question);
  for (const char* title : {"Có", "Không"}) {
    SCOPED_TRACE(title);
    const engine::Button* button = findButton(*question, title);
    ASSERT_NE(button, nullptr);
    EXPECT_THAT(button->scale(), IsAt(1.2f, 1.2f));
    EXPECT_EQ(labelReading(*button, title)->fontSize(), 60);
  }
  const engine::Retained<ConfirmPopUp> message = open(CONFIRM_INFO, Form::Message);
  const engine::Button* ok = findButton(*message, "Ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_THAT(ok->scale(), IsAt(1, 1));
  EXPECT_EQ(labelReading(*ok, "Ok")->fontSize(), 70);
}

TEST_F(Confirm, VideoButtonStandsFurtherLeftInTheCoinFormThanInTheRoseForm) {
  // In the panel's coordinates; the panel is 1407 x 1640 and the video art 240 x 200.
  const struct {
    const char* label;
    bool isRoseItem;
    // 0.44 x 1407 is about 619. The coin form moves left by three quarters of the art's width,
    // 180, to about 439.
    float x;
  } forms[] = {{"coins", false, 0.44f * 1407 - 0.75f * 240}, {"roses", true, 0.44f * 1407}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.label);
    const engine::Retained<ConfirmPopUp> popup = ConfirmPopUp::create();
    // Both settings must precede addInfo, which places the buttons.
    popup->setYesType(CONFIRM_WATCH_VIDEO);
    popup->setIsRoseItem(form.isRoseItem);
    popup->addInfo("The title", "The message", false);
    const engine::Button* video = findButton(*popup, "video_ad_btn.png");
    ASSERT_NE(video, nullptr);
    // The height is the same in both forms: 492 + 150 = 642.
    EXPECT_THAT(video->position(), IsAt(form.x, 0.3f * 1640 + 0.75f * 200));
    EXPECT_THAT(video->scale(), IsAt(1.35f, 1.35f));
    // The video button is a picture alone, with no Yes title drawn over it.
    EXPECT_THAT(textsIn(*video), IsEmpty());
    const engine::Button* close = findButton(*popup, "left_wood_btn.png");
    ASSERT_NE(close, nullptr);
    EXPECT_THAT(close->position(), IsAt(0.12f * 1407, 0.925f * 1640));
  }
}

TEST_F(Confirm, KeepsEveryTouchFromTheScreenBelow) {
  int screenTaps = 0;
  // Put on the stage before the dialog, so that it lies underneath.
  engine::Button* below = onStage(engine::Button::create("empty_btn.png"));
  below->setAnchor({0, 0});
  below->setScale(1440 / 5.0f, 2560 / 5.0f);
  onRelease(*below, [&] { ++screenTaps; });
  tap({10, 10});
  // Shows that the button does take taps, so a count that stays at 1 later is the dialog's doing.
  ASSERT_EQ(screenTaps, 1);

  const engine::Retained<ConfirmPopUp> popup = open(CONFIRM_RESIGN, Form::Question);
  for (const engine::Point point :
       {engine::Point{10, 10}, engine::Point{720, 1280}, engine::Point{1430, 2550}}) {
    tap(point);
  }
  EXPECT_EQ(screenTaps, 1) << "no tap reached the screen below";
  // The points must also miss the dialog's own buttons, or an answer would have been reported and
  // the dialog closed.
  EXPECT_THAT(receiver_.take(), IsEmpty());
  EXPECT_TRUE(popup->isOnStage());
}

TEST_F(Confirm, ShowsTheInlineBannerWhileItLives) {
  // Set before the dialog opens, since the banner is asked for on opening.
  UserModel::getInstance()->setIsInlineAd(1);
  // The result is not held, so the test does nothing to keep the dialog alive after it leaves the
  // stage.
  open(CONFIRM_EXIT, Form::Question);
  EXPECT_THAT(host().take(), ElementsAre("showInlineBanner()"));
  step();
  // Runs in the middle of the report. Finding no host call here and the hide call afterwards fixes
  // the order of the two.
  receiver_.onReport = [&](POPUP_BUTTON_TYPE) {
    EXPECT_THAT(host().take(), IsEmpty()) << "the banner goes after the report";
  };
  ASSERT_TRUE(pressButton(*engine::scenes().running(), "No"));
  EXPECT_THAT(receiver_.take(), ElementsAre(layerReport(BUTTON_NO)));
  // Lets a frame pass, so that the removed dialog is gone before the host calls are read.
  step();
  EXPECT_THAT(host().take(), ElementsAre("hideInlineBanner()"));
}

}  // namespace
