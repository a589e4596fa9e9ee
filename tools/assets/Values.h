#pragma once

#include <optional>
#include <string>
#include <vector>

// The values a manifest entry is made of. Like every step of the generator that can fail, a
// parser that refuses its input has already said why on the standard error.
namespace assets {

using Words = std::vector<std::string>;

struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
};

struct Point {
  double x = 0;
  double y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// Pixels from a picture's top-left corner.
struct Area {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Point atPercent(double across, double down) const {
    return {x + width * across / 100, y + height * down / 100};
  }
};

// Prints the reason and returns false.
bool fail(const std::string& reason);

// "rrggbb" or "rrggbbaa".
std::optional<Color> parseColor(const std::string& word);
// "WIDTHxHEIGHT".
std::optional<Size> parseSize(const std::string& word);
std::optional<std::vector<int>> parseNumbers(const Words& words);

// The words after the first `count`.
Words dropFirst(const Words& words, size_t count);

std::optional<std::string> readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& bytes);

}  // namespace assets
