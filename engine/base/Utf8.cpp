#include "engine/base/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Where the character that starts at the index ends.
std::size_t characterEnd(std::string_view text, std::size_t start) {
  std::size_t end = start + 1;
  while (end < text.size() && end < start + 4 && isContinuation(text[end])) ++end;
  return end;
}

char32_t codePoint(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (lead < 0x80) return character.size() == 1 ? lead : kReplacement;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (character.size() != length) return kReplacement;
  char32_t value = lead & (0x7F >> length);
  for (const char byte : character.substr(1)) value = value << 6 | (byte & 0x3F);
  return value;
}

}  // namespace

bool isValid(std::string_view text) {
  constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
  for (std::size_t start = 0; start < text.size();) {
    if (static_cast<unsigned char>(text[start]) > 0xF4) return false;
    const std::size_t end = characterEnd(text, start);
    const std::string_view character = text.substr(start, end - start);
    const char32_t value = codePoint(character);
    // decode() stands in U+FFFD for a malformed sequence; only its own encoding is the real one.
    if (value == kReplacement && character != kEncodedReplacement) return false;
    const std::size_t shortest = value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
    const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
    if (character.size() != shortest || isSurrogate || value > 0x10FFFF) return false;
    start = end;
  }
  return true;
}

std::u32string decode(std::string_view text) {
  std::u32string decoded;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = characterEnd(text, start);
    decoded += codePoint(text.substr(start, end - start));
    start = end;
  }
  return decoded;
}

std::string_view firstBytes(std::string_view text, std::size_t byteLimit) {
  std::size_t end = 0;
  while (end < text.size() && characterEnd(text, end) <= byteLimit) end = characterEnd(text, end);
  return text.substr(0, end);
}

std::string_view firstCharacters(std::string_view text, std::size_t characterLimit) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size() && count < characterLimit; ++count) {
    end = characterEnd(text, end);
  }
  return text.substr(0, end);
}

}  // namespace engine::utf8
