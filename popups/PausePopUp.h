#pragma once

#include "engine/base/Retained.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpLayer.h"

// A four-button pause menu: resume, new game, settings and the main menu. No screen opens it; the
// tables use the in-game menu instead. It dims the screen, and reports and leaves at once.
class PausePopUp : public PopUpLayer {
 public:
  static PausePopUp* create();

  // No animation either way.
  void appear() override;
  using PopUpLayer::disappear;
  void disappear() override;
  bool loadLayer() override;

 protected:
  PausePopUp() = default;

 private:
  engine::Retained<engine::Sprite> pausePanel_;
};
