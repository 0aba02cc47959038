/*
 * Plans one job for each language, which builds three databases from text tables. ReadEdition
 * reads a table, fills gaps with defaults and lays the translated fields over the result, and the
 * schemas then decide which columns are stored and as what type. The event tables take another
 * path: one calendar is read in the same way, then expanded into four tables.
 */
#include "tools/bake/table/table_stage.h"

#include <algorithm>

#include "tools/bake/editions.h"
#include "tools/bake/table/event_calendar.h"
#include "tools/bake/table/master_database.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;

// `columns` uses the notation of MasterDatabase::AddTable.
struct Schema {
  const char* table;
  const char* columns;
};

// The order here is the order in the database. Fields are looked up by name, so a file may arrange
// its columns differently, but a column that it lacks needs an entry in kDefaults or the job
// fails.
constexpr Schema kDataTables[] = {
    {"pig_about",
     "pNo:key name:text eatable:text eatable_time food food_comp isExer arrival_comment:text "
     "zukan_comment:text rare maxPrice minPrice no_young:text lifeSpan arrival_place:text "
     "bigRange:real minRange:real startDate:text endDate:text"},
    {"list_map", "no:key typeno listno pigNo isview"},
    {"eventlist_map", "pigNo:key typeno"},
    {"pig_hint", "no:key pigNo hint:text"},
    {"pig_bye_about", "no:key comment:text"},
    {"item_about",
     "no:key name:text price about:text type buytype listno startDate:text endDate:text isview "
     "itemtype"},
    {"bleeding_about", "no:key pair_pigKind1 pair_pigKind2 pigKind rate isView startDate:text endDate:text"},
    {"seed_about", "no:key price food_type name:text about:text lifetime"},
    {"food_about", "no:key price name:text about:text"},
    {"obstacle_about", "no:key kind place level land_no"},
    {"badge_about", "no:key title:text comment:text num listno"},
    {"tutorial", "no:key message:text tutorial_no"},
};

constexpr Schema kQuestTables[] = {
    {"bonus_quest_about",
     "no:key title:text sub_title:text start_date:text end_date:text is_view condition_quest_no "
     "low_owner_rank max_owner_rank"},
    {"bonus_quest_prize_about", "no:key quest_no type kind num"},
    {"bonus_quest_count_about", "no:key quest_no type kind quest_count"},
};

// What a row holds in a column that its file leaves out or leaves empty.
using Defaults = std::map<std::string, std::string>;
// Must stay above kDefaults, which copies from it during initialization; within one file, that
// runs from top to bottom.
const Defaults kAlwaysOnSale = {{"startDate", "2000-01-01 00:00:00"}, {"endDate", "9999-12-31 00:00:00"}};
// An empty default still has an effect: it creates the field, so a file may leave out the whole
// column without an error.
const std::map<std::string, Defaults> kDefaults = {
    {"pig_about", {{"food_comp", "0"}, {"startDate", ""}, {"endDate", ""}}},
    {"item_about", kAlwaysOnSale},
    {"bleeding_about", {{"startDate", ""}, {"endDate", kAlwaysOnSale.at("endDate")}}},
    {"bonus_quest_about", {{"start_date", ""}, {"end_date", ""}, {"is_view", "1"}}},
};

// The English table, with the fields that <language>/<table>.table gives in their place.
TableRows ReadEdition(const fs::path& folder, const std::string& table, const std::string& language) {
  TableRows rows = ReadTable(folder / (table + ".table"));
  if (kDefaults.contains(table)) {
    for (TableRow& row : rows) {
      for (const auto& [column, value] : kDefaults.at(table)) {
        // The [] adds a missing column as an empty one, so both cases are filled alike: an
        // item_about row without an endDate gets "9999-12-31 00:00:00". This comes before the
        // translation, which may therefore replace a defaulted column too.
        if (row.fields[column].empty()) row.fields[column] = value;
      }
    }
  }
  const fs::path translation = folder / language / (table + ".table");
  if (!fs::exists(translation)) return rows;
  for (const TableRow& translated : ReadTable(translation)) {
    // Rows are matched by their first field, so a translation may leave rows out or order them
    // differently.
    const auto row = std::ranges::find(rows, translated.key, &TableRow::key);
    if (row == rows.end()) throw translated.Error("the English table has no row " + translated.key);
    for (const auto& [column, text] : translated.fields) {
      // Catches a misspelt column name, which would otherwise add a field that no schema reads.
      if (!row->fields.contains(column)) {
        throw translated.Error("the English table has no column " + column);
      }
      // An empty field means that the English text stays, so a translation can be partial.
      if (!text.empty()) row->fields[column] = text;
    }
  }
  return rows;
}

Outputs BakeEdition(const fs::path& folder, const std::string& language) {
  MasterDatabase data, quest, event;
  for (const auto& [table, columns] : kDataTables) {
    data.AddTable(table, columns, ReadEdition(folder, table, language));
  }
  for (const auto& [table, columns] : kQuestTables) {
    quest.AddTable(table, columns, ReadEdition(folder, table, language));
  }

  // The calendar is translated before it is expanded, so the copies for every year carry the
  // translated text.
  const EventTables tables = ExpandCalendar(ReadEdition(folder, "event_calendar", language));
  // No column is marked as the key, because the expanded prize rows have no number of their own
  // and several can share an event_no.
  constexpr std::string_view kPrizeColumns = "event_no item_no item_num need_count";
  event.AddTable("event_about",
                 "no:key type detail:text start_date_utc:text end_date_utc:text "
                 "image_filename:text target_text:text is_view",
                 tables.events);
  event.AddTable("event_prize_about", kPrizeColumns, tables.prizes);
  event.AddTable("event_sp_prize_about", kPrizeColumns, tables.rally_prizes);
  event.AddTable("event_stamp_rally_pig_about", "no:key event_no pigNo", tables.rally_pigs);

  const std::string to = "server/master/" + language + "/";
  // Each Finish call commits its database, so all tables must have been added by now.
  return {{to + "data.db", data.Finish()}, {to + "quest.db", quest.Finish()}, {to + "event.db", event.Finish()}};
}

}  // namespace

void AddTableJobs(Plan& plan) {
  const auto files = plan.Files("tables", ".table");
  if (files.empty()) return;
  for (const std::string language : kLanguages) {
    // The job holds its own copies of the folder and the language, so it does not depend on the
    // loop's variables.
    plan.Add({language, files, "", [=, folder = plan.Assets() / "tables"] { return BakeEdition(folder, language); }});
  }
}

}  // namespace marl::bake
