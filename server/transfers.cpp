/*
 * Stores whole saves in the database and hands them out by name. An upload arrives unbound under a
 * random name, and a second request that identifies its owner binds it, after which Download will
 * serve it. A migration runs through Announce, UploadMigration and BindMigration on the old
 * device, then Fetch, Download and Complete on the new one; its state is worked out afresh for
 * each request. Password checks share one count of wrong guesses per subject. Saves meant for
 * support skip the binding and are read by owner and day.
 */
#include "server/transfers.h"

#include <openssl/evp.h>

#include "engine/base/crypto.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "server/owners.h"

namespace marl::server {
namespace {

// Uploads. They live in the database, so a name is only ever looked up and never becomes a path.

enum Purpose { kBackup = 1, kMigration = 2, kSupport = 3 };
constexpr int kUploadsKept = 3;
constexpr const char* kFailed = "-1";

// An upload carries no credential. It counts for nothing, and displaces nothing that does, until its owner binds it.
void DropOldUploads(World& world, int owner, Purpose purpose, bool bound) {
  // The inner query lists the newest first and skips kUploadsKept of them; SQLite takes OFFSET
  // only after a LIMIT, and -1 means no limit. With ids 4, 7, 9 and 12, only 4 is deleted. Bound
  // and unbound uploads are counted apart, so an owner can have three of each for one purpose.
  world.db.Run(
      "DELETE FROM uploads WHERE id IN (SELECT id FROM uploads WHERE owner = ? AND purpose = ? AND bound = ? "
      "ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {owner, purpose, bound, kUploadsKept});
}

std::string StoreUpload(World& world, int owner, Purpose purpose, const std::string& bytes) {
  RefuseUnless(owner >= kFirstPlayerNo && OwnerExists(world, owner), "no such player");
  RefuseUnless(!bytes.empty(), "empty upload");
  const std::string name = crypto::RandomName();
  world.db.Run("INSERT INTO uploads (name, owner, purpose, at, bound, bytes) VALUES (?, ?, ?, ?, 0, ?)",
               {name, owner, purpose, world.now, Blob{bytes}});
  // Runs after the insert, so the new upload is one of those kept and the oldest makes way for it.
  DropOldUploads(world, owner, purpose, false);
  return name;
}

std::string BindUpload(World& world, int owner, Purpose purpose, const Form& form) {
  // The row must match in name, owner and purpose, so a backup cannot be bound as a migration. A
  // row that is already bound matches as well, so a repeated request gets "1" again.
  RefuseUnless(world.db.Run("UPDATE uploads SET bound = 1 WHERE name = ? AND owner = ? AND purpose = ?",
                            {form.Text("filename_db"), owner, purpose}),
               "no such upload");
  DropOldUploads(world, owner, purpose, true);
  return "1";
}

// The name of the newest bound upload, or "".
std::string BoundUpload(World& world, int owner, Purpose purpose) {
  const auto row =
      world.db.First("SELECT name FROM uploads WHERE owner = ? AND purpose = ? AND bound = 1 ORDER BY id DESC LIMIT 1",
                     {owner, purpose});
  return row ? row->Text(0) : "";
}

std::string UploadBackup(World& world, const Form& form) {
  return StoreUpload(world, form.Int("uno"), kBackup, form.Text("sqlite_db"));
}

std::string BindBackup(World& world, const Form& form) {
  return BindUpload(world, VerifyCheckId(world, form.Int("uno"), form.Text("checkid")), kBackup, form);
}

std::string Download(World& world, const Form& form) {
  // The purpose is not part of the query, so one endpoint serves both migrations and the backups
  // whose names FetchForSupport gives out.
  const auto row = world.db.First("SELECT bytes FROM uploads WHERE name = ? AND bound = 1", {form.Text("filename")});
  return row ? row->Text(0) : kFailed;
}

// Passwords

constexpr int kStretchRounds = 200000, kSaltBytes = 16;
constexpr int kFreeGuesses = 5, kMaxDoublings = 6;
constexpr int kSupportSubject = 0;
constexpr const char* kWrongPassword = "-2";

// Derives 32 raw bytes from the digest with PBKDF2. The digest goes in as the hex text that was
// sent, so the same digits in another letter case give another key. Stored passwords were made
// with kStretchRounds, and changing it would make all of them fail to match.
std::string Stretch(const std::string& digest, const std::string& salt) {
  std::array<unsigned char, 32> key;
  if (!PKCS5_PBKDF2_HMAC(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                         kStretchRounds, EVP_sha256(), key.size(), key.data())) {
    throw std::runtime_error("cannot stretch a password");
  }
  return {key.begin(), key.end()};
}

// After five wrong guesses each further one must wait: a minute, then twice as long each time, up to about an hour.
// A caller answers a wrong guess with a plain reply, since a Refusal would roll the count back.
bool TryGuess(World& world, int subject, const std::function<bool()>& is_right) {
  const auto row = world.db.First("SELECT count, last_at FROM wrong_guesses WHERE subject = ?", {subject});
  const int64_t count = row ? row->Int(0) : 0;
  if (count >= kFreeGuesses) {
    // Refuses before is_right is called, so a guess made too early is neither checked nor counted.
    // With 5 wrong guesses the wait is 60 << 0 = 60 seconds, with 6 it is 120, and from 11 on it
    // stays at 60 << 6 = 3840. Taking the absolute difference keeps a clock that was set back from
    // stretching the wait until it has caught up again.
    RefuseUnless(std::abs(world.now - row->Int(1)) >= kMinute << std::min<int64_t>(count - kFreeGuesses, kMaxDoublings),
                 "too many wrong guesses");
  }
  if (is_right()) {
    world.db.Run("DELETE FROM wrong_guesses WHERE subject = ?", {subject});
    return true;
  }
  // The subject is the primary key, so REPLACE keeps one row per subject, and the wait is measured
  // from the latest wrong guess.
  world.db.Run("REPLACE INTO wrong_guesses VALUES (?, ?, ?)", {subject, count + 1, world.now});
  return false;
}

// Migration

constexpr int64_t kRegistrationLasts = 7 * kDay, kRestAfterMove = kDay;
// "-2" is also kWrongPassword; which of the two is meant depends on the endpoint that answers.
constexpr const char *kAlreadyRegistered = "-2", *kAlreadyMoved = "-3", *kExpired = "-4", *kNothingStored = "-5";

// A migration as it stands at world.now. The state is not stored but follows from the row and the
// newest bound upload: kAnnounced has a password but no bound save, kRegistered has both, kLapsed
// has outlived its seven days, and kMoved has a moved_at other than 0.
struct Migration {
  enum State { kNone, kAnnounced, kRegistered, kLapsed, kMoved };
  int owner;
  State state = kNone;
  int64_t days_left = 0;  // Of the registration, or of the rest after a move.
  std::string salt, password, upload;

  // While this holds, no new migration may be announced. A lapsed or merely announced one may be
  // replaced at once, a completed one after its day of rest.
  bool Blocks() const { return state == kRegistered || (state == kMoved && days_left > 0); }
};

Migration MigrationOf(World& world, int owner) {
  const auto row =
      world.db.First("SELECT salt, password, submitted_at, moved_at FROM migrations WHERE owner = ?", {owner});
  if (!row) return {owner};
  Migration migration{owner, Migration::kMoved, 0, row->Text(0), row->Text(1), BoundUpload(world, owner, kMigration)};
  const bool moved = row->Int(3) != 0;
  const int64_t until = moved ? row->Int(3) + kRestAfterMove : row->Int(2) + kRegistrationLasts;
  // Rounds up to whole days: one second left gives (1 + 86399) / 86400 = 1, and none left gives 0.
  // So days_left is above 0 exactly as long as time remains.
  migration.days_left = (until - world.now + kDay - 1) / kDay;
  if (!moved) {
    // The upload is tested first, so an announcement without a bound save stays announced however
    // old it is.
    migration.state = migration.upload.empty()  ? Migration::kAnnounced
                      : migration.days_left > 0 ? Migration::kRegistered
                                                : Migration::kLapsed;
  }
  return migration;
}

bool KnowsPassword(World& world, const Migration& migration, const Form& form) {
  // With no migration there is no password to compare, and no guess is counted.
  return migration.state != Migration::kNone && TryGuess(world, migration.owner, [&] {
           return crypto::SecretsEqual(Stretch(form.Text("password"), migration.salt), migration.password);
         });
}

void DropMigrationUploads(World& world, int owner) {
  world.db.Run("DELETE FROM uploads WHERE owner = ? AND purpose = ?", {owner, kMigration});
}

// Answers "1" if a migration may be announced, otherwise what stands in the way and for how many
// days: "reg=3" for a registration, "mig=1" for the rest after a move.
std::string MayRegister(World& world, const Form& form) {
  const Migration migration = MigrationOf(world, SenderById(world, form, "checkid"));
  if (!migration.Blocks()) return "1";
  return fmt::format("{}={}", migration.state == Migration::kMoved ? "mig" : "reg", migration.days_left);
}

std::string Announce(World& world, const Form& form) {
  const int owner = SenderById(world, form, "checkid");
  const std::string& digest = form.Text("password");
  // The password comes as a digest of 32 bytes written in 64 hex digits.
  if (digest.size() != 64 || !crypto::FromHex(digest)) throw BadRequest("bad field password");
  if (MigrationOf(world, owner).Blocks()) return kAlreadyRegistered;
  const std::string salt = crypto::RandomBytes(kSaltBytes);
  // A bound save left from an earlier registration would otherwise make the new one count as
  // registered at once, with the old save.
  DropMigrationUploads(world, owner);
  // The count belonged to the previous password, so the new one starts without a wait.
  world.db.Run("DELETE FROM wrong_guesses WHERE subject = ?", {owner});
  world.db.Run("REPLACE INTO migrations VALUES (?, ?, ?, ?, 0)",
               {owner, Blob{salt}, Blob{Stretch(digest, salt)}, world.now});
  return "1";
}

std::string UploadMigration(World& world, const Form& form) {
  const int owner = form.Int("uno");
  // Once a save is bound the state is no longer kAnnounced, so no further upload is taken. Until
  // then the upload may be repeated.
  if (MigrationOf(world, owner).state != Migration::kAnnounced) return kFailed;
  return StoreUpload(world, owner, kMigration, form.Text("sqlite_db"));
}

std::string BindMigration(World& world, const Form& form) {
  const Migration migration = MigrationOf(world, SenderById(world, form, "checkid"));
  // Binding does not restart the seven days, which run from the announcement.
  return KnowsPassword(world, migration, form) ? BindUpload(world, migration.owner, kMigration, form) : kWrongPassword;
}

std::string Fetch(World& world, const Form& form) {
  const Migration migration = MigrationOf(world, OwnerOfId(form.Text("id")));
  if (!OwnerExists(world, migration.owner)) return kWrongPassword;
  if (migration.state == Migration::kNone || migration.state == Migration::kAnnounced) return kNothingStored;
  // Whether the save has moved or expired is told only to a caller who knows the password.
  if (!KnowsPassword(world, migration, form)) return kWrongPassword;
  if (migration.state == Migration::kMoved) return kAlreadyMoved;
  if (migration.state == Migration::kLapsed) return kExpired;
  // The name is what Download expects as "filename".
  return "db=" + migration.upload;
}

std::string Complete(World& world, const Form& form) {
  const Migration migration = MigrationOf(world, OwnerOfId(form.Text("id")));
  const std::string& uuid = form.Text("uuid");
  if (!KnowsPassword(world, migration, form)) return kWrongPassword;
  // A device that repeats the request, say because the first reply was lost, is told again that
  // the move succeeded.
  if (migration.state == Migration::kMoved && IsCurrentDevice(world, migration.owner, uuid)) return "1";
  if (migration.state != Migration::kRegistered) return kWrongPassword;
  MoveToDevice(world, migration.owner, uuid);
  DropMigrationUploads(world, migration.owner);
  // The row stays behind with its moved_at, which gives the day of rest its start and lets a
  // repeated request be recognised.
  world.db.Run("UPDATE migrations SET moved_at = ? WHERE owner = ?", {world.now, migration.owner});
  return "1";
}

// Answers "3" on the device the farm moved away from, "2" while a migration is announced,
// registered or lapsed, and "1" otherwise. The former device is tested for before VerifyUuid is
// asked about the same uuid.
std::string IsRegistered(World& world, const Form& form) {
  const int owner = OwnerOfId(form.Text("id"));
  if (IsFormerDevice(world, owner, form.Text("uuid"))) return "3";
  const Migration::State state = MigrationOf(world, VerifyUuid(world, owner, form.Text("uuid"))).state;
  return state == Migration::kNone || state == Migration::kMoved ? "1" : "2";
}

std::string CancelMigration(World& world, const Form& form) {
  const int owner = VerifyUuid(world, OwnerOfId(form.Text("id")), form.Text("uuid"));
  DropMigrationUploads(world, owner);
  // A completed move keeps its row, so cancelling cannot cut the day of rest short.
  world.db.Run("DELETE FROM migrations WHERE owner = ? AND moved_at = 0", {owner});
  return "1";
}

// Support

bool SupportWants(int owner) {
  return std::ranges::any_of(Split(Setting("server_support_ids"), ','),
                             [&](const std::string& id) { return Trim(id) == IdOfOwner(owner); });
}

std::string MayUploadSave(World& world, const Form& form) {
  return SupportWants(SenderByNumber(world, form)) ? "1" : "0";
}

std::string UploadSave(World& world, const Form& form) {
  const int owner = form.Int("uno");
  // Asked again here, because a client may upload without having called MayUploadSave.
  RefuseUnless(SupportWants(owner), "support has not asked for this save");
  // The upload stays unbound, so Download does not serve it; DownloadSave finds it by owner and
  // day.
  StoreUpload(world, owner, kSupport, form.Text("user_db"));
  return "1";
}

// Asked for as "<public ID>_<yyyyMMdd>.db", by the UTC day of its upload.
std::string DownloadSave(World& world, const Form& form) {
  if (!crypto::SecretsEqual(form.Text("k"), Setting("user_db_key"))) return kWrongPassword;
  const std::vector<std::string> name = Split(form.Text("d"), '_');
  if (name.size() != 2) return kFailed;
  // Splitting at the underscore leaves "yyyyMMdd.db" as the second part, which is the very text
  // strftime builds. Of several uploads on one day the newest is sent.
  const auto row = world.db.First(
      "SELECT bytes FROM uploads WHERE owner = ? AND purpose = ? AND "
      "strftime('%Y%m%d.db', at, 'unixepoch') = ? ORDER BY id DESC LIMIT 1",
      {OwnerOfId(name[0]), kSupport, name[1]});
  return row ? row->Text(0) : kFailed;
}

std::string FetchForSupport(World& world, const Form& form) {
  const int owner = OwnerOfId(form.Text("id"));
  const auto is_right = [&] {
    return crypto::SecretsEqual(form.Text("password"), crypto::Sha256Hex(Setting("support_password")));
  };
  // The password is tried first, so a wrong one is counted even when the owner does not exist. All
  // support guesses share one count, whichever owner they are for.
  if (!TryGuess(world, kSupportSubject, is_right) || !OwnerExists(world, owner)) return kWrongPassword;
  const Migration migration = MigrationOf(world, owner);
  // A registered migration takes precedence over the newest bound backup.
  const std::string name =
      migration.state == Migration::kRegistered ? migration.upload : BoundUpload(world, owner, kBackup);
  return name.empty() ? kNothingStored : "db=" + name;
}

}  // namespace

// No entry sets a refusal text, so a Refusal from any of them is answered with the default
// "-9999".
Endpoints TransferEndpoints() {
  return {{"/marl/backup_upload.php", UploadBackup},
          {"/backup_regist_file.php", BindBackup},
          {"/migration_check_state_reg.php", MayRegister},
          {"/migration_submit.php", Announce},
          {"/marl/migration_upload.php", UploadMigration},
          {"/migration_regist_file.php", BindMigration},
          {"/migration_fetch.php", Fetch},
          {"/marl/migration_download.php", Download},
          {"/migration_fetch_complete.php", Complete},
          {"/migration_check_already.php", IsRegistered},
          {"/migration_del.php", CancelMigration},
          // The sign-in forms carry the same fields.
          {"/migration_submit_sns.php", Announce},
          {"/migration_fetch_sns.php", Fetch},
          {"/migration_fetch_complete_sns.php", Complete},
          {"/migration_del_sns.php", CancelMigration},
          {"/allow_user.php", MayUploadSave},
          {"/upload_user_data.php", UploadSave},
          {"/dldb.php", DownloadSave},
          {"/migration_fetch_on_release_db.php", FetchForSupport}};
}

}  // namespace marl::server
