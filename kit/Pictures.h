#pragma once

#include <string>

#include "engine/widgets/Sprite.h"

// Pictures the screens make the same way everywhere.
//
// A missing picture: a screen's own fixed pictures come through pictureOrBlank and are never
// checked. Sprite::create is checked, and that piece skipped, only for a name from outside (an
// emoji, an avatar, a flag) or where the picture's size is divided by (a bar stretched under a
// text). Button::create never gives null: a missing picture leaves a button without one.

// A sprite of the picture, or an empty one (logged by the engine) when it is missing, so that a
// screen can lay itself out without checking each picture.
engine::Sprite* pictureOrBlank(const std::string& picture);

// The wheel that turns where an answer of the host is awaited: "player_thinking_3.png", a full turn
// every 4 s for ever, at the given scale.
engine::Sprite* createSpinner(float scale);
