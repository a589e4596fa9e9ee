#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/cache/Animation.h"

namespace engine {

// Animations by name, so that each is put together once.
class AnimationCache {
 public:
  const Animation& add(const std::string& name, Animation animation) {
    return animations_[name] = std::move(animation);
  }

  const Animation* find(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Animation> animations_;
};

}  // namespace engine
