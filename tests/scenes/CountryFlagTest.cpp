/*
 * Checks which country codes countryFlag() turns into a picture, before and after the flag sheet
 * is loaded; case does not matter, but length and letters do.
 */
#include "scenes/CountryFlag.h"

#include "tests/support/EngineTest.h"

namespace {

using CountryFlags = EngineTest;

TEST_F(CountryFlags, OnlyTwoLettersThatNameAFlagOfTheSheetGiveOne) {
  EXPECT_FALSE(countryFlag("VN")) << "the theme loading screen has not loaded the sheet yet";
  ASSERT_TRUE(engine::spriteFrames().addSheet("country.plist"));
  const struct {
    const char* code;
    bool hasFlag;
  } cases[] = {{"VN", true},   {"vn", true},  {"Gb", true},         {"ZZ", false}, {"V", false},
               {"VNM", false}, {"V1", false}, {"\xC3\x89N", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(countryFlag(c.code).has_value(), c.hasFlag);
  }
  // Compares places in the sheet, so a flag of some other country would not do.
  EXPECT_EQ(countryFlag("vn")->region.origin.x,
            engine::spriteFrames().find("vn.png")->region.origin.x);
}

}  // namespace
