/*
 * Fills and runs a modal dialog whose main state, the variant in yesType_, picks the buttons,
 * their art and the value a tap reports. loadLayer() puts up the panel, and one of three filling
 * methods then adds text and buttons to it, so filling needs a loaded panel. Taps on Yes, No and
 * OK go through handlers that look at the variant at that moment and hand a button value to
 * disappear(). The inline banner is shown in loadLayer() and hidden in the destructor.
 */
#include "popups/ConfirmPopUp.h"

#include <cstddef>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "kit/Buttons.h"

namespace {

constexpr engine::Color kRed{255, 0, 0};
constexpr char kButtonPicture[] = "new_game_frame.png";
constexpr float kTitleSize = 100;
constexpr float kTextSize = 70;
constexpr float kLineSpacing = 0.9f;

struct Answer {
  CONFIRM_TYPE type;
  POPUP_BUTTON_TYPE button;
};

// What a question's Yes reports. The message variants are missing: their Yes reports nothing.
constexpr Answer kYesAnswers[] = {
    {CONFIRM_RESIGN, BUTTON_RESIGN_YES},
    {CONFIRM_LEAVE_ROOM, BUTTON_LEAVE_YES},
    {CONFIRM_EXIT, BUTTON_EXIT_YES},
    {CONFIRM_OFFER_DRAW, BUTTON_DRAW_YES},
    {CONFIRM_ANSWER_DRAW, BUTTON_DRAW_ACCEPT},
    {CONFIRM_WATCH_VIDEO, BUTTON_WATCH_VIDEO},
    {CONFIRM_UNFOLLOW, BUTTON_EXIT_YES},
    {CONFIRM_DELETE_MATCH, BUTTON_DELETE_MATCH_YES},
    {CONFIRM_LOGIN_REQUEST, BUTTON_LOGIN_APPROVE},
};

// What a message's OK reports; with any other variant it reports nothing.
constexpr Answer kOkAnswers[] = {
    {CONFIRM_INFO, BUTTON_OK},
    {CONFIRM_GAME_ABORTED, BUTTON_ABORT_OK},
    {CONFIRM_BACK_TO_MENU, BUTTON_HOME},
    {CONFIRM_LOGIN_REQUEST, BUTTON_HOME},
};

// Returns the first matching row, or null for a variant without one, in which case the callers
// report nothing. CONFIRM_LOGIN_REQUEST has a row in both tables because it can be a question or a
// message: Yes gives BUTTON_LOGIN_APPROVE, OK gives BUTTON_HOME.
template <std::size_t N>
const Answer* answerFor(const Answer (&answers)[N], CONFIRM_TYPE type) {
  for (const Answer& answer : answers) {
    if (answer.type == type) return &answer;
  }
  return nullptr;
}

}  // namespace

ConfirmPopUp* ConfirmPopUp::create() { return finishCreate(new ConfirmPopUp); }

// Hiding the banner here rather than in disappear() also covers a dialog that is destroyed without
// a tap.
ConfirmPopUp::~ConfirmPopUp() { PluginHelper::getInstance()->hideInlineBanner(); }

// The title colour, the video and close buttons and the countdown are chosen while filling, so
// CONFIRM_DELETE_ACCOUNT and CONFIRM_WATCH_VIDEO have to be set before this call. For the other
// questions it is enough to set the variant before the tap.
void ConfirmPopUp::addInfo(const std::string& title, const std::string& message, bool raised) {
  const engine::Size panel = panelSprite_->size();
  addPanelLabel(title, kTitleSize, {0.45f * panel.width, 0.9f * panel.height})
      .setTextColor(yesType_ == CONFIRM_DELETE_ACCOUNT ? kRed : engine::kBlack);
  addPanelLabel(message, kTextSize, {0.45f * panel.width, (raised ? 0.725f : 0.7f) * panel.height})
      .wrapAt(0.65f * panel.width);

  UserModel* model = UserModel::getInstance();
  // Yes is anchored by its right edge at 0.44 of the panel width and No by its left edge at 0.46,
  // so the gap does not depend on the width of the picture: on a panel 1000 wide it runs from 440
  // to 460.
  engine::Button* yes = yesType_ == CONFIRM_WATCH_VIDEO
                            ? addVideoButton()
                            : addTextButton(model->getText("Yes"), {1, 0},
                                            {0.44f * panel.width, 0.3f * panel.height});
  onRelease(*yes, [this, yes] { onYes(*yes); });
  if (yesType_ == CONFIRM_DELETE_ACCOUNT) addCountdown(*yes);

  // Stays null for the video question, which is why the loop below tests the pointer.
  engine::Button* no = nullptr;
  if (yesType_ != CONFIRM_WATCH_VIDEO) {
    no = addTextButton(model->getText("No"), {0, 0}, {0.46f * panel.width, yes->position().y});
    onRelease(*no, [this] { onNo(); });
  }
  if (model->getLanguage() == LANGUAGE_VIETNAMESE) {
    for (engine::Button* button : {yes, no}) {
      if (!button) continue;
      button->setScale(1.2f);
      setButtonTitleSize(*button, 60, kLineSpacing);
    }
  }
  if (yesType_ == CONFIRM_WATCH_VIDEO) addCloseButton();
}

void ConfirmPopUp::addMessage(const std::string& message, const std::string& title,
                              float wrapWidth) {
  const engine::Size panel = panelSprite_->size();
  engine::Label& text =
      addPanelLabel(message, kTextSize, {0.45f * panel.width, 0.7f * panel.height});
  if (wrapWidth > 0) text.wrapAt(wrapWidth);
  engine::Button* ok = addTextButton("Ok", {0.5f, 0}, {0.45f * panel.width, 0.3f * panel.height});
  onRelease(*ok, [this, ok] { onOk(*ok); });
  if (!title.empty()) addPanelLabel(title, kTitleSize, {0.45f * panel.width, 0.9f * panel.height});
}

// The variant plays no part here: the two buttons carry their own report values, whatever yesType_
// holds.
void ConfirmPopUp::addAuditLeftMessage(const std::string& message) {
  const engine::Size panel = panelSprite_->size();
  addPanelLabel(message, kTextSize, {0.45f * panel.width, 0.7f * panel.height})
      .wrapAt(0.65f * panel.width);
  const UserModel* model = UserModel::getInstance();
  const struct {
    const char* title;
    engine::Point anchor;
    float x;
    POPUP_BUTTON_TYPE button;
  } buttons[] = {{"Back", {1, 0}, 0.44f, BUTTON_OK},
                 {"Play", {0, 0}, 0.46f, BUTTON_PLAY_AFTER_LEAVE}};
  for (const auto& row : buttons) {
    engine::Button* button = addTextButton(model->getText(row.title), row.anchor,
                                           {row.x * panel.width, 0.3f * panel.height});
    // The value is copied into the handler because the table is a local that is gone by the time
    // of the tap. The button is disabled before leaving so that a second tap does not report
    // again.
    onRelease(*button, [this, button, value = row.button] {
      button->setEnabled(false);
      disappear(value);
    });
  }
}

void ConfirmPopUp::appear() { setScale(1); }

void ConfirmPopUp::disappear() { reportAndLeave(); }

bool ConfirmPopUp::loadLayer() {
  panelSprite_ = engine::Sprite::create("menu_frame_tall.png");
  // A failure returns before the panel is attached and the banner is asked for.
  if (!blockScreen() || !panelSprite_) return false;
  panelSprite_->setPosition(visibleSize().center());
  attach(panelSprite_.get());
  PluginHelper::getInstance()->showInlineBanner();
  appear();
  return true;
}

// The label is attached before it is returned, so callers can go on styling it in the same
// expression.
engine::Label& ConfirmPopUp::addPanelLabel(const std::string& text, float fontSize,
                                           engine::Point position) {
  engine::Label* label = engine::Label::create(text, kTitleFont, fontSize);
  label->setTextColor(engine::kBlack);
  label->align(engine::Label::Horizontal::Center, engine::Label::Vertical::Middle);
  label->setPosition(position);
  panelSprite_->attach(label);
  return *label;
}

engine::Button* ConfirmPopUp::addTextButton(const std::string& title, engine::Point anchor,
                                            engine::Point position) {
  engine::Button* button = engine::Button::create(kButtonPicture);
  button->setZoomsWhenPressed(true);
  button->setAnchor(anchor);
  button->setPosition(position);
  setButtonTitle(*button, {title, kTitleFont, kTextSize, engine::kBlack, kLineSpacing});
  panelSprite_->attach(button);
  return button;
}

engine::Button* ConfirmPopUp::addVideoButton() {
  engine::Button* button = engine::Button::create("video_ad_btn.png", "video_ad_btn.png");
  const engine::Size panel = panelSprite_->size();
  const engine::Size art = button->size();
  // The coin form moves the button left by three quarters of its picture: with a panel 1000 wide
  // and art 200 wide, x is 290 instead of the 440 of the rose form. The art is measured before the
  // scale of 1.35 is set.
  const float x = isRoseItem_ ? 0.44f * panel.width : 0.44f * panel.width - 0.75f * art.width;
  button->setZoomsWhenPressed(true);
  button->setScale(1.35f);
  button->setPosition({x, 0.3f * panel.height + 0.75f * art.height});
  panelSprite_->attach(button);
  return button;
}

void ConfirmPopUp::addCloseButton() {
  engine::Button* button = engine::Button::create("left_wood_btn.png");
  const engine::Size panel = panelSprite_->size();
  button->setScale(0.85f);
  button->setAnchor({0, 1});
  button->setPosition({0.12f * panel.width, 0.925f * panel.height});
  onRelease(*button, [this] {
    // Read at the tap, like the other handlers: if the variant is the draw answer by then, closing
    // counts as a refusal, not as a plain no.
    disappear(yesType_ == CONFIRM_ANSWER_DRAW ? BUTTON_DRAW_REFUSE : BUTTON_NO);
  });
  panelSprite_->attach(button);
}

// The badge is decoration. Without its picture countdownLabel_ stays null, and onYes() still
// counts the taps.
void ConfirmPopUp::addCountdown(engine::Button& yesButton) {
  engine::Sprite* circle = engine::Sprite::create("black_circle.png");
  if (!circle) return;
  const engine::Size button = yesButton.size();
  // Anchored by its lower right corner near the top left of Yes, so the badge sticks out beyond
  // the button.
  circle->setAnchor({1, 0});
  circle->setPosition({0.12f * button.width, 0.935f * button.height});
  circle->setOpacity(127);
  yesButton.attach(circle);

  countdownLabel_ = engine::Label::create(cuti::doubleToString(yesCountdown_), kPlainFont, 60);
  countdownLabel_->align(engine::Label::Horizontal::Center, engine::Label::Vertical::Middle);
  countdownLabel_->setPosition(circle->size().center());
  circle->attach(countdownLabel_.get());
}

// Account deletion is handled before the table, which has no row for it. From 3, the first tap
// leaves 2, the second leaves 1, and the third finds a count below 2 and reports. Yes must stay
// enabled during these taps, so it is disabled only for the other variants.
void ConfirmPopUp::onYes(engine::Button& yesButton) {
  if (yesType_ == CONFIRM_DELETE_ACCOUNT) {
    if (yesCountdown_ < 2) {
      disappear(BUTTON_DELETE_ACCOUNT_YES);
      return;
    }
    --yesCountdown_;
    if (countdownLabel_) countdownLabel_->setText(cuti::doubleToString(yesCountdown_));
    return;
  }
  yesButton.setEnabled(false);
  if (const Answer* answer = answerFor(kYesAnswers, yesType_)) disappear(answer->button);
}

// Draw answers and login requests have refusal values of their own, so the receiver can tell them
// from a question that was merely declined with BUTTON_NO.
void ConfirmPopUp::onNo() {
  switch (yesType_) {
    case CONFIRM_ANSWER_DRAW:
      disappear(BUTTON_DRAW_REFUSE);
      break;
    case CONFIRM_LOGIN_REQUEST:
      disappear(BUTTON_LOGIN_DENY);
      break;
    default:
      disappear(BUTTON_NO);
      break;
  }
}

// A dialog whose variant was not set holds CONFIRM_INFO and so reports BUTTON_OK.
void ConfirmPopUp::onOk(engine::Button& okButton) {
  okButton.setEnabled(false);
  if (const Answer* answer = answerFor(kOkAnswers, yesType_)) disappear(answer->button);
}
