#pragma once

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Sprite.h"

// A chooser of a quick game at eight minutes: one card for the normal game and one for the
// face-down game. No screen opens it yet.
class SelectTableScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static engine::Scene* createScene();

  virtual int getRoomAdded() const { return roomAdded_; }
  virtual void setRoomAdded(int value) { roomAdded_ = value; }

  // The back key
  void onFirstKeyClick() override;
  void onDoubleKey() override {}

 protected:
  SelectTableScene() = default;

  bool init() override;

 private:
  void loadLayer();
  void addHomeButton();
  void addCards();
  void addPieces();
  void selectChess();
  void selectBlindChess();

  int roomAdded_ = 0;
  engine::Size visibleSize_;
  engine::Retained<engine::Layer> buttonLayer_;
  engine::Retained<engine::Sprite> panel_;
};
