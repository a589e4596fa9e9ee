#include "core/CountryCode.h"

std::optional<std::string> parseCountryCode(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  std::string code(text);
  for (char& letter : code) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    if (letter < 'A' || letter > 'Z') return std::nullopt;
  }
  return code;
}
