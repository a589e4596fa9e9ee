/*
 * Parses the words of a manifest into colours, sizes and numbers, and reads and writes whole
 * files. Failures go through fail(), whose false result lets callers report and return in one
 * expression. The parsers that return an optional print the reason themselves and return nothing.
 */
#include "tools/assets/Values.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace assets {
namespace {

constexpr int kLongestSide = 4096;

// The whole text must be a number that fits: "12px", " 12", "+12", an empty word and an
// overflowing value are all refused.
template <typename Integer>
bool parseInteger(std::string_view text, Integer& value, int base = 10) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base);
  return result.ec == std::errc() && result.ptr == end;
}

bool parseSide(std::string_view text, int& side) {
  return parseInteger(text, side) && side > 0 && side <= kLongestSide;
}

}  // namespace

bool fail(const std::string& reason) {
  std::cerr << "xq-assets: " << reason << '\n';
  return false;
}

std::optional<Color> parseColor(const std::string& word) {
  // Six digits get an opaque alpha: "ff8000" becomes ff8000ff, so red is 255 / 255 = 1, green 128
  // / 255, blue 0 and alpha 1.
  const std::string digits = word.size() == 6 ? word + "ff" : word;
  uint32_t rgba = 0;
  if (digits.size() != 8 || !parseInteger(digits, rgba, 16)) {
    fail("'" + word + "' is not a colour (rrggbb or rrggbbaa)");
    return std::nullopt;
  }
  const auto channel = [rgba](int shift) { return ((rgba >> shift) & 0xff) / 255.0; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Size> parseSize(const std::string& word) {
  const size_t cross = word.find('x');
  Size size;
  // The missing "x" is tested first, as there would be no two sides to cut out. "64x32x1" fails
  // too, because "32x1" is not a number.
  if (cross == std::string::npos || !parseSide(word.substr(0, cross), size.width) ||
      !parseSide(word.substr(cross + 1), size.height)) {
    fail("'" + word + "' is not a size (WIDTHxHEIGHT, 1 to " + std::to_string(kLongestSide) + ")");
    return std::nullopt;
  }
  return size;
}

std::optional<std::vector<int>> parseNumbers(const Words& words) {
  std::vector<int> numbers;
  for (const std::string& word : words) {
    // Appends a zero and parses into it. No words give an empty list, not a failure, so callers
    // check the count themselves.
    if (!parseInteger(word, numbers.emplace_back())) {
      fail("'" + word + "' is not a whole number");
      return std::nullopt;
    }
  }
  return numbers;
}

Words dropFirst(const Words& words, size_t count) {
  // The limit makes too large a count give an empty list instead of running past the end.
  return Words(words.begin() + std::min(count, words.size()), words.end());
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    fail("cannot read " + path);
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  // Flushed before the check, so that a write error shows in good() rather than going unnoticed in
  // the destructor.
  file << bytes << std::flush;
  return file.good() || fail("cannot write " + path);
}

}  // namespace assets
