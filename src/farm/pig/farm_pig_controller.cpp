#include "farm/pig/farm_pig_controller.h"

#include "engine/base/text.h"
#include "farm/dung/unchi_generator.h"
#include "farm/farm_game_director.h"
#include "farm/food/food_controller.h"
#include "farm/items/deco_manager.h"
#include "farm/pig/farm_pig_generator.h"
#include "gamestate/other_data_manager.h"
#include "pigs/pig_information_control.h"

namespace marl {
namespace {

using Pig = Farm_PigController;

Farm_GameDirector& Director() { return *Farm_GameDirector::Instance; }

}  // namespace

void Pig::OnEnable() {
  PigSystem_PigController::OnEnable();
  getInitialPositionY = object().LocalPosition().y;
  // The first activation starts the refresh, before Start; so does every one after a disable, which stopped it.
  RefreshFullness();
}

void Pig::Start() {
  PigSystem_PigController::Start();
  isGrazing = data.place == PigPlace::HOBOKU;
  CheckPigFull();
  if (!target_food && Anim) StartRandomStates(false, false, false);
}

void Pig::CheckPigFull() { full_rate = static_cast<int>(PigSystem_PigInfomationControl::CallFullValue(data)); }

void Pig::RefreshFullness() {
  if (!IsInvoking("Fullness")) InvokeRepeating("Fullness", 1, 1, [this] { CheckPigFull(); });
}

void Pig::OnDisable() {
  PigSystem_PigController::OnDisable();
  CancelInvoke("Fullness");
}

// Each pig lets go, held or not: this also ends a petting's grunt and lifts the lock on all pigs.
void Pig::OnApplicationPause(bool paused) {
  if (paused) InitializationRelease();
}

// ---- Every third frame

void Pig::Update() {
  if (!IsThinking()) return;
  if (isShipment) PigRigidbody->is_kinematic = true;
  if (isShipment || isCatch) return;
  if (full_rate < kHungryBelow) HungryCheck = true;
  if (!IsAtFence()) {
    if (HungryCheck) WatchHunger();
    if (IsMoving() && !isFoodShow) WatchWalk();
  }
  // Kinematic only while held up; a pig on a decoration keeps the body that its seat gave it. Only the flag changes:
  // unlike the square's pig, this does not go through RigidbodyControl, which zeroes the velocity too. The pick-up
  // has zeroed it already, and a kinematic body's velocity is kept at zero.
  const bool held_up = IsIn(State::TOUCH);
  if (held_up || !TriggerDecoInteraction) PigRigidbody->is_kinematic = held_up;
  if (IsIn(State::TOUCH_OUT)) {
    for (const Ref<Farm_DecoControl>& deco : Farm_DecoManager::Instance->GetDecoControl) {
      if (SqrMagnitude(deco->object().Position() - object().Position()) < 1) DecoHandle(*deco);
    }
  }
  if (!isCatchPut) KeepInPen();
}

void Pig::FixedUpdate() {
  if (IsThinking()) PushApart();
}

void Pig::WatchWalk() {
  if (!isWalkRun) return;
  if (GetDeco && !needInAir) {
    if (SqrMagnitude(GetDeco->object().Position() - object().Position()) < 3) {
      m_NavMeshAgent->base_offset = 0.04f;
    } else {
      ReSetDecoUse();
    }
  }
  // Something switched the agent off, which made it forget its way.
  if (!m_NavMeshAgent->HasPath()) SetOff(m_NavMeshAgent->speed);

  const Vec3 way = move_pos - object().LocalPosition();
  const float stopDistance = SqrMagnitude(Vec2(way.x, way.z));
  if (stopDistance < getFirstCheck - LeaveDislikeFoodDistance) seeDislikeFood = false;
  if (stopDistance >= m_NavMeshAgent->stopping_distance) return;
  StandStill();
  isCancelShipment = seeDislikeFood = isWalkRun = false;
  Rest();
}

// Bodies can squeeze a resting pig, whose agent is off, through the fence; nothing else would bring it back, so every
// frame a pig that is not held is put back inside its pen.
void Pig::KeepInPen() {
  const MinMaxData pen = farm_plan::RubRange(Director().Floor(data.place));
  if (!pen.Contains(object().Position())) object().SetPosition(pen.Clamp(object().Position()));
}

// ---- Decisions

void Pig::PigLifeStates() {
  if (isShipment || isPigEatting) return;
  PigSystem_PigController::PigLifeStates();
  m_NavMeshAgent->radius = PigSystem_Generate::GetSecondNavMeshRadius(LevelInt);
  if (IsFirst) return PigLookCamera();
  if (isFoodShow) return;

  const Choices& choices = data.place == PigPlace::HOBOKU ? HobokuStatesRandomint : StatesRandomint;
  const std::string& name = choices.at(Farm_RandomProbability::GetRandomStates(choices)).Name;
  ResetEatControl();
  if (needInAir && (name == "run" || name == "walk")) {
    doRun("Shipment");
  } else if (name == "idle" && !isGrazing && OtherDataManager::GetInstance().IsMakeUnci(data.no)) {
    doUnchi();
  } else {
    Behave(name);
  }
  runDislikedFoodAnimation = (runDislikedFoodAnimation + 1) % 3;
}

void Pig::ShipmentTutorialEnd() {
  if (isCatch) return;
  PigLifeStates();
  if (isFoodShow || isPigEatting) return;
  PigNavMeshControl(true);
  if (!IsFirst) PigStatesControl(false, idleTime);
}

void Pig::doIdle(bool onlyAnimation, float time, const std::string&) {
  if (isPigEatting || isFoodShow || runCallMethod == "Eat") return;
  // However the walk away from a fence has ended, the rubbing is over.
  if (std::exchange(isGrinding, false)) {
    m_NavMeshAgent->agent_type = PigSystem_Generate::SetNavTypeID(LevelInt, data.place);
  }
  PigSystem_PigController::doIdle(onlyAnimation, time);
  ResetEatControl();
}

MinMaxData Pig::GetPigMoveMinMaxPos(const std::string& place) {
  if (place.empty()) return Director().WalkRange(Director().PlaceAt(object().LocalPosition().x), LevelInt);
  return Director().WalkRange(place == "Farm" ? PigPlace::FARM : PigPlace::HOBOKU, LevelInt);
}

void Pig::PigMoveControl(float speed, const std::string& states) {
  if (!IsMoving()) return;
  if (InUmbrella && !needInAir) ReSetDecoUse();
  if (!InUmbrella && !needInAir) InAirAniamtion = false;
  PigSystem_PigController::PigMoveControl(speed, states);
  checkNotLikeFood = nullptr;

  if (isFoodShow && target_food) {
    m_NavMeshAgent->stopping_distance = EatStopDistanceNow();
    move_pos = target_food->object().LocalPosition();
  } else {
    m_NavMeshAgent->stopping_distance = 0.5f;
    // It keeps to the ground its agent may walk on; back from the truck, it heads across to where it lives.
    const bool on_pasture = m_NavMeshAgent->agent_type.find("_HOBOKU") != std::string::npos;
    MinMaxData area = Director().WalkRange(on_pasture ? PigPlace::HOBOKU : PigPlace::FARM, LevelInt);
    if (states == "Shipment" && data.place != PigPlace::FARM) {
      const MinMaxData pasture = Director().WalkRange(PigPlace::HOBOKU, LevelInt);
      area.MinX = pasture.MinX;
      area.MaxX = pasture.MaxX;
    }
    move_pos = PickTarget(area, states != "Shipment" && speed == runSpeed);
  }
  // Bound for a food it would not idle, and would hold that food from every other pig: it gives the food back.
  if (!SetOff(speed)) return AbandonFood();
  if (InAirAniamtion) Land();
  GrindingControl(false, false);
  getFirstCheck = SqrMagnitude(move_pos - object().Position());
}

// ---- Dung

void Pig::doUnchi() {
  PigStatesChange(State::UNCHI);
  canAnimationEvent = true;
}

void Pig::UNCHIExitControl() {
  if (isCatch || !std::exchange(canAnimationEvent, false)) return;
  Farm_UnchiGenerator::Instance->DropUnchi(object(), data);
  Rest();
}

// ---- Clips

void Pig::OnClipEnter(State clip) {
  PigSystem_PigController::OnClipEnter(clip);
  if (clip == State::EAT) EATControl();
}

void Pig::OnClipUpdate(State clip) {
  if (clip == State::RUN) RunStayControl();
}

void Pig::OnClipExit(State clip) {
  PigSystem_PigController::OnClipExit(clip);
  if (clip == State::UNCHI && IsIn(clip)) UNCHIExitControl();
  if (clip == State::NOTEAT) NotEatAniEnd();
}

void Pig::OnLookIdle(bool looking) {
  if (!Farm_PigGenerator::IsOfTrio(data.nType)) return;
  if (looking) return Farm_PigGenerator::Instance->CheckThreeKingdomsPig(data.nType, *this);
  Farm_PigGenerator::Instance->CancelThreeKingdomsPig(data.nType);
}

}  // namespace marl
