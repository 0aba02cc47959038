// The pig's side of a meal: hunger, the way to a food, eating it, and turning up its nose.
#include "farm/farm_game_director.h"
#include "farm/food/food_generate_controller.h"
#include "farm/food/food_manager.h"
#include "farm/pig/farm_pig_controller.h"
#include "farm/pig/particle_animation.h"
#include "farm/position_data_manager.h"
#include "farm/screens/main_ui_manager.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/camera_controller.h"
#include "trade/shipping/shipment_manager.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using Pig = Farm_PigController;

constexpr int kEatingSound = 1, kRefusal = 6, kEatingPriority = 2;
constexpr float kSulkSeconds = 5;

Vec3 CameraPosition() { return Rovo_CameraController::Instance->Cam->object().Position(); }

}  // namespace

std::optional<float> Pig::BrakeAtFood(float result, float a) {
  if (std::abs(result - a) < 1) return a - (result - a);
  return {};
}

float Pig::EatStopDistanceNow() const { return IsIn(State::RUN) ? RunEatStopDistance : WalkEatStopDistance; }

void Pig::WatchHunger() {
  if (object().LocalPosition().y > getInitialPositionY) return;
  const bool is_busy = isGrinding || IsIn(State::ANGRY) || target_food || IsIn(State::EAT) || isTouchFood;
  if (!is_busy && !isFoodShow && full_rate < kHungryBelow && !IsInvoking("Sulk")) {
    Farm_FoodManager::Instance->FoodCheckDistance(*this);
  }
  if (isFoodShow) ApproachFood();
}

void Pig::FindFoodEvent(Farm_FoodController& food) {
  if (target_food) return;
  target_food = food;
  food.Eater = this;
  food.DeleteGetComponent();
  ForceSleepStop();
  runCallMethod = "Eat";
  Invoke("TurnToFood", kTurnSeconds, [] {});
  const Vec3 place = food.object().Position();
  if (SqrMagnitude(place - object().Position()) < EatStopDistance) {
    doWalk();
  } else {
    doRun();
  }
  if (target_food) LookUser(kTurnSeconds, place);
}

void Pig::ApproachFood() {
  if (isTouchFood) return;
  if (!target_food) return ClearFoodData();
  if (!IsMoving()) return;  // it has been bumped, and gives the food back once it has recovered
  // A food in the pen's corner can lie beyond the ground the pig walks on; it is near enough once the pig is near the
  // nearest point it can stand on, else it would run on the spot beside it for ever.
  const Vec3 reach = GetPigMoveMinMaxPos("").Clamp(target_food->object().Position());
  const float result = SqrMagnitude(reach - object().Position());
  const float a = EatStopDistanceNow();
  if (const auto brake = BrakeAtFood(result, a); brake && !m_NavMeshAgent->is_stopped) {
    m_NavMeshAgent->stopping_distance = *brake;
  }
  if (result < a) {
    if (!IsInvoking("TurnToFood")) FindFood();
  } else if (!m_NavMeshAgent->HasPath() && !SetOff(m_NavMeshAgent->speed)) {
    AbandonFood();
  }
}

void Pig::FindFood() {
  LookUser(kTurnSeconds, target_food->object().Position());
  StandStill(kEatingPriority);
  m_NavMeshAgent->SetEnabled(false);
  isPigEatting = isTouchFood = true;
  NotEatAniClose();
  _transformGesture->SetEnabled(false);
  PigStatesChange(State::EAT);
  PigStatesControl(true);
  Farm_FoodGenerateController::Instance->FoodCameraControl(false);
}

void Pig::EATControl() {
  if (!target_food) return ClearFoodData();
  if (!ShipmentManager::Instance || !ShipmentManager::Instance->ShipmentStopSound) PlaySound(kEatingSound);
  isWalkRun = false;
  target_food->BeEaten(eatTime);
  CancelInvoke("EATEnd");
  Invoke("EATEnd", eatTime, [this] { EATEnd(); });
}

void Pig::EATEnd() {
  if (target_food) {
    PigDataManager& pigs = PigDataManager::GetInstance();
    const int foodType = target_food->type;
    int likeId = 0;
    data = pigs.GetPigData(data.no).value();
    gamestate::Store().Transaction([&] {
      likeId = pigs.EatStart(data, foodType);
      Farm_PositionDataManager::DeleteFoodData(target_food->Id);
    });
    std::exchange(target_food, nullptr)->Discard();
    CheckPigFull();
    if (SoundController::instance) SoundController::instance->GetSoundAudio(kEatingSound).Stop();
    Farm_MainUIManager::Instance->PIG_INFO(data, *this, "");
    PigStatesChange(State::WALK);
    current_state = State::EATEND;
    LookUser(kTurnSeconds, CameraPosition(), [this, likeId, foodType] {
      PigStatesChange(State::EATEND);
      PigNavMeshControl(true);
      _transformGesture->SetEnabled(true);
      EatLikeLeve(likeId);
      farm_UIMiniPIgInfoManager->UpdateFull(*this, "eatEnd", foodType);
    });
  }
  ClearFoodData();
}

void Pig::EatLikeLeve(int id) {
  PigSystem_ParticlePoolManager& pool = *Farm_GameDirector::Instance->ParticlePoolManager;
  const BubblePlace over_head{.height = PigMeshBoundCenter.y + SetEatFoodParticleYPos,
                              .depth = PigMeshBoundCenter.z - SetEatFoodParticleZDis};
  controlNotLikeFoodParticle = pool.PigControlLikeEatParticle(over_head, id, object(), pool.CheckFeedbackParticleNum())
                                   .As<Farm_ParticleAnimation>();
}

// ---- Letting go of a food

void Pig::FoodReset() {
  isTouchFood = HungryCheck = isFoodShow = false;
  runCallMethod.clear();
}

void Pig::ClearFoodData() {
  FoodReset();
  // The food was cleared away from under its nose.
  if (IsIn(State::EAT)) isPigEatting = false;
  Farm_FoodGenerateController::Instance->FoodCameraControl(false);
  m_NavMeshAgent->avoidance_priority = kRestingPriority;
  CancelInvoke("EATEnd");
  Rest();
}

bool Pig::GiveFoodBack() {
  FoodReset();
  if (!target_food) return false;
  std::exchange(target_food, nullptr)->SetEat(true, "Reset");
  return true;
}

void Pig::ResetEatControl() {
  if (GiveFoodBack()) Farm_FoodManager::Instance->FoodCheckDistance(*this);
}

// There is no way to its target. It leaves food alone a while, lest trying again every third frame put off its next
// thought.
void Pig::AbandonFood() {
  if (GiveFoodBack()) Invoke("Sulk", kSulkSeconds, [] {});
  isWalkRun = false;
  Rest();
}

void Pig::RunStayControl() {
  if (runCallMethod != "Eat" || !target_food || isFoodShow || target_food->Eater == this || isCatch) return;
  target_food = nullptr;
  // Its food flags go too: a pig still on its way to a food never rests, and would stand here for good.
  AbandonFood();
}

void Pig::OnImpactEnd() {
  // A tumble makes it forget the foods it has turned down, and give up the meal it was having or going to.
  runDislikedFoodAnimation = 0;
  isPigEatting = false;
  GiveFoodBack();
  Rest();
}

// ---- Refusing

void Pig::BumpFood(Farm_FoodController& food) {
  if (food.IsFirst || isFoodShow || isTouchFood) return;
  CheckPigFull();
  if (full_rate < kHungryBelow && !PigSystem_PigInfomationControl::FindLikeFood(data, food.type)) DislikeFood(food);
}

void Pig::DislikeFood(Farm_FoodController& food) {
  // A hungry pig that has only a food it dislikes near it is offered that food again every frame while it turns
  // away; starting the turn over each time, it would never finish it and stand there for good.
  if (seeDislikeFood || checkNotLikeFood) return;
  StandStill();
  isWalkRun = false;
  ForceSleepStop();
  PigStatesControl(true);
  checkNotLikeFood = food;
  LookUser(kTurnSeconds, CameraPosition(), [this] { EndRefusalTurn(); });
}

void Pig::EndRefusalTurn() {
  if (isCatch) return NotEatAniClose();
  if (isTouchFood) return;
  if (isShipment) {
    object().SetLocalEuler({0, 90, 0});
    return;
  }
  seeDislikeFood = true;
  checkNotLikeFood = nullptr;
  EatLikeLeve(kRefusal);
  if (runDislikedFoodAnimation != 0) return PigLifeStates();
  runDislikedFoodAnimation = 1;
  PigStatesControl(true);
  PigStatesChange(State::NOTEAT);
}

void Pig::NotEatAniEnd() {
  seeDislikeFood = true;
  NotEatAniClose();
  // The clip also ends when the pig is picked up mid-refusal; that one must not walk out of the hand.
  if (IsIn(State::NOTEAT)) doWalk();
}

void Pig::NotEatAniClose() {
  checkNotLikeFood = nullptr;
  // The bubble may have gone back to the pool, and be another pig's by now.
  const auto bubble = std::exchange(controlNotLikeFoodParticle, nullptr);
  if (bubble && bubble->object().IsWithin(object())) bubble->CloseAnimationSystem();
}

}  // namespace marl
