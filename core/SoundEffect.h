#pragma once

#include <string>

// Plays a sound effect as the user's setting wants it: at full gain with sound effects on, and
// silent (but still played, so it can be stopped by its id) with them off. Gives the sound's id.
int playSoundEffect(const std::string& file);
