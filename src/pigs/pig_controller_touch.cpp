// The pig under the player's fingers: taps, petting, carrying, and the hand-over to a shipment.
#include "engine/base/random.h"
#include "pigs/camera_controller.h"
#include "pigs/game_director.h"
#include "pigs/hand_controller.h"
#include "pigs/pig_controller.h"
#include "pigs/pig_generate.h"
#include "pigs/touch_script_manager.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using Pig = PigSystem_PigController;
using State = PigActorState;

constexpr float kLiftedOffSeatY = 0.7216232f;
constexpr float kDoublePressSeconds = 0.3f, kGruntAfterSeconds = 0.25f;
constexpr Rovo_CameraController::EdgeBands kEdges{1 / 6.f, 1 / 6.f, 1 / 10.f};

Rovo_CameraController& Rig() { return *Rovo_CameraController::Instance; }

void LoopGrunt(bool loop) {
  if (SoundController::instance) SoundController::instance->GetSoundAudio("pig").SetLoop(loop);
}

}  // namespace

bool Pig::IsPressedBy(const Pointers& pointers) const { return IsPressedOn(pointers, object()); }

bool Pig::TakesTouches() const { return !IsIn(State::EAT) && !Rig().IsCameraMove; }

// A farm pig bound for its food is neither petted nor turned to the camera: either would stop it on its way, and as a
// pig on its way to a food never rests, it would stand there for good, keeping that food from every other pig.
bool Pig::CanBePetted() const {
  return TakesTouches() && !IsStationed() && !isFoodShow && Rovo_CameraController::TouchFingerCount <= 1 &&
         TutorialManager::IsEndTutorial(tutorial::kGoHunting);
}

void Pig::ControlLock(bool isLock) {
  MainLock = isLock;
  PigSystem_Generate::SetMainLock(isLock);
}

// ---- Taps

void Pig::OneTappedHandle() {
  if (isShipment || !TakesTouches()) return;
  ControlLock(true);
  PlaySound("click");
}

void Pig::TwoTappedHandle() {
  if (MainLock || isLookCamera || isGrinding || isShipment || !CanBePetted()) return;
  PigLookCamera();
  isLookCamera = true;
}

void Pig::TouchDownSelfPig(const Pointers& pointers) {
  if (isFoodShow) return;
  const bool is_pressed = IsPressedBy(pointers);
  if (is_pressed && !IsStationed()) CameraModeLayer();
  if (!TakesTouches() || !pointers[0].press.target) return;
  if (is_pressed || IsStationed()) touchPos = pointers[0].position;
  if (is_pressed && !IsStationed()) PigSystem_FingerController::Instance->CheckTouchFinger(object());
}

// The window for the second press counts the input's own time, as a double tap's does, so that it is as long on a
// machine that falls behind real time.
void Pig::CameraModeLayer() {
  if (touchInt == 1 && Touch::Now() - first_press_at_ > kDoublePressSeconds) touchInt = 0;
  if (touchInt++ != 1) {
    first_press_at_ = Touch::Now();
    return;
  }
  touchInt = 0;
  TwoTappedHandle();
}

// ---- Petting

void Pig::OnFirstLongTouch() {
  if (MainLock || !CanBePetted()) return;
  // A call of the pig's own, in game time as its other timers, unlike the long press that the input times.
  Invoke("LongTouchSoundControl", kGruntAfterSeconds, [this] { LongTouchSoundControl(); });
}

void Pig::OnLongTouchFailed() {
  CancelInvoke("LongTouchSoundControl");
  if (!std::exchange(isInLongTouch, false)) return;
  StopLongTouchSoundControl();
  // A finger resting on the pig stopped its tick; let go before the hand came, an idle pig would stand for good.
  if (IsIn(State::IDLE) && !IsInvoking("PigLifeStates")) Rest();
}

void Pig::LongTouchSoundControl() {
  if (isCatch || !CanBePetted()) return;
  ControlLock(true);
  isInLongTouch = true;
  LoopGrunt(true);
  PlaySound("pig");
}

void Pig::StopLongTouchSoundControl() {
  ControlLock(false);
  CancelInvoke("LongTouchSoundControl");
  LoopGrunt(false);
}

void Pig::OnLongTouchControl() {
  if (isCatch || Touch::All().empty() || !CanBePetted()) return OnLongTouchFailed();
  isInLongTouch = true;
  isWalkRun = isPigEatting = false;
  ForceSleepStop();
  CancelInvoke("LookCameraTimeManager");
  ClearLookCameraControl();
  doIdle(true, 0);
  if (!needInAir && m_NavMeshAgent) m_NavMeshAgent->is_stopped = true;
  StopLongTouchSoundControl();
  PigSystem_HandController::Instance->Appear(*this, Touch::All().front());
}

void Pig::SwipingControl(bool touch) {
  PigStatesChange(touch ? State::LONGTAP : State::SWIPEEND);
  if (!touch) CancelInvoke("OnSwiping");
}

void Pig::HandHide() {
  isInLongTouch = false;
  CancelInvoke("OnSwiping");
  Rest();
  LoopGrunt(false);
  StopSound("pig");
}

// ---- Carrying

void Pig::TransformGestureMove(bool began) {
  if (isShipment || IsStationed() || !TakesTouches()) return;
  if (Touch::PressedCount() > 1) {
    isInLongTouch = false;
    return;
  }
  if (isFoodShow) return;
  if (began) {
    if (!TutorialManager::IsEndTutorial(tutorial::kFeeding)) return;
    PigSystem_GameDirector::Current->OnPigPickedUp();
    upHight = needInAir ? kLiftedOffSeatY : object().LocalPosition().y + HungUpHight;
    Catch();
    doCatch(true);
  } else if (isCatch) {
    isDrag = true;
    if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);
  }
}

void Pig::Catch() {
  isWalkRun = isGrinding = isCancelShipment = isInLongTouch = false;
  isCatch = isCatchPut = true;
  ColliderManager(true, pig_layer::kDefault);
  if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);
  RigidbodyControl(false);
  ForceSleepStop();
  CancelTimers();
  ClearLookCameraControl();
  DeleteDotween();
}

void Pig::doCatch(bool pigCatch) {
  if (!pigCatch) return PigStatesChange(State::TOUCH_OUT);
  PigStatesControl(true);
  PigStatesChange(State::TOUCH_IN);
  FadeColor(kBrightenSeconds, "end");
}

void Pig::TouchUpdatePos(const Pointers& pointers) {
  if (!isDrag || !isCatch || isInLongTouch || isShipment || IsStationed() || !TakesTouches()) return;
  if (Touch::PressedCount() > 1 || !IsPressedBy(pointers)) return;
  const Vec2 finger = pointers[0].position;
  if (const auto carried = Rig().CarriedPoint(finger, kCarryDivisor, kCarryDivisor, upHight)) {
    object().SetPosition(*carried);
    PigSystem_GameDirector::Current->CloseMiniInfo();
  }
  Rig().FollowAtEdges(finger, object().Position(), kEdges);
}

void Pig::PigPutDown() {
  GrindingControl(false, false);
  if (isCatch) return;
  isCatchPut = false;
  if (isCancelShipment) return;
  doIdle(isShipment, isShipment ? 0 : idleTime);
}

void Pig::ColliderManager(bool isEnabled, int layerId) {
  if (SelfCollider) SelfCollider->SetColliderData(isEnabled, layerId);
}

void Pig::RigidbodyControl(bool wake) {
  if (!PigRigidbody) return;
  PigRigidbody->velocity = Vec3(0);
  if (!isShipment) PigRigidbody->is_kinematic = !wake;
}

void Pig::PigShipmentStatesControl(bool isshipment) {
  _transformGesture->SetEnabled(!isshipment);
  Rig().ControlCameraStates(isshipment);
  isCancelShipment = !isshipment;
  ColliderManager(false, pig_layer::kPig);
  if (isshipment) {
    isCatch = false;
    return doCatch(false);
  }
  isShipment = isDrag = false;
  // The truck stands outside the pen, so the pig hops back in before it runs off.
  const Vec3 inside = PigSystem_GameDirector::Current->SpawnArea(data, LevelInt).Clamp(object().Position());
  PlaceAt(inside.x, inside.z);
  doRun("Shipment");
}

// ---- Fences and other triggers

void Pig::OnTriggerEnter(Collider& other) {
  for (const std::string& tag : SetTriggerTagName) {
    if (other.object().tag == tag) TriggerContorl(tag, other.object());
  }
}

void Pig::GrindingControl(bool rl, bool fb) {
  isRLGrinding = rl;
  isFBGrinding = fb;
}

void Pig::NoticeFence(const Object& entered) {
  if (isGrinding || isWalkRun) return;
  const auto holds = [&](const std::vector<Ref<Object>>& fences) {
    return std::ranges::any_of(fences, [&](const Ref<Object>& fence) { return fence == &entered; });
  };
  if (holds(PigSystem_GameDirector::Current->VerticalFenceGroup)) GrindingControl(true, false);
  if (holds(PigSystem_GameDirector::Current->HorizontalFenceGroup)) GrindingControl(false, true);
}

void Pig::Fence_Control() {
  if (isInLongTouch) return;
  const int index = Random().Range(1, 9) * 2 / 10;
  isGrinding = true;
  // Set down at a fence it goes straight to rubbing, past the put-down that ends its carrying; counted as carried
  // until its next walk, it would be neither kept in its pen nor turned back by fences.
  isCatchPut = false;
  if (isFBGrinding) object().SetLocalEuler({0, SetFBRotation[index], 0});
  if (isRLGrinding) object().SetLocalEuler({0, SetRLRotation[index], 0});
  PigStatesControl(true);
  PigStatesChange(State::Grinding);
}

}  // namespace marl
