#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/widgets/Button.h"

// How the game's buttons behave and are lettered, the same on every screen and popup.

// The game's buttons act when a touch on them ends or is cancelled (lifted off the button), never
// when it begins or moves.
void onRelease(engine::Button& button, std::function<void()> action);

struct ButtonTitle {
  std::string text;
  const char* fontFile;
  float fontSize;
  engine::Color color = engine::kWhite;
  // Of the font's own line height.
  float lineSpacing = 1;
};

// The title centred on the button, its lines centred and wrapped at 0.9 of the button's width.
engine::Label& setButtonTitle(engine::Button& button, const ButtonTitle& title);
// Keeps the title's line spacing when its size changes.
void setButtonTitleSize(engine::Button& button, float fontSize, float lineSpacing = 1);
