#pragma once

// The host's reports that the menu's native entry points hand on: the daily gift, a ready video
// and the values the host sends for the run.
class MenuEvents {
 public:
  // Today's gift. On a fresh install the roses count; the coins go to the screen that shows
  // them, wait on the loading screen for the menu, or are saved at once.
  static void syncDailyCoinValue(int coins, int roses);
  static void syncCallback(int value);
  // Non-zero switches the inline banners on.
  static void syncInlineAd(int value);
  // A rewarded video is ready and pays that many coins.
  static void onVideoReady(int amount);
};
