// One food: fresh out of the bar, or lying on the ground, where it can be moved, cleared away or eaten.
#pragma once

#include "engine/render/particle_system.h"
#include "farm/items/carried_prop.h"

namespace marl {

class Farm_DecoControl;
class Farm_PigController;

class Farm_FoodController : public Farm_CarriedProp {
 public:
  int type = 1;
  Ref<TapGesture> SelfTapGesture;
  Ref<ParticleSystem> crumbs;
  float FoodInitialPositionY = 0;
  float SetCheckFoodCancelDis = 0;  // a new food let go where the finger's ray comes down this close goes back

  int Id = 0;           // its row; 0 until it has been put down
  bool IsFirst = true;  // it has never been put down
  bool IsGrazing = false;
  Vec3 resting_place{0};
  Ref<Farm_DecoControl> on_deco;
  Ref<Farm_PigController> Eater;

  // Whether a pig may choose it. With "Reset" it also returns to the registry and to the player's reach.
  bool isEat() const { return Is_eat; }
  void SetEat(bool flag, const std::string& states = "");
  // A pig has chosen it: it leaves the registry, and the player's reach.
  void DeleteGetComponent();
  void BeEaten(float seconds);
  void Discard();

  void PutDownFood();
  // Where it comes to lie, which is higher up when a decoration stands there.
  Vec3 DecoHandle(Vec3 spot);
  void Rest(Vec3 position);

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void Catch() override;
  void Lift() override;
  void LetGo() override;
  void TapGestureEvent();

  bool Is_eat = false;
};

}  // namespace marl
