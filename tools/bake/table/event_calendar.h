// Repeats the year's events for every year, so that one is running or near on any date.
#pragma once

#include "tools/bake/table_file.h"

namespace marl::bake {

struct EventTables {
  TableRows events, prizes, rally_prizes, rally_pigs;
};

// `calendar` holds the rows of event_calendar.table, one for each month, in order.
EventTables ExpandCalendar(const TableRows& calendar);

}  // namespace marl::bake
