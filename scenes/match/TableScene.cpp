#include "scenes/match/TableScene.h"

#include "bridge/PluginHelper.h"
#include "core/CoinReward.h"

void TableScene::onAppEnterBackground() {
  // A video covers the app without the user leaving it.
  if (getIsShowingVideo()) return;
  if (getIsGameStarted() && !getIsGameFinished()) {
    PluginHelper::getInstance()->removePlayingRoom();
    return;
  }
  // The owner of a waiting private room leaves the app to send its number to a friend.
  if (getIsGameFinished() || !childNamed(kPrivateRoomLabel)) {
    PluginHelper::getInstance()->checkInterstitialAndLeaveRoom();
  }
}

void TableScene::onAppEnterForeground() {
  PluginHelper::getInstance()->checkGhostRoom();
  if (getRewardedCoin() > 0) onCoinRewarded(getRewardedCoin());
}

void TableScene::onCoinRewarded(int amount) {
  creditCoins(amount);
  setRewardedCoin(0);
}
