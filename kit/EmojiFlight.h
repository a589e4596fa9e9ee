#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

// An emoji sent in the chat, as the tables and the spectator screens fly it: the picture, hung from
// its top centre, rises 0.31 of the screen's height in 2 s, fades in 0.5 s and goes.

struct EmojiFlightLook {
  // Added to the place's height.
  float raise = 0;
  // The global z meant for the emoji.
  float globalZ = 0;
  // Called on the emoji once attached, with `globalZ`; a screen drawing chat in its own place
  // leaves the node as it is.
  std::function<void(engine::Node&, float)> lift;
};

// Flies the emoji named by the code (a leading space is dropped) on the parent from the place.
// The name comes from outside: without its picture nothing is shown.
void showEmojiFlight(const std::string& code, engine::Node& parent, engine::Point position,
                     float screenHeight, const EmojiFlightLook& look);
