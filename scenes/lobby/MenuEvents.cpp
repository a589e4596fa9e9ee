/*
 * Stores the host's values in the user model and passes rewards and video news to whichever screen
 * is found. The screens are tried in a fixed order and the first match takes the report, so coins
 * are credited by one receiver.
 */
#include "scenes/lobby/MenuEvents.h"

#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "kit/CoinReward.h"
#include "scenes/lobby/LoadingScene.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"

void MenuEvents::syncDailyCoinValue(int coins, int roses) {
  UserModel* model = UserModel::getInstance();
  // The roses and the coins are two rewards; one that cannot be added leaves the other.
  if (model->getJustInstall() && isCreditable("syncDailyCoinValue", model->getRose(), roses)) {
    model->setRose(model->getRose() + roses);
  }
  if (!isCreditable("syncDailyCoinValue", model->getCoin(), coins)) return;
  if (auto* table = findMainLayer<OnlineScene>()) {
    table->onCoinRewarded(coins);
  } else if (auto* menu = findMainLayer<MenuScene>()) {
    menu->onCoinRewarded(coins);
  } else if (auto* blindTable = findMainLayer<BlindChessScene>()) {
    blindTable->onCoinRewarded(coins);
  } else if (findMainLayer<LoadingScene>()) {
    // Replaces the -1 the loading screen set; the menu pays the coins out when it builds its top
    // bar.
    model->setDailyCoin(coins);
  } else {
    // No screen takes them, so nothing else would save them.
    model->setCoin(model->getCoin() + coins);
    model->commitSetting();
  }
}

void MenuEvents::syncCallback(int value) { UserModel::getInstance()->setIsMoveNow(value); }

void MenuEvents::syncInlineAd(int value) { UserModel::getInstance()->setIsInlineAd(value); }

void MenuEvents::onVideoReady(int amount) {
  // Stored before any screen is told, because the menu may open its coin offer at once and reads
  // the amount from the model.
  UserModel::getInstance()->setVideoRewardAmount(amount);
  if (auto* menu = findMainLayer<MenuScene>()) {
    menu->onVideoAdReady();
  } else if (auto* table = findMainLayer<OnlineScene>()) {
    table->onVideoAdReady();
  } else if (auto* blindTable = findMainLayer<BlindChessScene>()) {
    blindTable->onVideoAdReady();
  }
}
