#pragma once

#include "core/BoardTypes.h"

namespace engine {
class Label;
}

// The match-series score against the seated opponent: a win counts 1, a draw half to each side.
// It starts again at 0 : 0 when another opponent sits down.
class SeriesScore {
 public:
  void addResult(GAME_RESULT result);
  void reset() { mine = opponent = 0; }
  // Both sides' labels; a longer score is drawn smaller so that it fits its badge.
  void showOn(engine::Label* myLabel, engine::Label* otherLabel) const;
  static void show(engine::Label& label, float score);

  float mine = 0;
  float opponent = 0;
};
