/*
 * Counts a watched video, then offers its reward to the running main layer, trying the online
 * table, the menu, the blind table and the shop in that order. The first three are handed the
 * amount if it fits the coin balance.
 */
#include "scenes/RewardedVideoEvents.h"

#include "bridge/PluginHelper.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "kit/CoinReward.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/ShoppingScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"

void RewardedVideoEvents::onAdmobRewarded(int amount) {
  PluginHelper* plugin = PluginHelper::getInstance();
  // Moves on before a screen is looked for, so the video counts even if none of the four is
  // running or the coins do not fit.
  plugin->setVideoAdIndex(plugin->getVideoAdIndex() + 1);
  // The coins are credited when the app comes back, so they must fit the balance already.
  const auto coinsFit = [amount] {
    return isCreditable("onAdmobRewarded", UserModel::getInstance()->getCoin(), amount);
  };
  if (auto* table = findMainLayer<OnlineScene>()) {
    if (coinsFit()) table->setRewardedCoin(amount);
  } else if (auto* menu = findMainLayer<MenuScene>()) {
    if (coinsFit()) menu->setRewardedCoin(amount);
  } else if (auto* blindTable = findMainLayer<BlindChessScene>()) {
    if (coinsFit()) blindTable->setRewardedCoin(amount);
  } else if (auto* shopping = findMainLayer<ShoppingScene>()) {
    shopping->onRoseRewarded();
  }
}

void RewardedVideoEvents::onVideoAdClosed() {
  if (auto* menu = findMainLayer<MenuScene>()) menu->onVideoAdClosed();
}
