#pragma once

#include <map>
#include <string>

#include "engine/cache/SpriteFrame.h"

namespace engine {

// The named frames of sprite sheets. A sheet is a text file:
//   texture <picture file>
//   frame <name> <x> <y> <width> <height>     (one line a frame)
class SpriteFrameCache {
 public:
  // A sheet that is missing or malformed adds nothing and is logged.
  bool addSheet(const std::string& file);
  // Null when no sheet has a frame of that name.
  const SpriteFrame* find(const std::string& name) const;

 private:
  std::map<std::string, SpriteFrame> frames_;
};

}  // namespace engine
