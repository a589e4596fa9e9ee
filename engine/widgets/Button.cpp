/*
 * Turns touches into phases for a handler and keeps the pressed state that picks the picture and
 * its zoom. The listener made in the constructor passes what it gets to report(), which updates
 * that state before calling the handler. Being touchable and being enabled together decide whether
 * the listener is on, and changing either goes through updateListener().
 */
#include "engine/widgets/Button.h"

#include <utility>

#include "engine/Engine.h"

namespace engine {
namespace {

constexpr float kDefaultTitleSize = 14;

std::optional<SpriteFrame> loadIfNamed(const std::string& file) {
  return file.empty() ? std::nullopt : textures().loadFrame(file);
}

}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
  Button* button = finishCreate(new Button);
  button->setPictures(normal, pressed, disabled);
  return button;
}

Button* Button::create(Pictures pictures) {
  Button* button = finishCreate(new Button);
  button->setPictures(std::move(pictures));
  return button;
}

Button::Button() {
  setAnchor(kCenterAnchor);
  setCascadesOpacity(true);

  TouchListener listener;
  listener.swallows = true;
  listener.began = [this](const Touch& touch) {
    // Refusing the touch here keeps the handler from hearing of it.
    if (!covers(touch.position)) return false;
    report(Phase::Began, touch);
    return true;
  };
  listener.moved = [this](const Touch& touch) { report(Phase::Moved, touch); };
  listener.ended = [this](const Touch& touch) {
    report(covers(touch.position) ? Phase::Ended : Phase::Canceled, touch);
  };
  listener.cancelled = [this](const Touch& touch) { report(Phase::Canceled, touch); };
  listenToTouches(std::move(listener));
}

void Button::setPictures(const std::string& normal, const std::string& pressed,
                         const std::string& disabled) {
  setPictures(Pictures{loadIfNamed(normal), loadIfNamed(pressed), loadIfNamed(disabled)});
}

void Button::setPictures(Pictures pictures) {
  pictures_ = std::move(pictures);
  // Without a normal picture the size is zero, whatever the other pictures measure.
  setSize(pictures_.normal ? pictures_.normal->region.size : Size());
  if (title_) title_->setPosition(size().center());
}

const std::optional<SpriteFrame>& Button::shownPicture() const {
  // Disabled wins over pressed, and a state without its own picture falls back towards the normal
  // one.
  if (!isEnabled_ && pictures_.disabled) return pictures_.disabled;
  if (isPressed_ && pictures_.pressed) return pictures_.pressed;
  return pictures_.normal;
}

Label& Button::title() {
  if (!title_) {
    // Starts with an empty text and font name, for the caller to fill in.
    title_ = Label::createInSystemFont("", "", kDefaultTitleSize);
    title_->setPosition(size().center());
    attach(title_.get());
  }
  return *title_;
}

void Button::setHandler(Handler handler) { handler_ = std::move(handler); }

void Button::setTouchable(bool touchable) {
  isTouchable_ = touchable;
  updateListener();
}

void Button::setEnabled(bool enabled) {
  isEnabled_ = enabled;
  updateListener();
}

void Button::report(Phase phase, const Touch& touch) {
  // Sliding off releases the look and sliding back restores it, while Ended and Canceled clear it
  // even over the button.
  isPressed_ = (phase == Phase::Began || phase == Phase::Moved) && covers(touch.position);
  // A copy, because the handler may replace itself.
  if (const Handler handler = handler_) handler(phase, touch);
}

void Button::updateListener() {
  touchListener()->isEnabled = isTouchable_ && isEnabled_;
  // Switching off during a press must not leave the pressed look behind.
  if (!touchListener()->isEnabled) isPressed_ = false;
}

}  // namespace engine
