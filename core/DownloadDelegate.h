#pragma once

#include "engine/base/LifeToken.h"

namespace engine {
class Sprite;
}

// Receives the pictures it asked SpriteDownloader for. It may die while one is on its way.
class DownloadDelegate {
 public:
  virtual ~DownloadDelegate() = default;

  virtual void onSpriteDownloaded(engine::Sprite* sprite) = 0;
  virtual void onSpriteDownloadFailed() {}

  // The picture is the user's own avatar and is kept as a file too.
  virtual bool getSaveImage() const { return saveImage_; }
  virtual void setSaveImage(bool value) { saveImage_ = value; }

  engine::LifeToken::Watch watchLife() const { return life_.watch(); }

 private:
  bool saveImage_ = false;
  engine::LifeToken life_;
};
