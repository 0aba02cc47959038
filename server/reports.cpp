#include "server/reports.h"

#include "engine/base/log.h"
#include "server/owners.h"

namespace marl::server {
namespace {

constexpr int kErrorReportsKept = 1000;
constexpr size_t kMaxVersionBytes = 32, kMaxErrorBytes = 2000;

// The game decides the prizes and retries the whole settlement after a failure, so every step can be repeated.
// Each one enters the owner, whose save may come from before an entry that we never heard of.
int Entrant(World& world, const Form& form) {
  const int owner = SenderByNumber(world, form);
  world.db.Run("INSERT OR IGNORE INTO event_entries (owner, event, entered_at) VALUES (?, ?, ?)",
               {owner, form.Int("eno"), world.now});
  return owner;
}

std::string EnterEvent(World& world, const Form& form) {
  Entrant(world, form);
  return "1";
}

std::string EventScore(World& world, const Form& form) {
  world.db.Run("UPDATE event_entries SET score = ? WHERE owner = ? AND event = ?",
               {form.Int("sc", INT32_MIN), Entrant(world, form), form.Int("eno")});
  return "1";
}

std::string RallyCleared(World& world, const Form& form) {
  world.db.Run("UPDATE event_entries SET rally_cleared = 1 WHERE owner = ? AND event = ?",
               {Entrant(world, form), form.Int("eno")});
  return "1";
}

std::string PrizeTaken(World& world, const Form& form) {
  world.db.Run("UPDATE event_entries SET prize_taken = 1 WHERE owner = ? AND event = ?",
               {Entrant(world, form), form.Int("eno")});
  return "1";
}

// Reports overtake one another, so progress only ever rises.
std::string QuestProgress(World& world, const Form& form) {
  const int owner = SenderByNumber(world, form), quest = form.Int("qno"), entry = form.Int("cno");
  world.db.Run("INSERT OR IGNORE INTO quest_progress (owner, quest, entry) VALUES (?, ?, ?)", {owner, quest, entry});
  world.db.Run(
      "UPDATE quest_progress SET count = max(count, ?), complete = max(complete, ?) WHERE owner = ? AND quest = ? AND "
      "entry = ?",
      {form.Int("qc"), form.Int("c", 0, 1), owner, quest, entry});
  return "1";
}

std::string RewardKey(World& world, const Form& form) {
  const int owner = SenderByNumber(world, form);
  const std::string& key = form.Text("key");
  RefuseUnless(key == "reward_shipreward1" || key == "reward_shipreward2" || key == "reward_shipreward3",
               "no such reward");
  world.db.Run("INSERT OR IGNORE INTO reward_keys VALUES (?, ?)", {owner, key});
  return "1";
}

// A game with a broken save cannot prove who it is, so anyone may send these. The text may quote the save, and
// stays out of the log.
std::string DatabaseError(World& world, const Form& form) {
  const int owner = form.Int("uno");
  const int64_t id = world.db.Insert(
      "INSERT INTO error_reports (at, owner, version, info) VALUES (?, ?, ?, ?)",
      {world.now, owner, form.Text("ver").substr(0, kMaxVersionBytes), form.Text("info").substr(0, kMaxErrorBytes)});
  world.db.Run("DELETE FROM error_reports WHERE id <= ?", {id - kErrorReportsKept});
  LogWarning("server: owner {} reports a database error (error_reports, id {})", owner, id);
  return "1";
}

}  // namespace

Endpoints ReportEndpoints() {
  return {{"/event_set_entry.php", EnterEvent},
          {"/event_check_score.php", EventScore},
          {"/event_check_stamp_rally_score.php", RallyCleared},
          {"/event_set_prize_get.php", PrizeTaken},
          {"/reg_quest_info.php", QuestProgress},
          {"/pyra_reward/regist_reward_key.php", RewardKey},
          {"/set_db_error.php", DatabaseError}};
}

}  // namespace marl::server
