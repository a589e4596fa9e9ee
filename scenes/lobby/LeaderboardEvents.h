#pragma once

#include <string>

// The host's leaderboard rows, as the native entry point hands them on.
class LeaderboardEvents {
 public:
  // One row of the list asked for; total is the number of rows the list has.
  static void addLeaderboardEntry(const std::string& uid, const std::string& name, int elo,
                                  int total);
};
