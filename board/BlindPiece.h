#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/BoardTypes.h"
#include "engine/base/LifeToken.h"
#include "engine/base/Retained.h"
#include "engine/widgets/Button.h"

class BlindPieceDelegate;

// A chessman of the face-down game. Until it is turned over it shows its back and moves as the
// piece of its start square; then it becomes its hidden identity, `openedType`, for good. The
// general is open from the start. Its side owns it; it knows neither the rules nor the geometry.
class BlindPiece {
 public:
  // The button has no parent yet. The hidden identity is the start type until a layout gives one.
  static std::unique_ptr<BlindPiece> createWithInfo(PIECE_TYPE type, PIECE_COLOR color, int theme);

  BlindPiece(const BlindPiece&) = delete;
  BlindPiece& operator=(const BlindPiece&) = delete;
  virtual ~BlindPiece();

  // Turning over. Each changes the type at once and tells the side; openPiece() shows the new
  // face only halfway through its half-second flip, fastOpen() at once, openProperties() never.
  void openPiece();
  void fastOpen();
  void openProperties();

  // Redraws the face the piece shows now.
  void updateSkin(int theme);
  // Changes the colour the piece is drawn in, not the side it belongs to.
  void swapColor(int theme, PIECE_COLOR color);
  // Back to the square before the last logical move.
  void undoMove();
  // Touches go through the piece from now on.
  void disable();

  // The picture the button was made with.
  virtual std::string getImage() const { return image_; }
  virtual void setImage(std::string value) { image_ = std::move(value); }
  // The type the rules move the piece as.
  virtual PIECE_TYPE getType() const { return type_; }
  virtual void setType(PIECE_TYPE value) { type_ = value; }
  // What the piece turns into.
  virtual PIECE_TYPE getOpenedType() const { return openedType_; }
  virtual void setOpenedType(PIECE_TYPE value) { openedType_ = value; }
  virtual UNIQUE_PIECE_TYPE getUniqueType() const { return uniqueType_; }
  virtual void setUniqueType(UNIQUE_PIECE_TYPE value) { uniqueType_ = value; }
  virtual PIECE_COLOR getColor() const { return color_; }
  virtual void setColor(PIECE_COLOR value) { color_ = value; }
  virtual engine::Button* getButton() const { return button_.get(); }
  virtual void setButton(engine::Button* value) { button_ = value; }
  // The column and the row, now and before the last logical move.
  virtual int getX() const { return x_; }
  virtual void setX(int value) { x_ = value; }
  virtual int getY() const { return y_; }
  virtual void setY(int value) { y_ = value; }
  virtual int getLastX() const { return lastX_; }
  virtual void setLastX(int value) { lastX_ = value; }
  virtual int getLastY() const { return lastY_; }
  virtual void setLastY(int value) { lastY_ = value; }
  // The place in the side's list when the board took the side in.
  virtual int getIndex() const { return index_; }
  virtual void setIndex(int value) { index_ = value; }
  // Kept like a normal piece's, but a face-down piece is never dragged, so nothing sets these.
  virtual float getXTouch() const { return xTouch_; }
  virtual void setXTouch(float value) { xTouch_ = value; }
  virtual float getYTouch() const { return yTouch_; }
  virtual void setYTouch(float value) { yTouch_ = value; }
  virtual int getZorder() const { return zorder_; }
  virtual void setZorder(int value) { zorder_ = value; }
  virtual float getXPiece() const { return xPiece_; }
  virtual void setXPiece(float value) { xPiece_ = value; }
  virtual float getYPiece() const { return yPiece_; }
  virtual void setYPiece(float value) { yPiece_ = value; }
  virtual bool getMoveStarted() const { return moveStarted_; }
  virtual void setMoveStarted(bool value) { moveStarted_ = value; }
  virtual bool getMoveAbled() const { return moveAbled_; }
  virtual void setMoveAbled(bool value) { moveAbled_ = value; }
  // The user's input mode; a face-down piece is tapped whatever it says.
  virtual bool getIsDrag() const { return isDrag_; }
  virtual void setIsDrag(bool value) { isDrag_ = value; }
  // The theme the piece is drawn in.
  virtual int getPieceSkin() const { return pieceSkin_; }
  virtual void setPieceSkin(int value) { pieceSkin_ = value; }
  virtual bool getIsOpened() const { return isOpened_; }
  virtual void setIsOpened(bool value) { isOpened_ = value; }
  virtual BlindPieceDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(BlindPieceDelegate* value) { delegate_ = value; }
  virtual int getTouchCount() const { return touchCount_; }
  virtual void setTouchCount(int value) { touchCount_ = value; }
  virtual float getMoveDistance() const { return moveDistance_; }
  virtual void setMoveDistance(float value) { moveDistance_ = value; }
  virtual PIECE_COLOR getUiColor() const { return uiColor_; }
  virtual void setUiColor(PIECE_COLOR value) { uiColor_ = value; }

 private:
  BlindPiece() = default;

  void turnOver();
  std::string shownPicture(PIECE_COLOR color, int theme) const;
  void onTouch(engine::Button::Phase phase);

  std::string image_;
  PIECE_TYPE type_ = CHARIOT;
  PIECE_TYPE openedType_ = CHARIOT;
  UNIQUE_PIECE_TYPE uniqueType_ = EMPTY_SQUARE;
  PIECE_COLOR color_ = RED;
  engine::Retained<engine::Button> button_;
  int x_ = 0;
  int y_ = 0;
  int lastX_ = 0;
  int lastY_ = 0;
  int index_ = 0;
  float xTouch_ = 0;
  float yTouch_ = 0;
  int zorder_ = 0;
  float xPiece_ = 0;
  float yPiece_ = 0;
  bool moveStarted_ = false;
  bool moveAbled_ = false;
  bool isDrag_ = false;
  int pieceSkin_ = 1;
  bool isOpened_ = false;
  BlindPieceDelegate* delegate_ = nullptr;
  int touchCount_ = 0;
  float moveDistance_ = 0;
  PIECE_COLOR uiColor_ = RED;
  // The flip's redraw runs on the button, which may outlive the piece.
  engine::LifeToken life_;
};
