// The foods that lie about, the choice that a hungry pig makes among them, and saving their places.
#pragma once

#include <string_view>
#include <vector>

#include "farm/food/food_controller.h"

namespace marl {

class Farm_FoodManager : public Component {
 public:
  static inline Ref<Farm_FoodManager> Instance;
  Farm_FoodManager() { Instance = this; }

  // A food's object is named for its type. An unknown name throws.
  static std::string_view FoodName(int type);
  static int FoodKindId(const std::string& name);

  // Oldest first; without those that a pig has chosen.
  std::vector<Ref<Farm_FoodController>> FoodControl;
  void Add(Farm_FoodController& food);
  void Remove(const Farm_FoodController& food);
  bool FoodCount() const { return !FoodControl.empty(); }

  // Sends the pig to the nearest food that it likes, or else has it refuse the nearest other.
  void FoodCheckDistance(Farm_PigController& pig);
  // Drops the foods that lie on a decoration.
  void ControlFoodY(const Farm_DecoControl& deco);
  void SaveFoodData();

 private:
  void OnDisable() override { SaveFoodData(); }
};

}  // namespace marl
