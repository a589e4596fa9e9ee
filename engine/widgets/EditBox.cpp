/*
 * Turns touches and keyboard input into the state of a text field. A tap that starts and ends on
 * the box sets isEditing_, typed text is then appended through setText(), and the return key
 * clears the flag. Since typing goes through setText() as well, the character limit and the
 * placeholder follow the same path for both.
 */
#include "engine/widgets/EditBox.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace {

// The words keep off the picture's left edge by this share of the box's height, as a device's own
// text field pads its text.
constexpr float kTextInset = 0.25f;

}  // namespace

EditBox* EditBox::create(Size size, const std::string& backgroundFile) {
  return finishCreate(new EditBox(size, backgroundFile));
}

EditBox::EditBox(Size size, const std::string& backgroundFile)
    : background_(textures().loadFrame(backgroundFile)) {
  setSize(size);
  setAnchor(kCenterAnchor);
  // Both labels take their font size and position from the box's height, so setSize() has to come
  // first.
  textLabel_ = addLabel();
  placeholder_ = addLabel();

  TouchListener listener;
  listener.swallows = true;
  listener.began = [this](const Touch& touch) { return covers(touch.position); };
  listener.ended = [this](const Touch& touch) {
    if (covers(touch.position)) beginEditing();
  };
  listenToTouches(std::move(listener));
}

void EditBox::setText(const std::string& text) {
  textLabel_->setText(std::string(utf8::firstCharacters(text, characterLimit_)));
  placeholder_->setVisible(textLabel_->text().empty());
}

void EditBox::setFont(const std::string& family, float size, Color color) {
  textLabel_->setFontFile(FontCache::systemFontFile(family));
  textLabel_->setFontSize(size);
  textLabel_->setTextColor(color);
}

void EditBox::setEditingBeganHandler(std::function<void()> handler) {
  editingBeganHandler_ = std::move(handler);
}

void EditBox::setReturnHandler(std::function<void()> handler) {
  returnHandler_ = std::move(handler);
}

void EditBox::type(const std::string& typed) {
  if (isEditing_) setText(text() + typed);
}

void EditBox::pressReturn() {
  // The flag falls before the handler runs, so a second return reports nothing and the handler may
  // start from a box that is no longer editing.
  if (!std::exchange(isEditing_, false)) return;
  if (returnHandler_) returnHandler_();
}

Label* EditBox::addLabel() {
  // A box 80 high gets text of size 40 that starts 20 from the left edge.
  Label* label = Label::createInSystemFont("", "", size().height / 2);
  label->setAnchor({0, 0.5f});
  label->setPosition({kTextInset * size().height, size().height / 2});
  attach(label);
  return label;
}

void EditBox::beginEditing() {
  if (std::exchange(isEditing_, true)) return;
  if (editingBeganHandler_) editingBeganHandler_();
}

}  // namespace engine
