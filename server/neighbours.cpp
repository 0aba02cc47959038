/*
 * Plays the neighbours' side of the game without a background task: each call to
 * LetNeighboursCatchUp brings the database up to world.now. It moves in missing neighbours, plays
 * the hours since the last call, refills the auction house, places bids that are due and rents
 * offers. Progress is kept in the database, in counters and in the times at which neighbours next
 * act. Dice are drawn from DiceFor, keyed by a purpose and by numbers such as the neighbour and
 * the hour.
 */
#include "server/neighbours.h"

#include "engine/base/text.h"
#include "server/auctions.h"
#include "server/owners.h"
#include "server/pigs.h"
#include "server/scores.h"

namespace marl::server {
namespace {

// Enough for the newspaper, which compares yesterday with the day before. Longer absences are skipped.
constexpr int kCatchUpHours = 73;

// Chances
constexpr double kBirthsPerShipment = 0.35, kLegendsPerShipment = 0.012, kPracticePerHour = 0.04;
constexpr int kLeastRankForLegends = 3;
constexpr double kRecordHeldPerRank = 0.07;
constexpr double kPlayersLotIgnored = 0.08;
// Relative weights, indexed by Kind::rare. Entry 0 goes unused, since PickKind takes only ordinary
// kinds and those have a rare above 0.
constexpr std::array kShareOfRarity = {0.0, 1.0, 0.8, 0.55, 0.35, 0.25};

// The auction house
constexpr int kLotsOnShow = 80;
constexpr int64_t kLeastTimeLeft = 20 * kMinute;
struct Span {
  float low, high;
  double Draw(RandomStream& dice) const { return dice.Range(low, high); }
};
constexpr Span kMinutesBetweenLooks{25, 200}, kMinutesUntilRented{10, 45};
// As shares of a grown pig's price. Their limit leaves a winning player a profit.
constexpr Span kLimitForOwnLots{0.25f, 0.65f}, kLimitForPlayersLots{0.45f, 0.7f}, kRaise{0.04f, 0.14f};

// The past that a neighbour moves in with
constexpr std::array kKindsAtRank = {0, 3, 14, 48, 92, 120, 122};
constexpr int kBadges = 16, kPastPrice = 450, kPastPricePerRank = 220;

// The functions below pick from the list of neighbours without checking that it has entries, so
// they must run only when this holds.
bool AreActive(const World& world) {
  return world.has_neighbours && !world.content.neighbours.empty() &&
         std::ranges::any_of(world.content.kinds, &Kind::IsOrdinary);
}

double Tenths(double weight) { return std::round(weight * 10) / 10; }

// Rank 1 raises kinds of rarity 1 and 2; from rank 4 on, all rarities up to 5 are open.
bool CanRaise(const NeighbourSeed& neighbour, const Kind& kind) {
  return kind.IsOrdinary() && kind.rare <= neighbour.rank + 1;
}

// Common kinds more often than rare ones. Null when the neighbour can raise none.
const Kind* PickKind(const World& world, const NeighbourSeed& neighbour, RandomStream& dice) {
  const Kind* picked = nullptr;
  double total = 0;
  for (const Kind& kind : world.content.kinds) {
    if (!CanRaise(neighbour, kind)) continue;
    const double share = kShareOfRarity[std::min(kind.rare, 5)];
    total += share;
    // A weighted draw in one pass: each kind replaces the earlier pick with the chance share /
    // total so far. With shares 1.0 and 0.25 the first is taken at once and the second replaces it
    // with 0.25 / 1.25 = 0.2, which leaves them at 4 to 1.
    if (dice.Chance(share / total)) picked = &kind;
  }
  return picked;
}

// `size` 0 just counts as small and 1 as large. Neighbours barely pass that, so a devoted player can beat them.
double DrawSize(RandomStream& dice) { return (dice.Value() + dice.Value()) * 0.55; }
double WeightAt(const Kind& kind, double size) { return Tenths(std::lerp(kind.small_weight, kind.large_weight, size)); }

// Invents the history of a neighbour who has no owner row yet, so that it arrives with badges,
// scores and perhaps records.
void MoveIn(World& world, const NeighbourSeed& neighbour) {
  RandomStream dice = DiceFor("past", {neighbour.no});
  const int no = neighbour.no, rank = neighbour.rank;
  std::vector<std::string> badges;
  // Each badge has its own draw of at most 3 * rank, so later badges are rarer, and rank 1 can
  // only hold the first two.
  for (int badge = 1; badge <= kBadges; ++badge) badges.push_back(dice.Range(1, 3 * rank) > badge ? "1" : "0");
  // The rank indexes kKindsAtRank, which has seven entries, so a seed's rank must lie between 0
  // and 6.
  world.db.Run("INSERT INTO owners (no, name, registered_at, rank, kinds, badges) VALUES (?, ?, ?, ?, ?, ?)",
               {no, neighbour.name, world.now - neighbour.days * kDay, rank, kKindsAtRank[rank] + dice.Range(0, 5),
                Join(badges, "-")});

  // For example, 100 days at 4 a day give 200 to 280 shipments. At rank 2 each is then worth 890
  // points plus a draw of up to 100.
  const int64_t shipments = neighbour.days * neighbour.ships_per_day * dice.Range(0.5f, 0.7f);
  const int64_t points = shipments * (kPastPrice + kPastPricePerRank * rank + dice.Range(0, 100));
  world.CountUp("shipments", shipments);
  AddScore(world, no, {kShipments}, shipments);
  AddScore(world, no, {kPoints}, points);
  RaiseScore(world, no, {kPracticeHunt}, neighbour.best_hunt);
  // Rank 1 has no pairings, here or in Farm.
  if (rank > 1) {
    AddScore(world, no, {kPairings}, shipments * kBirthsPerShipment * dice.Range(0.7f, 1.2f));
    AddScore(world, no, {kAuctionSales}, points * dice.Range(0.02f, 0.1f));
  }
  for (const Kind& kind : world.content.kinds) {
    // At rank 3 this is a chance of 0.21 for each kind that the neighbour can raise.
    if (CanRaise(neighbour, kind) && dice.Chance(kRecordHeldPerRank * rank)) {
      RaiseScore(world, no, {kHeaviest, kAllTime, kind.no}, WeightAt(kind, DrawSize(dice)));
    }
  }
}

void Ship(World& world, const NeighbourSeed& neighbour, RandomStream& dice, int64_t at) {
  const Kind* kind = PickKind(world, neighbour, dice);
  if (neighbour.rank >= kLeastRankForLegends && dice.Chance(kLegendsPerShipment)) {
    std::vector<const Kind*> legends;
    for (const Kind& candidate : world.content.kinds) {
      if (candidate.IsLegend()) legends.push_back(&candidate);
    }
    // A legend takes the place of the ordinary kind picked above.
    if (!legends.empty()) kind = dice.Pick(legends);
  }
  if (!kind) return;
  const double size = DrawSize(dice);
  // The smallest pig earns 60% of the kind's value: at a value of 1000, size 0 pays 600, size 0.5
  // pays 800 and size 1 pays 1000.
  RecordShipment(world, {neighbour.no, neighbour.rank, kind->no, WeightAt(*kind, size),
                         static_cast<int>(kind->value * (0.6 + 0.4 * size)), at});
  if (kind->IsLegend()) RecordLegend(world, neighbour.no, kind->no, at);
}

void Farm(World& world, const NeighbourSeed& neighbour, int64_t hour) {
  RandomStream dice = DiceFor("farm", {neighbour.no, hour});
  const int64_t at = hour * kHour;
  // The chance of a shipment in one hour: 6 a day make 0.25. An hour has one shipment at most, so
  // a seed above 24 a day gains nothing.
  const double ships = neighbour.ships_per_day / 24.0;
  if (dice.Chance(ships)) Ship(world, neighbour, dice, at);
  if (neighbour.rank > 1 && dice.Chance(ships * kBirthsPerShipment)) AddToTotals(world, neighbour.no, kPairings, 1, at);
  if (dice.Chance(kPracticePerHour)) {
    // At most 85% of the best hunt before rounding up, so practice never beats the record that
    // MoveIn set.
    RecordPractice(world, neighbour.no, neighbour.best_hunt, std::ceil(neighbour.best_hunt * dice.Range(0.2f, 0.85f)),
                   at);
  }
}

// Some of the lots of a long absence would have sold meanwhile, and yesterday's paper reports the dearest.
void SellUnseen(World& world, int64_t hour) {
  // Records a sale for which no auction was ever opened.
  RandomStream dice = DiceFor("sale", {hour});
  const NeighbourSeed& seller = dice.Pick(world.content.neighbours);
  const Kind* kind = PickKind(world, seller, dice);
  if (kind) RecordSale(world, seller.no, kind->value * kLimitForOwnLots.Draw(dice), hour * kHour);
}

void FarmUntilNow(World& world) {
  const int64_t this_hour = world.now / kHour, done = world.Counter("farmed_hour");
  if (done == this_hour) return;
  // When the clock has been put back, they carry on from there.
  world.SetCounter("farmed_hour", this_hour);
  // If hour 100 was the last one done and it is now 103, this plays 101 to 103; if it is now 500,
  // it starts at 427. With the clock put back, the start lies after this_hour and nothing is
  // played.
  for (int64_t hour = std::max(done + 1, this_hour - kCatchUpHours); hour <= this_hour; ++hour) {
    for (const NeighbourSeed& neighbour : world.content.neighbours) Farm(world, neighbour, hour);
    // Lots left on show cover the first auction length of an absence, so sales are made up only
    // for the hours after it.
    if (hour > done + kAuctionLength / kHour) SellUnseen(world, hour);
  }
}

// New lots are spread over the time since the last ones, so that they do not all end together.
void Exhibit(World& world) {
  // Numbers below kFirstPlayerNo are neighbours, so players' lots do not count towards the limit.
  // INDEXED BY makes SQLite reject the query if that index is gone, so the two must change
  // together.
  const int64_t on_show = world.db.Int(
      "SELECT count(*) FROM auctions INDEXED BY auctions_by_pig WHERE seller < ? AND closed = 0 "
      "AND ends_at > ?",
      {kFirstPlayerNo, world.now});
  if (on_show >= kLotsOnShow) return;
  // Stopping kLeastTimeLeft short of a full auction keeps a new lot from opening when it is nearly
  // over. The lower bound of 0 covers a clock that was put back.
  const int spread = std::clamp<int64_t>(world.now - world.Counter("exhibited_at"), 0, kAuctionLength - kLeastTimeLeft);
  world.SetCounter("exhibited_at", world.now);
  for (int64_t count = on_show; count < kLotsOnShow; ++count) {
    // Offers in LetNeighbourOffer draw on the same counter, so a lot and an offer do not get the
    // same pig number.
    const int pig_no = world.CountUp("neighbour_pigs");
    RandomStream dice = DiceFor("lot", {pig_no});
    // The more seasoned of two, so that rare piglets turn up as well.
    const NeighbourSeed &one = dice.Pick(world.content.neighbours), &other = dice.Pick(world.content.neighbours);
    const NeighbourSeed& seller = one.rank > other.rank ? one : other;
    const Kind* kind = PickKind(world, seller, dice);
    if (!kind) continue;
    // A piglet's weight, with more room for rare kinds: up to 12 at rarity 1 and up to 20 at
    // rarity 5.
    const double weight = Tenths(dice.Range(1.f, 10.f + 2 * kind->rare));
    const int sex = dice.Range(0, 2);
    OpenAuction(
        world,
        {seller.no, pig_no, kind->no, kind->young_form, weight, kind->rare, kind->needs_exercise, kind->food_type, sex},
        world.now - dice.Range(0, spread));
  }
}

// The most that any neighbour will pay in an auction; the same at every look.
int PriceLimit(int64_t auction, int seller, int value) {
  // Keyed by the auction alone, not by the time of the look, which keeps the limit fixed. For a
  // value of 1000 it is 250 to 650 on a neighbour's lot and 450 to 700 on a player's. A limit of 0
  // means that no neighbour bids.
  RandomStream dice = DiceFor("limit", {auction});
  if (seller < kFirstPlayerNo) return value * kLimitForOwnLots.Draw(dice);
  return dice.Chance(kPlayersLotIgnored) ? 0 : value * kLimitForPlayersLots.Draw(dice);
}

void Bid(World& world) {
  // Takes one due auction at a time and queries again, since a bid changes the price and the
  // leader. The loop ends only when nothing is due, so both branches below must move
  // neighbour_looks_at on or clear it.
  while (const auto row =
             world.db.First("SELECT id, seller, kind, price, leader, ends_at, neighbour_looks_at FROM auctions "
                            "WHERE neighbour_looks_at <= ? LIMIT 1",
                            {world.now})) {
    const int64_t auction = row->Int(0), at = row->Int(6);
    const int seller = row->Int(1);
    const Kind* kind = world.content.FindKind(row->Int(2));
    const int value = kind ? kind->value : 0;
    RandomStream dice = DiceFor("bid", {auction, at});
    // Raises go in whole tens, with 10 as the least: a value of 1234 and a draw of 0.1 give 12.34,
    // cut to 12, so 120. For an unknown kind the value is 0, and so is the limit, which rules out
    // a bid.
    const int price = row->Int(3) + std::max<int>(value * kRaise.Draw(dice) / 10, 1) * 10;
    std::vector<int> rivals;
    for (const NeighbourSeed& neighbour : world.content.neighbours) {
      // Neither the seller nor the current leader may bid.
      if (neighbour.no != seller && neighbour.no != row->Int(4)) rivals.push_back(neighbour.no);
    }
    if (at < row->Int(5) && price <= PriceLimit(auction, seller, value) && !rivals.empty()) {
      TakeBid(world, auction, dice.Pick(rivals), price, at);
    } else {
      // NULL never compares as due, so this auction drops out of the query above.
      world.db.Run("UPDATE auctions SET neighbour_looks_at = NULL WHERE id = ?", {auction});
    }
  }
}

void Rent(World& world) {
  // Rows has copied the due offers before the loop starts, so updating the table inside it does
  // not disturb the reading. Clearing the time keeps an offer from being rented again.
  for (const Row& row :
       world.db.Rows("SELECT rowid, neighbour_rents_at FROM offers WHERE neighbour_rents_at <= ?", {world.now})) {
    const int renter = DiceFor("renter", {row.Int(1)}).Pick(world.content.neighbours).no;
    world.db.Run("UPDATE offers SET renter = ?, neighbour_rents_at = NULL WHERE rowid = ?", {renter, row.Int(0)});
  }
}

int64_t After(Span minutes, RandomStream dice, int64_t at) {
  return at + static_cast<int64_t>(minutes.Draw(dice) * kMinute);
}

}  // namespace

void LetNeighboursCatchUp(World& world) {
  if (!AreActive(world)) return;
  // Checked on each call, so a neighbour added to the seeds later also moves into an existing
  // save.
  for (const NeighbourSeed& neighbour : world.content.neighbours) {
    if (!OwnerExists(world, neighbour.no)) MoveIn(world, neighbour);
  }
  FarmUntilNow(world);
  Exhibit(world);
  // After Exhibit, so that a backdated lot whose first look is already due can get its bids in the
  // same call.
  Bid(world);
  Rent(world);
}

void LetNeighbourOffer(World& world, int kind_no) {
  const Kind* kind = world.content.FindKind(kind_no);
  if (!kind || !AreActive(world)) return;
  // Keeps one neighbour's offer for a kind: those older than a day go, and a new one is made only
  // if none is left.
  world.db.Run("DELETE FROM offers WHERE kind = ? AND owner < ? AND offered_at < ?",
               {kind_no, kFirstPlayerNo, world.now - kDay});
  if (world.db.Int("SELECT count(*) FROM offers WHERE kind = ? AND owner < ?", {kind_no, kFirstPlayerNo})) return;
  const int64_t pig_no = world.CountUp("neighbour_pigs");
  RandomStream dice = DiceFor("offer", {pig_no});
  // Dated back by up to an hour, which still leaves it at least 23 hours before the DELETE above
  // can remove it.
  world.db.Run("INSERT INTO offers VALUES (?, ?, ?, ?, ?, 0, NULL)",
               {dice.Pick(world.content.neighbours).no, pig_no, kind_no, WeightAt(*kind, DrawSize(dice)),
                world.now - dice.Range(0, int{kHour})});
}

// Lands 25 to 200 minutes after `at`, never on it, so a chain of looks moves forward in time.
int64_t NextLookAtAuction(int64_t subject, int64_t at) {
  return After(kMinutesBetweenLooks, DiceFor("look", {subject, at}), at);
}

// Lands 10 to 45 minutes after `at`; the renting itself waits for the first catch-up from then on.
int64_t WhenNeighbourRents(int64_t subject, int64_t at) {
  return After(kMinutesUntilRented, DiceFor("rent", {subject, at}), at);
}

}  // namespace marl::server
