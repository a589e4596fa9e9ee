#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

// Looking into a screen's tree the way a player sees it: by node name, by class and by picture.

// The first node below the root, back to front, with that name; null when there is none.
engine::Node* findNamed(const engine::Node& root, const std::string& name);

// The first node below the root, back to front, that is a T; null when there is none.
template <class T>
T* findFirst(const engine::Node& root) {
  for (const auto& child : root.children()) {
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
    if (T* below = findFirst<T>(*child)) return below;
  }
  return nullptr;
}

// The picture files of the visible sprites below the root, back to front.
std::vector<std::string> picturesIn(const engine::Node& root);
