/*
 * Adds earned coins to the user's balance and shows rewards as a picture with a text on its left.
 * creditCoins asks isCreditable before it touches the balance, while the show functions only draw
 * and change no balance. Each of those goes through floatUp, which builds the pair and starts its
 * fade; the coin versions add the spin and, for showCoinFloat, the sound.
 */
#include "kit/CoinReward.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/Fonts.h"
#include "core/SoundEffect.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"

namespace {

namespace actions = engine::actions;

constexpr char kCoinAnimation[] = "COIN_ANIMATION";
constexpr const char* kCoinFrames[] = {"Coin_1.png", "Coin_2.png", "Coin_3.png", "Coin_4.png"};
constexpr float kCoinSecondsPerFrame = 0.125f;
constexpr float kFadeSeconds = 2.5f;
constexpr float kLabelGap = 10;

engine::Action fadeAndLeave(float seconds) {
  return actions::sequence({actions::fadeOut(seconds), actions::detach()});
}

// Returns null for both members when the picture is missing, before anything is attached, so a
// label never appears alone. Otherwise each node fades and detaches through its own action, and
// callers should not expect either on the parent after the given seconds.
RewardFloat floatUp(engine::Node& parent, const std::string& picture, engine::Point topCentre,
                    const std::string& text, engine::Color textColor, float seconds,
                    float textSize) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  if (!sprite) return {nullptr, nullptr};
  sprite->setAnchor({0.5f, 1});
  sprite->setPosition(topCentre);
  parent.attach(sprite);

  const engine::Size size = sprite->size();
  engine::Label* label = engine::Label::create(text, kPlainFont, textSize);
  label->setAnchor({1, 0.5f});
  // The label's right edge is its anchor. For a picture 60 wide and 40 high hung at (200, 300),
  // that edge lands at x 160 and the text is centred at y 280.
  label->setPosition(topCentre - engine::Point{0.5f * size.width + kLabelGap, 0.5f * size.height});
  label->setTextColor(textColor);
  parent.attach(label);

  sprite->play(fadeAndLeave(seconds));
  label->play(fadeAndLeave(seconds));
  return {sprite, label};
}

std::string plus(int amount) { return "+" + cuti::doubleToString(amount); }

}  // namespace

void creditCoins(int amount) {
  UserModel* model = UserModel::getInstance();
  // Amounts the host gave earlier (a video's reward, a pending credit) arrive here too.
  if (!isCreditable("creditCoins", model->getCoin(), amount)) return;
  model->setCoin(model->getCoin() + amount);
  model->commitSetting();
}

bool isCreditable(const char* event, int balance, int amount) {
  // Compares by subtraction because balance + amount could overflow an int. With a balance of
  // 2147483600 the largest amount accepted is 47. A negative balance counts as 0 here, or the
  // subtraction itself would overflow.
  if (amount >= 0 && amount <= std::numeric_limits<int>::max() - std::max(balance, 0)) return true;
  engine::log("coins", std::string(event) + ": " + cuti::doubleToString(amount) +
                           " cannot be added to " + cuti::doubleToString(balance) +
                           "; reward dropped");
  return false;
}

const engine::Animation& coinAnimation() {
  if (const auto* cached = engine::animations().find(kCoinAnimation)) return *cached;
  engine::Animation animation{{}, kCoinSecondsPerFrame};
  for (const char* file : kCoinFrames) {
    // A frame that fails to load is left out, and the animation is cached with the frames that did
    // load.
    if (const auto frame = engine::textures().loadFrame(file)) animation.frames.push_back(*frame);
  }
  return engine::animations().add(kCoinAnimation, std::move(animation));
}

RewardFloat showRewardFloat(engine::Node& parent, const std::string& picture,
                            engine::Point topCentre, int amount, engine::Color textColor) {
  return floatUp(parent, picture, topCentre, plus(amount), textColor, kFadeSeconds,
                 kRewardTextSize);
}

RewardFloat showCoinChange(engine::Node& parent, engine::Point topCentre, const std::string& text,
                           engine::Color textColor, float seconds, float textSize) {
  const RewardFloat shown =
      floatUp(parent, "Coin_1.png", topCentre, text, textColor, seconds, textSize);
  // The spin never finishes, so it runs beside the fade as an action of its own; inside the fade's
  // sequence it would keep the detach from being reached.
  if (shown.picture) shown.picture->play(actions::forever(actions::animate(coinAnimation())));
  return shown;
}

RewardFloat showCoinFloat(engine::Node& parent, engine::Point topCentre, int amount,
                          engine::Color textColor) {
  const RewardFloat shown =
      showCoinChange(parent, topCentre, plus(amount), textColor, kFadeSeconds);
  playSoundEffect("ruby_sound.mp3");
  return shown;
}
