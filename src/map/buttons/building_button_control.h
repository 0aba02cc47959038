// A building as a big button, and things that wobble when they are tapped.
#pragma once

#include "engine/animation/ease.h"
#include "engine/render/renderer.h"
#include "map/touch/map_touchable.h"

namespace marl {

// While it is held, the building swells and all below this object's parent darkens, but for the pigs.
class Map_BuildingButtonControl : public MapTouchable {
 public:
  void ChangeSceneTapEvent(const std::string& Scene_name);

  Ref<Object> buliding;
  float EnterScale = 1.06f, EnterTime = 0.12f, ExitTime = 0.2f;
  Ease EnterEaseWay = Ease::kOutBack, ExitEaseWay = Ease::kOutBack;
  Color OverColor{0.8f, 0.8f, 0.8f, 1};

 private:
  void OnPress() override;
  void OnTap() override;
  void OnRelease() override;
  void OnDragStart() override { OnRelease(); }

  // The shared materials come back afterwards, so that floors and lamps go on following them.
  std::vector<std::pair<Ref<Renderer>, std::vector<MaterialPtr>>> darkened_;
  bool Overing = false;
};

class ShakeAnimation : public MapTouchable {
 public:
  Vec4 Shake_Vec4{0};
  float ShakePower = 0, ShakeTime = 0;

 private:
  void OnTap() override;
};

}  // namespace marl
