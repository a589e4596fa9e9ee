#pragma once

#include <functional>
#include <string>

#include "engine/base/Retained.h"
#include "engine/widgets/Label.h"

// The one chat line a screen shows at a time, as the tables and the spectator screens draw it: a
// label over "input_bar.png" stretched to 1.02 times the label, both fading after a wait set by
// the line's width against the screen's.

struct ChatLineLook {
  int labelZ;
  int barZ;
  // The bar's name; a new line takes off the layer every earlier bar of that name.
  const char* barName;
  // Called on the label when it is made and on each bar once attached, with the global z meant
  // for it; a screen drawing chat in its own place leaves the node as it is.
  std::function<void(engine::Node&, float)> lift;
  // The wait is 2 s under half the screen's width, 3 s under three quarters, 4 s beyond, never
  // under this.
  float shortestWait = 2;
};

// The lift of a screen's chat lines and emoji flights: with `isOnTop` each node takes the global z
// meant for it, above the boards; otherwise it stays in the screen's own drawing order.
std::function<void(engine::Node&, float)> chatLift(bool isOnTop);

// Puts the text on the screen's chat label, made on the layer the first time, at the given anchor
// and place, with its bar, and starts both waits. Without the bar's picture the line shows alone.
void showChatLine(engine::Retained<engine::Label>& label, engine::Node& layer,
                  const std::string& text, engine::Point anchor, engine::Point position,
                  float screenWidth, const ChatLineLook& look);
