#pragma once

#include <optional>
#include <string>

#include "engine/cache/SpriteFrame.h"

// A player's country flag: a frame of the sheet "country.plist" that the theme loading screen puts
// into the sprite-frame cache. Empty, with a log line, when the code that came is not two ASCII
// letters or names no flag, so that no screen builds a flag of nothing.
std::optional<engine::SpriteFrame> countryFlag(const std::string& code);
