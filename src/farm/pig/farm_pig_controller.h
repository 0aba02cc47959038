// A pig of the farm or the pasture: what it does next, how it finds, refuses and eats food, and what it means to drop
// it on the grass, a fence, a decoration or the truck.
#pragma once

#include "pigs/pig_controller.h"

namespace marl {

class Farm_DecoControl;
class Farm_FoodController;
class Farm_ParticleAnimation;
class Farm_UIMiniPIgInfoManager;

class Farm_PigController : public PigSystem_PigController {
 public:
  static constexpr int kHungryBelow = 80;  // percent

  Ref<Farm_UIMiniPIgInfoManager> farm_UIMiniPIgInfoManager;
  float eatTime = 3;
  float FindFoodDistance = 6.5f;
  float EatStopDistance = 5;  // squared; to a food further off it runs
  // Where it stops at a food, running or walking: the agent's stopping distance, and squared, how near is near enough.
  float RunEatStopDistance = 0.7f, WalkEatStopDistance = 0.6f;
  float LeaveDislikeFoodDistance = 30;  // squared; having walked so far it forgets a refusal
  // A reaction bubble stands this far back from the front of its body.
  float SetEatFoodParticleZDis = 0.58f;

  // Near the mark (`result` within 1 of the stopping distance `a`, both squared) it brakes the more, the further it
  // has come inside; elsewhere the agent keeps the distance it has.
  static std::optional<float> BrakeAtFood(float result, float a);

  int full_rate = 0;
  bool HungryCheck = false;
  Ref<Farm_FoodController> target_food;  // being approached or eaten

  // ---- Behaviour (farm_pig_controller.cpp)

  void PigLifeStates() override;
  void PigMoveControl(float speed, const std::string& states) override;
  void doIdle(bool onlyAnimation, float time, const std::string& state = "") override;
  MinMaxData GetPigMoveMinMaxPos(const std::string& place = "") override;
  MinMaxData SendPigMoveMinMaxPos() { return GetPigMoveMinMaxPos(); }
  void doUnchi();
  void CheckPigFull();
  // A lesson lets go of it.
  void ShipmentTutorialEnd();

  // ---- Food (farm_pig_food.cpp)

  void FindFoodEvent(Farm_FoodController& food);
  void DislikeFood(Farm_FoodController& food);
  void OnImpactEnd() override;

  // ---- Handling (farm_pig_handling.cpp)

  void OneTappedHandle() override;
  void OneTapEvent(bool firstVaccination);
  void OneTapEventForItem(bool firstVaccination, Vec2 touchPosItem);
  void Catch() override;
  void Release(const Pointers& pointers) override;
  void CheckGrindinng() override;
  void TriggerContorl(const std::string& tagName, Object& obj) override;
  void TruckGo() override;
  // Sets it down on a free spot of an area, which becomes its place.
  void FarmHobokuSystem(PigPlace place);
  void ReSetDecoUse();

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnClipEnter(State clip) override;
  void OnClipUpdate(State clip) override;
  void OnClipExit(State clip) override;
  void OnLookIdle(bool looking) override;
  void OnLookEnd() override { IsFirst = false; }
  void LeaveSeat() override { ReSetDecoUse(); }
  bool IsUnpushable() const override { return IsFirst || isPigEatting; }
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  void RefreshFullness();  // once a second while enabled
  void WatchWalk();
  void KeepInPen();
  void UNCHIExitControl();

  float EatStopDistanceNow() const;
  void WatchHunger();
  void ApproachFood();
  void FindFood();
  void EATControl();
  void EATEnd();
  void EatLikeLeve(int id);
  void FoodReset();
  void ClearFoodData();
  bool GiveFoodBack();
  void ResetEatControl();
  void AbandonFood();
  void RunStayControl();
  void BumpFood(Farm_FoodController& food);
  void EndRefusalTurn();
  void NotEatAniEnd();
  void NotEatAniClose();

  void InitializationRelease();
  void RubAgainstFence();
  void EndDrop();
  void SettleIn(PigPlace place);
  Vec3 GetVacancyPosition(PigPlace place) const;
  void DecoHandle(Farm_DecoControl& deco);
  void TakeUmbrellaSeat(Farm_DecoControl& deco);
  void Land();
  void CloseEffects(bool states);

  Ref<Farm_FoodController> checkNotLikeFood;
  Ref<Farm_ParticleAnimation> controlNotLikeFoodParticle;
  Ref<Farm_DecoControl> GetDeco;
  Tween landing_;
  float getFirstCheck = 0;        // squared distance to the target when the move began
  float getInitialPositionY = 0;  // its height on the ground, taken when it came in
  int runDislikedFoodAnimation = 0;
  bool isTouchFood = false, seeDislikeFood = false, isShowErrorUI = false, InUmbrella = false;
};

}  // namespace marl
