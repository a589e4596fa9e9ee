/*
 * Checks date texts and calendar arithmetic against a clock that the tests set.
 */
#include "core/DateUtils.h"

#include "tests/support/EngineTest.h"

namespace {

using Dates = EngineTest;

// The full date pads its fields with zeros, but the single ones do not: "5", "3" and "2024" join
// to "532024".
TEST_F(Dates, TodayIsOnTheTwelveHourClockAndItsFieldsLoseTheirZero) {
  EXPECT_EQ(DateUtils::getToDayStr(), "05-03-2024 02:07:09");
  EXPECT_EQ(DateUtils::getTimeStr(), "02 07");
  EXPECT_EQ(DateUtils::getToDayDay() + DateUtils::getToDayMonth() + DateUtils::getToDayYear(),
            "532024");
  clock().setDate(10, 12, 2024);
  EXPECT_EQ(DateUtils::getToDayDay() + DateUtils::getToDayMonth(), "1012");
}

// 2024 is a leap year, so 29 February is the day before 1 March.
TEST_F(Dates, NeighbouringDaysCrossTheMonthsEnd) {
  clock().setDate(29, 2, 2024);
  EXPECT_EQ(DateUtils::getNextDayDay() + "/" + DateUtils::getNextDayMonth(), "1/3");
  clock().setDate(1, 1, 2024);
  EXPECT_EQ(DateUtils::getPrevisousDayDay() + "/" + DateUtils::getPreviousDayMonth(), "31/12");
}

TEST(Calendar, KnowsMonthLengthsWeekDaysAndTheYearsTurn) {
  const struct {
    // Months outside 1 to 12 give 31 days, and 1900 is not a leap year.
    int month, year, days;
  } cases[] = {{2, 1900, 28},  {2, 2000, 29},  {2, 2024, 29}, {11, 2024, 30},
               {12, 2024, 31}, {13, 2024, 31}, {0, 2024, 31}};
  for (const auto& c : cases) EXPECT_EQ(DateUtils::getNumberOfDay(c.month, c.year), c.days);
  EXPECT_EQ(DateUtils::getWeekDay(5, 3, 2024), 2);

  int month = 12, year = 2024;
  // Month and year are changed in place; true steps forward and false back, carrying the year
  // across December.
  DateUtils::updateMonth(month, year, true);
  EXPECT_EQ(std::pair(month, year), std::pair(1, 2025));
  DateUtils::updateMonth(month, year, false);
  DateUtils::updateMonth(month, year, false);
  EXPECT_EQ(std::pair(month, year), std::pair(11, 2024));
}

}  // namespace
