/*
 * Looks after feeding, dung and the risk of sickness. EatStart stamps the meal and adds it to the
 * pig's food list; GetFullRate turns the stamp into fullness, and the list later decides in
 * growth.cpp how the pig grows up. Dung and sick pigs on the farm set the chance rolled by
 * IsCatchInful, which GetPigOld calls. SetCheckInfulData and GetCheckInfulData share a flag and a
 * time stamp that can hold the roll back for a minute.
 */
#include <algorithm>
#include <cmath>

#include "datastore/numbers.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

using namespace pig_rules;

// Fullness in percent.
constexpr int kStarving = 3;
constexpr int kDaysUntilStarving = 6;
constexpr int kSecondsQuiteFull = 600;
constexpr Step kByHoursPastMealTime[] = {{2, 60}, {4, 50}, {6, 40}, {8, 30}, {10, 20}, {12, 10}};
// For kinds without a meal time of their own.
constexpr Step kByMinutes[] = {{10, 100}, {20, 90}, {30, 85}, {40, 80}, {50, 75}, {58, 70}};
constexpr int kAtEndOfFirstHour = 60;
constexpr Step kByHours[] = {{3, 50}, {5, 40}, {7, 30}, {9, 20}, {12, 10}};

// A meal's worth is its food's base value plus a roll of 0 to 9; from reaction 2 on each is a kilogram better.
constexpr Step kBaseValueByFood[] = {{4, 1}, {7, 4}, {8, 5}, {9, 6}};
constexpr Step kReactionByWorth[] = {{6, 1}, {9, 2}, {11, 3}, {14, 4}};
constexpr int kBestReaction = 5;

// Chance of sickness in percent, by the hours that the oldest dung has lain.
constexpr Step kSicknessByHours[] = {{2, 1}, {4, 2}, {6, 3}, {12, 5}, {14, 10}, {19, 15}, {25, 20}};
constexpr int kWorstSicknessChance = 30;
// Used when there are sick pigs but no dung whose age could be taken.
constexpr int kAssumedDirtyHours = 7;
constexpr int kShipmentsBeforeSickness = 3;
constexpr int kMinutesWithoutStamp = 6;

constexpr char kDungCheckKey[] = "last_unchi_check_date";
constexpr int kSecondsBeforeFirstDung = 300;

}  // namespace

int PigDataManager::GetFullRate(const PigData& pig_data) {
  const std::optional<DateTime> last_meal = DateTime::TryParse(pig_data.lastEat);
  if (!last_meal) return kStarving;
  const TimeSpan since = Clock::UtcNow() - *last_meal;
  if (since.Days() > kDaysUntilStarving) return kStarving;

  const int meal_hours = Store().GetPigAbout(pig_data.bType).value_or(PigAboutData{}).eatable_time;
  const int hours = static_cast<int>(since.TotalHours());
  if (meal_hours <= 0) {
    if (hours >= 1) return ValueAt(kByHours, hours, kStarving);
    return ValueAt(kByMinutes, std::nearbyint(GrowthSpeed() * since.Minutes()), kAtEndOfFirstHour);
  }
  // A GrowthSpeed above 1 shortens the meal; it has to stay below 2, or the divisor is no longer
  // positive.
  const double digested = since.TotalSeconds() / (meal_hours * 3600 * (2 - GrowthSpeed()));
  // With a meal time of 4 hours and a GrowthSpeed of 1, 7.5 hours after the meal count as 7 - 4 =
  // 3 and give 50.
  if (digested > 1) return ValueAt(kByHoursPastMealTime, hours - meal_hours, kStarving);
  // Sinks from 100 towards 70 while the meal lasts: half digested gives about 85.
  return since.TotalSeconds() < kSecondsQuiteFull ? 100 : static_cast<int>(((1 - digested) * 0.3 + 0.7) * 100);
}

int PigDataManager::EatStart(PigData& pig_data, int food_type) {
  const int worth = ValueAt(kBaseValueByFood, food_type, 1) + Random().Range(0, 10);
  const int reaction = ValueAt(kReactionByWorth, worth, kBestReaction);
  if (reaction > 1) pig_data.weight += reaction - 1.5 + Random().Range(0, 10) * 0.1;
  pig_data.food = std::string(Trim(pig_data.food + " " + std::to_string(food_type)));
  pig_data.lastEat = gamestate::UtcNowText();
  SetPigData(pig_data);
  BonusQuestManager::GetInstance().CountBasicQuest(basic_quest::kMeal);
  return reaction;
}

int PigDataManager::GetEatCount(int pig_no) {
  return static_cast<int>(Meals(GetPigData(pig_no).value_or(PigData{})).size());
}

bool PigDataManager::IsFinishEat(int pig_no, int food_type) {
  return std::ranges::any_of(Meals(GetPigData(pig_no).value_or(PigData{})),
                             [&](const std::string& meal) { return TryParseInt(meal) == food_type; });
}

void PigDataManager::SetCheckInfulData() {
  // The first call after GetCheckInfulData sets the stamp; repeated calls leave it alone, so they
  // do not prolong the wait.
  if (!std::exchange(CanCheckInfulData, true)) GetInfulCheckData = gamestate::UtcNowText();
}

int PigDataManager::GetCheckInfulData() {
  CanCheckInfulData = false;
  if (GetInfulCheckData.empty()) return kMinutesWithoutStamp;
  return TimeSpan::FromSeconds(Util::PastGmtTimeCheck(GetInfulCheckData)).Minutes();
}

bool PigDataManager::IsCatchInful() {
  // The left test also clears the flag shared with SetCheckInfulData, so it has to stay first to
  // run on each call.
  if (GetCheckInfulData() < 1 || GetPigShipmentSum(0) < kShipmentsBeforeSickness) return false;

  const std::vector<UnchiData> dung = Store().GetAllUnchi();
  const auto sick_pigs = std::ranges::count_if(GetAllPigData(State::ALIVE, Place::FARM),
                                               [](const auto& entry) { return entry.second.nType == pig_kind::kSick; });
  if (sick_pigs == 0 && dung.empty()) return false;

  double oldest_seconds = 0;
  for (const UnchiData& heap : dung) oldest_seconds = std::max(oldest_seconds, Util::PastGmtTimeCheck(heap.date));
  const double hours = oldest_seconds == 0 ? kAssumedDirtyHours : oldest_seconds / 3600;
  // Each sick pig adds a fifth, up to double at five. Dung that has lain 20 hours gives 20
  // percent, which five sick pigs raise to 40.
  const double contagion = std::min(2.0, 1 + 0.2 * sick_pigs);
  const int chance = static_cast<int>(ValueAt(kSicknessByHours, hours, kWorstSicknessChance) * contagion);

  OtherDataManager& other = OtherDataManager::GetInstance();
  const bool guarded = other.Owns(item::kSicknessGuard) && other.IsSwitchedOn(item::kSicknessGuard);
  // Doubling the roll halves the risk: at a chance of 40, only rolls of 1 to 20 bring sickness
  // when guarded.
  return Random().Range(1, 101) * (guarded ? 2 : 1) <= chance;
}

// For each whole hour since the last check a pig has one chance in ten to make dung, and its
// number is listed once per heap. The heaps are not stored here; the caller gets the list.
std::vector<int> PigDataManager::CheckPastUnchi() {
  const int lying = static_cast<int>(Store().GetAllUnchi().size());
  const int hours_away = static_cast<int>(Util::PastGmtTimeCheck(Store().GetUserDefault(kDungCheckKey)) / 3600);
  std::vector<int> makers;
  for (const auto& [no, pig] : GetAllPigData(State::ALIVE, Place::FARM)) {
    if (Util::PastGmtTimeCheck(pig.arrival) <= kSecondsBeforeFirstDung) continue;
    for (int hour = 0; hour < hours_away && lying + std::ssize(makers) <= kDungLimit; ++hour) {
      if (Random().Range(0, 10) == 1) makers.push_back(no);
    }
  }
  Store().SetUserDefault(kDungCheckKey, gamestate::UtcNowText());
  return makers;
}

}  // namespace marl
