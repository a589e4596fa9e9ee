#pragma once

#include <string>

#include "core/GameModes.h"

namespace engine {
class Node;
}
class PopUpDelegate;

// The offers of a rewarded video that the menu, the free-rewards screen, the tables and the own
// profile card share: the coin and rose questions, and the request that the host bridge may
// refuse with a time to wait.
class VideoOffers {
 public:
  static constexpr int kRosesPerVideo = 2;

  // The questions, added to the parent; their video button reports BUTTON_WATCH_VIDEO.
  static void addCoinOffer(engine::Node& parent, PopUpDelegate* delegate, int coins,
                           int zOrder = 0);
  static void addRoseOffer(engine::Node& parent, PopUpDelegate* delegate);
  // Asks for a video; when the limit is in force, tells the user how long to wait instead.
  // True when a video was asked for.
  static bool watchOrWait(engine::Node& parent);
  // Whole minutes and seconds, both cut rather than rounded.
  static std::string waitMessage(float minutes, GAME_LANGUAGE language);
};
