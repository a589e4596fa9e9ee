#include "core/CoinReward.h"

#include "core/UserModel.h"

void creditCoins(int amount) {
  UserModel* model = UserModel::getInstance();
  model->setCoin(model->getCoin() + amount);
  model->commitSetting();
}
