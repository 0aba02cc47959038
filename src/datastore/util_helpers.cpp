/*
 * Small helpers for dates, numbers, colours, links and packaged text tables. Several give a fixed
 * fallback for input that cannot be parsed, so a caller cannot tell such input from a real value
 * equal to the fallback. A table file that cannot be read throws instead.
 */
#include "datastore/common.h"
#include "datastore/row_readers.h"
#include "datastore/util.h"
#include "engine/platform/paths.h"

namespace marl {

double Util::PastGmtTimeCheck(std::string_view date) {
  const auto then = DateTime::TryParse(date);
  // A date still to come gives a negative number too, so a result below 0 does not prove that the
  // text was unreadable.
  return then ? (Clock::UtcNow() - *then).TotalSeconds() : -1;
}

double Util::PastTimeCheck2Days(std::string_view beforDate, std::string_view afterDate) {
  return (DateTime::Parse(afterDate) - DateTime::Parse(beforDate)).TotalSeconds();
}

// The number is added, so a past moment needs a negative one: -60 gives one minute ago.
std::string Util::BeforeGmDateStr(double ago_seond) { return Clock::UtcNow().AddSeconds(ago_seond).ToString(); }

DateTime Util::GetLocalTime(DateTime utc_date) { return utc_date + Clock::UtcOffset(); }

Color Util::ToColor(std::string_view color_code) { return ParseColor(color_code).value_or(kWhite); }

int Util::ConvertInt(std::string_view str) { return TryParseInt(str).value_or(0); }

std::string Util::GetNumberFormatString(long long number) { return FormatGrouped(number); }

std::map<int, std::string> Util::GetTextArray(const std::string& filename) {
  const Path file = paths::Packaged() / "csv" / (filename + ".csv");
  const auto content = paths::ReadFile(file);
  if (!content) throw std::runtime_error("cannot read " + file.string());
  const std::vector<std::string> lines = Split(Replace(*content, "\r", ""), '\n');
  std::map<int, std::string> texts;
  // Starts at 1 to skip the heading line. A repeated number keeps its last text.
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = Split(lines[i], ',');
    if (fields.size() >= 2) texts[ParseInt(fields[0])] = datastore::WithLineBreaks(fields[1]);
  }
  return texts;
}

std::string Util::GetBuildVersion() { return Common::APP_VERSION; }

LinkMatch Util::FindLink(std::string_view text, size_t from) { return marl::FindLink(text, RegexURL, from); }

}  // namespace marl
