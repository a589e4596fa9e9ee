#pragma once

#include <string>
#include <utility>

#include "engine/base/Retained.h"
#include "engine/widgets/Sprite.h"

class BoardDelegate;

// The picture a board is drawn on, in its theme: the picture's file and node, the theme, how far a
// capture's suggestion stands above its square in that theme, and the scene the board reports to.
// The live, watch and offline boards derive from it. The board holds the picture; the scene adds it
// to its layer and may keep it for a frame after the board died.
class BoardPicture {
 public:
  BoardPicture(const BoardPicture&) = delete;
  BoardPicture& operator=(const BoardPicture&) = delete;
  virtual ~BoardPicture() = default;

  float getBoardHeight() const { return sprite_->size().height; }
  float getBoardWidth() const { return sprite_->size().width; }

  virtual std::string getImage() const { return image_; }
  virtual void setImage(std::string value) { image_ = std::move(value); }
  virtual engine::Sprite* getSprite() const { return sprite_.get(); }
  virtual void setSprite(engine::Sprite* value) { sprite_ = value; }
  virtual int getSkin() const { return skin_; }
  virtual void setSkin(int value) { skin_ = value; }
  // How far a capture's suggestion stands above its square.
  virtual float getPieceOffset() const { return pieceOffset_; }
  virtual void setPieceOffset(float value) { pieceOffset_ = value; }
  virtual BoardDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(BoardDelegate* value) { delegate_ = value; }

 protected:
  BoardPicture() = default;
  // False, with a log line, when there is no such theme or its picture is missing.
  bool initWithSkin(int theme);
  // The first step of a theme change: the board takes the theme and its picture shows it. False,
  // with a log line, when there is no such theme; then both stay. The file name is not changed.
  bool switchPicture(int theme);
  // The suggestions' raise follows the theme the board has now.
  void updatePieceOffset();
  static std::string pictureFile(int theme);

  std::string image_;
  engine::Retained<engine::Sprite> sprite_;
  int skin_ = 1;
  float pieceOffset_ = 0;
  BoardDelegate* delegate_ = nullptr;
};
