#pragma once

#include "engine/base/Retained.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "scenes/match/TableScene.h"

// The table of a normal online game. So far it shows the user's name and rating.
class OnlineScene : public TableScene {
 public:
  static engine::Scene* createScene();

  void displayMyInfo();

 protected:
  OnlineScene() = default;

  bool init() override;

 private:
  engine::Retained<engine::Label> myNameLabel_;
  engine::Retained<engine::Label> myTotalLabel_;
};
