/*
 * Carries a male through a rental by way of its row in the offers table. A renter of 0 means that
 * it is still free, and any other number names who rented it. Search lists the free ones and Rent
 * fills in the renter. The lender's game learns of it from RentedPigs and then confirms through
 * Offer, which deletes the row.
 */
#include "server/rentals.h"

#include "engine/base/text.h"
#include "server/neighbours.h"
#include "server/owners.h"

namespace marl::server {
namespace {

constexpr int kSearchRows = 10;
constexpr const char *kRentedAlready = "2", *kNotOnOffer = "-2";

enum OfferMode { kLend = 0, kWithdraw = 1, kConfirmRented = 2, kGoodbye = 3 };

std::string Offer(World& world, const Form& form) {
  const int owner = SenderByUuid(world, form);
  const int pig_no = form.Int("pigNo"), mode = form.Int("m", kLend, kGoodbye);
  if (mode == kLend) {
    // A repeated listing is ignored, so it neither loses a renter already entered nor restarts the
    // wait. The moment when a neighbour would rent the pig is fixed here, at listing.
    world.db.Run("INSERT OR IGNORE INTO offers VALUES (?, ?, ?, ?, ?, 0, ?)",
                 {owner, pig_no, form.Int("nType"), form.Weight(), world.now, WhenNeighbourRents(pig_no, world.now)});
    return "0";
  }
  // In every other mode the game has already taken its pig off offer.
  const int64_t renter = world.db.Int("SELECT renter FROM offers WHERE owner = ? AND pig_no = ?", {owner, pig_no});
  world.db.Run("DELETE FROM offers WHERE owner = ? AND pig_no = ?", {owner, pig_no});
  if (mode != kConfirmRented || renter == 0) return "0";
  return fmt::format("2&{}&{}&{}", pig_no, renter, OwnerName(world, renter));
}

std::string RentedPigs(World& world, const Form& form) {
  std::string records;
  // Reading removes nothing. A pig is reported again until the lender's game confirms it, so a
  // lost reply does no harm.
  for (const Row& row : world.db.Rows("SELECT pig_no FROM offers WHERE owner = ? AND renter != 0 ORDER BY pig_no",
                                      {SenderByUuid(world, form)})) {
    records += Record(row.Int(0));
  }
  return records.empty() ? "0" : "1" + records;
}

std::string Search(World& world, const Form& form) {
  const int asker = SenderByUuid(world, form), kind = form.Int("k");
  // Comes before the query, so that the neighbour's male can already be among the rows.
  LetNeighbourOffer(world, kind);
  // The game shows only the first row. Players come first, so that their males get rented; then the longest wait.
  const std::vector<Row> rows = world.db.Rows(
      "SELECT pig_no, offered_at, owner, name, weight FROM offers CROSS JOIN owners ON no = owner "
      "WHERE kind = ? AND renter = 0 AND owner != ? ORDER BY owner < ?, offered_at, owner, pig_no LIMIT ?",
      {kind, asker, kFirstPlayerNo, kSearchRows});
  std::string reply = std::to_string(rows.size());
  for (const Row& row : rows)
    reply += Record(row.Int(0), UtcText(row.Int(1)), row.Int(2), row.Text(3), kind, FormatShortest(row.Real(4)));
  return reply;
}

std::string Rent(World& world, const Form& form) {
  const int renter = SenderByUuid(world, form);
  const int owner = form.Int("owner"), pig_no = form.Int("pigNo");
  RefuseUnless(owner != renter, "renting the renter's own pig");
  const auto offer = world.db.First("SELECT renter FROM offers WHERE owner = ? AND pig_no = ?", {owner, pig_no});
  if (!offer) return kNotOnOffer;
  if (offer->Int(0) != 0) return kRentedAlready;
  // No game will ever confirm a neighbour's rental, so that row goes at once. A player's row stays
  // until the lender has been told.
  if (owner < kFirstPlayerNo) {
    world.db.Run("DELETE FROM offers WHERE owner = ? AND pig_no = ?", {owner, pig_no});
  } else {
    // Clearing the appointment keeps a neighbour from renting a pig that now has a renter.
    world.db.Run("UPDATE offers SET renter = ?, neighbour_rents_at = NULL WHERE owner = ? AND pig_no = ?",
                 {renter, owner, pig_no});
  }
  return "1";
}

}  // namespace

Endpoints RentalEndpoints() {
  return {{"/offer.php", Offer}, {"/getoffer.php", RentedPigs}, {"/offerSearch.php", Search}, {"/setoffer.php", Rent}};
}

}  // namespace marl::server
