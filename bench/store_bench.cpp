// What the data store costs. Listing the shipped pigs may take at most three times the bare SELECT of their rows.
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>

#include "datastore/store_tools.h"
#include "datastore/util.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"

namespace marl {
namespace {

constexpr int kShippedPigs = 10'000;
constexpr int kKinds = 200;
constexpr double kMostListRatio = 3;

// Opens a statement with a table of the numbers from 1 to count, so a count of 3 gives 1, 2 and 3.
// The recursion has no other end than its LIMIT.
std::string Numbers(int count) {
  return fmt::format("WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers LIMIT {}) ", count);
}

// The save of someone who has played for years.
Util& OldFarm() {
  // Both statics are set up on the first call, so the benchmarks share one farm and its cost is
  // paid once. The folder must outlive every use of the database in it, so it stays until the
  // program ends.
  static const paths::TemporaryDir kDir;
  static Util& util = []() -> Util& {
    datastore::UseDataDir(kDir.path());
    datastore::RunMasterSql(
        "CREATE TABLE pig_about AS " + Numbers(kKinds) +
        "SELECT n pNo, 'Pig' name, '1 2' eatable, 3 eatable_time, 4 food, 0 food_comp, 0 isExer, 'Hello' "
        "arrival_comment,"
        " 'A fine/pig' zukan_comment, n % 6 rare, 900 maxPrice, 90 minPrice, '700-703' no_young, 24 lifeSpan,"
        " '1' arrival_place, 30.0 bigRange, 2.0 minRange FROM numbers");
    // A single transaction, as 10,000 separate commits would make the setup very slow.
    Util::GetInstance().Transaction([] {
      for (int i = 0; i < kShippedPigs; ++i) {
        // Each pig ships an hour after the one before, so no two share a date and the order by
        // shipment is definite.
        const std::string date = DateTime(2030, 1, 1).AddHours(i).ToString();
        // Runs through 1 to 200 again and again, the very numbers in pig_about: pig 199 gets kind
        // 200, and pig 200 gets kind 1.
        const int kind = i % kKinds + 1;
        PigData pig{.arrival = date,
                    .shipment = date,
                    .lastEat = date,
                    .bType = kind,
                    .nType = kind,
                    .weight = i % 400 / 10.0,
                    .food = "1 2 1 1",
                    .price = 500,
                    .placeIn = date,
                    .name = "Biscuit"};
        Util::GetInstance().CreatePigData(pig);
      }
    });
    return Util::GetInstance();
  }();
  return util;
}

// Fetches every cell and keeps none.
size_t BareSelect(const paths::Path& file) {
  // Opens a connection of its own on every call, so opening, preparing and closing are part of the
  // bare time.
  sqlite3* database = nullptr;
  sqlite3_stmt* statement = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_prepare_v2(
      database,
      "SELECT * FROM pig_data WHERE isAlive= 0 AND (place=0 OR place=2 OR place=1) AND shipment IS NOT NULL "
      "ORDER BY shipment desc LIMIT 0, 10000",
      -1, &statement, nullptr);
  const int columns = sqlite3_column_count(statement);
  size_t rows = 0;
  // Ends at any result other than a row, so a failure shows as too low a count, which
  // ListShippedPigs checks.
  for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
    for (int i = 0; i < columns; ++i) {
      // SQLite hands over a value only when asked, so each cell is fetched in a form close to its
      // type. A NULL is read as the integer 0.
      if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
        sqlite3_column_text(statement, i);
      } else {
        sqlite3_column_int(statement, i);
      }
    }
  }
  // The statement has to go first, since sqlite3_close refuses to close a connection that still
  // has one.
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return rows;
}

void ListShippedPigs(benchmark::State& state) {
  Util& util = OldFarm();
  // Fractional milliseconds, summed over all passes. Both readings take turns within each pass, so
  // a slow spell of the machine tends to weigh on both.
  std::chrono::duration<double, std::milli> bare{}, listed{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const size_t rows = BareSelect(util.USER_DB_PATH);
    const auto between = std::chrono::steady_clock::now();
    const size_t pigs = util.GetShipmentPigDataList(0, kShippedPigs).size();
    listed += std::chrono::steady_clock::now() - between;
    bare += between - start;
    // A reading that lost rows would look fast, so a wrong count ends the benchmark before any
    // ratio is worked out.
    if (rows != kShippedPigs || pigs != kShippedPigs) return state.SkipWithError("some pigs are missing");
  }
  state.counters["bare_ms"] = bare.count() / state.iterations();
  state.counters["list_ms"] = listed.count() / state.iterations();
  // Dividing one duration by another gives a plain number: 50 ms of listing against 20 ms of
  // SELECT is 2.5, which is within the limit of 3.
  state.counters["ratio"] = listed / bare;
  if (listed / bare > kMostListRatio)
    state.SkipWithError(fmt::format("{:.1f} times the SELECT", listed / bare).c_str());
}
BENCHMARK(ListShippedPigs)->Iterations(20)->Unit(benchmark::kMillisecond);

void ReadOnePig(benchmark::State& state) {
  Util& util = OldFarm();
  // Keeps the compiler from dropping a read whose result nobody uses.
  for (auto _ : state) benchmark::DoNotOptimize(util.GetPigData(1));
}
// Wall time, as CPU time would leave out waiting for the disk.
BENCHMARK(ReadOnePig)->UseRealTime()->Unit(benchmark::kMillisecond);

void WriteOneSetting(benchmark::State& state) {
  Util& util = OldFarm();
  int count = 0;
  // The count goes up each time, so no write repeats the value stored before it.
  for (auto _ : state) util.SetUserDefaultInt("login_count", ++count);
}
BENCHMARK(WriteOneSetting)->UseRealTime()->Unit(benchmark::kMillisecond);

void StartUp(benchmark::State& state) {
  Util& util = OldFarm();
  // The farm already exists, so this is the cost of starting with a large save rather than of
  // creating one.
  for (auto _ : state) util.Initialize();
}
BENCHMARK(StartUp)->UseRealTime()->Unit(benchmark::kMillisecond);

void DumpTheSave(benchmark::State& state) {
  Util& util = OldFarm();
  for (auto _ : state) Util::ExportSQLDumpFile(util.USER_DB_PATH, paths::Cache() / "save.sql", false);
}
BENCHMARK(DumpTheSave)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marl
