/*
 * Follows each player's pigs through a row in the pigs table, from arrival until they leave or are
 * shipped, and enters shipments on the score boards. Each report passes VerifiedPig, which proves
 * the sender and the check sum over the pig's data. The shipped flag ties the handlers together:
 * it keeps a repeated shipment from counting twice, protects the row from late reports, and lets
 * ReportLegend confirm what was shipped. RecordShipment takes its own moment, so that it can also
 * enter shipments that happened before the present request.
 */
#include "server/pigs.h"

#include "engine/base/check_sums.h"
#include "server/auctions.h"
#include "server/owners.h"
#include "server/scores.h"

namespace marl::server {
namespace {

constexpr int kRoundNumber = 50;
constexpr int kMaxShipmentPrice = 1000000;

enum Report { kArrived = 1, kShipped = 2, kBackOnFarm = 3, kGone = 4 };
constexpr int kArrivedByBirth = 2;

struct ReportedPig {
  int owner, no, kind, form, price;
  double weight;
};

// The caller passes the check sum function that suits its request, so PigKey and ShipKey must
// share one signature. Braces evaluate in order, hence the sender is verified before the other
// fields are read.
ReportedPig VerifiedPig(World& world, const Form& form, decltype(checksum::PigKey) key) {
  const ReportedPig pig{SenderById(world, form),
                        form.Int("pigNo"),
                        form.Int("bType"),
                        form.Int("nType"),
                        form.Int("price", 0, kMaxShipmentPrice),
                        form.Weight()};
  VerifyField(form, "key", key(pig.no, pig.kind, pig.form, pig.price, pig.weight));
  return pig;
}

// Replaces any row under the same number, including the shipped flag, so callers that must not
// lose a shipment ask IsShipped first.
void Store(World& world, const ReportedPig& pig, bool shipped) {
  world.db.Run("REPLACE INTO pigs VALUES (?, ?, ?, ?, ?, ?)",
               {pig.owner, pig.no, pig.kind, pig.form, pig.weight, shipped});
}

bool IsShipped(World& world, const ReportedPig& pig) {
  return world.db.Int("SELECT shipped FROM pigs WHERE owner = ? AND pig_no = ?", {pig.owner, pig.no});
}

// Whatever is still listed under a pig's number ends when the pig leaves or the number goes to a new pig.
void Unlist(World& world, const ReportedPig& pig) {
  EndAuctionOfPig(world, pig.owner, pig.no);
  world.db.Run("DELETE FROM offers WHERE owner = ? AND pig_no = ?", {pig.owner, pig.no});
}

std::string ReportPig(World& world, const Form& form) {
  const ReportedPig pig = VerifiedPig(world, form, checksum::PigKey);
  switch (form.Int("m")) {
    case kArrived:
      // The number may have belonged to an earlier pig, even a shipped one. Its listings end and
      // its row is replaced, so the new pig starts out unshipped.
      Unlist(world, pig);
      Store(world, pig, false);
      if (form.Has("aType") && form.Int("aType") == kArrivedByBirth)
        AddToTotals(world, pig.owner, kPairings, 1, world.now);
      return "1";
    case kBackOnFarm:
      // Shipping from the square sends this and the shipment together, and either may arrive first.
      if (!IsShipped(world, pig)) Store(world, pig, false);
      return "1";
    case kGone:
      Unlist(world, pig);
      // A shipped row stays, because a later legend report and a repeated shipment both look for
      // it.
      world.db.Run("DELETE FROM pigs WHERE owner = ? AND pig_no = ? AND NOT shipped", {pig.owner, pig.no});
      return "1";
  }
  throw BadRequest("bad number in field m");
}

std::string Ship(World& world, const Form& form) {
  const ReportedPig pig = VerifiedPig(world, form, checksum::ShipKey);
  // Lower and upper bound are the same, so that 2 is the one mode accepted here.
  form.Int("m", kShipped, kShipped);
  const int rank = std::clamp(form.Int("r"), 1, kTopOwnerRank);
  // After a lost reply the game ships the same pig again.
  if (!IsShipped(world, pig)) {
    Unlist(world, pig);
    Store(world, pig, true);
    RecordShipment(world, {pig.owner, rank, pig.form, pig.weight, pig.price, world.now});
    world.db.Run("UPDATE owners SET rank = ? WHERE no = ?", {rank, pig.owner});
  }
  // Read after the shipment is entered, so the points and place include it. A repeated request
  // gets the present figures without adding to them.
  return fmt::format("1,{},{},{}", ScoreOf(world, pig.owner, {kPoints}), PlaceOf(world, pig.owner, {kPoints}),
                     world.db.Int("SELECT count(*) FROM owners"));
}

std::string ReportLegend(World& world, const Form& form) {
  const int owner = SenderById(world, form);
  const Kind* kind = world.content.FindKind(form.Int("nType"));
  // Among the kinds, a rarity of 0 marks a legend.
  RefuseUnless(kind && kind->rare == 0, "not a legend");
  // The shipment has to be stored first, and in the very form now claimed.
  RefuseUnless(world.db.Int("SELECT shipped FROM pigs WHERE owner = ? AND pig_no = ? AND form = ?",
                            {owner, form.Int("pigNo"), kind->no}),
               "no such shipment");
  RecordLegend(world, owner, kind->no, world.now);
  return "1";
}

std::string ShippedKinds(World& world, const Form& form) {
  SenderById(world, form);
  const int owner = form.Int("ono");
  VerifyField(form, "key", checksum::BookKey(owner));
  // The game wants three fields at least, and skips zeros.
  std::string reply = "1,0";
  // Every kind shipped has a row on this board, even at weight 0, which makes it double as a
  // record of kinds. Kinds 12 and 40 give "1,0,12,40", and none at all gives "1,0,0".
  const auto rows =
      world.db.Rows("SELECT subject FROM scores WHERE owner = ? AND board = ? ORDER BY subject", {owner, kHeaviest});
  for (const Row& row : rows) reply += "," + row.Text(0);
  return rows.empty() ? reply + ",0" : reply;
}

}  // namespace

void RecordShipment(World& world, const Shipment& shipment) {
  // The day comes from the shipment, not from the clock, so that one entered late still lands on
  // the day it happened.
  const int owner = shipment.owner, day = DayOf(shipment.at);
  AddToTotals(world, owner, kPoints, shipment.price, shipment.at);
  AddToTotals(world, owner, kShipments, 1, shipment.at);
  // Kept by day only, for the newspaper's list of the reader's own rank.
  AddScore(world, owner, {kPointsInRank, day, shipment.owner_rank}, shipment.price);
  RaiseScore(world, owner, {kHeaviest, kAllTime, shipment.kind}, shipment.weight);
  // Every shipment takes a serial, and those numbered 50, 100, 150 and so on are kept for the
  // newspaper.
  if (const int64_t serial = world.CountUp("shipments"); serial % kRoundNumber == 0) {
    world.db.Run("INSERT INTO round_numbers VALUES (?, ?, ?, ?)", {serial, day, owner, shipment.price});
  }
}

void RecordLegend(World& world, int owner, int kind, int64_t at) {
  world.db.Run("INSERT OR IGNORE INTO legends VALUES (?, ?, ?)", {owner, kind, DayOf(at)});
}

Endpoints PigEndpoints() {
  return {{"/bye.php", ReportPig},
          {"/bye_ship.php", Ship},
          {"/reg_eventpig.php", ReportLegend},
          {"/getshipmentpigs.php", ShippedKinds}};
}

}  // namespace marl::server
