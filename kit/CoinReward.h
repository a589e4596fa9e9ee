#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/cache/Animation.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

// How the screens credit and show the coins and roses that the user earns.

// Adds the coins to the user's balance and saves it, unless the balance cannot hold them.
void creditCoins(int amount);

// Whether the host's reward can be added to a balance: a negative one, or one the balance cannot
// hold, is refused with a log line that names the event.
bool isCreditable(const char* event, int balance, int amount);

// The coin that spins beside every coin credit, put together on first use and kept in the
// engine's animation cache under "COIN_ANIMATION".
const engine::Animation& coinAnimation();

// The size of the text beside a floating reward, unless the screen gives its own.
inline constexpr float kRewardTextSize = 80;

// A reward as it floats up on a screen: the picture, hung from its top centre at the point, and
// "+amount" to its left. Both fade out over 2.5 s and then leave the parent.
struct RewardFloat {
  engine::Sprite* picture;
  engine::Label* label;
};
// Null members when the picture is missing from the assets.
RewardFloat showRewardFloat(engine::Node& parent, const std::string& picture,
                            engine::Point topCentre, int amount, engine::Color textColor);
// A change of the balance as it floats up: the coin, spinning, and the text beside it as above;
// both fade out over the seconds and then leave the parent.
RewardFloat showCoinChange(engine::Node& parent, engine::Point topCentre, const std::string& text,
                           engine::Color textColor, float seconds,
                           float textSize = kRewardTextSize);
// The coin's float, "+amount" over 2.5 s, with its sound.
RewardFloat showCoinFloat(engine::Node& parent, engine::Point topCentre, int amount,
                          engine::Color textColor);
