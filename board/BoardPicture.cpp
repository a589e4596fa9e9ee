#include "board/BoardPicture.h"

#include "core/BoardTypes.h"
#include "core/cuti.h"
#include "engine/platform/Log.h"

namespace {

constexpr float kThemeOnePieceOffset = 7.0f;

}  // namespace

bool BoardPicture::initWithSkin(int theme) {
  if (!isBoardTheme(theme)) {
    engine::log("board", "no board theme " + cuti::doubleToString(theme));
    return false;
  }
  skin_ = theme;
  image_ = pictureFile(theme);
  sprite_ = engine::Sprite::create(image_);
  updatePieceOffset();
  return sprite_.get() != nullptr;
}

bool BoardPicture::switchPicture(int theme) {
  if (!isBoardTheme(theme)) {
    engine::log("board", "updateSkin: no board theme " + cuti::doubleToString(theme) + "; kept");
    return false;
  }
  skin_ = theme;
  sprite_->setPicture(pictureFile(theme));
  return true;
}

void BoardPicture::updatePieceOffset() { pieceOffset_ = skin_ == 1 ? kThemeOnePieceOffset : 0; }

std::string BoardPicture::pictureFile(int theme) {
  return "chess_board_" + cuti::doubleToString(theme) + ".png";
}
