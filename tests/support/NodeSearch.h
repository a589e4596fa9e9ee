#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

// Looking into a screen's tree the way a player sees it: by node name, by class, by picture and by
// text.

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

// Every node below the root, depth first and back to front, that is a T and passes the test.
template <class T = engine::Node>
std::vector<T*> nodesBelow(const engine::Node& root,
                           const std::function<bool(const T&)>& test = nullptr) {
  std::vector<T*> found;
  for (const auto& child : root.children()) {
    if (auto* node = dynamic_cast<T*>(child.get()); node && (!test || test(*node))) {
      found.push_back(node);
    }
    for (T* below : nodesBelow<T>(*child, test)) found.push_back(below);
  }
  return found;
}

// The picture files of the visible sprites below the root, back to front.
std::vector<std::string> picturesIn(const engine::Node& root);
// The sprites and buttons, shown or hidden, that show the picture file, back to front.
std::vector<engine::Node*> nodesShowing(const engine::Node& root, const std::string& picture);
// The first label that reads the text; null when there is none.
engine::Label* labelReading(const engine::Node& root, const std::string& text);
