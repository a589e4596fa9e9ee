#include "tests/support/NodeSearch.h"

#include "engine/widgets/Sprite.h"

engine::Node* findNamed(const engine::Node& root, const std::string& name) {
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (engine::Node* below = findNamed(*child, name)) return below;
  }
  return nullptr;
}

std::vector<std::string> picturesIn(const engine::Node& root) {
  std::vector<std::string> pictures;
  for (const auto& child : root.children()) {
    if (!child->isVisible()) continue;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        sprite && sprite->frame().texture) {
      pictures.push_back(sprite->frame().texture->name);
    }
    for (const std::string& picture : picturesIn(*child)) pictures.push_back(picture);
  }
  return pictures;
}
