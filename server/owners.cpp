/*
 * Keeps the owners table and decides whether a request really comes from the owner it names. A
 * uuid is hashed once to give the check ID and once more to give the stored device, so a request
 * can prove itself with either, and both ways end in HasDevice. Apart from registration, the
 * handlers verify the sender before they change a row: by VerifyUuid or VerifyCheckId, or, in
 * ResetUuid, by shared keys and the name. MoveToDevice remembers the device left behind, and
 * ResetUuid then refuses that one.
 */
#include "server/owners.h"

#include <charconv>

#include "engine/base/check_sums.h"
#include "engine/base/text.h"
#include "server/auctions.h"
#include "server/scores.h"

namespace marl::server {
namespace {

constexpr int kIdBase = 1000000000;
constexpr int kMaxNameLength = 8;
constexpr size_t kMaxUuidBytes = 128, kMaxBadgeBytes = 127, kMaxSystemBytes = 200;

// The check ID is itself a credential, so only a digest of it is stored.
std::string DeviceOfCheckId(std::string_view check_id) { return crypto::Sha256Hex(check_id); }
// The inner digest is the check ID, the outer one what is stored. VerifyUuid has to hash in the
// same two steps, or no uuid would match its owner's row.
std::string DeviceOfUuid(std::string_view uuid) {
  RefuseUnless(!uuid.empty() && uuid.size() <= kMaxUuidBytes, "unusable uuid");
  return DeviceOfCheckId(crypto::Sha256Hex(uuid));
}

// A number without a row, such as the 0 of a malformed ID, fails here just as a wrong device does.
bool HasDevice(World& world, int owner, const std::string& device) {
  const auto row = world.db.First("SELECT device FROM owners WHERE no = ?", {owner});
  return row && crypto::SecretsEqual(row->Text(0), device);
}

bool IsWholeUtf8(std::string_view text) {
  // Continuation bytes still due. For the bytes c3 a9, the first has two leading ones and sets
  // this to 1, and the second brings it back to 0.
  int awaited = 0;
  for (const unsigned char byte : text) {
    const int lead = std::countl_one(byte);
    // A continuation byte must come exactly when one is due. The bytes c0, c1 and those above f4
    // never occur in UTF-8.
    if ((lead == 1) != (awaited > 0) || byte == 0xc0 || byte == 0xc1 || byte > 0xf4) return false;
    awaited = lead == 1 ? awaited - 1 : std::max(lead - 1, 0);
  }
  return awaited == 0;
}

// Names go into other players' replies unescaped.
std::string CheckedName(const std::string& name) {
  // Comma and ampersand separate the fields and records of a reply, so either one in a name would
  // shift what follows. Testing single bytes is enough, because every byte of a longer UTF-8
  // character is 0x80 or above.
  const auto forbidden = [](unsigned char c) { return c == ',' || c == '&' || c < ' ' || c == 0x7f; };
  // Trim serves only to refuse a blank name; outer spaces are kept and count towards the length.
  // That length is in UTF-16 units, so a character beyond the basic plane uses up two of the
  // eight.
  RefuseUnless(!Trim(name).empty() && std::ranges::none_of(name, forbidden) && IsWholeUtf8(name) &&
                   Utf16Length(name) <= kMaxNameLength,
               "unusable name");
  return name;
}

std::string Register(World& world, const Form& form) {
  // A counter, so that a deleted owner's number is never given out again.
  const int64_t owner = kFirstPlayerNo - 1 + world.CountUp("players");
  // Less one, because a count of 1 has to give kFirstPlayerNo, 1001.
  world.db.Run("INSERT INTO owners (no, name, registered_at, device) VALUES (?, ?, ?, ?)",
               {owner, CheckedName(form.Text("ownerName")), world.now, DeviceOfUuid(form.Text("uuid"))});
  return std::to_string(owner);
}

std::string ResetUuid(World& world, const Form& form) {
  const int owner = OwnerOfId(form.Text("uno"));
  const std::string& uuid = form.Text("uuid");
  VerifyField(form, "checkkey", Setting("check_key"));
  VerifyField(form, "subkey", checksum::OwnerSubkey(owner));
  // This refuses neighbours, whose numbers are lower, and also the 0 that OwnerOfId gives for a
  // malformed ID.
  RefuseUnless(owner >= kFirstPlayerNo && OwnerExists(world, owner), "no such player");
  // The owner's own device proves more than the name does, which a lost reply to a rename leaves out of step.
  if (IsCurrentDevice(world, owner, uuid)) return "1";
  VerifyField(form, "uname", OwnerName(world, owner));
  // Comes after the test for the current device, so that repeating a reset that already succeeded
  // still gets its "1".
  RefuseUnless(!IsFormerDevice(world, owner, uuid), "the farm has moved away from this device");
  world.db.Run("UPDATE owners SET device = ? WHERE no = ?", {DeviceOfUuid(uuid), owner});
  return "1";
}

std::string Authenticate(World& world, const Form& form) {
  VerifyCheckId(world, OwnerOfId(form.Text("uno")), form.Text("checkId"));
  return "0";
}

std::string Rename(World& world, const Form& form) {
  const int owner = VerifyUuid(world, form.Int("ownerNo"), form.Text("uuid"));
  world.db.Run("UPDATE owners SET name = ? WHERE no = ?", {CheckedName(form.Text("owner")), owner});
  return "1";
}

std::string StoreStatistics(World& world, const Form& form) {
  const int owner = SenderById(world, form);
  const std::string& badges = form.Text("badge");
  // An empty string passes: a game need not report any badges.
  if (badges.size() > kMaxBadgeBytes || badges.find_first_not_of("01-") != badges.npos) throw BadRequest("bad badges");
  const std::string system = fmt::format("{} {} {}", form.Text("app_ver"), form.Text("os"), form.Text("os_ver"));
  // The rank is clamped rather than refused, so a reported 9 is stored as 6 and the rest of the
  // report still counts.
  world.db.Run("UPDATE owners SET rank = ?, login_days = ?, kinds = ?, badges = ?, system = ? WHERE no = ?",
               {std::clamp(form.Int("rank"), 1, kTopOwnerRank), form.Int("login"), form.Int("kind"), badges,
                system.substr(0, kMaxSystemBytes), owner});
  // Raises the all-time list only; births reported one by one feed the month and the day as well.
  // As the greater value stays, a lower count from an older save takes nothing away.
  RaiseScore(world, owner, {kPairings}, form.Int("pair"));
  return "1";
}

std::string OwnerCard(World& world, const Form& form) {
  SenderByUuid(world, form);
  // The card may be anybody's: the sender proves only who is asking.
  const int owner = form.Int("sno");
  const auto row =
      world.db.First("SELECT name, rank, login_days, kinds, badges, registered_at FROM owners WHERE no = ?", {owner});
  if (!row) return "0";
  // Neighbours never log in, so their days are counted from registration: three and a half days
  // give 3. The reply shows at least 1 for anyone.
  const int64_t days = owner < kFirstPlayerNo ? (world.now - row->Int(5)) / kDay : row->Int(2);
  return "1" + Record(owner, row->Text(0), ScoreOf(world, owner, {kPoints}), ScoreOf(world, owner, {kShipments}),
                      row->Int(1), ScoreOf(world, owner, {kPairings}), std::max<int64_t>(days, 1), row->Int(3),
                      row->Text(4), PlaceOf(world, owner, {kPoints}));
}

std::string Delete(World& world, const Form& form) {
  const int owner = VerifyCheckId(world, OwnerOfId(form.Text("uno")), form.Text("checkId"));
  // Done while the owner's row still exists, before the deletions below.
  CancelAuctionsOf(world, owner);
  world.db.Run("DELETE FROM error_reports WHERE owner = ?", {owner});
  world.db.Run("DELETE FROM owners WHERE no = ?", {owner});
  return "0";
}

}  // namespace

int OwnerOfId(std::string_view id) {
  // Unsigned, so that from_chars takes no minus sign. The whole text must be hexadecimal digits:
  // "0x12" stops at the x and gives 0, as do an empty text and an overflowing one. A value below
  // kIdBase keeps the result at 1 or more.
  unsigned value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value, 16);
  return error == std::errc() && end == id.data() + id.size() && value < kIdBase ? kIdBase - value : 0;
}

// The inverse of OwnerOfId: owner 1001 becomes 999998999, written 3b9ac617.
std::string IdOfOwner(int owner) { return fmt::format("{:x}", kIdBase - owner); }

bool OwnerExists(World& world, int owner) { return world.db.Int("SELECT 1 FROM owners WHERE no = ?", {owner}); }

int VerifyCheckId(World& world, int owner, std::string_view check_id) {
  RefuseUnless(HasDevice(world, owner, DeviceOfCheckId(check_id)), "wrong identity");
  return owner;
}

int VerifyUuid(World& world, int owner, std::string_view uuid) {
  return VerifyCheckId(world, owner, crypto::Sha256Hex(uuid));
}

void VerifyField(const Form& form, const std::string& field, std::string_view expected) {
  if (!crypto::SecretsEqual(form.Text(field), expected)) throw Refusal("wrong " + field);
}

void MoveToDevice(World& world, int owner, std::string_view uuid) {
  // SQL reads the old row on the right of both assignments, so former_device receives the device
  // being left. Without the last condition, a repeated move would overwrite it with the current
  // device.
  world.db.Run("UPDATE owners SET former_device = device, device = ?1 WHERE no = ?2 AND device != ?1",
               {DeviceOfUuid(uuid), owner});
}

bool IsCurrentDevice(World& world, int owner, std::string_view uuid) {
  return HasDevice(world, owner, DeviceOfUuid(uuid));
}

bool IsFormerDevice(World& world, int owner, std::string_view uuid) {
  return world.db.Int("SELECT former_device = ? FROM owners WHERE no = ?", {DeviceOfUuid(uuid), owner});
}

std::string OwnerName(World& world, int64_t owner) {
  const auto row = world.db.First("SELECT name FROM owners WHERE no = ?", {owner});
  return row ? row->Text(0) : "";
}

Endpoints OwnerEndpoints() {
  return {{"/owners.php", Register},   {"/re_owners.php", ResetUuid},        {"/owner_auth.php", Authenticate, "-1"},
          {"/owner_name.php", Rename}, {"/owner_info.php", StoreStatistics}, {"/ownerSearch.php", OwnerCard},
          {"/owner_del.php", Delete}};
}

}  // namespace marl::server
