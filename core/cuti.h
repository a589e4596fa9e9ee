#pragma once

#include <string>
#include <vector>

// Number and text helpers. Texts are UTF-8 and their lengths count bytes.
class cuti {
 public:
  // At most six significant digits: 5 gives "5", 1000000 gives "1e+06".
  static std::string doubleToString(double value);
  // Minutes and seconds, neither filled to two digits: 65 gives "1:5".
  static std::string timeToString(float seconds);
  // 0 unless the whole text is a number.
  static double stringToDouble(const std::string& text);
  // The two halves around the first space at or after the middle; the second may be empty.
  static std::vector<std::string> splitString(const std::string& text);
  // A name of more than 12 bytes becomes the whole characters within them and "...".
  static std::string cutName(const std::string& name);

  static float myAbs(float value);
  static bool isFloatFloatEqual(float a, float b, float tolerance);
  static double getDistance(float x1, float y1, float x2, float y2);
  static void swapNumber(int& a, int& b);
};
