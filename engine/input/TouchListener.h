#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

// One finger, in world coordinates.
struct Touch {
  int finger = 0;
  Point start;
  Point position;
  // A listener in front has swallowed the touch; only those that watch descendants still see it.
  bool isSwallowed = false;
};

// Claims a touch by answering `began` with true, and then hears the rest of it. Every handler but
// `began` may be left empty.
struct TouchListener {
  using Handler = std::function<void(const Touch&)>;

  std::function<bool(const Touch&)> began;
  Handler moved;
  Handler ended;
  Handler cancelled;
  // A claimed touch is hidden from the listeners behind this one.
  bool swallows = false;
  // Is offered a touch even when a descendant swallowed it, as a list must be under its buttons.
  bool watchesDescendants = false;
  bool isEnabled = true;
};

}  // namespace engine
