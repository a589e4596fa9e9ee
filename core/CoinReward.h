#pragma once

#include "engine/cache/Animation.h"

// Adds the coins to the user's balance and saves it.
void creditCoins(int amount);

// The coin that spins beside every coin credit, put together on first use and kept in the
// engine's animation cache under "COIN_ANIMATION".
const engine::Animation& coinAnimation();
