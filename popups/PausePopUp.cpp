/*
 * Lays out a panel of four buttons over a dimmed screen and turns a release into a report to the
 * popup's delegate. The release goes through the base's disappear(button), which stores the value
 * and then calls the override here, so the report goes out at once with no exit animation.
 */
#include "popups/PausePopUp.h"

#include "core/Fonts.h"
#include "engine/widgets/Button.h"
#include "kit/Buttons.h"

namespace {

// Titles as written, untranslated; places from the panel's left and top edges.
constexpr struct {
  const char* title;
  POPUP_BUTTON_TYPE button;
  float x;
  float belowTop;
} kButtons[] = {
    {"Resume", BUTTON_RESUME, 401.5f, 389.5f},
    {"New Game", BUTTON_NEW_GAME, 864.5f, 389.5f},
    {"Setting", BUTTON_SETTING, 401.5f, 760.5f},
    {"Menu", BUTTON_HOME, 864.5f, 760.5f},
};

}  // namespace

PausePopUp* PausePopUp::create() { return finishCreate(new PausePopUp); }

void PausePopUp::appear() { setScale(1); }

void PausePopUp::disappear() { reportAndLeave(); }

bool PausePopUp::loadLayer() {
  pausePanel_ = engine::Sprite::create("menu_frame_tall.png");
  if (!blockScreen() || !pausePanel_) return false;
  pausePanel_->setPosition(visibleSize().center());
  attach(pausePanel_.get());

  const float panelHeight = pausePanel_->size().height;
  for (const auto& row : kButtons) {
    engine::Button* button = engine::Button::create("button_frame_1.png");
    button->setZoomsWhenPressed(true);
    // Heights count upward from the panel's bottom, so belowTop is taken from its height: on a
    // panel 1000 high, 389.5 lands at 610.5.
    button->setPosition({row.x, panelHeight - row.belowTop});
    setButtonTitle(*button, {row.title, kBrushFont, 65});
    onRelease(*button, [this, value = row.button] { disappear(value); });
    pausePanel_->attach(button);
  }
  appear();
  return true;
}
