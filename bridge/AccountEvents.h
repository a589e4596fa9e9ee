#pragma once

// The host's account events that touch no screen, as plain handlers under their entry points.
class AccountEvents {
 public:
  static void loadUseId();
  // The user's record of the face-down game when `isBlind` is not 0, else of the normal game;
  // nothing is saved.
  static void syncMyProfile(int isBlind, int elo, int wins, int losses);
};
