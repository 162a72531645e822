// The machine's wall clock and random generator, and the calendar form of a moment. The engine
// reads both through the Platform, so that a headless run can answer them from sources of its
// own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A moment as a calendar shows it: the full year, month 1-12, day 1-31, hour 0-23, minute and
// second.
struct CalendarTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Milliseconds since 1970 (UTC) on the machine's clock.
int64_t SystemMilliseconds();
// The moment (seconds since 1970) in the machine's time zone.
CalendarTime LocalCalendarTime(int64_t seconds);
// The moment (seconds since 1970) in UTC.
CalendarTime UtcCalendarTime(int64_t seconds);
// The seconds since 1970 of a calendar time written "YYYY-MM-DDTHH:MM:SS" and read as UTC
// (years 1970 to 9999); nothing when the text is not such a time.
std::optional<int64_t> ParseCalendarTime(std::string_view text);

// The C standard's sample generator: the same numbers, 0-32767, on every machine.
class PortableRandom {
 public:
  void Seed(uint32_t seed) { next_ = seed; }
  int32_t Next() {
    next_ = next_ * 1103515245u + 12345u;
    return static_cast<int32_t>((next_ / 65536u) % 32768u);
  }

 private:
  uint32_t next_ = 1;
};
