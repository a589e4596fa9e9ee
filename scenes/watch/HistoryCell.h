#pragma once

#include <string>

#include "core/BoardTypes.h"
#include "core/GameModes.h"
#include "engine/base/Retained.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableCell.h"

// One row of the game history list. The list reuses a cell for other rows once it scrolled out of
// sight, so the record's values are read in again whenever the cell shows a row.
class HistoryCell : public engine::TableCell {
 public:
  static HistoryCell* create() { return finishCreate(new HistoryCell); }

  // Widgets
  engine::Retained<engine::Sprite> frameSprite;
  engine::Retained<engine::Label> numberLabel;
  engine::Retained<engine::Label> resultLabel;
  engine::Retained<engine::Label> dateLabel;
  engine::Retained<engine::Label> nameLabel;
  engine::Retained<engine::Button> deleteButton;

  // The record shown
  int gameMode = 0;
  int myColor = 0;
  int result = 0;
  std::string opponentName;
  std::string date;
  std::string moves;
  std::string blindMoves;
  std::string redMap;
  std::string greenMap;

 protected:
  HistoryCell() = default;
};
