/*
 * Keeps a typed number as a list of digits and shows it in a label on the caller's panel. The
 * constructor adds the input bar, then the digit keys, then backspace and OK, whose places depend
 * on the height of the upper digit row. Typing and erasing change the list first and then rebuild
 * the label from it. The key handlers capture this object, so it must not be destroyed while the
 * keys can still be pressed.
 */
#include "scenes/lobby/DigitKeypad.h"

#include <utility>

#include "core/Fonts.h"
#include "core/cuti.h"
#include "kit/Buttons.h"
#include "kit/Pictures.h"

namespace {

constexpr float kKeyScale = 0.8f;
constexpr float kKeyGap = 20;
constexpr int kKeysPerRow = 5;
constexpr float kBackspaceScale = 1.135f;

engine::Button* createKey(const std::string& text, float fontSize) {
  engine::Button* key = engine::Button::create("rect_btn.png");
  key->setZoomsWhenPressed(true);
  key->setScale(kKeyScale);
  setButtonTitle(*key, {text, kPlainFont, fontSize});
  return key;
}

}  // namespace

DigitKeypad::DigitKeypad(engine::Node& panel, std::size_t maxTyped, std::function<void()> onOk)
    : maxTyped_(maxTyped) {
  addInputBar(panel);
  const float upperRowY = addDigitKeys(panel);
  addBackspaceAndOk(panel, upperRowY, std::move(onOk));
}

void DigitKeypad::typeDigit(int digit) {
  if (typedDigits_.size() >= maxTyped_) return;
  typedDigits_.push_back(digit);
  showDigits();
}

void DigitKeypad::eraseDigit() {
  if (typedDigits_.empty()) return;
  typedDigits_.pop_back();
  showDigits();
}

// Takes over a whole entry: '7' is stored as 7 and the text is shown as given. maxTyped_ is not
// applied here; after a longer text, typing is ignored until enough digits have been erased.
void DigitKeypad::replaceDigits(const std::string& digits) {
  typedDigits_.clear();
  for (const char digit : digits) typedDigits_.push_back(digit - '0');
  inputLabel_->setText(digits);
}

void DigitKeypad::clear() {
  typedDigits_.clear();
  showDigits();
}

int DigitKeypad::number() const {
  int number = 0;
  // The digits 1, 0, 4 give 1, then 10, then 104; an empty entry gives 0. Up to nine digits fit a
  // 32-bit int.
  for (const int digit : typedDigits_) number = 10 * number + digit;
  return number;
}

void DigitKeypad::addInputBar(engine::Node& panel) {
  const engine::Size panelSize = panel.size();
  inputBar_ = pictureOrBlank("input_bar.png");
  inputBar_->setAnchor({0.5f, 0});
  inputBar_->setPosition({0.5f * panelSize.width, 0.3f * panelSize.height});
  inputBar_->setScale(0.7f);
  panel.attach(inputBar_.get());

  const engine::Point barCenter = inputBar_->size().center();
  inputLabel_ = engine::Label::create("", kPlainFont, 180);
  inputLabel_->align(engine::Label::Horizontal::Center, engine::Label::Vertical::Middle);
  inputLabel_->setPosition(barCenter);
  inputBar_->attach(inputLabel_.get());

  spinner_ = createSpinner(0.429f);
  // Shares the label's place in the middle of the bar, so it starts hidden; the owning screen
  // reaches it through spinner().
  spinner_->setPosition(barCenter);
  spinner_->setVisible(false);
  inputBar_->attach(spinner_.get());
}

float DigitKeypad::addDigitKeys(engine::Node& panel) {
  const engine::Size panelSize = panel.size();
  const engine::Point first{0.175f * panelSize.width, 0.125f * panelSize.height};
  float upperRowY = first.y;
  for (int digit = 0; digit <= 9; ++digit) {
    engine::Button* key = createKey(cuti::doubleToString(digit), 120);
    // The step is the scaled key plus the gap, as the keys are placed by their lower left corners:
    // a picture 200 wide gives 0.8 * 200 + 20 = 180.
    const engine::Size step{kKeyScale * key->size().width + kKeyGap,
                            kKeyScale * key->size().height + kKeyGap};
    // Digits 0 to 4 fill the lower row and 5 to 9 the upper: 7 gives row 1, column 2.
    const int row = digit / kKeysPerRow;
    const int column = digit % kKeysPerRow;
    key->setAnchor({0, 0});
    key->setPosition({first.x + column * step.width, first.y + row * step.height});
    if (row == 1) upperRowY = key->position().y;
    onRelease(*key, [this, digit] { typeDigit(digit); });
    panel.attach(key);
  }
  return upperRowY;
}

void DigitKeypad::addBackspaceAndOk(engine::Node& panel, float upperRowY,
                                    std::function<void()> onOk) {
  const float panelWidth = panel.size().width;
  engine::Button* backspace = engine::Button::create("next_btn.png");
  backspace->setZoomsWhenPressed(true);
  // The negative horizontal scale mirrors the picture left to right. With the anchor in the middle
  // of its width, the flip does not shift the key.
  backspace->setScale(-kBackspaceScale, kBackspaceScale);
  backspace->setAnchor({0.5f, 0});
  const engine::Size backspaceSize = backspace->size();
  // Puts the key's right edge at 0.85 of the panel's width. On a panel 1000 wide a picture 200
  // wide is centred at 850 - 113.5 = 736.5.
  backspace->setPosition(
      {0.85f * panelWidth - 0.5f * kBackspaceScale * backspaceSize.width, upperRowY});
  onRelease(*backspace, [this] { eraseDigit(); });
  panel.attach(backspace);

  okKey_ = createKey("OK", 115);
  okKey_->setAnchor({0.5f, 0});
  // Both keys are placed by their lower edges, and the drop comes from the backspace's scaled
  // height, so a change to that picture or its scale moves OK as well.
  okKey_->setPosition(
      {backspace->position().x, upperRowY - kKeyGap - kBackspaceScale * backspaceSize.height});
  onRelease(*okKey_, std::move(onOk));
  panel.attach(okKey_.get());
}

void DigitKeypad::showDigits() {
  std::string text;
  for (const int digit : typedDigits_) text += static_cast<char>('0' + digit);
  inputLabel_->setText(text);
}
