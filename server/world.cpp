/*
 * Opens the server's database, creates the tables it lacks, and offers the small helpers that
 * endpoints share: named counters, random streams tied to a decision, and times as text. The whole
 * schema script runs each time a World is built, so every statement in it has to do no harm when
 * repeated. Nothing here locks or opens a transaction for the callers; the counters work within
 * whatever transaction is already open.
 */
#include "server/world.h"

#include "engine/base/clock.h"

namespace marl::server {
namespace {

constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;
PRAGMA foreign_keys = ON;
BEGIN IMMEDIATE;

CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;

-- device: a digest of the check ID; empty for a neighbour. former_device: the one the farm moved away from.
CREATE TABLE IF NOT EXISTS owners (
  no INTEGER PRIMARY KEY, name TEXT NOT NULL, registered_at INTEGER NOT NULL,
  device TEXT NOT NULL DEFAULT '', former_device TEXT NOT NULL DEFAULT '',
  rank INTEGER NOT NULL DEFAULT 1, login_days INTEGER NOT NULL DEFAULT 1, kinds INTEGER NOT NULL DEFAULT 0,
  badges TEXT NOT NULL DEFAULT '0', system TEXT NOT NULL DEFAULT '');

CREATE TABLE IF NOT EXISTS pigs (
  owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE, pig_no INTEGER NOT NULL,
  kind INTEGER NOT NULL, form INTEGER NOT NULL, weight REAL NOT NULL, shipped INTEGER NOT NULL,
  PRIMARY KEY (owner, pig_no)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS scores (
  owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE,
  board INTEGER NOT NULL, period INTEGER NOT NULL, subject INTEGER NOT NULL, value NUMERIC NOT NULL,
  PRIMARY KEY (owner, board, period, subject)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_in_order ON scores (period, board, subject, value DESC, owner);

CREATE TABLE IF NOT EXISTS round_numbers (
  serial INTEGER PRIMARY KEY, day INTEGER NOT NULL, owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE,
  price INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS legends (
  owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE, kind INTEGER NOT NULL, day INTEGER NOT NULL,
  PRIMARY KEY (owner, kind));

-- An auction outlives its seller and its bidders: the other side still has to learn how it ended.
CREATE TABLE IF NOT EXISTS auctions (
  id INTEGER PRIMARY KEY AUTOINCREMENT, seller INTEGER NOT NULL, pig_no INTEGER NOT NULL,
  kind INTEGER NOT NULL, form INTEGER NOT NULL, colour INTEGER NOT NULL, weight REAL NOT NULL, rare INTEGER NOT NULL,
  needs_exercise INTEGER NOT NULL, food_type INTEGER NOT NULL, sex INTEGER NOT NULL,
  price INTEGER NOT NULL, leader INTEGER NOT NULL DEFAULT 0, bid_count INTEGER NOT NULL DEFAULT 0,
  ends_at INTEGER NOT NULL, closed INTEGER NOT NULL DEFAULT 0, neighbour_looks_at INTEGER);
CREATE INDEX IF NOT EXISTS auctions_by_pig ON auctions (seller, pig_no);
CREATE INDEX IF NOT EXISTS auctions_by_look ON auctions (neighbour_looks_at);
CREATE TABLE IF NOT EXISTS bidders (
  auction INTEGER NOT NULL REFERENCES auctions ON DELETE CASCADE,
  owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE, PRIMARY KEY (auction, owner)) WITHOUT ROWID;

-- A search reads its page straight off one of these, however many auctions there are.
CREATE INDEX IF NOT EXISTS search_end ON auctions (closed, ends_at);
CREATE INDEX IF NOT EXISTS search_colour_end ON auctions (closed, colour, ends_at);
CREATE INDEX IF NOT EXISTS search_rare_end ON auctions (closed, rare, ends_at);
CREATE INDEX IF NOT EXISTS search_colour_rare_end ON auctions (closed, colour, rare, ends_at);
CREATE INDEX IF NOT EXISTS search_weight ON auctions (closed, weight);
CREATE INDEX IF NOT EXISTS search_colour_weight ON auctions (closed, colour, weight);
CREATE INDEX IF NOT EXISTS search_rare_weight ON auctions (closed, rare, weight);
CREATE INDEX IF NOT EXISTS search_colour_rare_weight ON auctions (closed, colour, rare, weight);

CREATE TABLE IF NOT EXISTS offers (
  owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE, pig_no INTEGER NOT NULL,
  kind INTEGER NOT NULL, weight REAL NOT NULL, offered_at INTEGER NOT NULL,
  renter INTEGER NOT NULL DEFAULT 0, neighbour_rents_at INTEGER, PRIMARY KEY (owner, pig_no));
CREATE INDEX IF NOT EXISTS offers_by_kind ON offers (kind, renter);
CREATE INDEX IF NOT EXISTS offers_by_rent ON offers (neighbour_rents_at);

CREATE TABLE IF NOT EXISTS notices_read (
  owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE, notice INTEGER NOT NULL,
  PRIMARY KEY (owner, notice)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS event_entries (
  owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE, event INTEGER NOT NULL, entered_at INTEGER NOT NULL,
  score INTEGER, rally_cleared INTEGER NOT NULL DEFAULT 0, prize_taken INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (owner, event)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS quest_progress (
  owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE, quest INTEGER NOT NULL, entry INTEGER NOT NULL,
  count INTEGER NOT NULL DEFAULT 0, complete INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (owner, quest, entry)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS reward_keys (
  owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE, key TEXT NOT NULL, PRIMARY KEY (owner, key)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS error_reports (
  id INTEGER PRIMARY KEY, at INTEGER NOT NULL, owner INTEGER NOT NULL, version TEXT NOT NULL, info TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS uploads (
  id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, owner INTEGER NOT NULL REFERENCES owners ON DELETE CASCADE,
  purpose INTEGER NOT NULL, at INTEGER NOT NULL, bound INTEGER NOT NULL, bytes BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS uploads_by_owner ON uploads (owner, purpose, bound);
CREATE TABLE IF NOT EXISTS migrations (
  owner INTEGER PRIMARY KEY REFERENCES owners ON DELETE CASCADE, salt BLOB NOT NULL, password BLOB NOT NULL,
  submitted_at INTEGER NOT NULL, moved_at INTEGER NOT NULL DEFAULT 0);
-- subject: an owner's number, or 0 for the support password.
CREATE TABLE IF NOT EXISTS wrong_guesses (subject INTEGER PRIMARY KEY, count INTEGER NOT NULL, last_at INTEGER NOT NULL);

COMMIT;
)";

// Uploaded saves are stored here, so the folder is private.
std::filesystem::path StateFile(const std::filesystem::path& data_dir) {
  std::error_code error;
  // create_directories returns true only if it made a folder, so one that was already there keeps
  // the permissions it has. A new one is cut down to read, write and enter for its owner.
  if (std::filesystem::create_directories(data_dir, error)) {
    std::filesystem::permissions(data_dir, std::filesystem::perms::owner_all, error);
  }
  // One test covers both calls: if creating fails, the permissions are not touched and the error
  // is still the first one.
  if (error) throw std::runtime_error(fmt::format("cannot use the folder {}: {}", data_dir.string(), error.message()));
  return data_dir / "server.db";
}

}  // namespace

// StateFile runs before the database is opened, so the folder exists when SQLite creates the file.
// The content is held by reference and has to outlive the World.
World::World(const std::filesystem::path& data_dir, const Content& content, bool has_neighbours)
    : db(StateFile(data_dir), Database::Access::kReadWrite), content(content), has_neighbours(has_neighbours) {
  db.RunScript(kSchema);
}

// CountUp relies on a counter without a row reading as 0, so that its first step of 1 returns 1.
int64_t World::Counter(std::string_view name) { return db.Int("SELECT value FROM counters WHERE name = ?", {name}); }

void World::SetCounter(std::string_view name, int64_t value) {
  // The name is the primary key, so this both creates a counter and overwrites it.
  db.Run("REPLACE INTO counters VALUES (?, ?)", {name, value});
}

// Returns the value after the step: a counter at 7 is stored and returned as 8. Reading and
// writing are two statements, so callers must not overlap, or two of them could get the same
// number. Requests meet this by running one at a time under the lock in Service::Answer.
int64_t World::CountUp(std::string_view name, int64_t by) {
  const int64_t value = Counter(name) + by;
  SetCounter(name, value);
  return value;
}

// Folds the letters and then the numbers into the seed one by one, each step starting from the
// result of the one before, so their order counts: {1, 2} leads to another stream than {2, 1}. The
// same shared seed, decision and subject give the same draws again. A caller that wants a new
// result for a repeated decision has to put something that changes, such as a day, into the
// subject.
RandomStream DiceFor(std::string_view decision, std::initializer_list<int64_t> subject) {
  uint64_t seed = RandomSeed();
  // The sums are unsigned, so an overflow or a negative number simply wraps around.
  for (const char letter : decision) seed = RandomStream(seed + letter).Next();
  for (const int64_t number : subject) seed = RandomStream(seed + number).Next();
  return RandomStream(seed);
}

std::string UtcText(int64_t moment) { return DateTime::FromUnixSeconds(moment).ToString(); }

}  // namespace marl::server
