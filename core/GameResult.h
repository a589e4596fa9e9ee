#pragma once

#include <string>

// How a game ended, and the texts that show it: every result text of the screens is written here.

// From the user's side, as the boards decide it and the stored games keep it.
enum GAME_RESULT : int { RESULT_DRAW, RESULT_WIN, RESULT_LOSS };

// The user's result, as a live board reports it to its table and a replay shows it.
inline constexpr char kWinText[] = "You Win!";
inline constexpr char kLossText[] = "You Lose!";
inline constexpr char kDrawText[] = "Draw!";
constexpr const char* resultText(GAME_RESULT result) {
  return result == RESULT_WIN ? kWinText : result == RESULT_LOSS ? kLossText : kDrawText;
}
// The result a board's text names, read back from its exact bytes; any other text is a draw.
GAME_RESULT resultOf(const std::string& text);

// A watched match's result, by the winner's colour.
inline constexpr char kRedWinsText[] = "Red Wins!";
inline constexpr char kGreenWinsText[] = "Green Wins!";
// A watched match's result from red's side. The host counts it from the left player's side (1 a
// win, -1 a loss, any other value a draw), and the left player plays green in odd matches.
GAME_RESULT redResultOf(int hostResult, bool isLeftGreen);
// Red's result as a watched match shows it.
const char* colourResultText(GAME_RESULT redResult);

// The offline board's results: a game of two players names the winner's colour, a game against
// the computer the user or the computer; each with the detail it reports.
struct OfflineResult {
  const char* text;
  const char* detail;
};
inline constexpr OfflineResult kRedWin{"Red Win!", "Red_Win"};
inline constexpr OfflineResult kGreenWin{"Green Win!", "Green_Win"};
inline constexpr OfflineResult kComputerWin{"Computer Win!", "Computer_Win"};
inline constexpr OfflineResult kUserWin{kWinText, "You_Win"};
