/*
 * Searches a node tree depth first, testing a child before what lies below it and finishing its
 * subtree before the next sibling. The root itself is never tested. The searches by picture and by
 * text go through nodesBelow and differ only in the test they pass.
 */
#include "tests/support/NodeSearch.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

namespace {

bool shows(const engine::Node& node, const std::string& picture) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
    // A sprite without a texture shows no picture, so it does not match even an empty name.
    return sprite->frame().texture && sprite->frame().texture->name == picture;
  }
  if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
    const auto& shown = button->shownPicture();
    return shown && shown->texture && shown->texture->name == picture;
  }
  return false;
}

}  // namespace

engine::Node* findNamed(const engine::Node& root, const std::string& name) {
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    // A match deep below an early child therefore wins over a later direct child.
    if (engine::Node* below = findNamed(*child, name)) return below;
  }
  return nullptr;
}

std::vector<std::string> picturesIn(const engine::Node& root) {
  std::vector<std::string> pictures;
  for (const auto& child : root.children()) {
    // Skips everything below a hidden node too, even children that are themselves marked visible.
    if (!child->isVisible()) continue;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        sprite && sprite->frame().texture) {
      pictures.push_back(sprite->frame().texture->name);
    }
    for (const std::string& picture : picturesIn(*child)) pictures.push_back(picture);
  }
  return pictures;
}

std::vector<engine::Node*> nodesShowing(const engine::Node& root, const std::string& picture) {
  return nodesBelow<engine::Node>(root,
                                  [&](const engine::Node& node) { return shows(node, picture); });
}

engine::Label* labelReading(const engine::Node& root, const std::string& text) {
  // Hidden labels are included, and the text must match in full.
  const auto labels = nodesBelow<engine::Label>(
      root, [&](const engine::Label& label) { return label.text() == text; });
  return labels.empty() ? nullptr : labels.front();
}
