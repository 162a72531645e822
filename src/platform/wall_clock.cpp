/*
 * Reads the system clock and turns seconds since 1970 into calendar fields and back. Both
 * conversions to a calendar share FromTm and differ only in the time zone. Parsing checks the
 * text's shape first, then the digits, then the ranges, and last whether the day exists.
 */
#include "platform/wall_clock.h"

#include <chrono>
#include <ctime>

namespace {

CalendarTime FromTm(const std::tm& tm) {
  // std::tm counts years from 1900 and months from 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Reads `digits` decimal digits at `pos`; false when there are not that many.
bool ReadDigits(std::string_view text, size_t pos, size_t digits, int& value) {
  if (pos + digits > text.size()) return false;
  value = 0;
  for (size_t i = pos; i < pos + digits; ++i) {
    // Signs and spaces are refused too, so a value read here is never negative and callers need to
    // check only upper limits where 0 is valid.
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

int64_t SystemMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

CalendarTime LocalCalendarTime(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  // The _r form fills the caller's struct instead of a static one shared between threads.
  localtime_r(&time, &local);
  return FromTm(local);
}

CalendarTime UtcCalendarTime(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  return FromTm(utc);
}

std::optional<int64_t> ParseCalendarTime(std::string_view text) {
  CalendarTime t;
  // The length is tested first, which keeps the indexing after it within the text.
  const bool shaped = text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                      text[13] == ':' && text[16] == ':';
  if (!shaped || !ReadDigits(text, 0, 4, t.year) || !ReadDigits(text, 5, 2, t.month) ||
      !ReadDigits(text, 8, 2, t.day) || !ReadDigits(text, 11, 2, t.hour) ||
      !ReadDigits(text, 14, 2, t.minute) || !ReadDigits(text, 17, 2, t.second))
    return std::nullopt;
  if (t.year < 1970 || t.month < 1 || t.month > 12 || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(t.year),
                                         std::chrono::month(static_cast<unsigned>(t.month)),
                                         std::chrono::day(static_cast<unsigned>(t.day))};
  // Refuses days the month lacks, such as 31 April, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  // 1970-01-02T00:00:01 gives 1 * 86400 + 1 = 86401.
  return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}
