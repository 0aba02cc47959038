/*
 * Keeps the list of foods that pigs may choose from and matches a hungry pig with one of them.
 * FoodCheckDistance ranks the listed foods for one pig, then either claims the winner for it or
 * has the pig refuse it. Lifting a decoration calls ControlFoodY, and being disabled calls
 * SaveFoodData, which writes out what is still listed.
 */
#include "farm/food/food_manager.h"

#include "engine/base/text.h"
#include "farm/items/deco_manager.h"
#include "farm/pig/farm_pig_controller.h"
#include "farm/position_data_manager.h"
#include "pigs/pig_information_control.h"

namespace marl {
namespace {

constexpr std::array<std::string_view, food_type::kCount> kFoodNames = {
    "MiscellaneousGrains", "VegetarianFoodMIX", "SweetPotato", "Corn", "HerbalFeed", "Acorn", "AdvancedMIX", "Truffle"};

}  // namespace

std::string_view Farm_FoodManager::FoodName(int type) { return kFoodNames.at(type - 1); }

// "Corn(Clone)" is cut to "Corn", found at index 3 and returned as type 4, the inverse of
// FoodName.
int Farm_FoodManager::FoodKindId(const std::string& name) {
  const auto found = std::ranges::find(kFoodNames, Replace(name, "(Clone)", ""));
  if (found == kFoodNames.end()) throw std::invalid_argument("no food is called " + name);
  return static_cast<int>(found - kFoodNames.begin()) + 1;
}

void Farm_FoodManager::Add(Farm_FoodController& food) {
  // Removing first keeps a food from being listed twice; one that is added again moves to the end,
  // as the newest.
  Remove(food);
  FoodControl.emplace_back(food);
}

void Farm_FoodManager::Remove(const Farm_FoodController& food) {
  std::erase_if(FoodControl, [&](const auto& listed) { return listed == &food; });
}

void Farm_FoodManager::FoodCheckDistance(Farm_PigController& pig) {
  if (!FoodCount()) return;
  pig.HungryCheck = false;
  if (pig.isFoodShow) return;
  Ref<Farm_FoodController> choice;
  std::pair<bool, float> best;  // disliked, and squared distance
  for (const Ref<Farm_FoodController>& food : FoodControl) {
    const float distance = SqrMagnitude(food->object().LocalPosition() - pig.object().LocalPosition());
    if (food->IsGrazing != pig.isGrazing || !food->isEat() || distance >= pig.FindFoodDistance * pig.FindFoodDistance)
      continue;
    // False sorts before true, so a liked food at squared distance 9 beats a disliked one at 1. On
    // equal rank the older food stays.
    const std::pair rank(!PigSystem_PigInfomationControl::FindLikeFood(pig.data, food->type), distance);
    if (choice && rank >= best) continue;
    choice = food;
    best = rank;
  }
  if (!choice) return;
  pig.HungryCheck = true;
  // A refused food is not claimed: SetEat and isFoodShow are left alone.
  if (best.first) return pig.DislikeFood(*choice);
  pig.isFoodShow = true;
  choice->SetEat(false);
  pig.FindFoodEvent(*choice);
}

void Farm_FoodManager::ControlFoodY(const Farm_DecoControl& deco) {
  for (const Ref<Farm_FoodController>& food : FoodControl) {
    if (food->on_deco != &deco) continue;
    food->on_deco = nullptr;
    food->Rest({food->resting_place.x, food->FoodInitialPositionY, food->resting_place.z});
  }
}

void Farm_FoodManager::SaveFoodData() {
  for (const Ref<Farm_FoodController>& food : FoodControl) {
    if (food) Farm_PositionDataManager::UpadateFood(food->Id, food->type, food->resting_place);
  }
}

}  // namespace marl
