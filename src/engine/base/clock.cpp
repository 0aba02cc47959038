/*
 * Turns calendar dates into a count of milliseconds since 1970 and back, and keeps the
 * process-wide clock. Parsing ends in the constructor, which does the arithmetic; formatting and
 * the date parts go through the day that DayOf finds. Wall-clock readings come from two atomics,
 * an offset and a flag that says whether the system's time is added to it. Local time is the UTC
 * reading plus the zone's offset.
 */
#include "engine/base/clock.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/base/text.h"

namespace marl {
namespace {

namespace chrono = std::chrono;

std::atomic<bool> clock_is_set = false;
std::atomic<int64_t> clock_offset = 0;  // from the system's time, or from 1970 while the clock is set

// Rounds down, not towards zero, so that times before 1970 fall on their own day: -1 ms belongs to
// day -1, 1969-12-31.
chrono::sys_days DayOf(DateTime time) {
  return chrono::floor<chrono::days>(
      chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(time.UnixMilliseconds())));
}

chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {std::llround(seconds * 1000)}; }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
  // 1970-01-02 03:04:05 becomes 1 day, 27 hours, 1624 minutes, 97445 seconds and so 97445000.
  // Nothing is range-checked here: hour 24 runs on into the next day.
  milliseconds_ = (((days * 24 + hour) * 60 + minute) * 60 + second) * 1000;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  DateTime time;
  time.milliseconds_ = milliseconds;
  return time;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  constexpr std::string_view kSeparators[] = {"-/", "-/", " T", ":", ":", ""};
  text = Trim(text);
  int parts[6] = {};
  int count = 0;
  while (true) {
    const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    // The year needs exactly four digits and the other parts one or two, so a trailing separator
    // fails here for want of digits.
    if (count == 0 ? digits != 4 : digits < 1 || digits > 2) return std::nullopt;
    parts[count++] = ParseInt(text.substr(0, digits));
    if (digits == text.size()) break;
    if (!Contains(kSeparators[count - 1], text.substr(digits, 1))) return std::nullopt;
    text.remove_prefix(digits + 1);
  }
  const auto [year, month, day, hour, minute, second] = parts;
  // Four parts would be an hour without minutes. The calendar check knows month lengths and leap
  // years, so 2023-02-29 is refused.
  if (count < 3 || count == 4 || year < 1 || !CalendarDay(year, month, day).ok()) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

DateTime DateTime::Parse(std::string_view text) {
  if (auto time = TryParse(text)) return *time;
  throw FormatError(fmt::format("\"{}\" is not a date", text));
}

std::string DateTime::ToString(std::string_view format) const {
  std::string text;
  while (!format.empty()) {
    // A run of one letter is one field, and its length is the least width: March is 3 for M and 03
    // for MM.
    const size_t run = std::min(format.find_first_not_of(format[0]), format.size());
    std::optional<int> value;
    switch (format[0]) {
      case 'y': value = run == 2 ? Year() % 100 : Year(); break;
      case 'M': value = Month(); break;
      case 'd': value = Day(); break;
      case 'H': value = Hour(); break;
      case 'm': value = Minute(); break;
      case 's': value = Second(); break;
      case 'f': value = TimeOfDay().milliseconds % 1000; break;
    }
    text += value ? fmt::format("{:0{}}", *value, run) : std::string(format.substr(0, run));
    format.remove_prefix(run);
  }
  return text;
}

int DateTime::Year() const { return int(chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::Month() const { return unsigned(chrono::year_month_day(DayOf(*this)).month()); }
int DateTime::Day() const { return unsigned(chrono::year_month_day(DayOf(*this)).day()); }
// Widened before multiplying, since from day 24856 on, in 2038, the seconds no longer fit in 32
// bits.
DateTime DateTime::Date() const { return FromUnixSeconds(int64_t{DayOf(*this).time_since_epoch().count()} * 86400); }

DateTime Clock::UtcNow() {
  const auto system = chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch());
  return DateTime::FromUnixMilliseconds(clock_offset + (clock_is_set ? 0 : system.count()));
}

DateTime Clock::Now() { return UtcNow() + UtcOffset(); }

TimeSpan Clock::UtcOffset() {
  // The zone is asked about this clock's time, so a set clock gets the daylight saving of its own
  // date.
  const time_t now = UtcNow().UnixSeconds();
  tm local{};
  localtime_r(&now, &local);
  return {local.tm_gmtoff * 1000};
}

void Clock::Set(DateTime utc) {
  // localtime_r need not reread TZ by itself, so a changed zone is picked up here.
  tzset();
  clock_offset = utc.UnixMilliseconds();
  clock_is_set = true;
}

// While the system's time runs, this shifts it by the span; a set clock jumps by the span and
// stands still again.
void Clock::Advance(TimeSpan span) { clock_offset += span.milliseconds; }
bool Clock::IsSet() { return clock_is_set; }

void Clock::UseSystemTime() {
  clock_is_set = false;
  clock_offset = 0;
}

double Clock::SteadySeconds() {
  return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace marl
