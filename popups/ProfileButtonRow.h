#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "popups/PopUpDelegate.h"

// The close, start and next-table buttons both profile cards show in a row: the close button
// centred on a point, the start button left of it and the next one right of it, all hung from the
// row's line by one vertical anchor. The frame owns the buttons, found by their tags.
struct ProfileButtonRow {
  static constexpr int kCloseTag = 1234;
  static constexpr int kStartTag = 1236;
  static constexpr int kNextTag = 1233;

  // Each button, when released, closes the card with its answer. False, with nothing added, when
  // a picture is missing.
  static bool add(engine::Node& frame, engine::Point closeAt, float anchorY,
                  const std::function<void(POPUP_BUTTON_TYPE)>& close);
  // Leaves only the close button in the row.
  static void hideStartAndNext(engine::Node& frame);
};
