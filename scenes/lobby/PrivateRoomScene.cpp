/*
 * Creates a private room or joins one by number, with pending_ holding back a second request while
 * one is under way. createRoom() and onOkBtn() first write the variant, clock and number into the
 * user model and then ask the host through PluginHelper. The answers arrive in onRoomCreated() and
 * onPrivateRoomResult(), which read the variant back from the model to pick the match screen. The
 * number itself carries the variant in its first digit and the clock in its last, so a joining
 * player needs nothing else.
 */
#include "scenes/lobby/PrivateRoomScene.h"

#include <algorithm>
#include <cstddef>

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/RandomDraw.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "kit/ScreenLook.h"
#include "kit/VariantTab.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TimeControl.h"

namespace {

constexpr std::size_t kMostTypedDigits = 6;
constexpr std::size_t kShortestPaste = 3;
constexpr std::size_t kLongestPaste = 8;
// The host's answer to a join is the room's key only when it is longer than this.
constexpr std::size_t kLongestNoRoomAnswer = 2;
constexpr char kJoinSeat[] = "joinPlayer";
constexpr float kTitleSize = 100;
constexpr float kHintSize = 70;
constexpr float kClockOutlineWidth = 2;

engine::Label* addLabel(engine::Node& parent, const std::string& text, float size,
                        engine::Point anchor, engine::Point position) {
  engine::Label* label = engine::Label::create(text, kPlainFont, size);
  label->setAnchor(anchor);
  label->setPosition(position);
  parent.attach(label);
  return label;
}

void highlight(engine::Label& label) {
  label.setBold(true);
  label.setOutline(VariantTab::kOutlineColor, kClockOutlineWidth);
}

// Six digits: the variant (1 normal, 2 face-down), four random ones, the creator's clock.
int roomNumber(GAME_MODE variant, int randomPart, PRIVATE_TIME_MODE clock) {
  // A face-down room with random part 4321 and clock code 3 gives 200000 + 43210 + 3 = 243213. The
  // random part must stay below 10000 and the clock code below 10, or they would carry into the
  // digit to their left.
  const int lead = variant == MODE_BLIND_CHESS ? 200000 : 100000;
  return lead + 10 * randomPart + clock;
}

bool isRoomNumberText(const std::string& text) {
  // Nothing is trimmed: a single space or line break in the text rejects all of it.
  return text.size() >= kShortestPaste && text.size() <= kLongestPaste &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

engine::Scene* PrivateRoomScene::createScene() {
  return createScreenScene(finishCreate(new PrivateRoomScene));
}

bool PrivateRoomScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = engine::director().visibleSize();
  model_ = UserModel::getInstance();
  // Must exist before loadLayer2(), which attaches the home button to it.
  buttonLayer_ = engine::Layer::create();
  attach(buttonLayer_.get());
  loadLayer2();
  return true;
}

void PrivateRoomScene::loadLayer2() {
  attach(HardKeyLayer::create(this));
  roomBackground_ = pictureOrBlank("setting_bg.png");
  roomBackground_->setPosition(visibleSize_.center());
  attach(roomBackground_.get());

  // The order matters: addTitles() also builds the clock labels that chooseClock() highlights, and
  // addJoinHalf() creates the keypad that addPasteButton() measures and clear() empties.
  addHomeButton();
  addTitles();
  addJoinHalf();
  addPasteButton();

  // Puts a clock in the model from the start, so a room can be created without touching the clock
  // buttons.
  chooseClock(PRIVATE_15_MIN);
  keypad_->clear();

  if (model_->getIsTablet()) {
    // The layout is scaled against a height of 2560, so a visible height of 2048 gives 0.8. The
    // home button hangs on its own layer, outside the panel, which is why both are scaled.
    const float scale = visibleSize_.height / 2560;
    roomBackground_->setScale(scale);
    buttonLayer_->setAnchor({0.5f, 1});
    buttonLayer_->setScale(scale);
  }
}

void PrivateRoomScene::onOkBtn() {
  const std::vector<int>& digits = keypad_->typedDigits();
  // A second request would change the variant and the number that the first one's answer opens.
  if (pending_ != Request::None || digits.size() < 2) return;
  pending_ = Request::Join;
  keypad_->spinner().setVisible(true);
  model_->setTimeMode(TIME_15_MIN);
  model_->setTargetPosition(kJoinSeat);
  // For 243213 the leading 2 selects the face-down game and the final 3 is looked up as the clock,
  // the reverse of roomNumber().
  if (digits.front() == 2) {
    model_->setGameMode(MODE_BLIND_CHESS);
    PluginHelper::getInstance()->blindChessSignIn(2, 0, 0);
  } else if (digits.front() == 1) {
    model_->setGameMode(MODE_CHESS);
  }
  // The lookup guards the cast: a last digit that is no private clock code leaves the model's
  // clock as it was.
  if (TimeControl::findMode(/*isPrivate=*/true, digits.back())) {
    model_->setPrivateTimeMode(static_cast<PRIVATE_TIME_MODE>(digits.back()));
  }
  const int number = keypad_->number();
  model_->setIsPrivate(true);
  model_->setPrivateIdx(number);
  PluginHelper::getInstance()->getPrivateRoom(number);
}

void PrivateRoomScene::onRoomCreated() {
  createSpinner_->setVisible(false);
  // Ends the wait only if it was for a creation; a join still under way keeps its claim.
  if (pending_ == Request::Creation) pending_ = Request::None;
  if (model_->getGameMode() == MODE_CHESS) {
    engine::scenes().replace(OnlineScene::createScene("", true, false, false));
  } else {
    engine::scenes().replace(BlindChessScene::createScene("", true, false, false));
  }
}

void PrivateRoomScene::onPrivateRoomResult(const std::string& text) {
  keypad_->spinner().setVisible(false);
  // Released before the length test, so after a "no room" answer the player can try another
  // number.
  if (pending_ == Request::Join) pending_ = Request::None;
  if (text.size() <= kLongestNoRoomAnswer) return;
  if (model_->getGameMode() == MODE_CHESS) {
    engine::scenes().replace(OnlineScene::createScene(text, true, false, false));
  } else {
    engine::scenes().replace(BlindChessScene::createScene(text, true, false, false));
  }
}

void PrivateRoomScene::addHomeButton() {
  engine::Button* home = engine::Button::create("home_btn.png");
  home->setZoomsWhenPressed(true);
  home->setAnchor({0.5f, 1});
  home->setPosition({0.5f * visibleSize_.width, screenTop(visibleSize_.height)});
  home->setScale(0.6f);
  onRelease(*home, [] { engine::scenes().replace(MenuScene::createScene()); });
  buttonLayer_->attach(home);
}

void PrivateRoomScene::addTitles() {
  const engine::Size panel = roomBackground_->size();
  const engine::Label* title =
      addLabel(*roomBackground_, model_->getText("Create Private Room"), kTitleSize, {0.5f, 1},
               {0.5f * panel.width, 0.9f * panel.height});
  const engine::Label* subtitle =
      addLabel(*roomBackground_, model_->getText("Select Game Type And Time Mode"), kHintSize,
               {0.5f, 1}, {0.5f * panel.width, title->position().y - 1.35f * title->size().height});
  // The create half is placed from the subtitle, so it has to be built after it.
  addCreateHalf(subtitle->position().y, subtitle->size().height);
}

void PrivateRoomScene::addCreateHalf(float subtitleY, float subtitleHeight) {
  const engine::Size panel = roomBackground_->size();
  const float variantY = subtitleY - 1.75f * subtitleHeight;
  // The two variant buttons flank the clock column and act at once: a press creates the room with
  // the clock chosen at that moment.
  highlight(*VariantTab::add(*roomBackground_, {0.23f * panel.width, variantY}, false, [this] {
               createRoom(MODE_CHESS);
             }).label);
  highlight(*VariantTab::add(*roomBackground_, {0.77f * panel.width, variantY}, true, [this] {
               createRoom(MODE_BLIND_CHESS);
             }).label);

  float clockY = subtitleY - 1.3f * subtitleHeight;
  for (const TimeControl::Mode* mode : TimeControl::privateModes()) {
    // Copied to a local so that the callback holds the code itself and not the loop's pointer.
    const int clock = mode->code;
    engine::Button* button = engine::Button::create("long_button.png");
    button->setZoomsWhenPressed(true);
    button->setAnchor({0.5f, 1});
    button->setPosition({0.5f * panel.width, clockY});
    button->setScale(1.4f, 1.1f);
    onRelease(*button, [this, clock] { chooseClock(static_cast<PRIVATE_TIME_MODE>(clock)); });
    roomBackground_->attach(button);
    const float buttonHeight = button->size().height;
    // The text hangs on the panel and not on the button, so the button's uneven 1.4 by 1.1 scale
    // does not stretch it. It is stored with its code for chooseClock() to find.
    timeModeLabels_.emplace_back(
        clock, addLabel(*roomBackground_, model_->getText(mode->choiceText), 65, {0.5f, 0.5f},
                        {0.5f * panel.width, clockY - 0.5f * buttonHeight}));
    // The factor 1.1 repeats the button's vertical scale and 1.25 adds the gap: a height of 100
    // moves the next button down by 137.5.
    clockY -= 1.25f * 1.1f * buttonHeight;
  }

  createSpinner_ = createSpinner(0.3f);
  createSpinner_->setPosition({0.5f * panel.width, 0.72f * panel.height});
  createSpinner_->setVisible(false);
  roomBackground_->attach(createSpinner_.get());
}

void PrivateRoomScene::addJoinHalf() {
  const engine::Size panel = roomBackground_->size();
  engine::Sprite* divider = pictureOrBlank("bamboo.png");
  divider->setRotation(90);
  divider->setPosition({0.5f * panel.width, 0.58f * panel.height});
  roomBackground_->attach(divider);

  // The divider is turned by 90 degrees, so its width is what it takes up vertically; 0.7 of it
  // clears the lower half and leaves a gap.
  const engine::Label* title =
      addLabel(*roomBackground_, model_->getText("Join Room"), kTitleSize, {0.5f, 1},
               {0.5f * panel.width, divider->position().y - 0.7f * divider->size().width});
  addLabel(*roomBackground_, model_->getText("Enter Room ID Then Press OK"), kHintSize, {0.5f, 1},
           {0.5f * panel.width, title->position().y - 1.75f * title->size().height});

  keypad_ =
      std::make_unique<DigitKeypad>(*roomBackground_, kMostTypedDigits, [this] { onOkBtn(); });
}

void PrivateRoomScene::addPasteButton() {
  const engine::Button& ok = keypad_->okKey();
  const engine::Sprite& bar = keypad_->inputBar();
  engine::Button* paste = engine::Button::create("short_button.png");
  paste->setAnchor({1, 0.5f});
  paste->setPosition(
      {ok.position().x + 0.4f * ok.size().width, bar.position().y + 0.35f * bar.size().height});
  paste->setScale(1, 1.5f);
  onRelease(*paste, [this] { pasteRoomNumber(); });
  roomBackground_->attach(paste);
  // The button is anchored at its right edge, so the middle of the text lies half a width to the
  // left of its position.
  addLabel(*roomBackground_, model_->getText("Paste"), 80, {0.5f, 0.5f},
           {paste->position().x - 0.5f * paste->size().width, paste->position().y});
}

// Marks one clock and clears the rest, then stores the choice in the model, where createRoom()
// reads it.
void PrivateRoomScene::chooseClock(PRIVATE_TIME_MODE clock) {
  for (auto& [mode, label] : timeModeLabels_) {
    if (mode == clock) {
      highlight(*label);
    } else {
      label->clearEffects();
    }
  }
  model_->setPrivateTimeMode(clock);
}

void PrivateRoomScene::createRoom(GAME_MODE variant) {
  if (pending_ != Request::None) return;
  pending_ = Request::Creation;
  // Four digits from 1000 to 9999 fill the middle of the number exactly.
  const int randomPart = drawUniform(1000, 9999);
  const PRIVATE_TIME_MODE clock = model_->getPrivateTimeMode();
  createSpinner_->setVisible(true);
  PluginHelper* plugin = PluginHelper::getInstance();
  if (variant == MODE_BLIND_CHESS) plugin->blindChessSignIn(2, 0, 0);
  // The model is filled before the host is asked, because onRoomCreated() relies on the variant
  // stored here to open the right match screen.
  model_->setIsPrivate(true);
  const int number = roomNumber(variant, randomPart, clock);
  model_->setPrivateIdx(number);
  model_->setGameMode(variant);
  model_->setTimeMode(TIME_15_MIN);
  plugin->createPrivateRoom(variant == MODE_BLIND_CHESS ? 1 : 0, number);
}

void PrivateRoomScene::pasteRoomNumber() {
  // Tested before the digits are replaced, so a paste during a request leaves the number on the
  // keypad alone.
  if (pending_ != Request::None) return;
  const std::string text = PluginHelper::getInstance()->getClipboard();
  if (!isRoomNumberText(text)) return;
  keypad_->replaceDigits(text);
  PluginHelper::getInstance()->logWatchEvent("room_id_pasted", text);
  // Joins straight away through the same path as the OK key, without another press.
  onOkBtn();
}
