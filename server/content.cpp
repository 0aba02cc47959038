/*
 * Loads what the server offers from a content folder: the kinds of pig from the master database,
 * and neighbours, notices, advertisements and messages from CSV seeds. The constructor does all
 * the reading, after which the lists serve the rest of the server. Files and texts are taken in
 * the chosen language, or else in English. Missing master data only causes a warning, and a
 * missing seed file counts as empty, but a malformed record stops the loading with its file and
 * line.
 */
#include "server/content.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "server/database.h"

namespace marl::server {
namespace {

// The auctions start at value / 40 * 10, so this least value gives 50, which is also their lowest
// starting price.
constexpr int kLeastValue = 200;
constexpr int kWorthlessFrom = 100000;  // The game ships such kinds for nothing.

using Record = std::map<std::string, std::string>;

// Commas separate fields in replies, so no seed cell holds one and none needs quoting.
template <class F>
void ForEachRecord(const std::filesystem::path& file, F&& read) {
  std::vector<std::string> columns;
  int number = 0;
  for (const std::string& line : Split(ReadWholeFile(file).value_or(""), '\n')) {
    // Counted before blank lines are skipped, so that an error names the line as an editor shows
    // it.
    ++number;
    if (Trim(line).empty()) continue;
    const std::vector<std::string> cells = Split(Trim(line), ',');
    // The first line that is not blank names the columns. The cells are then found by name, so the
    // order of the columns is free.
    if (columns.empty()) {
      columns = cells;
      continue;
    }
    try {
      // A comma inside a text shows up here as one cell too many.
      if (cells.size() != columns.size()) throw FormatError("wrong number of cells");
      Record record;
      for (size_t i = 0; i < cells.size(); ++i) record[columns[i]] = cells[i];
      // Called within the try block, so a number that cannot be parsed is also reported with its
      // file and line.
      read(record);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
}

}  // namespace

Content::Content(std::filesystem::path folder, std::string language)
    : folder_(std::move(folder)), language_(std::move(language)) {
  // Checked first, because the missing files of a wrong folder would otherwise pass for empty
  // content.
  if (!std::filesystem::is_directory(folder_)) throw std::runtime_error("no content folder at " + folder_.string());
  ReadKinds();
  ReadSeeds();
}

std::filesystem::path Content::Localised(const std::string& area, const std::string& name) const {
  const auto own = folder_ / area / language_ / name;
  // The English path is returned whether or not it exists, so callers must deal with a missing
  // file.
  return std::filesystem::exists(own) ? own : folder_ / area / "en" / name;
}

const Kind* Content::FindKind(int no) const {
  // The result points into the list and holds only while the list is unchanged. An unknown number
  // gives null, which callers must expect.
  const auto found = std::ranges::find(kinds, no, &Kind::no);
  return found == kinds.end() ? nullptr : &*found;
}

void Content::ReadKinds() {
  const auto file = Localised("master", "data.db");
  if (!std::filesystem::exists(file)) return LogWarning("server: no master data at {}", file.string());
  Database master(file, Database::Access::kReadOnly);
  // Adding 0 makes SQLite sort by number, as text would put "10" before "9". The comparison of
  // startDate yields 1 or 0.
  for (const Row& row : master.Rows("SELECT pNo, rare, maxPrice, no_young, eatable, isExer, startDate = '', minRange, "
                                    "bigRange FROM pig_about ORDER BY pNo + 0")) {
    const int price = row.Int(2);
    const std::string_view foods = Trim(row.Text(4));
    // A price of 50 is raised to 200, 900 stays, and 100000 falls to 200. A young form of
    // "700-703" gives 700, and one that is no number gives 0. For foods, nothing gives type 0, "1
    // 2" gives 1 and a lone "7" gives 2.
    kinds.push_back({.no = static_cast<int>(row.Int(0)),
                     .rare = static_cast<int>(row.Int(1)),
                     .value = price < kWorthlessFrom ? std::max(price, kLeastValue) : kLeastValue,
                     .young_form = TryParseInt(Split(row.Text(3), '-').front()).value_or(0),
                     .food_type = foods.empty()          ? 0
                                  : Contains(foods, " ") ? 1
                                                         : 2,
                     .needs_exercise = row.Int(5) == 1,
                     .all_year = row.Int(6) == 1,
                     .small_weight = row.Real(7),
                     .large_weight = row.Real(8)});
  }
}

void Content::ReadSeeds() {
  const auto seed = folder_ / "seed";
  // Looking up a column that the file lacks gives an empty cell, so a language without a column
  // also falls back to English.
  const auto worded = [&](Record& cell) { return cell[language_].empty() ? cell["en"] : cell[language_]; };
  ForEachRecord(seed / "neighbours.csv", [&](Record& cell) {
    // Ranks outside 1 to 6 are moved to the nearer end, so 0 becomes 1 and 9 becomes 6.
    neighbours.push_back({ParseInt(cell["no"]), worded(cell), std::clamp(ParseInt(cell["rank"]), 1, 6),
                          ParseInt(cell["days"]), ParseInt(cell["ships_per_day"]), ParseInt(cell["best_hunt"])});
  });
  // Must be read before the notices, which look up their title and comment here. A notice without
  // both stops the loading.
  std::map<std::string, std::string> texts;
  ForEachRecord(seed / "texts.csv", [&](Record& cell) { texts[cell["key"]] = worded(cell); });
  ForEachRecord(seed / "notices.csv", [&](Record& cell) {
    const auto text = [&](const std::string& key) {
      if (!texts.contains(key)) throw FormatError("no text " + key);
      return texts[key];
    };
    notices.push_back({ParseInt(cell["no"]), ParseInt(cell["owner"]), ParseInt(cell["after_days"]), cell["word"],
                       ParseInt(cell["value"]), text(cell["text"] + ".title"), text(cell["text"] + ".comment")});
  });
  // The slot is kept as the poster's number, by which NewsAd picks. Advertisements have no view
  // count, hence the 0.
  ForEachRecord(seed / "news_ads.csv",
                [&](Record& cell) { news_ads.push_back({ParseInt(cell["slot"]), cell["page"], cell["picture"], 0}); });
  ForEachRecord(seed / "messages.csv", [&](Record& cell) {
    messages.push_back({ParseInt(cell["no"]), cell["page"], cell["picture"], ParseInt(cell["view_count"])});
  });
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  // With an error code the test returns false instead of throwing. It also turns away folders,
  // which some systems let a stream open.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  // An empty file sets the fail bit here but still gives an empty string, which callers can tell
  // from the nullopt of an unreadable file.
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace marl::server
