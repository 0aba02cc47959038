#include "tools/bake/table/event_calendar.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace marl::bake {
namespace {

constexpr int kFirstYear = 2024, kLastYear = 2099;
// The next event takes over the banner three days before it starts, and prizes can be collected
// only until then. So an event ends six days before the next: three to collect, three to look ahead.
constexpr int kStartDay = 15, kLastDay = 8;

using Fields = std::map<std::string, std::string>;

// The new row keeps its origin's line, for error messages.
void AddRow(TableRows& rows, const TableRow& origin, Fields fields) {
  rows.push_back({origin.file, origin.line, "", std::move(fields)});
}

void AddPrizes(TableRows& rows, const TableRow& event, const std::string& no, const std::string& column) {
  for (const std::string& prize : Words(event.Text(column))) {
    const auto halves = Split(prize, ':');
    const auto gift = Split(halves.back(), 'x');
    if (halves.size() != 2 || gift.size() != 2) {
      throw event.Error(fmt::format("the prize \"{}\" is not SCORE:ITEMxCOUNT", prize));
    }
    AddRow(rows, event, {{"event_no", no}, {"need_count", halves[0]}, {"item_no", gift[0]}, {"item_num", gift[1]}});
  }
}

}  // namespace

EventTables ExpandCalendar(const TableRows& calendar) {
  EventTables tables;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (const TableRow& event : calendar) {
      const int month = event.Number("month");
      if (month != &event - calendar.data() + 1 || month > 12) {
        throw event.Error("the months must run from 1 to 12 in order");
      }
      const std::string no = std::to_string(year * 100 + month);
      Fields fields = event.fields;
      fields["no"] = no;
      fields["is_view"] = "1";
      fields["start_date_utc"] = fmt::format("{}-{:02}-{:02} 00:00:00", year, month, kStartDay);
      fields["end_date_utc"] = fmt::format("{}-{:02}-{:02} 23:59:59", year + month / 12, month % 12 + 1, kLastDay);
      AddRow(tables.events, event, fields);
      AddPrizes(tables.prizes, event, no, "prizes");
      AddPrizes(tables.rally_prizes, event, no, "rally_prize");
      for (const std::string& kind : Words(event.Text("rally_kinds"))) {
        const std::string row_no = std::to_string(tables.rally_pigs.size() + 1);
        AddRow(tables.rally_pigs, event, {{"no", row_no}, {"event_no", no}, {"pigNo", kind}});
      }
    }
  }
  return tables;
}

}  // namespace marl::bake
