// The bridge between the things that lie on the farm and their rows in the save.
#pragma once

#include "engine/base/math.h"

namespace marl {

struct Farm_PartsPositionData {
  enum class Kind { FOOD1 = 1, FOOD2, FOOD3, FOOD4, FOOD5, UNCHI };
  Kind kind = Kind::FOOD1;
  Vec3 position{0};
};

struct Farm_PositionDataManager {
  // Food. Id 0 is a food that has no row yet: updating or deleting it does nothing.
  static int CreatFoodData(int type, Vec3 position);
  static void UpadateFood(int id, int type, Vec3 position);
  static void DeleteFoodData(int id);

  // Dung
  static int CreatUnchiData(int pigNO, Vec3 position);
  static void DeleteUnchiData(int id);
  // Stores the dung that was made while the player was away.
  static void CheckUserTimeAddUnchi();
  static Vec3 GetUnchiRandomFarmPosition();
};

}  // namespace marl
