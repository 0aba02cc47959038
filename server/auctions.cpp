#include "server/auctions.h"

#include "engine/base/check_sums.h"
#include "engine/base/text.h"
#include "server/neighbours.h"
#include "server/owners.h"
#include "server/scores.h"

namespace marl::server {
namespace {

constexpr const char* kAuctionRefusal = "-999";
constexpr const char *kOutbidMeanwhile = "98", *kAuctionOver = "99";
constexpr int kMaxRaise = 5000, kMaxPrice = 99999999;
constexpr int kLeastStartPrice = 50;
constexpr int kMaxSearchRows = 3000;
constexpr int kEitherSex = 99, kSortKey = 99;

// The colours that a search names, each by its first young form.
int ColourOf(int form) {
  switch (form) {
    case 700:
    case 704:
    case 708:
    case 712:
    case 716: return form;
    case 724: return 700;
    case 761: return 704;
    default: return 720;
  }
}

int StartPrice(const Kind* kind) { return kind ? std::max(kind->value / 40 * 10, kLeastStartPrice) : kLeastStartPrice; }

struct Running {
  int64_t id, price, leader, ends_at;
};

std::optional<Running> FindRunning(World& world, int seller, int pig_no) {
  const auto row = world.db.First(
      "SELECT id, price, leader, ends_at FROM auctions INDEXED BY auctions_by_pig "
      "WHERE seller = ? AND pig_no = ? AND closed = 0",
      {seller, pig_no});
  if (!row) return std::nullopt;
  return Running{row->Int(0), row->Int(1), row->Int(2), row->Int(3)};
}

std::string Exhibit(World& world, const Form& form, int seller, int pig_no) {
  // After a lost reply the game asks again.
  if (!FindRunning(world, seller, pig_no)) {
    const auto pig = world.db.First(
        "SELECT kind, form, weight FROM pigs WHERE owner = ? AND pig_no = ? AND NOT shipped "
        "AND kind > 0 AND form > 0",
        {seller, pig_no});
    RefuseUnless(pig.has_value(), "no such pig");
    OpenAuction(world,
                {seller, pig_no, ForClient(pig->Int(0)), ForClient(pig->Int(1)), pig->Real(2), form.Int("rare", 0, 5),
                 form.Int("isExer", 0, 1) == 1, form.Int("foodtype", 0, 2), form.Int("sex", 0, 1)},
                world.now);
  }
  const Running auction = *FindRunning(world, seller, pig_no);
  return fmt::format("1&{}&{}", auction.price, UtcText(auction.ends_at));
}

// Succeeds when there is nothing to withdraw, as the game repeats it after a failed return report.
std::string Withdraw(World& world, int seller, int pig_no) {
  const auto auction = world.db.First(
      "SELECT id, leader FROM auctions WHERE seller = ? AND pig_no = ? ORDER BY id DESC LIMIT 1", {seller, pig_no});
  if (!auction) return "1";
  RefuseUnless(auction->Int(1) == 0, "the exhibit has bids");
  world.db.Run("UPDATE auctions SET closed = 1, ends_at = min(ends_at, ?), neighbour_looks_at = NULL WHERE id = ?",
               {world.now, auction->Int(0)});
  return "1";
}

std::string ExhibitOrWithdraw(World& world, const Form& form) {
  const auto seller = [&] { return VerifyCheckId(world, form.Int("owner"), form.Text("checkId")); };
  if (form.Int("p", 0, 1) == 1) return Exhibit(world, form, seller(), form.Int("pigNo"));
  try {
    return Withdraw(world, seller(), form.Int("pigNo"));
  } catch (const Refusal&) {
    return kAuctionRefusal;  // The two halves of this path refuse differently. Nothing has been written yet.
  }
}

std::string Bid(World& world, const Form& form) {
  const int bidder = SenderById(world, form);
  const int seller = form.Int("owner"), price = form.Int("price");
  VerifyField(form, "key", checksum::BidKey(price));
  RefuseUnless(seller != bidder, "a bid on the bidder's own pig");
  const auto auction = FindRunning(world, seller, form.Int("pigNo"));
  if (!auction) return kAuctionOver;
  // The leader's price is the stake that the game will refund, so it must not move. The same bid again is a retry.
  if (auction->leader == bidder) return price == auction->price ? "1" : kOutbidMeanwhile;
  if (price <= auction->price) return kOutbidMeanwhile;
  RefuseUnless(price <= auction->price + kMaxRaise && price <= kMaxPrice, "too great a raise");
  TakeBid(world, auction->id, bidder, price, world.now);
  world.db.Run("INSERT OR IGNORE INTO bidders VALUES (?, ?)", {auction->id, bidder});
  return "1";
}

// "1,3," becomes a bit for each number, taken modulo `count`. An empty filter lets everything through.
int FilterBits(const std::string& list, int count) {
  int bits = 0;
  for (const std::string& entry : Split(list, ',')) {
    if (!entry.empty()) bits |= 1 << (static_cast<unsigned>(PackedInt(entry)) % count);
  }
  return bits ? bits : (1 << count) - 1;
}

std::string Search(World& world, const Form& form) {
  const int asker = form.Int("ownerNo");
  RefuseUnless(OwnerExists(world, asker), "no such owner");
  const int colour = form.Int("p"), rare = form.Int("r");
  const int weight_key = form.Int("w", -kSortKey, kSortKey), end_key = form.Int("d", -kSortKey, kSortKey);
  const bool by_weight = std::abs(weight_key) == kSortKey;
  const bool descending = (by_weight ? end_key : weight_key) > 0;
  // Only fixed pieces go into the statement; they let SQLite pick the index that is already in the right order.
  const std::string sql = fmt::format(
      "SELECT pig_no, price, weight, ends_at, seller, rare, needs_exercise, food_type, form, sex, "
      "(SELECT name FROM owners WHERE no = seller), (SELECT name FROM owners WHERE no = leader), leader, bid_count, "
      "kind "
      "FROM auctions WHERE closed = 0 {0} {1} AND (?3 >> needs_exercise) & 1 AND (?4 >> food_type) & 1 "
      "AND (?5 OR sex = ?6) AND seller != ?7 ORDER BY {2} {3}, id {3} LIMIT ?8",
      colour ? "AND colour = ?1" : "", rare ? "AND rare = ?2" : "", by_weight ? "weight" : "ends_at",
      descending ? "DESC" : "ASC");
  const int sex = form.Int("s");
  std::string reply = "1";
  for (const Row& row :
       world.db.Rows(sql, {colour, rare, FilterBits(form.Text("e"), 2), FilterBits(form.Text("f"), 3),
                           sex == kEitherSex, sex, asker, std::min(form.Int("cnt"), kMaxSearchRows)})) {
    reply += Record(row.Int(0), row.Int(1), FormatShortest(row.Real(2)), UtcText(row.Int(3)), row.Int(4), row.Int(5),
                    row.Int(6), row.Int(7), row.Int(8), row.Int(9), row.Text(10), row.Text(11), row.Int(12),
                    row.Int(13), row.Int(14));
  }
  return reply;
}

std::string Results(World& world, const Form& form) {
  const int asker = SenderByUuid(world, form);
  const bool own_exhibits = form.Int("mode", 0, 1) == 1;
  std::string reply = "1";
  // A '+' that the sender did not escape arrives as a space.
  for (const std::string& entry : Split(Replace(form.Text(own_exhibits ? "exhibit" : "bid"), " ", "+"), '+')) {
    if (entry.empty()) continue;
    const std::vector<std::string> numbers = Split(entry, ',');
    if (numbers.size() != 2) throw BadRequest("bad auction list");
    const int seller = PackedInt(numbers[0]), pig_no = PackedInt(numbers[1]);
    // Pig numbers are reused, so a bidder is told of the auction that they bid in, which need not be the latest.
    const auto row = world.db.First(
        "SELECT price, leader, bid_count, closed FROM auctions WHERE seller = ?1 AND pig_no = ?2 AND (seller = ?3 OR "
        "EXISTS (SELECT 1 FROM bidders WHERE auction = id AND owner = ?3)) ORDER BY id DESC LIMIT 1",
        {seller, pig_no, asker});
    // One that we do not know counts as ended without a buyer: the game then gives back the stake or the pig.
    reply +=
        row ? Record(seller, pig_no, row->Int(0), row->Int(1), OwnerName(world, row->Int(1)), row->Int(2), row->Int(3))
            : Record(seller, pig_no, 0, 0, "", 0, 1);
  }
  return reply;
}

}  // namespace

void OpenAuction(World& world, const Lot& lot, int64_t at) {
  world.db.Run(
      "INSERT INTO auctions (seller, pig_no, kind, form, colour, weight, rare, needs_exercise, food_type, sex, price, "
      "ends_at, neighbour_looks_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {lot.seller, lot.pig_no, lot.kind, lot.form, ColourOf(lot.form), lot.weight, lot.rare, lot.needs_exercise,
       lot.food_type, lot.sex, StartPrice(world.content.FindKind(lot.kind)), at + kAuctionLength,
       NextLookAtAuction(lot.pig_no, at)});
}

void TakeBid(World& world, int64_t auction, int bidder, int price, int64_t at) {
  world.db.Run(
      "UPDATE auctions SET price = ?, leader = ?, bid_count = bid_count + 1, neighbour_looks_at = ? WHERE id = ?",
      {price, bidder, NextLookAtAuction(auction, at), auction});
}

void CloseDueAuctions(World& world) {
  // Auctions opened under a clock that has since been put back would otherwise run for as long as it was wrong.
  world.db.Run("UPDATE auctions SET ends_at = ?1 WHERE closed = 0 AND ends_at > ?1", {world.now + kAuctionLength});
  for (const Row& row : world.db.Rows(
           "SELECT id, seller, leader, price, ends_at FROM auctions WHERE closed = 0 AND ends_at <= ?", {world.now})) {
    const int64_t id = row.Int(0);
    const int seller = row.Int(1);
    if (row.Int(2) != 0) RecordSale(world, seller, row.Int(3), row.Int(4));
    const bool concerns_a_player =
        seller >= kFirstPlayerNo || world.db.Int("SELECT count(*) FROM bidders WHERE auction = ?", {id});
    world.db.Run(concerns_a_player ? "UPDATE auctions SET closed = 1, neighbour_looks_at = NULL WHERE id = ?"
                                   : "DELETE FROM auctions WHERE id = ?",
                 {id});
  }
}

void EndAuctionOfPig(World& world, int seller, int pig_no) {
  const auto auction = FindRunning(world, seller, pig_no);
  if (!auction) return;
  world.db.Run("UPDATE auctions SET ends_at = ? WHERE id = ?", {world.now, auction->id});
  CloseDueAuctions(world);
}

void CancelAuctionsOf(World& world, int seller) {
  world.db.Run("UPDATE auctions SET closed = 1, leader = 0, neighbour_looks_at = NULL WHERE seller = ? AND NOT closed",
               {seller});
}

Endpoints AuctionEndpoints() {
  return {{"/auction.php", ExhibitOrWithdraw},
          {"/bidauction.php", Bid, kAuctionRefusal},
          {"/auctionSearch.php", Search, kAuctionRefusal},
          {"/getauction.php", Results}};
}

}  // namespace marl::server
