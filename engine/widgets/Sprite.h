#pragma once

#include <memory>
#include <string>

#include "engine/cache/SpriteFrame.h"
#include "engine/cache/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that shows a picture, as large as its pixels and anchored at its centre.
class Sprite : public Node {
 public:
  // Null, with a log line, when the picture is missing.
  static Sprite* create(const std::string& file);
  static Sprite* create(std::shared_ptr<const Texture> texture);
  static Sprite* create(const SpriteFrame& frame);

  const SpriteFrame& frame() const { return frame_; }
  void setFrame(const SpriteFrame& frame);
  // A missing picture leaves the sprite as it is.
  bool setPicture(const std::string& file);

 protected:
  explicit Sprite(const SpriteFrame& frame);

 private:
  SpriteFrame frame_;
};

}  // namespace engine
