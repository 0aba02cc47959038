/*
 * Keeps one value for each owner, board, period and subject, and answers rankings, practice
 * results and the newspaper from them. Writers go through AddScore, which sums, or RaiseScore,
 * which keeps the greater. Events that count for several periods are written once for each, so a
 * reader picks a single period and adds nothing up across days. The newspaper reads yesterday's
 * rows, which ForgetOldDays must therefore leave in place.
 */
#include "server/scores.h"

#include "engine/base/check_sums.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "server/owners.h"

namespace marl::server {
namespace {

constexpr int kRankingRows = 100, kNewspaperRows = 10;
constexpr int kDaysKept = 7;
constexpr int kLeastDayNumber = 10000000;  // Above every month's number.

enum RankingMode { kOverall = 0, kThisMonth = 1, kToday = 2 };
enum NewsList { kNewsShipments = 0, kNewsRoundNumbers = 1, kNewsBreeding = 2, kNewsPractice = 3, kNewsOwnRank = 4 };

// "&place,owner,name,value" for the top of a list, each followed by `tail`.
std::string TopRecords(World& world, ScoreList list, int count, std::string_view tail = "") {
  // The join drops scores whose owner has no row. Ordering equal values by owner keeps the list
  // steady between requests.
  const std::vector<Row> rows = world.db.Rows(
      "SELECT owner, name, value FROM scores CROSS JOIN owners ON no = owner "
      "WHERE period = ? AND board = ? AND subject = ? ORDER BY value DESC, owner LIMIT ?",
      {list.period, list.board, list.subject, count});
  std::string records;
  size_t place = 1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const double value = rows[i].Real(2);
    // Equal values share a place and the next one skips: 90, 70, 70, 50 get places 1, 2, 2, 4. The
    // comparison is with the first row of the current place.
    if (value != rows[place - 1].Real(2)) place = i + 1;
    // Sums may outgrow 32 bits, so the value shown stops at INT32_MAX.
    records += Record(place, rows[i].Int(0), rows[i].Text(1), FormatShortest(std::min<double>(value, INT32_MAX)));
    records += tail;
  }
  return records;
}

int PeriodAsked(const World& world, const Form& form) {
  const int mode = form.Int("m", kOverall, kToday);
  // Gives the same numbers under which AddToTotals and RecordPractice file their scores.
  return mode == kOverall ? kAllTime : mode == kThisMonth ? MonthOf(world.now) : DayOf(world.now);
}

std::string Ranking(World& world, const Form& form) {
  SenderByUuid(world, form);
  const auto board = static_cast<Board>(form.Int("t", kPoints, kPracticeHunt));
  // Weights are entered for all time only, one list a kind, so this board takes a kind and ignores
  // the mode.
  const ScoreList list =
      board == kHeaviest ? ScoreList{board, kAllTime, form.Int("k")} : ScoreList{board, PeriodAsked(world, form)};
  return "1" + TopRecords(world, list, kRankingRows, ",0");
}

std::string ReportPractice(World& world, const Form& form) {
  const int owner = VerifyUuid(world, form.Int("owner"), form.Text("uuid"));
  const int best = form.Int("maxhunt"), daily_best = form.Int("pmaxhunt");
  // The check sum covers the owner and both results, so none of them can be altered alone.
  VerifyField(form, "checkId", checksum::HuntKey(owner, best, daily_best));
  RecordPractice(world, owner, best, daily_best, world.now);
  return "1";
}

std::string OwnPracticePlace(World& world, const Form& form) {
  const int owner = SenderByUuid(world, form);
  const ScoreList list{kPracticeHunt, PeriodAsked(world, form)};
  // This reply counts places from 0, unlike the rankings. An owner without a score comes after all
  // who have one.
  return "1" + Record(PlaceOf(world, owner, list) - 1, ScoreOf(world, owner, list));
}

// The newspaper reports on yesterday, whose scores no longer change.

std::string Statistics(World& world, const Form& form) {
  SenderByUuid(world, form);
  const auto total = [&](Board board, int days_ago) {
    // SQLite's total gives 0 for a day without rows, where sum would give null.
    return world.db.Int("SELECT total(value) FROM scores WHERE period = ? AND board = ?",
                        {DayOf(world.now - days_ago * kDay), board});
  };
  const int64_t best_sale = world.db.Int("SELECT max(value) FROM scores WHERE period = ? AND board = ?",
                                         {DayOf(world.now - kDay), kBestSale});
  // The third field is the change from the day before: 120 shipments after 150 give -30.
  return "1" + Record(world.db.Int("SELECT count(*) FROM owners"), total(kShipments, 1),
                      total(kShipments, 1) - total(kShipments, 2), total(kPairings, 1), best_sale);
}

// An empty list still needs its second part, or the game keeps the old rows.
std::string NewsReply(const std::string& records) { return records.empty() ? "1&" : "1" + records; }

std::string NewsRanking(World& world, const Form& form) {
  SenderByUuid(world, form);
  const int day = DayOf(world.now - kDay);
  const auto top = [&](Board board, int subject = 0) {
    return NewsReply(TopRecords(world, {board, day, subject}, kNewspaperRows));
  };
  switch (form.Int("mode", kNewsShipments, kNewsOwnRank)) {
    case kNewsShipments: return top(kPoints);
    case kNewsBreeding: return top(kPairings);
    case kNewsPractice: return top(kPracticeHunt);
    case kNewsOwnRank: return top(kPointsInRank, form.Int("r"));
  }
  // Only kNewsRoundNumbers leaves the switch without returning. Its rows come from round_numbers,
  // not from scores.
  std::string records;
  for (const Row& row : world.db.Rows("SELECT serial, owner, name, price FROM round_numbers JOIN owners ON no = owner "
                                      "WHERE day = ? ORDER BY serial",
                                      {day})) {
    records += Record(row.Int(0), row.Int(1), row.Text(2), row.Int(3));
  }
  return NewsReply(records);
}

std::string NewsLegends(World& world, const Form& form) {
  SenderByUuid(world, form);
  std::string records;
  // Ordered by rowid, which here follows the order of entry.
  for (const Row& row : world.db.Rows("SELECT owner, kind, name FROM legends JOIN owners ON no = owner "
                                      "WHERE day = ? ORDER BY legends.rowid",
                                      {DayOf(world.now - kDay)})) {
    records += Record(row.Int(0), row.Int(1), row.Text(2));
  }
  return NewsReply(records);
}

}  // namespace

int DayOf(int64_t moment) {
  const DateTime local = DateTime::FromUnixSeconds(moment) + Clock::UtcOffset();
  // 17 May 2024 becomes 20240517, and its month 202405. Such numbers compare in date order but
  // cannot be subtracted: to go back some days, take seconds off the moment first.
  return local.Year() * 10000 + local.Month() * 100 + local.Day();
}

int MonthOf(int64_t moment) { return DayOf(moment) / 100; }

void AddScore(World& world, int owner, ScoreList list, int64_t amount) {
  const Parameters values = {owner, list.board, list.period, list.subject, amount};
  // Run gives the number of rows changed. With none, the score does not exist yet and RaiseScore
  // creates it, unless the amount is 0 or less.
  if (!world.db.Run(
          "UPDATE scores SET value = value + ?5 WHERE owner = ?1 AND board = ?2 AND period = ?3 AND subject = ?4",
          values)) {
    RaiseScore(world, owner, list, amount);
  }
}

void RaiseScore(World& world, int owner, ScoreList list, double value) {
  // Nobody is ranked, or paid a bonus, for having done nothing. A stored weight may well be 0.
  if (value <= 0 && list.board != kHeaviest) return;
  // One statement both creates and raises. With 80 stored, a 75 or another 80 changes nothing, and
  // a 90 replaces the row.
  world.db.Run(
      "REPLACE INTO scores SELECT ?1, ?2, ?3, ?4, ?5 WHERE NOT EXISTS (SELECT 1 FROM scores "
      "WHERE owner = ?1 AND board = ?2 AND period = ?3 AND subject = ?4 AND value >= ?5)",
      {owner, list.board, list.period, list.subject, value});
}

void AddToTotals(World& world, int owner, Board board, int64_t amount, int64_t at) {
  for (const int period : {kAllTime, MonthOf(at), DayOf(at)}) AddScore(world, owner, {board, period}, amount);
}

void RecordPractice(World& world, int owner, int best, int daily_best, int64_t at) {
  // A daily best above the reported overall best still counts: 40 and 55 enter 55 for all time.
  // The month and the day take only the daily best, since the overall one may be older.
  RaiseScore(world, owner, {kPracticeHunt}, std::max(best, daily_best));
  for (const int period : {MonthOf(at), DayOf(at)}) RaiseScore(world, owner, {kPracticeHunt, period}, daily_best);
}

void RecordSale(World& world, int seller, int price, int64_t at) {
  AddToTotals(world, seller, kAuctionSales, price, at);
  // Kept by day, because only the newspaper's statistics ask for it.
  RaiseScore(world, seller, {kBestSale, DayOf(at)}, price);
}

void ForgetOldDays(World& world) {
  const int oldest = DayOf(world.now - kDaysKept * kDay);
  // Nearly every call ends here; the deletions run only when the local day has changed.
  if (world.Counter("oldest_day") == oldest) return;
  world.SetCounter("oldest_day", oldest);
  // The lower bound spares the all-time scores, numbered 0, and the months, such as 202405. On
  // 20240517 the oldest day is 20240510, which stays, while 20240509 goes.
  world.db.Run("DELETE FROM scores WHERE period > ? AND period < ?", {kLeastDayNumber, oldest});
  world.db.Run("DELETE FROM round_numbers WHERE day < ?", {oldest});
}

int ScoreOf(World& world, int owner, ScoreList list) {
  return ForClient(world.db.Int("SELECT value FROM scores WHERE owner = ? AND board = ? AND period = ? AND subject = ?",
                                {owner, list.board, list.period, list.subject}));
}

int PlaceOf(World& world, int owner, ScoreList list) {
  // Counts only strictly greater values, which is why equal scores share a place. The owner's own
  // row is left out because ScoreOf returns an int: a stored sum too large for one would otherwise
  // exceed it and push its owner down a place.
  return 1 +
         world.db.Int(
             "SELECT count(*) FROM scores WHERE period = ? AND board = ? AND subject = ? AND value > ? AND owner != ?",
             {list.period, list.board, list.subject, ScoreOf(world, owner, list), owner});
}

Endpoints ScoreEndpoints() {
  return {{"/rankingSearch.php", Ranking},
          {"/huntdata.php", ReportPractice},
          {"/get_my_hunt_rankdata.php", OwnPracticePlace},
          {"/getstatistics.php", Statistics},
          {"/getshipmentbonus.php", NewsRanking},
          {"/getextrabonus.php", NewsLegends}};
}

}  // namespace marl::server
