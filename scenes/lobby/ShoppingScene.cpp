#include "scenes/lobby/ShoppingScene.h"

#include "core/CoinReward.h"
#include "core/MainLayer.h"

engine::Scene* ShoppingScene::createScene() {
  return createScreenScene(finishCreate(new ShoppingScene));
}

void ShoppingScene::onAppEnterForeground() {
  if (getRewardCoin() < 1) return;
  onCoinRewarded(getRewardCoin());
  setRewardCoin(0);
}

void ShoppingScene::onCoinRewarded(int amount) { creditCoins(amount); }
