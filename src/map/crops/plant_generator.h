// Puts crops on the plots: new ones, and those of stored records.
#pragma once

#include "map/crops/plant_controller.h"

namespace marl {

class Map_FarmPlantGenerator : public Component {
 public:
  static inline Ref<Map_FarmPlantGenerator> Instnace;

  // With `falldown` a seed is used up and falls onto the plot.
  void generate(int DataType, int LandNo, bool falldown);
  // Throws for a record that could never ripen, and for a plot that is missing or taken.
  void generate(std::shared_ptr<PlantData> data, int LandNo, bool falldown);

  std::function<Ref<Map_PlantController>(int kind)> Plant_type;
  std::vector<Ref<Map_PlantController>> MapPlantControllerList;

 private:
  void Awake() override { Instnace = this; }
};

}  // namespace marl
