#pragma once

// How far from the screen's middle the edges of a centred board picture stand, as a share of its
// shown height, by board theme (1 to 8; anything else gives 0). The trays of taken pieces and the
// replay's buttons line up with these edges.
inline float boardEdgeFactor(int theme) {
  constexpr float kFactors[] = {0, 0.49f, 0.51f, 0.4975f, 0.495f, 0.495f, 0.51f, 0.51f, 0.51f};
  return theme >= 1 && theme <= 8 ? kFactors[theme] : 0;
}
