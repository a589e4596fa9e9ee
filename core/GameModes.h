#pragma once

// The choices that the lobby's screens hand to each other through the user model.

enum GAME_MODE : int {
  MODE_COMPUTER = 0,
  MODE_TWO_PLAYERS = 1,
  MODE_CHESS = 2,
  MODE_BLIND_CHESS = 5,
  MODE_WATCH = 6,
  MODE_FOLLOWING = 7,
  MODE_PRIVATE_ROOM = 8,
  MODE_LEADERBOARD = 9,
};

// The time controls of the public tables and of the private rooms; each mode's clocks and search
// are its row of TimeControl.
enum TIME_MODE : int { TIME_8_MIN, TIME_20_MIN, TIME_15_MIN };

enum PRIVATE_TIME_MODE : int { PRIVATE_15_MIN, PRIVATE_30_MIN, PRIVATE_60_MIN };

enum WATCH_MODE : int { WATCH_CHESS, WATCH_BLIND_CHESS };

enum HISTORY_MODE : int { HISTORY_CHESS, HISTORY_BLIND_CHESS, HISTORY_LONGER };

enum LEADERBOARD_MODE : int { LEADERBOARD_CHESS, LEADERBOARD_BLIND_CHESS };

enum LEADERBOARD_RANGE : int { RANGE_TOP_10, RANGE_MY_LEAGUE };

enum GAME_LANGUAGE : int { LANGUAGE_ENGLISH, LANGUAGE_VIETNAMESE };
