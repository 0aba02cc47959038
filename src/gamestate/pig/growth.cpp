/*
 * Brings a stored pig up to date with its age. bType is the kind it is meant to become and nType
 * the form it has now; a pig with both equal counts as grown. GetPigOld first rolls for sickness,
 * then StageAt turns the age into a stage and Grow picks the form: a young one by stage, or at
 * adulthood a good or bad outcome, as FollowedRecipe judges the meals and exercise.
 */
#include <algorithm>
#include <set>

#include "datastore/numbers.h"
#include "engine/base/text.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using namespace pig_rules;

constexpr int kAdultStage = 4, kOldStage = 5;
constexpr Step kYoungStages[] = {{26, 0}, {51, 1}, {76, 2}, {101, 3}};  // by percent of the life span
constexpr int kSecondsUntilOld = 48 * 3600;
constexpr int kSecondsSafeFromSickness = 180;
constexpr double kNoLimit = 1e9;

// Grows into its second form when it has had no exercise, where other kinds that need some fail.
constexpr int kAthleteKind = 164, kIdleAthleteKind = 165;

// Kinds that take their own form only within a range of shown weights.
struct WeightRule {
  int kind;
  double least, most;
  // The form taken outside the range, with the weight left as it is.
  int otherwise;
  double gain = 0;
};
constexpr WeightRule kWeightRules[] = {
    {7, 160, kNoLimit, 8},
    {kGiantKind, 160, kNoLimit, 2, kGiantGain},
    {143, 160, kNoLimit, 142},
    {508, 160, kNoLimit, 29, 180},
    {528, 180, kNoLimit, 5, 200},
    {535, 130, 132, 4},
    {kSecretKind, 160, kNoLimit, kSecretLightKind},
};

// What a badly raised pig becomes: by its kind, else by its young base, else kind 1.
const std::map<int, int> kFallbackByKind = {
    {29, 29},   {44, 29},  {162, 29}, {508, 29},  {7, 8},
    {143, 142}, {161, 51}, {527, 41}, {552, 552}, {kSecretKind, kSecretLightKind}};
const std::map<int, int> kFallbackByYoungBase = {{704, 2}, {761, 2},  {708, 3},  {712, 4},  {753, 4},
                                                 {716, 5}, {720, 29}, {737, 29}, {757, 29}, {741, 51}};

// With a GrowthSpeed of 1 and a life span of 100 hours, an age of 60 hours is 60 percent and gives
// stage 2. Past the last step the pig is adult, and after 148 hours old; that limit goes by the
// real age, not the scaled one.
int StageAt(double age_seconds, int life_span_hours) {
  const double life_seconds = life_span_hours * 3600.0;
  const double percent = std::trunc(GrowthSpeed() * std::trunc(age_seconds / life_seconds * 100));
  return ValueAt(kYoungStages, percent, age_seconds - life_seconds > kSecondsUntilOld ? kOldStage : kAdultStage);
}

bool FollowedRecipe(const PigData& pig, const PigAboutData& kind) {
  const std::vector<std::string> meals = Meals(pig);
  std::set<int> foods;
  for (const std::string& meal : meals) {
    const std::optional<int> food = TryParseInt(meal);
    if (!food) return false;
    foods.insert(*food);
  }
  if (std::ssize(meals) < kind.food) return false;
  if (kind.isExer && !pig.isExer && pig.bType != kAthleteKind) return false;

  const auto ate = [&](int food) { return foods.contains(food); };
  // Where whole sets are compared, one other food spoils the recipe. The default case tolerates
  // extra foods and asks just for the first two of eatable.
  switch (pig.bType) {
    case 7: return foods == std::set{6};
    case 508: return foods == std::set{2, 5};
    case 514: return foods == std::set{3} && meals.size() == 8;
    case 522: return foods == std::set{1, 3, 6} && !pig.isExer;
    case 528:
    case 590: return !pig.isExer;
    case 535: return foods == std::set{1};
    case 543: return std::ranges::all_of(std::set{1, 2, 4, 5, 7, 8}, ate) && !ate(3) && !ate(6);
    default:
      return std::all_of(kind.eatable.begin(), kind.eatable.begin() + std::min<size_t>(kind.eatable.size(), 2), ate);
  }
}

void TakeFinalForm(PigData& pig, int form) {
  pig.bType = pig.nType = form;
  pig.level = kGrownLevel;
}

void GrowUpWell(PigData& pig) {
  int form = pig.bType == kAthleteKind && !pig.isExer ? kIdleAthleteKind : pig.bType;
  if (const auto* rule = std::ranges::find(kWeightRules, pig.bType, &WeightRule::kind);
      rule != std::end(kWeightRules)) {
    // The stored weight lacks the adult base, which the limits include. A pig of kind 508 shown at
    // 165 gains 180; shown at 150 it becomes kind 29 and gains nothing.
    const double shown = pig.weight + kAdultBaseWeight;
    if (shown >= rule->least && shown <= rule->most) {
      pig.weight += rule->gain;
    } else {
      form = rule->otherwise;
    }
  }
  TakeFinalForm(pig, form);
}

void GrowUpBadly(PigData& pig, int young_base) {
  int form = kFallbackByYoungBase.contains(young_base) ? kFallbackByYoungBase.at(young_base) : 1;
  // The kind outranks the young base: kind 44 becomes 29 whatever its base says.
  if (kFallbackByKind.contains(pig.bType)) form = kFallbackByKind.at(pig.bType);
  TakeFinalForm(pig, form);
  // The flag is set anew at each failure, and is true only between the end of the shipment
  // tutorial and the end of the one on failed raising.
  gamestate::Upcalls& screens = gamestate::upcalls();
  gamestate::SetFlag("isFalseBringUp",
                     screens.IsEndTutorial(tutorial::kShipment) && !screens.IsEndTutorial(tutorial::kFailedRaising));
}

// A pig never goes back to an earlier form, though the clock or a growth item may put its stage back.
void TakeYoungForm(PigData& pig, int young_base, int stage) {
  const int form = young_base + stage;
  // Grown forms have lower numbers than young ones, so comparing with nType alone would let a
  // grown pig turn young again.
  const bool is_grown = pig.nType < pig_kind::kOrdinaryEnd || pig_kind::IsEvent(pig.nType);
  if (form < pig.nType || (is_grown && form >= pig_kind::kFirstYoung && form <= pig_kind::kYoungEnd)) return;
  pig.nType = form;
  pig.level = pig.bType == form || pig.bType == pig_kind::kOld ? kGrownLevel : stage + 1;
}

void Grow(PigData& pig, const PigAboutData& kind, int young_base, int stage) {
  if (stage < kAdultStage) return TakeYoungForm(pig, young_base, stage);
  if (stage == kOldStage) {
    // Read first, as TakeFinalForm overwrites bType.
    const bool was_old = pig.bType == pig_kind::kOld;
    TakeFinalForm(pig, pig_kind::kOld);
    if (was_old) pig.nType = young_base;
  } else if (pig.bType != pig.nType) {
    // Both outcomes make bType and nType equal, so the recipe is not judged again and the weight
    // gain is not added twice.
    FollowedRecipe(pig, kind) ? GrowUpWell(pig) : GrowUpBadly(pig, young_base);
  }
}

}  // namespace

std::optional<PigData> PigDataManager::GetPigOld(const PigData& pig_data) {
  const std::optional<PigData> stored = checkHouboku(pig_data.no);
  if (!stored || stored->bType == pig_kind::kSick) return stored;
  const std::optional<PigAboutData> kind = Store().GetPigAbout(stored->bType);
  if (!kind) return {};

  PigData pig = *stored;
  const double age_seconds = Util::PastGmtTimeCheck(pig.arrival);
  // Vaccination is tested first, so for such a pig IsCatchInful neither rolls nor clears its flag.
  if (pig.status != kVaccinated && IsCatchInful() && age_seconds > kSecondsSafeFromSickness) {
    TakeFinalForm(pig, pig_kind::kSick);
  } else if (const std::optional<int> young_base = YoungBase(*kind)) {
    Grow(pig, *kind, *young_base, StageAt(age_seconds, kind->lifeSpan));
  } else {
    return {};
  }
  // Compared with the pig as read, so that an unchanged one costs no write.
  if (pig != *stored) SetPigData(pig);
  return pig;
}

void PigDataManager::UpdatePigStatus(State state, Place place) {
  for (const auto& [no, pig] : GetAllPigData(state, place)) GetPigOld(pig);
}

}  // namespace marl
