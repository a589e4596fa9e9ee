/*
 * Fixes the exact results of the small text and number helpers, mostly through tables of inputs at
 * the edges. Unusable input gives a plain value such as 0 or an empty half.
 */
#include "core/cuti.h"

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Six significant digits are kept, so 1234567 becomes 1.23457e+06. Clocks drop the fraction, and
// minutes and seconds each carry the sign: -65 gives "-1:-5".
TEST(Cuti, NumbersKeepSixDigitsAndClocksAreNotPadded) {
  const std::pair<double, const char*> numbers[] = {
      {12.0, "12"},       {2.5, "2.5"},   {1.0 / 3, "0.333333"},    {-3, "-3"},
      {999999, "999999"}, {1e6, "1e+06"}, {1234567, "1.23457e+06"}, {0.00001, "1e-05"}};
  for (const auto& [value, text] : numbers) EXPECT_EQ(cuti::doubleToString(value), text);

  const std::pair<float, const char*> clocks[] = {
      {65, "1:5"},    {600, "10:0"}, {59.9f, "0:59"}, {3599.5f, "59:59"},
      {3600, "60:0"}, {0, "0:0"},    {-65, "-1:-5"},  {-0.5f, "0:0"}};
  for (const auto& [seconds, text] : clocks) EXPECT_EQ(cuti::timeToString(seconds), text);
}

// Leading space is accepted, but anything left after the number, or a value too large for a
// double, gives 0.
TEST(Cuti, OnlyAWholeNumberTextHasAValue) {
  const std::pair<const char*, double> cases[] = {{"7", 7},      {" 7", 7},   {"-2.5", -2.5},
                                                  {"1e3", 1000}, {"7 ", 0},   {"7x", 0},
                                                  {"", 0},       {"1e999", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(cuti::stringToDouble(text), value) << text;
}

// In the 14-character first text the search starts at index 7 and finds the space at 9. A space
// before the middle or at the very end does not split.
TEST(Cuti, SplitsAtTheFirstSpaceFromTheMiddle) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"red green blue", {"red green", "blue"}},
      {"ab  cd", {"ab ", "cd"}},
      {"ab ", {"ab ", ""}},
      {"a bcdef", {"a bcdef", ""}},
      {"", {"", ""}}};
  for (const auto& [text, halves] : cases) EXPECT_EQ(cuti::splitString(text), halves);
}

// The limit counts UTF-8 bytes: eleven letters and a three-byte character make 14, and a cut at 12
// would fall inside that character, so it goes entirely.
TEST(Cuti, CutsNamesAtTwelveBytesWithoutSplittingACharacter) {
  const std::pair<const char*, const char*> cases[] = {{"abcdefghijkl", "abcdefghijkl"},
                                                       {"abcdefghijklm", "abcdefghijkl..."},
                                                       {"abcdefghijkễ", "abcdefghijk..."},
                                                       {"abcdefghiễx", "abcdefghiễ..."},
                                                       {"abcdefghi😀", "abcdefghi..."}};
  for (const auto& [name, cut] : cases) EXPECT_EQ(cuti::cutName(name), cut);
}

TEST(Cuti, ToleranceIsInclusiveAndNeverCoversANonNumber) {
  EXPECT_TRUE(cuti::isFloatFloatEqual(1, 1.5f, 0.5f));
  EXPECT_FALSE(cuti::isFloatFloatEqual(1, 1.5f, 0.4f));
  EXPECT_FALSE(cuti::isFloatFloatEqual(NAN, NAN, 1));
}

}  // namespace
