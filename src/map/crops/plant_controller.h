// A crop on its plot, the pieces that jump when it is cut, and the food that then flies to the storehouse.
#pragma once

#include "datastore/records.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace marl {

class Map_DotweenMove;

// Carries the harvested food; it outlives its crop.
class FlyToUI : public Component {
 public:
  void FlyUI(float time);
  void Finish() { object().SetActive(false); }

  Vec3 EndRot{90, 0, 0};
  int Type = 0;

 private:
  Task<> MainFn();
};

class Map_PlantController : public Component {
 public:
  bool IsRipe() const;
  void Counttime();
  void Level();
  // Moves the planting into the past, and stores that; an advertisement also starts the plot's cool-down.
  void Age(double minutes, bool by_advertisement = false);

  void InitFallDown(Object& child, int type);
  // Sends the food on its way after `delay` seconds; only the first call does.
  void ReleaseFood(float delay);
  void Remove();

  std::shared_ptr<PlantData> plantdata;
  std::vector<Ref<Renderer>> plant_single;
  std::vector<MeshPtr> Lv_mesh;
  std::vector<Ref<Map_DotweenMove>> FoodCol;
  Ref<FlyToUI> flyToUI;

 private:
  void Start() override;
};

// Its parent is the object that moves, whose parent has the collider that the sickle hits.
class Map_DotweenMove : public Component {
 public:
  void Be_Harvest();

  float End_Value = 0, Dur_Time = 0;
  Vec2 Fly_Random{1, 1.2f};
};

}  // namespace marl
