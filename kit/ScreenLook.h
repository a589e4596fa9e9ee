#pragma once

#include "engine/base/Color.h"

// What the screens share in how they look: the game's colours, the z-orders that stack a screen,
// the tables by board theme (1 to 8; any other theme gives 0), and where a screen's top row hangs.

// The brown of the game's texts on light frames: rewards, counts, tabs and the country's name.
inline constexpr engine::Color kBrown{158, 88, 43, 255};

// Above everything else its parent holds: the popups and notices over a table or a board, the
// chat line, a dragged piece.
inline constexpr int kTopZOrder = 9999;
// Above a screen's boards and their pieces, under the top: the profile cards and the start
// picture over a table or a watched board, the face-down table's floating buttons.
inline constexpr int kAboveBoardsZOrder = 999;

// How far from the screen's middle the edges of a centred board picture stand, as a share of its
// shown height. The trays of taken pieces and the replay's buttons line up with these edges.
inline float boardEdgeFactor(int theme) {
  constexpr float kFactors[] = {0, 0.49f, 0.51f, 0.4975f, 0.495f, 0.495f, 0.51f, 0.51f, 0.51f};
  return theme >= 1 && theme <= 8 ? kFactors[theme] : 0;
}

// How far a tablet's trays of taken pieces move in from the board picture's side edges.
inline float trayInset(int theme) {
  constexpr float kInsets[] = {0, 51, 0, 46, 45, 49, 0, 10, 10};
  return theme >= 1 && theme <= 8 ? kInsets[theme] : 0;
}

// The height at which a screen's top row of buttons hangs: the safe area's top, but never above
// 0.97 of the visible height.
float screenTop(float visibleHeight);
