/*
 * Passes the farm's food and dung on to the save's rows and keeps no state itself.
 */
#include "farm/position_data_manager.h"

#include "farm/farm_game_director.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

using Bridge = Farm_PositionDataManager;

OtherDataManager& Rows() { return OtherDataManager::GetInstance(); }

}  // namespace

int Bridge::CreatFoodData(int type, Vec3 position) { return Rows().RegistFoodPos(0, type, position); }

// Id 0 has to stop here: RegistFoodPos with 0 is the call CreatFoodData uses to register a new
// food.
void Bridge::UpadateFood(int id, int type, Vec3 position) {
  if (id != 0) Rows().RegistFoodPos(id, type, position);
}

void Bridge::DeleteFoodData(int id) {
  if (id != 0) Rows().DeleteFoodPos(id);
}

int Bridge::CreatUnchiData(int pigNO, Vec3 position) { return Rows().RegistUnchiData(pigNO, position); }
void Bridge::DeleteUnchiData(int id) { Rows().DeleteUnchi(id); }

// Each entry in the returned list adds one dung, at a random farm point of its own.
void Bridge::CheckUserTimeAddUnchi() {
  for (const int pig_no : PigDataManager::GetInstance().CheckPastUnchi())
    CreatUnchiData(pig_no, GetUnchiRandomFarmPosition());
}

Vec3 Bridge::GetUnchiRandomFarmPosition() {
  return Farm_GameDirector::Instance->Floor(PigPlace::FARM).RandomPoint(0.14f);
}

}  // namespace marl
