/*
 * Keeps the running series score and writes it on the labels.
 */
#include "scenes/match/SeriesScore.h"

#include "core/cuti.h"
#include "engine/widgets/Label.h"

void SeriesScore::addResult(GAME_RESULT result) {
  if (result == RESULT_LOSS) {
    opponent += 1;
  } else if (result == RESULT_WIN) {
    // Any value other than a loss or a win counts as a draw.
    mine += 1;
  } else {
    mine += 0.5f;
    opponent += 0.5f;
  }
}

void SeriesScore::showOn(engine::Label* myLabel, engine::Label* otherLabel) const {
  if (myLabel) show(*myLabel, mine);
  if (otherLabel) show(*otherLabel, opponent);
}

void SeriesScore::show(engine::Label& label, float score) {
  label.setText(cuti::doubleToString(score));
  // Measured after setText(), since the new text's length picks the scale.
  const size_t length = label.text().size();
  label.setScale(length >= 4 ? 0.7f : length == 3 ? 0.9f : 1.0f);
}
