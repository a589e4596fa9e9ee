/*
 * Builds and runs the menu laid over a running or watched game: a row of game actions, emoji and
 * phrase buttons, a text box, setting switches and a clock. toggle() opens it on a screen or
 * closes the one already there, and adapts it for watching. Action buttons leave through
 * disappear() with their value, while chat input from the three sources meets in sendChatMsg(),
 * which sends it and shows an echo. The switches write to the shared UserModel. The parts are
 * built in a fixed order, since the switches and the send button are placed from the text box.
 */
#include "popups/OnlinePopUp.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "bridge/PluginHelper.h"
#include "core/DateUtils.h"
#include "core/Fonts.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "kit/Buttons.h"
#include "popups/ChatConfigDelegate.h"

namespace {

namespace actions = engine::actions;

constexpr char kLogTag[] = "popups";
constexpr char kClockTimer[] = "ONLINE_POPUP_CLOCK";
constexpr char kBlockerPicture[] = "empty_btn.png";
constexpr char kOnPicture[] = "ok_btn_small.png";
constexpr char kOffPicture[] = "ok_btn_empty.png";
constexpr char kSoundOnPicture[] = "sound_on_small.png";
constexpr char kSoundOffPicture[] = "sound_off_small.png";
constexpr char kChatFramePicture[] = "chat_frame.png";
constexpr char kInputBarPicture[] = "input_bar.png";

constexpr engine::Point kTopLeft{0, 1};
constexpr engine::Point kLowerLeft{0, 0};
constexpr engine::Point kLowerRight{1, 0};
constexpr engine::Point kLeftCentre{0, 0.5f};
constexpr engine::Point kBottomCentre{0.5f, 0};

// Of 255.
constexpr std::uint8_t kBackdropAlpha = 63;
// Out of 255, the backdrop's 63 is about a quarter and this cover is 60 per cent; the two
// opacities that follow are about 30 and 35 per cent.
constexpr std::uint8_t kCoverAlpha = 153;
constexpr std::uint8_t kDimmedOpacity = 76;
constexpr std::uint8_t kTiredSendOpacity = 89;

constexpr float kSwitchFontSize = 60;
constexpr float kSwitchGap = 5;
constexpr float kChatFontSize = 70;
constexpr float kEditFontSize = 80;
constexpr std::size_t kMaxChatCharacters = 200;
// A spectator's repeats beyond this many empty the text box and dim the send button.
constexpr int kMaxRepeats = 10;
// The pictures are numbered from 1 up to this. addEmoji() has places for two rows of five, so an
// eleventh would land on top of the sixth.
constexpr int kEmojiCount = 10;

constexpr float kEchoSeconds = 2;
constexpr float kNoticeSeconds = 3;
constexpr float kNoticeFadeSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kTickSeconds = 1;
// This and the next are global orders, with the echo above the notice; the third is the order
// given when the notice's frame is attached to the menu.
constexpr float kEchoZOrder = 99999;
constexpr float kNoticeZOrder = 99998;
constexpr int kNoticeFrameZOrder = 9998;

struct ActionButton {
  const char* picture;
  POPUP_BUTTON_TYPE button;
};

// From left to right. addPlayRow() divides the free space by four, the gaps between five buttons,
// so a change in the number of rows needs a change there.
constexpr ActionButton kPlayRow[] = {
    {"play_btn.png", BUTTON_RESUME},      {"hand_shark_btn.png", BUTTON_DRAW},
    {"surrender_btn.png", BUTTON_RESIGN}, {"home_btn.png", BUTTON_HOME},
    {"exit_btn.png", BUTTON_EXIT},
};

struct WatchButton {
  const char* picture;
  // 0: as wide as the scaled play button.
  float scale;
  POPUP_BUTTON_TYPE button;
};

// The play button has to stay first: its scaled width is what a scale of 0 refers to.
// addWatchRow() also counts on four entries when it shares the space among three gaps.
constexpr WatchButton kWatchRow[] = {
    {"play_btn.png", 0.8f, BUTTON_RESUME},
    {"next_btn.png", 0, BUTTON_EXIT},
    {"replay_btn.png", 1.5943263f, BUTTON_SWAP_SIDES},
    {"home_btn.png", 0.8f, BUTTON_HOME},
};

// The quick-chat phrases, by their English keys.
constexpr const char* kPhrases[] = {
    "Nice to meet you!", "Good move!", "Hurry up",         "Please wait",
    "One more game?",    "Give in!",   "You are too weak", "Good Bye!",
};
constexpr int kPhraseCount = static_cast<int>(std::size(kPhrases));

void setSwitchPicture(engine::Button& button, const char* picture) {
  button.setPictures(picture, picture);
}

// A button that only swallows the touches on it.
engine::Button* makeBlocker(engine::Size size) {
  engine::Button* blocker = engine::Button::create(kBlockerPicture);
  // An empty picture would make the scale below divide by zero.
  if (!blocker || blocker->size().width <= 0 || blocker->size().height <= 0) return nullptr;
  // Stretches the picture separately in each direction: a 40 by 20 picture asked to cover 400 by
  // 100 is scaled by 10 and 5.
  blocker->setScale(size.width / blocker->size().width, size.height / blocker->size().height);
  blocker->setZoomsWhenPressed(true);
  blocker->setSwallowsTouches(true);
  return blocker;
}

// Measures a picture without making a widget. The empty result for a missing one lets the builders
// give up with false.
std::optional<engine::Size> pictureSize(const std::string& file) {
  const auto frame = engine::textures().loadFrame(file);
  if (!frame) return std::nullopt;
  return frame->region.size;
}

// An empty text counts as blank too. Just the ASCII white space is listed, so a line holding a
// no-break space is treated as text.
bool isBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace

// Null means either that an open menu was closed or that a new one could not be built, so callers
// cannot take it for a failure.
OnlinePopUp* OnlinePopUp::toggle(engine::Node& screen, PopUpDelegate* receiver,
                                 ChatConfigDelegate* chatFlag, GAME_TYPE form) {
  if (auto* open = screen.childNamed<OnlinePopUp>(kName)) {
    open->disappear();
    return nullptr;
  }
  OnlinePopUp* menu = create();
  if (!menu) return nullptr;
  if (form == GAME_TYPE_WATCH) menu->setWatchPopUp();
  menu->setPopUpDelegate(receiver);
  menu->setConfigDelegate(chatFlag);
  // addSwitches() draws the chat switch as on whatever the setting is, so this call is needed to
  // show the real state and to cover the chat part when chat is off.
  menu->updateChatConfig();
  screen.attachNamed(menu, kName);
  return menu;
}

// Looks the menu up by name on the main layer at the moment of the answer, since the user may have
// closed it after sending. Then the error is merely logged as an event, and without a main layer
// nothing happens.
void OnlinePopUp::onChatInvalid() {
  const engine::Node* screen = namedMainLayer();
  if (!screen) return;
  if (auto* menu = screen->childNamed<OnlinePopUp>(kName)) {
    menu->onChatError();
  } else {
    PluginHelper::getInstance()->logFireBaseEvent("chat_error_ignored");
  }
}

void OnlinePopUp::appear() { setScale(1); }

void OnlinePopUp::disappear() { reportAndLeave(); }

// The backdrop is attached before the panel so that its blockers lie beneath the panel's buttons.
bool OnlinePopUp::loadLayer() {
  pluginHelper_ = PluginHelper::getInstance();
  // The blockers under the panel are sized by it.
  panel_ = engine::Sprite::create("setting_bg.png");
  if (!panel_ || !addBackdrop()) return false;
  panel_->setPosition(visibleSize().center());
  attach(panel_.get());
  // The chain stops at the first part that fails. addTextBox() must come before addSwitches() and
  // addSendButton(), which both read the position and size of the box.
  if (!addPlayRow() || !addEmoji() || !addQuickChat() || !addTextBox() || !addSwitches() ||
      !addClock() || !addSendButton()) {
    return false;
  }
  appear();
  return true;
}

// The dark veil, and the blockers that keep touches off the board except in the middle of the
// screen above and below the panel.
bool OnlinePopUp::addBackdrop() {
  const engine::Size visible = visibleSize();
  attach(engine::ColorLayer::create({0, 0, 0, kBackdropAlpha}));

  // On a screen 1000 wide the side blockers cover 0 to 300 and 700 to 1000 over the full height.
  // The band covers the whole width at nine tenths of the panel's height, so the open strips are
  // 300 to 700 above and below it.
  engine::Button* band = makeBlocker({visible.width, 0.9f * panel_->size().height});
  engine::Button* left = makeBlocker({0.3f * visible.width, visible.height});
  engine::Button* right = makeBlocker({0.3f * visible.width, visible.height});
  if (!band || !left || !right) return false;
  onRelease(*band, [] {});
  band->setPosition(visible.center());
  left->setAnchor(kLowerLeft);
  left->setPosition({0, 0});
  right->setAnchor(kLowerRight);
  right->setPosition({visible.width, 0});
  attach(band);
  attach(left);
  attach(right);
  return true;
}

// Spreads the buttons from kFirstX to kLastEnd. The step takes the second button's width as
// typical. With five buttons 130 wide after scaling, 1090 - 650 leaves 440, so the gap is 110 and
// the step 240; the last one starts at 1286 and ends at 1416.
bool OnlinePopUp::addPlayRow() {
  const float height = panel_->size().height;
  constexpr float kScale = 0.65f;
  constexpr float kFirstX = 326;
  constexpr float kLastEnd = 1416;
  std::vector<engine::Button*> row;
  for (const ActionButton& action : kPlayRow) {
    engine::Button* button = engine::Button::create(action.picture);
    button->setScale(kScale);
    button->setAnchor(kTopLeft);
    button->setZoomsWhenPressed(true);
    onRelease(*button, [this, value = action.button] { disappear(value); });
    // The shared name lets setWatchPopUp() remove the whole row with one call.
    panel_->attachNamed(button, kPlayModeButton);
    row.push_back(button);
  }
  float width = 0;
  for (const engine::Button* button : row) width += kScale * button->size().width;
  const float step = kScale * row[1]->size().width + (kLastEnd - kFirstX - width) / 4;
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i]->setPosition({kFirstX + i * step, height - 240});
  }
  return true;
}

bool OnlinePopUp::addEmoji() {
  const float height = panel_->size().height;
  const auto emoji = pictureSize("emoji_1.png");
  if (!emoji) return false;
  const float e = emoji->width;
  // Five emoji fill the width between the margins. If that is 1000 and an emoji is 120 wide, the
  // gaps are (1000 - 600) / 4 = 100 and the step is 220, so the fifth runs from 880 to 1000.
  const float step = e + (rightMargin_ - leftMargin_ - 5 * e) / 4;
  for (int n = 1; n <= kEmojiCount; ++n) {
    const std::string picture = "emoji_" + cuti::doubleToString(n) + ".png";
    // Numbers 1 to 5 give columns 0 to 4, and 6 to 10 give them again for the lower row, 1.1 emoji
    // widths further down.
    const int column = (n - 1) % 5;
    const float y = n <= 5 ? 0.23f * height : 0.23f * height - 1.1f * e;
    engine::Button* button = addPanelButton(picture, kLowerLeft, {leftMargin_ + column * step, y});
    if (!button) return false;
    // The file name itself is the message; showEcho() turns it back into a picture.
    onRelease(*button, [this, picture] { sendChatMsg(picture); });
  }
  return true;
}

// Fills the phrases from the bottom up, two to a line, taking the list from its end. So "Good
// Bye!" is at the lower left with "You are too weak" beside it, and "Nice to meet you!" ends up at
// the upper right.
bool OnlinePopUp::addQuickChat() {
  const float height = panel_->size().height;
  const auto emoji = pictureSize("emoji_1.png");
  if (!emoji) return false;
  const float h = emoji->height;
  float y = 0.36f * height;
  for (int j = 0; j < kPhraseCount; ++j) {
    const std::string text = UserModel::getInstance()->getText(kPhrases[kPhraseCount - 1 - j]);
    const bool isLeft = j % 2 == 0;
    engine::Button* button = addPanelButton(kChatFramePicture, isLeft ? kLowerLeft : kLowerRight,
                                            {isLeft ? 302.0f : rightMargin_, y});
    if (!button) return false;
    engine::Label* label = engine::Label::create(text, kPlainFont, 0.3f * h);
    label->setPosition(button->size().center());
    button->attach(label);
    // The looked-up text is what gets sent, so the phrase goes out in the sender's language.
    onRelease(*button, [this, text] { sendChatMsg(text); });
    // The line is full after the right-hand button, so y moves up only then.
    if (!isLeft) y += 1.25f * button->size().height;
  }
  return true;
}

bool OnlinePopUp::addTextBox() {
  const float height = panel_->size().height;
  const auto bar = pictureSize(kInputBarPicture);
  if (!bar) return false;
  const engine::Size barSize = *bar;
  textBox_ = engine::EditBox::create({barSize.width, 0.9f * barSize.height}, kInputBarPicture);
  // With this anchor the position is the upper left corner. The switches and the send button
  // derive their heights from that, so another anchor would shift both.
  textBox_->setAnchor(kTopLeft);
  textBox_->setPosition({leftMargin_, 0.72f * height});
  panel_->attach(textBox_.get());
  return true;
}

bool OnlinePopUp::addSwitches() {
  UserModel* model = UserModel::getInstance();
  // Half a box height above the top edge of the text box.
  const float y = textBox_->position().y + 0.5f * textBox_->size().height;

  nextMatchLabel_ =
      engine::Label::create(model->getText("Next Match: "), kTitleFont, kSwitchFontSize);
  nextMatchLabel_->setAnchor(kLeftCentre);
  nextMatchLabel_->setPosition({leftMargin_, y});
  panel_->attach(nextMatchLabel_.get());

  // Every x in this line is worked out from the width of what stands before it, so a longer
  // translation pushes the rest to the right instead of overlapping it.
  const float autoNextX = leftMargin_ + nextMatchLabel_->size().width + kSwitchGap;
  autoNextSwitch_ = addPanelButton(model->getIsAutoNextMatch() ? kOnPicture : kOffPicture,
                                   kLeftCentre, {autoNextX, y});
  if (!autoNextSwitch_) return false;
  autoNextSwitch_->setName(kAutoNextSwitch);
  onRelease(*autoNextSwitch_, [this] { onAutoNextTouch(); });

  engine::Label* chatLabel = engine::Label::create("Chat: ", kTitleFont, kSwitchFontSize);
  chatLabel->setAnchor(kLeftCentre);
  chatLabel->setPosition({autoNextX + 1.4f * autoNextSwitch_->size().width, y});
  panel_->attach(chatLabel);

  const float chatX = chatLabel->position().x + chatLabel->size().width + kSwitchGap;
  // Drawn as on for now; updateChatConfig() sets the picture that fits the setting.
  chatSwitch_ = addPanelButton(kOnPicture, kLeftCentre, {chatX, y});
  if (!chatSwitch_) return false;
  chatSwitch_->setName(kChatSwitch);
  onRelease(*chatSwitch_, [this] { onChatSwitchTouch(); });

  engine::Button* sound =
      addPanelButton(model->getIsSoundFx() ? kSoundOnPicture : kSoundOffPicture, kLeftCentre,
                     {chatX + 1.5f * chatSwitch_->size().width, y});
  if (!sound) return false;
  sound->setName(kSoundSwitch);
  onRelease(*sound, [this, sound] { onSoundTouch(sound); });
  return true;
}

// The time of day on a small plate, its colon blinking.
bool OnlinePopUp::addClock() {
  engine::Sprite* plate = engine::Sprite::create(kChatFramePicture);
  if (!plate) return false;
  plate->setAnchor(kBottomCentre);
  plate->setPosition({0.5f * panel_->size().width, 50});
  plate->setScale(0.35f, 0.7f);
  panel_->attach(plate);

  clockLabel_ = engine::Label::create(DateUtils::getTimeStr(), kPlainFont, 100);
  engine::Label* colon = engine::Label::create(":", kPlainFont, 100);
  for (engine::Label* label : {clockLabel_.get(), colon}) {
    // Cancels the uneven scale of the plate: 0.35 times 2 across and 0.7 times 1 down both give
    // 0.7, so the digits are not squeezed.
    label->setScale(2, 1);
    label->setPosition(plate->size().center());
    plate->attach(label);
  }
  // Half a second visible and half a second hidden, one blink a second, independent of the timer
  // that renews the time.
  colon->play(actions::forever(actions::sequence({actions::wait(kBlinkSeconds), actions::hide(),
                                                  actions::wait(kBlinkSeconds), actions::show()})));
  // The callback holds its own reference to the menu, so the menu stays alive for as long as the
  // timer keeps that callback.
  startRepeatingTimer(kClockTimer, kTickSeconds,
                      [self = engine::Retained(this)] { self->tick(kTickSeconds); });
  return true;
}

bool OnlinePopUp::addSendButton() {
  UserModel* model = UserModel::getInstance();
  const float barWidth = textBox_->size().width;
  // The position of the box is its top edge, so half its height lower is its middle, level with
  // the button's left-centre anchor.
  const float y = textBox_->position().y - 0.5f * textBox_->size().height;
  sendButton_ = addPanelButton("rect_btn.png", kLeftCentre, {leftMargin_ + 1.07f * barWidth, y});
  if (!sendButton_) return false;
  sendButton_->setScale(0.93f);
  setButtonTitle(*sendButton_, {model->getText("Send"), kPlainFont,
                                0.33f * sendButton_->size().width, engine::kWhite, 0.1f});
  onRelease(*sendButton_, [this] { onSendTouch(); });

  textBox_->setFont("arial", kEditFontSize, engine::kWhite);
  textBox_->placeholder().setText(model->getText("Type a message"));
  textBox_->placeholder().setTextColor(engine::kWhite);
  textBox_->placeholder().setFontSize(kEditFontSize);
  textBox_->setCharacterLimit(kMaxChatCharacters);
  textBox_->setReturnKey(engine::EditBox::ReturnKey::Done);
  // The handlers are set here, after sendButton_ exists, because the start of editing changes that
  // button's opacity.
  textBox_->setEditingBeganHandler([this] { editBoxEditingDidBegin(textBox_.get()); });
  textBox_->setReturnHandler([this] { editBoxReturn(textBox_.get()); });
  return true;
}

void OnlinePopUp::setWatchPopUp() {
  setName(kName);
  // sendChatMsg() chooses its channel by this type.
  setGameType(GAME_TYPE_WATCH);
  // Must run before addWatchRow(), which attaches its own play button under the same name; the
  // other way round that button would be removed as well.
  panel_->detachAllNamed(kPlayModeButton);
  // Automatic next matches do not apply to watching, so the switch remains visible but is dimmed
  // and takes no touches.
  nextMatchLabel_->setOpacity(kDimmedOpacity);
  autoNextSwitch_->setOpacity(kDimmedOpacity);
  autoNextSwitch_->setTouchable(false);
  autoNextSwitch_->setZoomsWhenPressed(false);
  if (!addWatchRow()) engine::log(kLogTag, "setWatchPopUp: a picture of the watch row is missing");
}

bool OnlinePopUp::addWatchRow() {
  const float height = panel_->size().height;
  constexpr float kFirstX = 336;
  constexpr float kLastEnd = 1406;
  std::vector<engine::Button*> row;
  float playWidth = 0;
  for (const WatchButton& action : kWatchRow) {
    engine::Button* button = engine::Button::create(action.picture);
    if (button->size().width <= 0) return false;
    // With a play button 200 wide at 0.8, playWidth is 160; a 320 wide picture with scale 0 then
    // gets 160 / 320 = 0.5 and comes out equally wide.
    button->setScale(action.scale > 0 ? action.scale : playWidth / button->size().width);
    if (row.empty()) playWidth = action.scale * button->size().width;
    button->setAnchor(kTopLeft);
    onRelease(*button, [this, value = action.button] { disappear(value); });
    if (action.button == BUTTON_RESUME) {
      panel_->attachNamed(button, kPlayModeButton);
    } else {
      panel_->attach(button);
    }
    // The swap button carries two small pictures in opposite corners, the green one at the upper
    // left and the red one at the lower right. As children they are placed in the button's own
    // unscaled size.
    if (action.button == BUTTON_SWAP_SIDES) {
      engine::Sprite* green = engine::Sprite::create("tuong_xanh_small.png");
      engine::Sprite* red = engine::Sprite::create("tuong_do_small.png");
      if (!green || !red) return false;
      green->setAnchor(kTopLeft);
      green->setPosition({0, button->size().height});
      red->setAnchor({1, 0});
      red->setPosition({button->size().width, 0});
      button->attach(green);
      button->attach(red);
    }
    row.push_back(button);
  }
  float width = 0;
  for (const engine::Button* button : row) width += button->scale().x * button->size().width;
  // Three gaps between four buttons. As in addPlayRow(), one width stands for the row, here that
  // of the play button.
  const float step = playWidth + (kLastEnd - kFirstX - width) / 3;
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i]->setPosition({kFirstX + i * step, height - 220});
  }
  return true;
}

// Two lines sent in a row differ: an exact repeat gets a leading space. Tapping "Hi" three times
// sends "Hi", then " Hi", then "Hi" again, since the third no longer equals the line before it.
void OnlinePopUp::sendChatMsg(std::string text) {
  if (text == lastChatText_) text = " " + text;
  if (gameType_ == GAME_TYPE_PLAY) {
    pluginHelper_->sendChatMsg(text);
  } else {
    pluginHelper_->sendAuditChatMsg(text);
    // Has to run before lastChatText_ is replaced, because it compares the new line with the
    // previous one.
    countRepeat(text);
  }
  lastChatText_ = text;
  // Takes the added space off again for the echo, so that a repeated emoji name is still
  // recognised as a picture. A space typed at the front is dropped from the echo as well, though
  // it was sent.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  showEcho(text);
}

// A spectator may repeat a line, but each run of ten more repeats empties the text box and dims
// the send button until the box is touched again.
void OnlinePopUp::countRepeat(const std::string& text) {
  // Because sendChatMsg() alternates the leading space, a repeat shows up as a line that differs
  // from the last by exactly that space, in either direction.
  const bool isRepeat = lastChatText_ == " " + text || " " + lastChatText_ == text;
  if (!isRepeat) {
    repeatCount_ = 0;
  } else if (repeatCount_ >= kMaxRepeats) {
    textBox_->setText("");
    sendButton_->setOpacity(kTiredSendOpacity);
    repeatCount_ = 0;
  } else {
    ++repeatCount_;
  }
}

void OnlinePopUp::showEcho(const std::string& text) {
  const engine::Size visible = visibleSize();
  engine::Node* echo = nullptr;
  if (UserModel::getInstance()->isEmojiMsg(text)) {
    echo = engine::Sprite::create(text);
  } else {
    auto* label = engine::Label::create(text, kPlainFont, kChatFontSize);
    label->setTextColor(engine::kWhite);
    label->setShadow(engine::kBlack, {2, -2});
    echo = label;
  }
  // A picture that cannot be made gives no echo; the message has been sent by then.
  if (!echo) return;
  echo->setAnchor(kLowerLeft);
  echo->setPosition({0.01f * visible.width, 0.85f * visible.height});
  echo->setGlobalZOrder(kEchoZOrder);
  attach(echo);
  // Rises from 0.85 to 1.16 of the screen height, so it has left through the top when it is
  // detached.
  echo->play(actions::sequence(
      {actions::moveBy({0, 0.31f * visible.height}, kEchoSeconds), actions::detach()}));
}

void OnlinePopUp::onChatError() {
  const engine::Size visible = visibleSize();
  constexpr engine::Color kRed{255, 0, 0};
  engine::Label* label =
      engine::Label::create(UserModel::getInstance()->getText("Invalid chat message! Don't send"),
                            kPlainFont, kChatFontSize);
  label->setTextColor(kRed);
  label->setShadow(kRed, {2, -2});
  label->setAnchor(kBottomCentre);
  label->setPosition({0.5f * visible.width, 0.85f * visible.height});
  label->setGlobalZOrder(kNoticeZOrder);
  attach(label);

  // Builds a new sequence at each call, so the text and its frame run their own copy and go
  // together after 3.5 seconds.
  const auto fadeAndLeave = [] {
    return actions::sequence(
        {actions::wait(kNoticeSeconds), actions::fadeOut(kNoticeFadeSeconds), actions::detach()});
  };
  label->play(fadeAndLeave());

  engine::Sprite* frame = engine::Sprite::create(kInputBarPicture);
  // Without a usable frame the notice still appears as bare text. The check also keeps the
  // divisions below from a zero size.
  if (!frame || frame->size().width <= 0 || frame->size().height <= 0) return;
  // The label is anchored at its bottom, so its middle, where the frame is centred, is half a
  // height higher.
  frame->setPosition({label->position().x, label->position().y + 0.5f * label->size().height});
  frame->setScale(1.02f * label->size().width / frame->size().width,
                  1.02f * label->size().height / frame->size().height);
  attachNamed(frame, kChatFrame, kNoticeFrameZOrder);
  frame->play(fadeAndLeave());
}

// Brings the picture of the switch and the cover into line with the user's setting without
// changing it.
void OnlinePopUp::updateChatConfig() {
  const bool on = UserModel::getInstance()->getIsChatEnabled();
  setSwitchPicture(*chatSwitch_, on ? kOnPicture : kOffPicture);
  turnChatFeature(on);
}

// Switching off lays two nodes over the chat part, a blocker for touches and a dark shade, both
// under one name so that switching on removes them together.
void OnlinePopUp::turnChatFeature(bool on) {
  if (on) {
    panel_->detachAllNamed(kChatCover);
    return;
  }
  const float height = panel_->size().height;
  // The cover reaches from 0.13 to 0.725 of the panel's height. The text box has its top at 0.72
  // and the switches sit above it, so chat can still be switched on again.
  engine::Button* blocker = makeBlocker({visibleSize().width, 0.595f * height});
  // Without the blocker the shade is left out too, so the chat part does not look disabled while
  // it still takes touches.
  if (!blocker) return;
  onRelease(*blocker, [] {});
  blocker->setAnchor(kBottomCentre);
  blocker->setPosition({0.5f * panel_->size().width, 0.13f * height});
  panel_->attachNamed(blocker, kChatCover);

  engine::ColorLayer* shade = engine::ColorLayer::create({0, 0, 0, kCoverAlpha});
  shade->setSize({rightMargin_ - leftMargin_, 0.595f * height});
  shade->setPosition({leftMargin_, 0.13f * height});
  panel_->attachNamed(shade, kChatCover);
}

// Starting to type discards the line left from the last send and undoes the dimming that
// countRepeat() put on the send button.
void OnlinePopUp::editBoxEditingDidBegin(engine::EditBox* box) {
  pluginHelper_->hideAdmobBanner();
  box->setText("");
  sendButton_->setOpacity(255);
}

void OnlinePopUp::editBoxReturn(engine::EditBox* /*box*/) { pluginHelper_->showAdmobBanner(); }

void OnlinePopUp::tick(float /*seconds*/) { clockLabel_->setText(DateUtils::getTimeStr()); }

void OnlinePopUp::onSoundTouch(engine::Button* button) {
  UserModel* model = UserModel::getInstance();
  // Read once before the change, so that the picture, the event and the new value follow from the
  // same state.
  const bool wasOn = model->getIsSoundFx();
  setSwitchPicture(*button, wasOn ? kSoundOffPicture : kSoundOnPicture);
  pluginHelper_->logFireBaseEvent(wasOn ? "sound_off_popup" : "sound_on_popup");
  model->setIsSoundFx(!wasOn);
  model->applySetting();
  model->commitSetting();
}

// The next game starts by itself until the process ends: the setting is not saved.
void OnlinePopUp::onAutoNextTouch() {
  UserModel* model = UserModel::getInstance();
  const bool wasOn = model->getIsAutoNextMatch();
  model->setIsAutoNextMatch(!wasOn);
  setSwitchPicture(*autoNextSwitch_, wasOn ? kOffPicture : kOnPicture);
  pluginHelper_->logFireBaseEvent(wasOn ? "auto_next_match_off" : "auto_next_match_on");
}

// Changes the user's own setting and saves it. The chat flag of the screen, handed over in
// toggle(), is not touched.
void OnlinePopUp::onChatSwitchTouch() {
  UserModel* model = UserModel::getInstance();
  const bool wasOn = model->getIsChatEnabled();
  model->setIsChatEnabled(!wasOn);
  model->commitSetting();
  setSwitchPicture(*chatSwitch_, wasOn ? kOffPicture : kOnPicture);
  turnChatFeature(!wasOn);
  pluginHelper_->logFireBaseEvent(wasOn ? "turn_chat_off" : "turn_chat_on");
}

// The box keeps what was sent. A line that is blank or not valid UTF-8 goes nowhere.
void OnlinePopUp::onSendTouch() {
  const std::string text = textBox_->text();
  // A line of spaces ends here without a message, whereas invalid UTF-8 leaves a log entry.
  // Phrases and emoji names do not pass through these checks, as their buttons call sendChatMsg()
  // directly.
  if (text.empty() || isBlank(text)) return;
  if (!engine::utf8::isValid(text)) {
    engine::log(kLogTag, "send: the typed line is not valid UTF-8; not sent");
    return;
  }
  sendChatMsg(text);
}

// Gives null both when no button is made and when it shows no picture, and attaches nothing in
// either case. The builders turn that null into false, which makes loadLayer() fail.
engine::Button* OnlinePopUp::addPanelButton(const std::string& picture, engine::Point anchor,
                                            engine::Point position) {
  engine::Button* button = engine::Button::create(picture);
  if (!button || !button->shownPicture()) return nullptr;
  button->setAnchor(anchor);
  button->setPosition(position);
  button->setZoomsWhenPressed(true);
  panel_->attach(button);
  return button;
}
