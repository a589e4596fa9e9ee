#pragma once

#include <string>

#include "core/BoardTypes.h"
#include "core/cuti.h"

// The pictures of the pieces: a word for what is shown, the colour's word and the theme number,
// as in "ma_xanh_5.png" (an open green horse of theme 5) or "blind_do_3.png" (a red face-down one).

inline std::string piecePicture(const std::string& word, PIECE_COLOR color, int theme) {
  return word + (color == RED ? "do_" : "xanh_") + cuti::doubleToString(theme) + ".png";
}

inline std::string piecePicture(PIECE_TYPE type, PIECE_COLOR color, int theme) {
  static constexpr const char* kWords[] = {"xe_", "phao_", "ma_", "tuong_", "xi_", "bo_", "tot_"};
  return piecePicture(kWords[type], color, theme);
}

inline std::string faceDownPicture(PIECE_COLOR color, int theme) {
  return piecePicture("blind_", color, theme);
}
