// Numbers and small helpers that several of the pig rules share.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "datastore/records.h"

namespace marl::pig_rules {

// What a grown pig's shown weight adds to its stored one.
inline constexpr double kAdultBaseWeight = 120;
inline constexpr int kGrownLevel = 5;
// PigData::status of a living pig that never falls sick, and of a shipped pig not yet seen in the book.
inline constexpr int kVaccinated = 1;
inline constexpr int kNewInBook = 1;
// Kinds that need exercise reach the shop and the hunt from this rank on.
inline constexpr int kExerciseRank = 3;
// No more dung is made while the farm holds more than this.
inline constexpr int kDungLimit = 50;

// Kinds 1 to this are the common ones that every farm starts with.
inline constexpr int kLastCommonKind = 5;
// Gains this much when it grows up heavy; the gain does not count towards its price.
inline constexpr int kGiantKind = 50;
inline constexpr double kGiantGain = 180;
// The heavy and the light form of the kind that appears once the book is complete.
inline constexpr int kSecretKind = 904, kSecretLightKind = 905;

// Arrival codes 81 to 92 name a month.
inline constexpr int kMonthCodeBase = 80;

// One row of a table that maps a quantity to a value: it applies below `limit`.
struct Step {
  double limit;
  int value;
};

constexpr int ValueAt(std::span<const Step> steps, double quantity, int beyond) {
  for (const Step& step : steps) {
    if (quantity < step.limit) return step.value;
  }
  return beyond;
}

// Whether the secret kind has come out: the badge for the complete book is held, or was.
bool IsSecretKindOut();

// PigData::food cut into its entries; an empty text is one empty entry.
std::vector<std::string> Meals(const PigData& pig);

// The settings keys of the shipment milestones that the player has reached.
std::vector<std::string> ReachedMilestones();

// 1, give or take a quarter while a growth item is in use.
double GrowthSpeed();

// Time spent in the square counts neither for growth nor for hunger.
void SkipTimeInSquare(PigData& pig);

}  // namespace marl::pig_rules
