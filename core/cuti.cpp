/*
 * Converts numbers, times and names to and from display text, with a few float helpers beside
 * them. Number formatting and parsing both use the classic locale, so the decimal sign is a point
 * whatever the device's language.
 */
#include "core/cuti.h"

#include <cmath>
#include <cstddef>
#include <locale>
#include <sstream>
#include <utility>

#include "engine/base/Utf8.h"

namespace {

// The dots that cutName() adds come on top, so a cut name can take 15 bytes.
constexpr std::size_t kMaxNameBytes = 12;

// Adding zero turns the -0 of a small negative number into 0.
float wholePart(float value) { return std::trunc(value) + 0.0f; }

}  // namespace

std::string cuti::doubleToString(double value) {
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  stream << value;
  return stream.str();
}

std::string cuti::timeToString(float seconds) {
  const float minutes = wholePart(seconds / 60);
  return doubleToString(minutes) + ":" + doubleToString(wholePart(seconds - minutes * 60));
}

double cuti::stringToDouble(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  double value = 0;
  // Reaching the end of the text proves that nothing follows the number: "3.5x" gives 0, and so
  // does "12 " with its trailing space.
  return stream >> value && stream.eof() ? value : 0;
}

std::vector<std::string> cuti::splitString(const std::string& text) {
  // "ab cd ef" has 8 bytes, so the search starts at index 4, finds the space at 5 and gives "ab
  // cd" and "ef". The result has two elements in every case, even for an empty text.
  const std::size_t space = text.find(' ', text.size() / 2);
  if (space == std::string::npos || space + 1 == text.size()) return {text, ""};
  return {text.substr(0, space), text.substr(space + 1)};
}

std::string cuti::cutName(const std::string& name) {
  if (name.size() <= kMaxNameBytes) return name;
  return std::string(engine::utf8::firstBytes(name, kMaxNameBytes)) + "...";
}

float cuti::myAbs(float value) { return value < 0 ? -value : value; }

bool cuti::isFloatFloatEqual(float a, float b, float tolerance) {
  return myAbs(a - b) <= tolerance;
}

double cuti::getDistance(float x1, float y1, float x2, float y2) {
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

void cuti::swapNumber(int& a, int& b) { std::swap(a, b); }
