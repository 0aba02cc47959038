// What a touch does on the map as a whole: it closes the popup, flies the camera home, and carries the sickle.
#pragma once

#include "engine/input/touch.h"

namespace marl {

class MapsceneRaycast : public Component {
 public:
  static inline Ref<MapsceneRaycast> Instance;

  void CloseFoodPopUp();

  LayerMask mask = kAllLayers;  // the ground under the sickle
  Vec3 offset{0};               // from the ground to the sickle
  Vec3 FoodUIOffset{0};         // from an object to its popup
  Vec3 PinPos{0};

 private:
  void Awake() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPressed(const Pointers& pointers);
  void OnReleased(const Pointers& pointers);

  Vec2 TempPressPos{-1};
  double TempPressTime = 0;
};

// Arms the sickle once the finger moves, and puts it away when the finger is lifted.
class Map_RaycastControl : public Component {
 public:
  static inline Ref<Map_RaycastControl> Instance;

  void ReleaseEvent(float DoTime);

  float MoveLimit = 1;  // pixels
  bool Updateing = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace marl
