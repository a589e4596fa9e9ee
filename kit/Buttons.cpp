/*
 * Runs a button's action when a touch ends or is cancelled, and letters button titles. Both title
 * functions finish in spaceLines, since the gap between lines depends on the font size just set.
 */
#include "kit/Buttons.h"

#include <utility>

#include "engine/Engine.h"

namespace {

constexpr float kTitleWidth = 0.9f;

// The gap is added to the font's own line height: spacing 1.2 on a line height of 50 gives 10, and
// spacing 1 gives 0, as does a font that fails to load.
void spaceLines(engine::Label& label, float lineSpacing) {
  const auto font = engine::fonts().load(label.fontFile());
  label.setLineGap(font ? (lineSpacing - 1) * font->lineHeight(label.fontSize()) : 0);
}

}  // namespace

void onRelease(engine::Button& button, std::function<void()> action) {
  button.setHandler([act = std::move(action)](engine::Button::Phase phase, const engine::Touch&) {
    if (phase == engine::Button::Phase::Ended || phase == engine::Button::Phase::Canceled) act();
  });
}

engine::Label& setButtonTitle(engine::Button& button, const ButtonTitle& title) {
  engine::Label& label = button.title();
  label.setFontFile(title.fontFile);
  label.setFontSize(title.fontSize);
  label.setTextColor(title.color);
  label.align(engine::Label::Horizontal::Center, engine::Label::Vertical::Middle);
  label.wrapAt(kTitleWidth * button.size().width);
  label.setText(title.text);
  spaceLines(label, title.lineSpacing);
  return label;
}

void setButtonTitleSize(engine::Button& button, float fontSize, float lineSpacing) {
  engine::Label& label = button.title();
  label.setFontSize(fontSize);
  spaceLines(label, lineSpacing);
}
