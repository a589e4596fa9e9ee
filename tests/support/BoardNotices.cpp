/*
 * Locates a notice in a node tree and renders its look and state as strings that tests can
 * compare. The parts found are held by Retained pointers, so their state can still be read after
 * they leave the board, when the missing parent marks them as gone.
 */
#include "tests/support/BoardNotices.h"

#include <cstdio>

#include "engine/widgets/Sprite.h"

namespace {

bool isBar(const engine::Node& node) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
  return sprite && sprite->frame().texture && sprite->frame().texture->name == "input_bar.png";
}

std::string partOf(const engine::Node& node, const engine::Node& board) {
  const engine::Point centre = board.size().center();
  char text[160];
  std::snprintf(text, sizeof text, "'%s' z%d g%g (%g,%g) @(%+.1f,%+.1f)", node.name().c_str(),
                node.zOrder(), node.globalZOrder(), node.anchor().x, node.anchor().y,
                node.position().x - centre.x, node.position().y - centre.y);
  return text;
}

// Visibility is tested before opacity, so an invisible node at 255 is "hidden". A visible node at
// opacity 0 still counts as "fading".
std::string stateOf(const engine::Node* node) {
  if (!node || !node->parent()) return "gone";
  if (!node->isVisible()) return "hidden";
  return node->opacity() == 255 ? "shown" : "fading";
}

}  // namespace

BoardNoticeParts findBoardNotice(const engine::Node& root, const std::string& text) {
  // Replaced by each later bar on this level, so the nearest one before the label wins. Deeper
  // levels start with none.
  engine::Node* lastBar = nullptr;
  for (const auto& child : root.children()) {
    if (isBar(*child)) lastBar = child.get();
    auto* label = dynamic_cast<engine::Label*>(child.get());
    if (label && label->text().compare(0, text.size(), text) == 0) return {lastBar, label};
    BoardNoticeParts below = findBoardNotice(*child, text);
    if (below.text) return below;
  }
  return {};
}

std::vector<std::string> boardNoticeTimeline(const BoardNoticeParts& notice,
                                             const std::function<void(int)>& step,
                                             const std::vector<int>& waits) {
  std::vector<std::string> states;
  for (int frames : waits) {
    // Waits add up: {10, 5} samples frames 10 and 15.
    step(frames);
    states.push_back(boardNoticeState(notice));
  }
  return states;
}

std::string describeBoardNotice(const BoardNoticeParts& notice) {
  if (!notice.text || !notice.text->parent()) return "no text";
  const engine::Node& board = *notice.text->parent();
  const engine::Label& text = *notice.text;
  std::string out = "text " + text.fontFile() + " " +
                    std::to_string(static_cast<int>(text.fontSize())) + " " + partOf(text, board);
  if (!notice.bar) return out + " | no bar";
  const engine::Node& bar = *notice.bar;
  char scale[96];
  // A 100-wide bar scaled by 3 under a 200-wide text gives 1.500; the text's own scale is not
  // counted.
  std::snprintf(scale, sizeof scale, " width %.3f x text, y %.3f",
                bar.scale().x * bar.size().width / text.size().width, bar.scale().y);
  return out + " | bar " + partOf(bar, board) + scale;
}

std::string boardNoticeState(const BoardNoticeParts& notice) {
  return "bar " + stateOf(notice.bar.get()) + ", text " + stateOf(notice.text.get());
}
