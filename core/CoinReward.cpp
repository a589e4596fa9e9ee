/*
 * Credits coins to the one shared user model and builds the coin's animation on demand.
 */
#include "core/CoinReward.h"

#include <string>
#include <utility>

#include "core/UserModel.h"
#include "engine/Engine.h"

namespace {

constexpr char kCoinAnimation[] = "COIN_ANIMATION";
constexpr const char* kCoinFrames[] = {"Coin_1.png", "Coin_2.png", "Coin_3.png", "Coin_4.png"};
constexpr float kCoinSecondsPerFrame = 0.125f;

}  // namespace

void creditCoins(int amount) {
  UserModel* model = UserModel::getInstance();
  model->setCoin(model->getCoin() + amount);
  // The commit comes after the new balance is set, so that the saved settings include it.
  model->commitSetting();
}

const engine::Animation& coinAnimation() {
  if (const auto* cached = engine::animations().find(kCoinAnimation)) return *cached;
  engine::Animation animation{{}, kCoinSecondsPerFrame};
  for (const char* file : kCoinFrames) {
    // A picture that does not load is skipped; with all four, one turn takes 4 x 0.125 = 0.5
    // seconds.
    if (const auto frame = engine::textures().loadFrame(file)) animation.frames.push_back(*frame);
  }
  return engine::animations().add(kCoinAnimation, std::move(animation));
}
