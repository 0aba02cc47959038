// Dates, and the one wall clock that the game and its embedded server share. Frame time is in scene/frame.h.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marl {

// A length of time, exact to the millisecond.
struct TimeSpan {
  int64_t milliseconds = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return milliseconds / 1e3; }
  double TotalMinutes() const { return milliseconds / 6e4; }
  double TotalHours() const { return milliseconds / 36e5; }
  double TotalDays() const { return milliseconds / 864e5; }

  // The parts of "d days h:m:s", each with the sign of the whole.
  int Days() const { return static_cast<int>(milliseconds / 86400000); }
  int Hours() const { return milliseconds / 3600000 % 24; }
  int Minutes() const { return milliseconds / 60000 % 60; }
  int Seconds() const { return milliseconds / 1000 % 60; }

  TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
  TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
  auto operator<=>(const TimeSpan&) const = default;
};

// A calendar date and time of day. It carries no zone: whoever holds one knows whether it is UTC or local.
class DateTime {
 public:
  static constexpr std::string_view kStoredFormat = "yyyy-MM-dd HH:mm:ss";

  DateTime() = default;  // 0001-01-01, before every real date
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromUnixSeconds(int64_t seconds) { return FromUnixMilliseconds(seconds * 1000); }

  // "yyyy-MM-dd", with '-' or '/', optionally followed by " HH:mm" or " HH:mm:ss". Parse throws where TryParse fails.
  static std::optional<DateTime> TryParse(std::string_view text);
  static DateTime Parse(std::string_view text);

  // Replaces yyyy, yy, MM, M, dd, d, HH, H, mm, ss and fff; every other character stands for itself.
  std::string ToString(std::string_view format = kStoredFormat) const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  DateTime Date() const;  // midnight of the same day
  TimeSpan TimeOfDay() const { return *this - Date(); }
  int64_t UnixMilliseconds() const { return milliseconds_; }
  int64_t UnixSeconds() const { return milliseconds_ / 1000; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime operator+(TimeSpan span) const { return FromUnixMilliseconds(milliseconds_ + span.milliseconds); }
  DateTime operator-(TimeSpan span) const { return FromUnixMilliseconds(milliseconds_ - span.milliseconds); }
  TimeSpan operator-(DateTime other) const { return {milliseconds_ - other.milliseconds_}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t milliseconds_ = -62135596800000;
};

// Safe to use from any thread.
struct Clock {
  static DateTime UtcNow();
  static DateTime Now();        // local time; the zone comes from TZ
  static TimeSpan UtcOffset();  // local minus UTC, as of now

  // Stops the clock at a moment; from then on only Advance moves it.
  static void Set(DateTime utc);
  static void Advance(TimeSpan span);
  static bool IsSet();
  static void UseSystemTime();

  // Seconds of the machine's steady clock, which neither Set nor the date moves: for the window's frames and the
  // times of its events, never for the game's own time.
  static double SteadySeconds();
};

}  // namespace marl
