/*
 * Checks and capitalises country codes by plain byte ranges, independent of the locale: "vn" gives
 * "VN", while "v1" and "vnm" give nothing.
 */
#include "core/CountryCode.h"

std::optional<std::string> parseCountryCode(std::string_view text) {
  std::string code = upperCaseCountryCode(text);
  if (code.size() != 2) return std::nullopt;
  for (const char letter : code) {
    if (letter < 'A' || letter > 'Z') return std::nullopt;
  }
  return code;
}

std::string upperCaseCountryCode(std::string_view text) {
  std::string code(text);
  for (char& letter : code) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return code;
}
