#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/LifeToken.h"
#include "engine/cache/SpriteFrame.h"
#include "engine/cache/Texture.h"

namespace engine {

// The pictures loaded so far, by name. A missing or undecodable one gives null and a log line.
class TextureCache {
 public:
  using Callback = std::function<void(std::shared_ptr<const Texture>)>;

  std::shared_ptr<const Texture> load(const std::string& name);
  std::optional<SpriteFrame> loadFrame(const std::string& name);
  // Calls back exactly once, in a later frame, with or without a texture, unless the receiver
  // has died by then: its callback is dropped with a log line, and the picture loaded all the same.
  void loadLater(const std::string& name, LifeToken::Watch receiver, Callback callback);

  bool holds(const std::string& name) const { return textures_.count(name) > 0; }
  // Makes the next load read the file again, after it was rewritten.
  void forget(const std::string& name) { textures_.erase(name); }

 private:
  std::map<std::string, std::shared_ptr<const Texture>> textures_;
};

}  // namespace engine
