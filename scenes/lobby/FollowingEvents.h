#pragma once

#include <string>

// The host's answers about players, as the native entry points hand them on: the following list's
// rows and room answers, a failed join from a list, and the full profiles that every screen with a
// profile card asks for.
class FollowingEvents {
 public:
  static void onFollowingUserGot(const std::string& uid, const std::string& name);
  // A time mode outside the known ones drops the answer.
  static void onFollowRoomFound(int row, const std::string& roomId, int isBlind, int timeMode,
                                const std::string& seat);
  // Opens a fresh copy of the list the user joined from, showing why the join failed.
  static void onFailToJoinFollowingRoom();
  // Goes to the first screen that shows profiles: the following list, the own profile, the
  // leaderboard; else to the spectator list and the spectator screen that is running.
  static void syncFullUserInfo(const std::string& uid, const std::string& name,
                               const std::string& photoUrl, int elo, int wins, int losses,
                               int blindElo, int blindWins, int blindLosses, bool flag);
};
