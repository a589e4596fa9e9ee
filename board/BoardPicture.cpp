/*
 * Loads a theme's board picture, swaps it on a theme change, and creates the marks and suggestion
 * buttons shown on it. A theme is checked before any state changes, and its number then picks the
 * file names and the capture offset. The marks hang on the picture's node, so initWithSkin() must
 * succeed before addMarks(), and addMarks() must run before hideMarks(). A last-move mark keeps
 * its square in its tag, which lets placeMoveMarks() find the square again in another theme's
 * geometry.
 */
#include "board/BoardPicture.h"

#include <initializer_list>

#include "board/BlindHand.h"
#include "board/Hand.h"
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
  // pieceOffset_ still belongs to the old theme here; updatePieceOffset() has to follow before new
  // suggestions are made.
  skin_ = theme;
  sprite_->setPicture(pictureFile(theme));
  return true;
}

void BoardPicture::updatePieceOffset() { pieceOffset_ = skin_ == 1 ? kThemeOnePieceOffset : 0; }

float BoardPicture::themeScale(int theme) {
  switch (theme) {
    case 1:
      return 1.0762f;
    case 3:
      return 1.0682f;
    case 4:
      return 1.0667f;
    case 5:
      return 1.073f;
    default:
      return 1;
  }
}

std::string BoardPicture::pictureFile(int theme) {
  return "chess_board_" + cuti::doubleToString(theme) + ".png";
}

engine::Sprite* BoardPicture::createMark(const std::string& picture) {
  engine::Sprite* mark = engine::Sprite::create(picture);
  // An empty sprite stands in for a missing picture, so the calls below and the users of the mark
  // never meet null.
  if (!mark) mark = engine::Sprite::create(engine::SpriteFrame{});
  mark->setAnchor(engine::kCenterAnchor);
  mark->setVisible(false);
  return mark;
}

void BoardPicture::showMark(engine::Sprite& mark, engine::Point position, int tag) {
  mark.setPosition(position);
  mark.setVisible(true);
  mark.setTag(tag);
}

bool BoardPicture::isMoveMarkTag(int tag) {
  // The range runs from 10 for square (0, 0) to 99 for column 8, row 9.
  return tag >= moveMarkTag(0, 0) && tag <= moveMarkTag(kBoardColumns - 1, kBoardRows - 1);
}

void BoardPicture::addMarks() {
  lastMoveFromMark_ = createMark("green_x0_mark.png");
  sprite_->attach(lastMoveFromMark_.get());
  for (auto* mark : {&lastMoveToMark_, &selectionMark_}) {
    *mark = createMark("current_mark.png");
    sprite_->attach(mark->get(), kMarkZOrder);
  }
}

void BoardPicture::hideMarks() {
  for (engine::Sprite* mark :
       {lastMoveFromMark_.get(), lastMoveToMark_.get(), selectionMark_.get()})
    mark->setVisible(false);
}

template <class Side>
void BoardPicture::placeMoveMarks(const Side& side) {
  for (engine::Sprite* mark : {lastMoveFromMark_.get(), lastMoveToMark_.get()}) {
    // Before addMarks() the marks are null, and a tag outside the range would give a square off
    // the board.
    if (!mark || !isMoveMarkTag(mark->tag())) continue;
    // Undoes moveMarkTag(): tag 52 gives column 52 / 10 - 1 = 4 and row 52 % 10 = 2.
    mark->setPosition(
        side.getBoardPosition(mark->tag() / 10 - 1, mark->tag() % 10, getBoardHeight()));
  }
}

// The template's body is visible only in this source, so each side type used elsewhere needs its
// instantiation here to link.
template void BoardPicture::placeMoveMarks(const Hand&);
template void BoardPicture::placeMoveMarks(const BlindHand&);

engine::Button* BoardPicture::createSuggestion(PIECE_COLOR color, engine::Point place,
                                               bool isCapture) const {
  const std::string colorWord = color == RED ? "do_" : "xanh_";
  engine::Button* button =
      engine::Button::create("empty_" + colorWord + cuti::doubleToString(skin_) + ".png");
  button->setZoomsWhenPressed(true);
  button->setAnchor(engine::kCenterAnchor);
  if (isCapture) {
    button->setPictures("attack_btn_25.png", "attack_btn_25.png");
    place.y += pieceOffset_;
  }
  button->setPosition(place);
  return button;
}
