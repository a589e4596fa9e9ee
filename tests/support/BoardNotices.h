#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

// A notice over a board as a player sees it: its text and the bar stretched under the text.

struct BoardNoticeParts {
  engine::Retained<engine::Node> bar;
  engine::Retained<engine::Label> text;
};

// The first label below the root, depth first, whose text begins with `text`, and the
// "input_bar.png" sprite drawn before it on the same parent; either is null when there is none.
BoardNoticeParts findBoardNotice(const engine::Node& root, const std::string& text);

// The text's font, size, name, z-orders and place, then the bar's picture, name, z-orders and
// place, with its width as a multiple of the text's. Places to a tenth of a unit, as offsets from
// the board's centre.
std::string describeBoardNotice(const BoardNoticeParts& notice);

// "bar shown, text fading": each part is shown (opacity 255), fading, hidden or gone (off the
// board).
std::string boardNoticeState(const BoardNoticeParts& notice);
// The states after each wait, in frames, one after the other.
std::vector<std::string> boardNoticeTimeline(const BoardNoticeParts& notice,
                                             const std::function<void(int)>& step,
                                             const std::vector<int>& waits);
