/*
 * Translates results between the boards' texts, the host's numbers and red's point of view.
 */
#include "core/GameResult.h"

GAME_RESULT resultOf(const std::string& text) {
  if (text == kWinText) return RESULT_WIN;
  if (text == kLossText) return RESULT_LOSS;
  return RESULT_DRAW;
}

// When the left player is green, a win and a loss swap: host result 1 then means that red lost,
// while a draw stays a draw.
GAME_RESULT redResultOf(int hostResult, bool isLeftGreen) {
  const GAME_RESULT left = hostResult == 1    ? RESULT_WIN
                           : hostResult == -1 ? RESULT_LOSS
                                              : RESULT_DRAW;
  if (!isLeftGreen || left == RESULT_DRAW) return left;
  return left == RESULT_WIN ? RESULT_LOSS : RESULT_WIN;
}

const char* colourResultText(GAME_RESULT redResult) {
  return redResult == RESULT_WIN    ? kRedWinsText
         : redResult == RESULT_LOSS ? kGreenWinsText
                                    : kDrawText;
}
