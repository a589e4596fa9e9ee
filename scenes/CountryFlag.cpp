/*
 * Turns a country code into a lower-case picture name and returns a copy of the cached frame of
 * that name, or an empty optional.
 */
#include "scenes/CountryFlag.h"

#include "core/CountryCode.h"
#include "engine/Engine.h"

std::optional<engine::SpriteFrame> countryFlag(const std::string& code) {
  const auto parsed = parseCountryCode(code);
  if (!parsed) {
    engine::log("flags", "country code \"" + code + "\" is not two letters; no flag shown");
    return std::nullopt;
  }
  std::string picture;
  // Shifts the parsed upper-case letters to lower case: 'V' and 'N' give "vn.png".
  for (const char letter : *parsed) picture += static_cast<char>(letter - 'A' + 'a');
  picture += ".png";
  const engine::SpriteFrame* frame = engine::spriteFrames().find(picture);
  if (!frame) {
    engine::log("flags", "no flag " + picture + " in the sheet; no flag shown");
    return std::nullopt;
  }
  return *frame;
}
