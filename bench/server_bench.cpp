// Rankings and auction searches over 100 and over 10,000 owners, without the network, which would hide the difference.
// The larger may take at most five times as long.
#include <benchmark/benchmark.h>

#include "engine/base/check_sums.h"
#include "engine/base/clock.h"
#include "server/auctions.h"
#include "server/owners.h"
#include "server/pigs.h"
#include "server/service.h"

namespace marl::server {
namespace {

// Every owner has shipped a pig and exhibits another.
class Valley {
 public:
  // Fills a new folder with one database for the given number of owners, then starts the service
  // on it. The clock is set to a fixed time, and the dice have a fixed seed, so a size has the
  // same contents on every run.
  explicit Valley(int owners) {
    Clock::Set(DateTime(2030, 3, 4, 9));
    std::filesystem::create_directories(folder_);
    const Content content(folder_, "en");
    {
      // The inner block destroys this world, and with it the transaction, before the service opens
      // the same folder.
      World world(folder_, content, false);
      world.now = Clock::UtcNow().UnixSeconds();
      // One transaction spans all the owners. SQLite would otherwise commit each statement by
      // itself, which is very slow for 10,000 owners.
      Transaction transaction(world.db);
      RandomStream dice(1);
      for (int no = kFirstPlayerNo; no < kFirstPlayerNo + owners; ++no) {
        world.db.Run("INSERT INTO owners (no, name, registered_at) VALUES (?, 'Farmer', 0)", {no});
        MoveToDevice(world, no, "uuid");
        RecordShipment(world, {no, 1, 1, dice.Range(0, 600) / 10.0, dice.Range(100, 90000), world.now});
        // The forms are 700, 704, 708 and so on, so the searches for colour 704 find some of the
        // lots. Each lot opened up to an hour ago and runs for twelve, so none is due yet and
        // their ends differ.
        OpenAuction(world,
                    {no, 2, 1, 700 + 4 * dice.Range(0, 6), dice.Range(10, 200) / 10.0, dice.Range(1, 6),
                     dice.Chance(0.5), dice.Range(0, 3), dice.Range(0, 2)},
                    world.now - dice.Range(0, int{kHour}));
      }
      transaction.Commit();
    }
    service.emplace(GameServerOptions{.data_dir = folder_, .content_dir = folder_, .neighbours = false});
  }
  ~Valley() { std::filesystem::remove_all(folder_); }

  std::optional<Service> service;

 private:
  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("marl-bench-" + crypto::RandomName());
};

void Request(benchmark::State& state, const char* path, std::map<std::string, std::string> fields) {
  // Kept for the whole program, so all the benchmarks of one size share a valley that is filled
  // only once.
  static std::map<int, Valley> valleys;
  Valley& valley = valleys.try_emplace(state.range(0), state.range(0)).first->second;
  Form form{std::move(fields)};
  // Inserting leaves fields that are already there alone, so those given by the benchmark win over
  // these defaults.
  form.fields.insert({{"uno", "1001"},
                      {"ownerNo", "1001"},
                      {"uuid", "uuid"},
                      {"k", "1"},
                      {"m", "0"},
                      {"p", "0"},
                      {"r", "0"},
                      {"e", ""},
                      {"f", ""},
                      {"w", "99"},
                      {"d", "1"},
                      {"s", "99"},
                      {"cnt", "30"}});
  Reply reply;
  for (auto _ : state) reply = valley.service->Post(path, form);
  // A search without results answers just "1", which would be quick but measure nothing.
  if (!reply.body.starts_with("1&")) state.SkipWithError("no rows came back");
  state.counters["rows"] = std::ranges::count(reply.body, '&');
}

BENCHMARK_CAPTURE(Request, points_ranking, "/rankingSearch.php", {{"t", "1"}})->Arg(100)->Arg(10000);
BENCHMARK_CAPTURE(Request, weight_ranking, "/rankingSearch.php", {{"t", "3"}})->Arg(100)->Arg(10000);
BENCHMARK_CAPTURE(Request, search_by_weight, "/auctionSearch.php", {})->Arg(100)->Arg(10000);
// Neither key means weight here, as w is not 99, so the order is by end. The direction then comes
// from w: 0 is not above 0, so the lots that end soonest come first.
BENCHMARK_CAPTURE(Request, search_by_end, "/auctionSearch.php", {{"w", "0"}, {"d", "99"}})->Arg(100)->Arg(10000);
BENCHMARK_CAPTURE(Request, search_filtered, "/auctionSearch.php", {{"p", "704"}, {"s", "1"}})->Arg(100)->Arg(10000);
// Few of 100 lots pass so narrow a filter, so ask for one row: both sizes then do the same job.
BENCHMARK_CAPTURE(Request, search_narrow, "/auctionSearch.php", {{"p", "704"}, {"r", "2"}, {"cnt", "1"}})
    ->Arg(100)
    ->Arg(10000);

}  // namespace
}  // namespace marl::server
