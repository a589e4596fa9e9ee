#pragma once

#include <string>

#include "engine/base/Retained.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpLayer.h"

// The end of a game, laid over the table without dimming it: touches beside the popup reach the
// table. It keeps the base's animated entrance and exit, so it reports a quarter of a second
// after the tap. The game tables add it as "FINISH_POPUP".
class GameFinishPopUp : public PopUpLayer {
 public:
  static constexpr char kNodeName[] = "FINISH_POPUP";

  static GameFinishPopUp* create();
  ~GameFinishPopUp() override;

  // Filling; the text is an English key, shown in the user's language.
  // At a game table: close, new game and menu.
  void addInfo(const std::string& text);
  // A watched or replayed game: one button that closes it.
  void addAuditRoomInfo(const std::string& text);

  bool loadLayer() override;

 protected:
  GameFinishPopUp() = default;

 private:
  void addTitle(const std::string& text);
  // On the background; null when the picture is missing.
  engine::Button* addButton(const std::string& title, engine::Point anchor, float x);

  engine::Retained<engine::Sprite> resultBackground_;
};
