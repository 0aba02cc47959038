/*
 * Draws the pigs met on a hunting ground. GetHuntPigArray builds a list in which a kind can stand
 * once per arrival code that names the ground, then picks from it up to five times, so kinds with
 * more entries are likelier. The drawn pigs start in their young form and are returned without
 * being stored. CheckMusroom goes by the same arrival codes to tell which mushrooms would attract
 * a kind there.
 */
#include <algorithm>

#include "datastore/numbers.h"
#include "engine/base/random.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

constexpr int kPigsPerHunt = 5;
constexpr int kFirstHuntableEventKind = 500;
constexpr int kSecretKindScene = 2;
// The special ground also takes this code and the current month's.
constexpr int kSpecialScene = 9, kSecondSpecialCode = 98;

// The arrival code of scenes 1 to 10, without and with the rare ticket.
constexpr int kSceneCodes[][2] = {{3, 5},   {4, 6},   {3, 3},   {7, 8},   {9, 10},
                                  {11, 12}, {13, 14}, {15, 16}, {99, 99}, {17, 18}};

const std::map<int, int> kMushroomByYoungBase = {{700, 55}, {724, 55}, {704, 56}, {761, 56},
                                                 {708, 57}, {712, 58}, {753, 58}, {716, 59}};

// Shy kinds: those that show up only by chance (in percent), and those that are out only from one hour to another.
const std::map<int, int> kChanceByKind = {{508, 39}, {514, 39}, {528, 39}, {535, 39},
                                          {543, 39}, {527, 2},  {546, 2},  {562, 2}};
const std::map<int, std::pair<int, int>> kNightHoursByKind = {{522, {21, 4}}, {162, {18, 7}}};

// How many of a kind's arrival codes name this hunting ground.
int EntriesIn(const PigAboutData& kind, int scene_no, bool is_rare_ticket) {
  const bool is_huntable = kind.pig_no < pig_kind::kOrdinaryEnd ||
                           (kind.pig_no >= kFirstHuntableEventKind && kind.pig_no < pig_kind::kFirstYoung);
  if (!is_huntable) return 0;
  // A scene number outside the table falls back to the first row. The ticket picks the column, so
  // scene 1 asks for code 3 without it and 5 with it.
  const int scene_code =
      kSceneCodes[scene_no >= 1 && scene_no <= std::ssize(kSceneCodes) ? scene_no - 1 : 0][is_rare_ticket];
  const int month_code = pig_rules::kMonthCodeBase + Clock::Now().Month();
  return static_cast<int>(std::ranges::count_if(PigDataManager::ArrivalCodes(kind), [&](int code) {
    return code == scene_code || (scene_no == kSpecialScene && (code == kSecondSpecialCode || code == month_code));
  }));
}

// 0 when no mushroom attracts the kind.
int MushroomOf(const PigAboutData& kind) {
  const auto found = kMushroomByYoungBase.find(PigDataManager::YoungBase(kind).value_or(0));
  return found == kMushroomByYoungBase.end() ? 0 : found->second;
}

bool ShowsUp(int kind) {
  // Rolled anew for each entry, so a kind with two entries gets two tries at 39 or 2 percent.
  if (kChanceByKind.contains(kind)) return Random().Range(1, 101) <= kChanceByKind.at(kind);
  if (!kNightHoursByKind.contains(kind)) return true;
  const auto [from, until] = kNightHoursByKind.at(kind);
  const int hour = Clock::Now().Hour();
  // Either test is enough because the span crosses midnight: from 21 until 4, the hours 23 and 3
  // pass and 12 fails. A span within one day would need both to hold.
  return hour >= from || hour < until;
}

float DrawWildWeight(const PigAboutData& kind) {
  if (kind.pig_no == 535) return Random().Range(1.f, 3.f);
  if (kind.pig_no == 609) return Random().Range(0.1f, 14.f);
  if (kind.rare == 0) return Random().Range(0.1f, 19.f);
  // Rarity 3 gives 1 to 16; a rarity above 5 goes up to 12.
  return Random().Range(1.f, kind.rare >= 1 && kind.rare <= 5 ? 10.f + 2 * kind.rare : 12.f);
}

}  // namespace

std::vector<PigData> PigDataManager::GetHuntPigArray(int SceneNo, bool isRareTicket, int mushroom_no) {
  const bool has_mushroom = mushroom_no >= item::kFirstMushroom && mushroom_no <= item::kLastMushroom;
  const bool exercise_allowed = SceneNo == kSpecialScene || gamestate::OwnerRank() >= pig_rules::kExerciseRank;
  std::vector<PigAboutData> candidates;
  for (const PigAboutData& kind : Store().GetAllPigAboutTerm()) {
    if (has_mushroom && YoungBase(kind).value_or(0) != 0 && MushroomOf(kind) != mushroom_no) continue;
    if (kind.isExer && !exercise_allowed) continue;
    for (int entries = EntriesIn(kind, SceneNo, isRareTicket); entries > 0; --entries) {
      if (ShowsUp(kind.pig_no)) candidates.push_back(kind);
    }
  }
  // Added after the loop, so the mushroom and exercise filters do not touch this entry.
  if (SceneNo == kSecretKindScene && isRareTicket && pig_rules::IsSecretKindOut()) {
    if (const std::optional<PigAboutData> secret = Store().GetPigAbout(pig_rules::kSecretKind))
      candidates.push_back(*secret);
  }

  std::vector<PigData> pigs;
  for (int i = 0; i < kPigsPerHunt && !candidates.empty(); ++i) {
    // A picked kind stays in the list and can come again. With 3 of 60 entries it has a chance of
    // 5 percent at each draw.
    const PigAboutData& kind = Random().Pick(candidates);
    const std::optional<int> young_base = YoungBase(kind);
    // The draw is spent all the same, so fewer than five pigs may come back.
    if (!young_base) continue;
    pigs.push_back({.arrival = gamestate::UtcNowText(),
                    .bType = kind.pig_no,
                    .nType = *young_base,
                    .weight = DrawWildWeight(kind),
                    .sex = Random().Range(0, 2)});
  }
  return pigs;
}

std::map<int, bool> PigDataManager::CheckMusroom(int SceneNo, bool isRareTicket) {
  std::map<int, bool> attracts;
  // Filled in beforehand, so the caller finds a value for each mushroom even where it attracts
  // nothing.
  for (int mushroom = item::kFirstMushroom; mushroom <= item::kLastMushroom; ++mushroom) attracts[mushroom] = false;
  const bool exercise_allowed = gamestate::OwnerRank() >= pig_rules::kExerciseRank;
  for (const PigAboutData& kind : Store().GetAllPigAboutTerm()) {
    // Shy kinds are left out, as their presence hangs on a roll or the hour and cannot be
    // promised.
    const bool is_shy = kChanceByKind.contains(kind.pig_no) || kNightHoursByKind.contains(kind.pig_no);
    if (is_shy || (kind.isExer && !exercise_allowed) || EntriesIn(kind, SceneNo, isRareTicket) == 0) continue;
    if (const int mushroom = MushroomOf(kind)) attracts[mushroom] = true;
  }
  return attracts;
}

}  // namespace marl
