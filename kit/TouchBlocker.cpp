/*
 * Stretches a small picture into the unseen button that shields what lies under a popup.
 */
#include "kit/TouchBlocker.h"

engine::Button* addTouchBlocker(engine::Node& popup, engine::Size covered) {
  engine::Button* blocker = engine::Button::create("empty_btn.png");
  if (blocker->size().width <= 0 || blocker->size().height <= 0) return nullptr;
  // A picture 10 wide covering 1080 is scaled by 108; a zero size would divide by zero here.
  blocker->setScale(covered.width / blocker->size().width, covered.height / blocker->size().height);
  blocker->setAnchor({0, 0});
  blocker->setPosition({0, 0});
  blocker->setSwallowsTouches(true);
  popup.attach(blocker);
  return blocker;
}
