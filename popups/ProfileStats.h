#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

// One game's rating, wins and losses as both profile cards show them under the player's name:
// the rating centred under the name, then the win and loss lines, each a caption that ends at
// the frame's middle and its number just right of it. The frame owns the labels.
struct ProfileStats {
  // Adds the five labels to the frame, under the name label (anchored at its top).
  static ProfileStats add(engine::Node& frame, const engine::Label& nameLabel, int elo, int wins,
                          int losses);

  // "Elo: " and the rating; ": " and a count, as the labels show them.
  static std::string eloText(int elo);
  static std::string countText(int count);

  std::array<engine::Label*, 5> labels() const {
    return {elo, winsCaption, wins, lossesCaption, losses};
  }

  engine::Label* elo = nullptr;
  engine::Label* winsCaption = nullptr;
  engine::Label* wins = nullptr;
  engine::Label* lossesCaption = nullptr;
  engine::Label* losses = nullptr;
};
