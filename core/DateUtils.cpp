/*
 * Turns clock readings into text, and cuts the day, month and year back out of that text. The
 * helpers for today, tomorrow and yesterday read the clock anew on each call, so parts that must
 * belong to the same day are better cut from one text. The parsers depend on the dashes and the
 * field order of kDateTimeForm, so the form and the parsers must change together. The calendar
 * functions work on plain numbers and use mktime where a weekday or a time is needed.
 */
#include "core/DateUtils.h"

#include <cstddef>
#include <ctime>
#include <iostream>

#include "engine/Engine.h"

namespace {

constexpr char kLogTag[] = "date";
constexpr char kDateTimeForm[] = "%d-%m-%Y %I:%M:%S";
constexpr std::int64_t kSecondsPerDay = 86400;

std::string format(std::int64_t time, const char* form) {
  const std::tm local = engine::Clock::localTime(time);
  char text[80];
  // strftime returns the length it wrote, which sizes the string; a text that did not fit the
  // buffer would give 0 and so an empty string.
  return {text, std::strftime(text, sizeof text, form, &local)};
}

std::string printDateTime(std::int64_t time) {
  std::string text = format(time, kDateTimeForm);
  std::cout << text << '\n';
  return text;
}

std::string textAfter(const std::string& text, std::size_t separator) {
  // Without a separator the whole text is kept, so a malformed date still yields some field
  // instead of throwing.
  return separator == std::string::npos ? text : text.substr(separator + 1);
}

std::string firstFieldWithoutZero(const std::string& text) {
  const std::string field = text.substr(0, text.find('-'));
  // Only one leading zero goes: "05" becomes "5", and "10" stays as it is.
  return !field.empty() && field.front() == '0' ? field.substr(1) : field;
}

// Converts to the conventions of tm, where months count from 0 and years from 1900: March 2024
// becomes 2 and 124. The fields not set here stay 0, including the daylight saving flag, so mktime
// takes the time as standard time.
std::tm calendarTime(int day, int month, int year, int hour, int minute, int second) {
  std::tm time{};
  time.tm_mday = day;
  time.tm_mon = month - 1;
  time.tm_year = year - 1900;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}

}  // namespace

std::int64_t DateUtils::getTimeInMs() { return engine::clock().millisecondsSinceEpoch(); }

std::int64_t DateUtils::getToday() { return getTimeInMs() / 1000; }

std::string DateUtils::getToDayStr() { return format(getToday(), kDateTimeForm); }

std::string DateUtils::getTimeStr() { return format(getToday(), "%I %M"); }

std::string DateUtils::getToDayDay() { return getDayFromStr(getToDayStr()); }

std::string DateUtils::getToDayMonth() { return getMonthFromStr(getToDayStr()); }

std::string DateUtils::getToDayYear() { return getYearFromStr(getToDayStr()); }

std::string DateUtils::getNextStr() {
  engine::log(kLogTag, std::string("Enter: ") + __PRETTY_FUNCTION__);
  return getDayStrFromDay(getDayAfter(getToday()));
}

std::string DateUtils::getNextDayDay() { return getDayFromStr(getNextStr()); }

std::string DateUtils::getNextDayMonth() { return getMonthFromStr(getNextStr()); }

std::string DateUtils::getPreviousStr() { return printDateTime(getDayBefore(getToday())); }

std::string DateUtils::getPrevisousDayDay() { return getDayFromStr(getPreviousStr()); }

std::string DateUtils::getPreviousDayMonth() { return getMonthFromStr(getPreviousStr()); }

std::int64_t DateUtils::getDayBefore(std::int64_t time) { return time - kSecondsPerDay; }

std::int64_t DateUtils::getDayAfter(std::int64_t time) { return time + kSecondsPerDay; }

std::string DateUtils::getDayStrFromDay(std::int64_t time) {
  std::string text = printDateTime(time);
  engine::log(kLogTag, "Time: " + text);
  return text;
}

std::string DateUtils::getDayFromStr(const std::string& dateTime) {
  return firstFieldWithoutZero(dateTime);
}

std::string DateUtils::getMonthFromStr(const std::string& dateTime) {
  // For "05-03-2024 02:07:09" the text after the first dash starts with "03", which gives "3".
  return firstFieldWithoutZero(textAfter(dateTime, dateTime.find('-')));
}

std::string DateUtils::getYearFromStr(const std::string& dateTime) {
  // The time part holds no dash, so the last dash stands before the year; the space after the year
  // ends it.
  const std::string rest = textAfter(dateTime, dateTime.rfind('-'));
  return rest.substr(0, rest.find(' '));
}

// Steps one month in place and carries into the year: 12/2024 forward gives 1/2025, and 1/2025
// backward gives 12/2024.
void DateUtils::updateMonth(int& month, int& year, bool forward) {
  if (forward && month > 11) {
    month = 1;
    ++year;
  } else if (!forward && month < 2) {
    month = 12;
    --year;
  } else {
    month += forward ? 1 : -1;
  }
}

int DateUtils::getWeekDay(int day, int month, int year) {
  // Noon leaves room for an hour's daylight saving shift without moving to another day.
  std::tm noon = calendarTime(day, month, year, 12, 0, 0);
  // Called for its side effect: mktime fills in the weekday from the date.
  std::mktime(&noon);
  return noon.tm_wday;
}

int DateUtils::getNumberOfDay(int month, int year) {
  // Century years are leap years only when 400 divides them: 2000 has 29 days in February, 1900
  // has 28.
  if (month == 2) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

std::int64_t DateUtils::dateStringToTime(int day, int month, int year, int hour, int minute,
                                         int second) {
  std::tm time = calendarTime(day, month, year, hour, minute, second);
  // mktime carries fields beyond their range, so 31 April becomes 1 May, and it returns -1 for a
  // time it cannot represent.
  return std::mktime(&time);
}
