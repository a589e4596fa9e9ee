#pragma once

// Adds the coins to the user's balance and saves it.
void creditCoins(int amount);
