/*
 * Turns a crop record into a crop on a plot. The first overload creates a record and files it in
 * PlantDataArray, then hands the same shared record to the second, which checks it and links crop,
 * record and plot.
 */
#include "map/crops/plant_generator.h"

#include "gamestate/plant_data_manager.h"
#include "map/crops/land_controller.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "ui/sound/sound_controller.h"

namespace marl {

void Map_FarmPlantGenerator::generate(int DataType, int LandNo, bool falldown) {
  PlaySound("walk-lawn1");
  const auto created = PlantDataManager::GetInstance().CreatePlantData(DataType, LandNo);
  if (!created) return;
  const auto record = std::make_shared<PlantData>(*created);
  record->level = 1;
  record->land_no = LandNo;
  Map_GameDirection::Instance->PlantDataArray[record->no] = record;
  generate(record, LandNo, falldown);
}

void Map_FarmPlantGenerator::generate(std::shared_ptr<PlantData> data, int LandNo, bool falldown) {
  // A plot number out of range throws here, and the other checks also come before Instantiate, so
  // a refused record leaves no crop behind.
  Map_LandCotroller& plot = *Map_GameDirection::Instance->LandOrderObject.at(LandNo - 1);
  if (!DateTime::TryParse(data->plant_date)) throw std::invalid_argument("a crop has no date");
  if (data->type < map::kFirstCrop || data->type > map::kLastCrop || plot.IsFull())
    throw std::invalid_argument(fmt::format("kind {} cannot grow on plot {}", data->type, LandNo));

  const auto crop = Instantiate(Plant_type, data->type);
  crop->object().SetPosition(plot.object().Position());
  crop->plantdata = data;
  MapPlantControllerList.push_back(crop);
  plot.m_RootPlanetControl = crop;
  if (falldown) {
    crop->InitFallDown(crop->object().Child(0), data->type);
    Map_UImanager::Instance->FoodUpdate(data->type, -1);
  }
  // Comes after the record is set, since it reads it: a stored crop gets its mesh at once, and its
  // marker if it is ripe.
  crop->Level();
}

}  // namespace marl
