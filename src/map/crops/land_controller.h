// A crop plot: locked, usable, highlighted or planted. A tap opens its popup; a press on a ripe crop draws the sickle.
#pragma once

#include "map/crops/plant_controller.h"
#include "map/touch/map_touchable.h"

namespace marl {

class Map_LandCotroller : public MapTouchable {
 public:
  bool ChangeColor() const { return changeColor; }
  void SetChangeColor(bool highlighted);
  // With `frontend` it first asks the store whether it is unlocked.
  void ResetMat(bool frontend);
  bool IsFull() const { return static_cast<bool>(m_RootPlanetControl); }

  // For a scene to bind: highlighting with one of the obstacles, and unlocking with a permit.
  void FirstObstacle();
  void SecondObstacle();
  void CheckBuyLand();

  int land_number = 0;
  Color Ori = kWhite, BeOverlap = kWhite, UnlockGreen = kWhite;
  Ref<Collider> col;

  Ref<Map_PlantController> m_RootPlanetControl;
  bool unlock = false;

 private:
  void Start() override { ResetMat(true); }
  void OnPress() override;
  void OnTap() override;
  void OnDragStart() override { SetChangeColor(false); }
  bool KeepsDrag() const override;
  void HighlightWithObstacle(int index, const MaterialPtr& material);

  bool changeColor = false;
};

}  // namespace marl
