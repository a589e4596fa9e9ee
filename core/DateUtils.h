#pragma once

#include <cstdint>
#include <string>

// Dates and times by the device's clock, in its time zone. A date-time text reads
// "05-03-2024 02:07:09", on the 12-hour clock; plain times are seconds since the epoch.
class DateUtils {
 public:
  // Now
  static std::int64_t getTimeInMs();
  static std::int64_t getToday();
  static std::string getToDayStr();
  // Hour and minute, as in "02 07".
  static std::string getTimeStr();
  // Days and months come without a leading zero.
  static std::string getToDayDay();
  static std::string getToDayMonth();
  static std::string getToDayYear();

  // Tomorrow and yesterday at this time
  static std::string getNextStr();
  static std::string getNextDayDay();
  static std::string getNextDayMonth();
  static std::string getPreviousStr();
  static std::string getPrevisousDayDay();
  static std::string getPreviousDayMonth();

  // Any time
  static std::int64_t getDayBefore(std::int64_t time);
  static std::int64_t getDayAfter(std::int64_t time);
  static std::string getDayStrFromDay(std::int64_t time);
  static std::string getDayFromStr(const std::string& dateTime);
  static std::string getMonthFromStr(const std::string& dateTime);
  static std::string getYearFromStr(const std::string& dateTime);

  // The calendar; months count from 1.
  static void updateMonth(int& month, int& year, bool forward);
  // 0 is Sunday.
  static int getWeekDay(int day, int month, int year);
  static int getNumberOfDay(int month, int year);
  static std::int64_t dateStringToTime(int day, int month, int year, int hour, int minute,
                                       int second);
};
