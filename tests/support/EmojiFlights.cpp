/*
 * Turns an emoji's node into short strings that a test can compare: one for its look at an
 * instant, one for how its opacity and height change over time. Both find the node by its picture
 * and expect exactly one match. Time moves only through the caller's step function.
 */
#include "tests/support/EmojiFlights.h"

#include <cstdio>

#include "engine/widgets/Sprite.h"
#include "tests/support/NodeSearch.h"

namespace {

engine::Node* emojiIn(const engine::Node& root, const std::string& picture) {
  const std::vector<engine::Node*> found = nodesShowing(root, picture);
  // Two matches give null just as none does, so a timeline reads "gone" in either case.
  return found.size() == 1 ? found.front() : nullptr;
}

// A sprite parent by its picture, any other by its name.
std::string parentOf(const engine::Node& node) {
  const engine::Node* parent = node.parent();
  if (!parent) return "nothing";
  const auto* sprite = dynamic_cast<const engine::Sprite*>(parent);
  char place[64];
  std::snprintf(place, sizeof place, "@(%.1f,%.1f)", parent->position().x, parent->position().y);
  if (sprite && sprite->frame().texture) return sprite->frame().texture->name + place;
  return "'" + parent->name() + "'" + place;
}

}  // namespace

std::string describeEmojiFlight(const engine::Node& root, const std::string& picture) {
  const std::vector<engine::Node*> found = nodesShowing(root, picture);
  // With no match this reads "0 emoji nodes", with two "2 emoji nodes".
  if (found.size() != 1) return std::to_string(found.size()) + " emoji nodes";
  const engine::Node& node = *found.front();
  char text[200];
  std::snprintf(text, sizeof text, "on %s z%d g%g (%g,%g) @(%.1f,%.1f) x(%g,%g)",
                parentOf(node).c_str(), node.zOrder(), node.globalZOrder(), node.anchor().x,
                node.anchor().y, node.position().x, node.position().y, node.scale().x,
                node.scale().y);
  return text;
}

std::string emojiFlightTimeline(const engine::Node& root, const std::string& picture,
                                const std::function<void(int)>& step,
                                const std::vector<int>& waits) {
  const engine::Node* first = emojiIn(root, picture);
  // Read before any wait. Without a single match the start is 0, and later heights are then
  // measured from 0.
  const float startY = first ? first->position().y : 0;
  std::string states;
  for (int frames : waits) {
    if (frames > 0) step(frames);
    // Searched anew after each wait, because the node may have been removed while the frames ran.
    const engine::Node* node = emojiIn(root, picture);
    std::string state = !node                    ? "gone"
                        : node->opacity() == 255 ? "shown"
                        : node->opacity() == 0   ? "faded"
                                                 : "fading";
    if (node && node->position().y != startY) {
      char rise[32];
      // The sign is always printed: an opaque node that went from 100 to 112.5 reads "shown
      // +12.5".
      std::snprintf(rise, sizeof rise, " %+.1f", node->position().y - startY);
      state += rise;
    }
    states += (states.empty() ? "" : "; ") + state;
  }
  return states;
}

std::vector<std::string> emojiFlightSeen(const engine::Node& root, const std::string& picture,
                                         const std::function<void(int)>& step) {
  // A braced list is evaluated left to right, so the look is taken before any frame runs. The
  // waits add up to 0, 60, 118, 124, 148 and 154 frames; at 60 frames a second, 118 is 1.97 s.
  return {describeEmojiFlight(root, picture),
          emojiFlightTimeline(root, picture, step, {0, 60, 58, 6, 24, 6})};
}
