#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

// A chat line as a screen shows it: the label and the bar named `barName` on the label's parent.

// The label's font, size, colour, z-orders, anchor and place, then the bar's z-orders, anchor,
// place and size as multiples of the label's. Places to a tenth of a unit.
std::string describeChatLine(const engine::Label& line, const std::string& barName);

// "line shown, bar shown": the label is shown (opacity 255), fading or faded; the bar is shown,
// fading or gone.
std::string chatLineState(const engine::Label& line, const std::string& barName);
// The states after each wait, in frames, one after the other, joined by "; ".
std::string chatLineTimeline(const engine::Label& line, const std::string& barName,
                             const std::function<void(int)>& step, const std::vector<int>& waits);

// Three lines, short to long, each sent through `send`, which returns the label that shows it
// (null when none does), the last one gone before the next: the line's look, then its states at
// 1.97, 2.03, 2.97, 3.03, 3.97, 4.03 and 4.53 s.
std::vector<std::string> eachChatLineSeen(
    const std::function<const engine::Label*(const std::string& text)>& send,
    const std::string& barName, const std::function<void(int)>& step);
