#pragma once

#include <optional>
#include <string>

#include "engine/cache/SpriteFrame.h"

namespace engine {
class Button;
}

// The tag of the country's name under a flag button.
constexpr int kCountryNameTag = 1;

// A player's country flag: a frame of the sheet "country.plist" that the theme loading screen puts
// into the sprite-frame cache. Empty, with a log line, when the code that came is not two ASCII
// letters or names no flag, so that no screen builds a flag of nothing.
std::optional<engine::SpriteFrame> countryFlag(const std::string& code);

// The flag as a button at scale 1.1, with a touch area 1.3 by 1.5 times its size. A touch that ends
// on the area shows the country's name under the flag for 2.5 s, and logs the watch event with the
// name; a later touch shows the same name again. The name wraps at a fixed width on a phone, and
// on a tablet too when `wrapsOnTablets`. Null when countryFlag gives no flag.
engine::Button* createCountryFlagButton(const std::string& code, const char* event,
                                        bool wrapsOnTablets);
