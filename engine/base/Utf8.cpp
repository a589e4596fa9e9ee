#include "engine/base/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A character, or a malformed sequence that stands for one U+FFFD.
struct Sequence {
  std::size_t end;
  char32_t value;
  bool isWellFormed;
};

// The sequence that starts at the index. A malformed one is the longest start of a well-formed
// character found there, or one byte, so that a valid character after it is never swallowed. The
// ranges of the second byte shut out overlong forms, surrogates and values beyond U+10FFFF.
Sequence sequenceAt(std::string_view text, std::size_t start) {
  const auto byteAt = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byteAt(start);
  if (lead < 0x80) return {start + 1, lead, true};

  std::size_t length = 0;
  char32_t value = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {start + 1, kReplacement, false};
  }

  std::size_t end = start + 1;
  for (; end < start + length; ++end) {
    if (end >= text.size() || byteAt(end) < low || byteAt(end) > high) {
      return {end, kReplacement, false};
    }
    value = value << 6 | (byteAt(end) & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {end, value, true};
}

std::size_t characterEnd(std::string_view text, std::size_t start) {
  return sequenceAt(text, start).end;
}

}  // namespace

bool isValid(std::string_view text) {
  for (std::size_t start = 0; start < text.size();) {
    const Sequence sequence = sequenceAt(text, start);
    if (!sequence.isWellFormed) return false;
    start = sequence.end;
  }
  return true;
}

std::u32string decode(std::string_view text) {
  std::u32string decoded;
  for (std::size_t start = 0; start < text.size();) {
    const Sequence sequence = sequenceAt(text, start);
    decoded += sequence.value;
    start = sequence.end;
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
