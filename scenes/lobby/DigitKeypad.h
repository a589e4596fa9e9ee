#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

// The number entry of the lobby's screens that take a typed number (a private room's, a login
// code): the input bar with the typed digits and a hidden spinner, ten digit keys in two rows, a
// backspace key and an OK key, laid out on a panel against the panel's unscaled size. The screen
// owns it for as long as the panel lives; the keys call into it.
class DigitKeypad {
 public:
  // The keypad keeps at most maxTyped digits; OK only calls onOk, which reads the entry.
  DigitKeypad(engine::Node& panel, std::size_t maxTyped, std::function<void()> onOk);
  DigitKeypad(const DigitKeypad&) = delete;
  DigitKeypad& operator=(const DigitKeypad&) = delete;

  // The entry
  const std::vector<int>& typedDigits() const { return typedDigits_; }
  // A digit past the limit is ignored.
  void typeDigit(int digit);
  // Nothing happens on an empty entry.
  void eraseDigit();
  // The text must hold ASCII digits only; it may be longer than the keys' limit.
  void replaceDigits(const std::string& digits);
  void clear();
  // The digits read as one decimal number, most significant first: leading zeros drop out.
  int number() const;

  // Its widgets
  engine::Sprite& inputBar() const { return *inputBar_; }
  engine::Label& inputLabel() const { return *inputLabel_; }
  engine::Sprite& spinner() const { return *spinner_; }
  engine::Button& okKey() const { return *okKey_; }

 private:
  void addInputBar(engine::Node& panel);
  // Returns the upper row's height on the panel.
  float addDigitKeys(engine::Node& panel);
  void addBackspaceAndOk(engine::Node& panel, float upperRowY, std::function<void()> onOk);
  void showDigits();

  std::size_t maxTyped_;
  std::vector<int> typedDigits_;
  engine::Retained<engine::Sprite> inputBar_;
  engine::Retained<engine::Label> inputLabel_;
  engine::Retained<engine::Sprite> spinner_;
  engine::Retained<engine::Button> okKey_;
};
