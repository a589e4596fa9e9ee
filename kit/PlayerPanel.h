#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class ChessUser;
namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

// One player's panel in the top bar of a table or a spectator screen, hung from its own screen
// edge: the avatar button, the name frame with the name clipped inside it, and the info frame with
// the rating and the series score on its badge. Each screen gives its badge's look.

struct PlayerPanelLook {
  bool isLeft = true;
  const char* badgePicture = "red_sign.png";
  engine::Point badgeAnchor{};
  // In the info frame's width and height.
  engine::Point badgePlace{};
  bool isBadgeShown = true;
  // The info frame holds its badge before its rating, not after it.
  bool isRatingOverBadge = false;
  int ratingTag = engine::Node::kNoTag;
};

// Views into the layer, which holds the panel.
struct PlayerPanel {
  engine::Button* avatar = nullptr;
  engine::Sprite* nameFrame = nullptr;
  engine::Label* nameLabel = nullptr;
  // The width of the name's clip area.
  float nameWidth = 0;
  engine::Sprite* infoFrame = nullptr;
  engine::Label* ratingLabel = nullptr;
  engine::Sprite* scoreBadge = nullptr;
  engine::Label* scoreLabel = nullptr;
};

// Builds the panel of the user's name and rating (empty while the rating is 0) on the layer. A
// touch on the avatar that ends or is cancelled runs onAvatar; one that ends on the name frame
// runs onName, when it is given. On a tablet the left panel lifts the layer so that its name frame
// ends 3 below the screen's top.
PlayerPanel attachPlayerPanel(engine::Node& layer, engine::Size visible, const ChessUser& user,
                              const std::string& scoreText, const PlayerPanelLook& look,
                              std::function<void()> onAvatar,
                              std::function<void()> onName = nullptr);
