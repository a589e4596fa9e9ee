#pragma once

#include "engine/base/Geometry.h"
#include "engine/widgets/Label.h"

// The word "Loading" under the crane of the two loading screens, followed by one, two, three and
// then no full stops in turn, a step every 0.2 s. It is anchored at its top-left corner where the
// word alone would be centred, so that the dots grow to the right and the word does not move.
class LoadingLabel : public engine::Label {
 public:
  // Adds the crane and the label to the screen.
  static LoadingLabel* addTo(engine::Node& screen);
  // Adds the crane picture of the loading screens and gives the point below it where their
  // texts hang.
  static engine::Point addCrane(engine::Node& screen);

 protected:
  LoadingLabel();

  bool init() override;

 private:
  void addDot();

  int dotCount_ = 0;
};
