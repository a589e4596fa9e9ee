/*
 * Places three buttons along one line of a frame and binds each to the answer it passes to the
 * caller's close function. The close button is placed first, since the other two are measured from
 * its edges.
 */
#include "popups/ProfileButtonRow.h"

#include "engine/widgets/Button.h"
#include "kit/Buttons.h"

namespace {

constexpr float kButtonRowGap = 70;

}  // namespace

bool ProfileButtonRow::add(engine::Node& frame, engine::Point closeAt, float anchorY,
                           const std::function<void(POPUP_BUTTON_TYPE)>& close) {
  engine::Button* closeButton = engine::Button::create("ok_circle_btn.png");
  engine::Button* start = engine::Button::create("start_circle_btn.png");
  engine::Button* next = engine::Button::create("right_wood_btn.png");
  closeButton->setAnchor({0.5f, anchorY});
  closeButton->setPosition(closeAt);
  // Read after the anchor and position are set. A close button 100 wide centred on x 500 spans 450
  // to 550, so the start button ends at 380 and the next one begins at 620.
  const engine::Rect closeBounds = closeButton->boundsInParent();
  start->setAnchor({1, anchorY});
  start->setPosition({closeBounds.origin.x - kButtonRowGap, closeAt.y});
  next->setAnchor({0, anchorY});
  next->setPosition({closeBounds.right() + kButtonRowGap, closeAt.y});

  const struct {
    engine::Button* button;
    int tag;
    POPUP_BUTTON_TYPE report;
  } row[] = {{closeButton, kCloseTag, BUTTON_NONE},
             {start, kStartTag, BUTTON_START_MATCH},
             {next, kNextTag, BUTTON_NEXT_TABLE}};
  for (const auto& entry : row) {
    onRelease(*entry.button, [close, report = entry.report] { close(report); });
    frame.attachTagged(entry.button, entry.tag);
  }
  return true;
}

void ProfileButtonRow::hideStartAndNext(engine::Node& frame) {
  for (const int tag : {kNextTag, kStartTag}) {
    if (engine::Node* button = frame.childTagged(tag)) button->setVisible(false);
  }
}
