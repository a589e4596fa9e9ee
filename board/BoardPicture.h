#pragma once

#include <string>
#include <utility>

#include "core/BoardTypes.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

class BoardDelegate;

// The picture a board is drawn on, in its theme: the picture's file and node, the theme, how far a
// capture's suggestion stands above its square in that theme, the marks of the last move and of
// the chosen piece, and the scene the board reports to. The live, watch and offline boards derive
// from it. The board holds the picture; the scene adds it to its layer and may keep it for a frame
// after the board died.
class BoardPicture {
 public:
  // The tag of a last-move mark that stands on the square.
  static constexpr int moveMarkTag(int col, int row) { return 10 + 10 * col + row; }
  // The scale of a board picture in a theme, so that every theme fills the same width.
  static float themeScale(int theme);

  BoardPicture(const BoardPicture&) = delete;
  BoardPicture& operator=(const BoardPicture&) = delete;
  virtual ~BoardPicture() = default;

  float getBoardHeight() const { return sprite_->size().height; }
  float getBoardWidth() const { return sprite_->size().width; }
  // Null until the sides are set up.
  engine::Sprite* getLastMoveFromMark() const { return lastMoveFromMark_.get(); }
  engine::Sprite* getLastMoveToMark() const { return lastMoveToMark_.get(); }
  engine::Sprite* getSelectionMark() const { return selectionMark_.get(); }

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
  static constexpr int kMarkZOrder = 5;

  BoardPicture() = default;

  // The theme
  // False, with a log line, when there is no such theme or its picture is missing.
  bool initWithSkin(int theme);
  // The first step of a theme change: the board takes the theme and its picture shows it. False,
  // with a log line, when there is no such theme; then both stay. The file name is not changed.
  bool switchPicture(int theme);
  // The suggestions' raise follows the theme the board has now.
  void updatePieceOffset();
  static std::string pictureFile(int theme);

  // The marks
  // Hidden and centred on its place; an empty mark when the picture is missing.
  static engine::Sprite* createMark(const std::string& picture);
  static void showMark(engine::Sprite& mark, engine::Point position, int tag);
  static bool isMoveMarkTag(int tag);
  // Puts the last move's and the selection's marks on the picture, hidden.
  void addMarks();
  void hideMarks();
  // After a theme change the last move's marks stand again on the squares their tags name, in
  // the side's new geometry; a mark that names no square yet stays where it is.
  template <class Side>
  void placeMoveMarks(const Side& side);

  // A suggestion button at its square's place, in the theme and the drawn colour; a capture's shows
  // the attack picture and stands pieceOffset higher. It has no handler yet and is not attached.
  engine::Button* createSuggestion(PIECE_COLOR color, engine::Point place, bool isCapture) const;

  std::string image_;
  engine::Retained<engine::Sprite> sprite_;
  int skin_ = 1;
  float pieceOffset_ = 0;
  BoardDelegate* delegate_ = nullptr;
  engine::Retained<engine::Sprite> lastMoveFromMark_;
  engine::Retained<engine::Sprite> lastMoveToMark_;
  engine::Retained<engine::Sprite> selectionMark_;
};
