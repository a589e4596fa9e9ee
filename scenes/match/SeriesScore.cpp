#include "scenes/match/SeriesScore.h"

#include "board/LiveBoard.h"
#include "board/OnlineBoard.h"
#include "core/cuti.h"
#include "engine/widgets/Label.h"

void SeriesScore::addResult(const std::string& resultText) {
  if (resultText == OnlineBoard::kLossText) {
    opponent += 1;
  } else if (resultText == OnlineBoard::kWinText) {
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
  const size_t length = label.text().size();
  label.setScale(length >= 4 ? 0.7f : length == 3 ? 0.9f : 1.0f);
}
