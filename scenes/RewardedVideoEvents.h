#pragma once

// The host's reports about rewarded videos, as the native entry points hand them on.
class RewardedVideoEvents {
 public:
  // A video was watched to its end: it counts towards the limit, and its reward waits on the
  // running table or menu until the app is back on the screen. The free-rewards screen gives
  // roses at once instead, whatever the amount.
  static void onAdmobRewarded(int amount);
  // The video the menu offered is gone.
  static void onVideoAdClosed();
};
