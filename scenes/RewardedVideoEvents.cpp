#include "scenes/RewardedVideoEvents.h"

#include "bridge/PluginHelper.h"
#include "core/MainLayer.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/ShoppingScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"

void RewardedVideoEvents::onAdmobRewarded(int amount) {
  PluginHelper* plugin = PluginHelper::getInstance();
  plugin->setVideoAdIndex(plugin->getVideoAdIndex() + 1);
  if (auto* table = findMainLayer<OnlineScene>()) {
    table->setRewardedCoin(amount);
  } else if (auto* menu = findMainLayer<MenuScene>()) {
    menu->setRewardedCoin(amount);
  } else if (auto* blindTable = findMainLayer<BlindChessScene>()) {
    blindTable->setRewardedCoin(amount);
  } else if (auto* shopping = findMainLayer<ShoppingScene>()) {
    shopping->onRoseRewarded();
  }
}

void RewardedVideoEvents::onVideoAdClosed() {
  if (auto* menu = findMainLayer<MenuScene>()) menu->onVideoAdClosed();
}
