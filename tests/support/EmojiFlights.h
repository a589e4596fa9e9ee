#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// An emoji as a screen flies it: the one node below the root showing the picture.

// The picture's node: its parent (a sprite by its picture, else by name, and
// its place), z-orders, anchor, place
// and scale, or "no emoji". Places to a tenth of a unit.
std::string describeEmojiFlight(const engine::Node& root, const std::string& picture);

// The states after each wait, in frames (0 reads it as it is), one after the other, joined by "; ":
// "shown" (opaque), "fading", "faded" or "gone", with how far it rose since the start, if at all.
std::string emojiFlightTimeline(const engine::Node& root, const std::string& picture,
                                const std::function<void(int)>& step,
                                const std::vector<int>& waits);
// The emoji's look, then its states at 0, 1, 1.97, 2.07, 2.47 and 2.57 s.
std::vector<std::string> emojiFlightSeen(const engine::Node& root, const std::string& picture,
                                         const std::function<void(int)>& step);
