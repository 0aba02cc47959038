/*
 * Drives a pig through a loop between its behaviours and its animator. A behaviour such as doSleep
 * asks for a state through PigStatesChange, which passes it to the animator; the clips then report
 * back to OnClipEnter and OnClipExit, which start what follows, such as sleep after lying down or
 * rest after a roll. Between clips, named timers and the look_ tween carry things on, so a
 * behaviour that takes over first cancels those that could interrupt it. The agent is switched on
 * for walking and off for most else, and current_state is what the parts agree on.
 */
#include "pigs/pig_controller.h"

#include "content/loaders/pig_animation.h"
#include "engine/base/random.h"
#include "pigs/camera_controller.h"
#include "pigs/game_director.h"
#include "pigs/touch_script_manager.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using Pig = PigSystem_PigController;
using State = PigActorState;

// These models fade to dark while the SLEEP_IN clip plays and back to light during SLEEP_OUT; see
// OnClipEnter.
bool DarkensAsleep(const std::string& model) { return model == "Pig071" || model == "Pig082" || model == "Pig160"; }
bool DarkensLooking(const std::string& model) { return model == "Pig043" || model == "Pig543" || model == "Pig577"; }

}  // namespace

void PigSystem_ColliderData::SetColliderData(bool is_trigger, int layerId) {
  for (const Ref<CapsuleCollider>& collider : PigCapsuleCollider) {
    collider->object().layer = layerId;
    collider->is_trigger = is_trigger;
  }
}

// ---- Life

void Pig::SetAnimator(Ref<Animator> animator) {
  // UnsubscribeEvent does not remove these three handlers. Enter and exit check for themselves
  // that the pig is active; update is passed on regardless.
  Anim = animator;
  Anim->on_enter.Add(this, [this](const std::string& clip) {
    if (IsActiveAndEnabled()) OnClipEnter(StateOfClip(clip));
  });
  Anim->on_update.Add(this, [this](const std::string& clip) { OnClipUpdate(StateOfClip(clip)); });
  Anim->on_exit.Add(this, [this](const std::string& name) {
    const State clip = StateOfClip(name);
    if (!IsActiveAndEnabled() || (isShipment && clip != State::TOUCH_OUT)) return;
    // OnClipExit chooses the follow-up first. After SLEEP_IN it may have moved on to SLEEP, and
    // then the fallback to IDLE below does not apply.
    OnClipExit(clip);
    // A clip that has ended would start over while its state is still asked for.
    if (IsIn(clip)) PigStatesChange(State::IDLE);
  });
}

// Each subscription is made under `this` and has its counterpart in UnsubscribeEvent; one added
// here must be added there too, or a disabled pig goes on reacting. The touch manager must exist
// by now, whereas unsubscribing copes with its absence.
void Pig::OnEnable() {
  OneTap->tapped.Add(this, &Pig::OneTappedHandle);
  TwoTap->tapped.Add(this, &Pig::TwoTappedHandle);
  LongTouch->long_pressed.Add(this, &Pig::OnLongTouchControl);
  LongTouch->began.Add(this, &Pig::OnFirstLongTouch);
  LongTouch->failed.Add(this, &Pig::OnLongTouchFailed);
  _transformGesture->began.Add(this, [this] { TransformGestureMove(true); });
  _transformGesture->moved.Add(this, [this](Vec2) { TransformGestureMove(false); });
  Rovo_TouchScriptManager::Instance->OnTouchDownStates.Add(this, &Pig::TouchDownSelfPig);
  Rovo_TouchScriptManager::Instance->OnTouchUpStates.Add(this, &Pig::Release);
  Touch::Updated().Add(this, &Pig::TouchUpdatePos);
}

void Pig::Start() {
  if (ModelName() == "Pig900" || ModelName() == "Pig901") {  // the old and the sick
    // Divides whatever is set by now: the defaults of 3 and 1 become 1.5 and 0.5.
    runSpeed /= 2;
    walkSpeed /= 2;
  }
}

void Pig::OnDisable() {
  UnsubscribeEvent();
  if (!SoundController::instance) return;
  SoundController::instance->GetSoundAudio("pig").SetLoop(false);
  SoundController::instance->PlayingSoundStop();
}

void Pig::UnsubscribeEvent() {
  for (Event<>* event : {&OneTap->tapped, &TwoTap->tapped, &LongTouch->long_pressed, &LongTouch->began,
                         &LongTouch->failed, &_transformGesture->began}) {
    event->RemoveAll(this);
  }
  // This event carries a Vec2, so it cannot join the Event<> array above.
  _transformGesture->moved.RemoveAll(this);
  Touch::Updated().RemoveAll(this);
  if (const auto bridge = Rovo_TouchScriptManager::Instance) {
    bridge->OnTouchDownStates.RemoveAll(this);
    bridge->OnTouchUpStates.RemoveAll(this);
  }
}

bool Pig::IsThinking() const {
  // With an interval of 3, frames 0, 3, 6 and so on pass. The interval must not be 0, as it is a
  // divisor.
  return Time::FrameCount() % interval == 0 && !PigSystem_GameDirector::Current->HoldsAllPigs();
}

// ---- States

void Pig::PigStatesChange(State pigState, bool putDown) {
  // Must come before the assignment, since IsIn reads the state that is being left.
  if (pigState != current_state && IsIn(State::LOOKIDLE)) OnLookIdle(false);
  current_state = pigState;
  if (pigState != State::RUN) making_way_for_ = nullptr;
  // A state change withdraws the permission to lead on, so a caller that wants it, like doSleep,
  // sets it after the change.
  if (!isUnchi) canAnimationEvent = false;
  getPigCollider.reset();
  if (!Anim) return;
  // The first table that knows the state wins; if none does, the previous speed stays. Level 1
  // reads entry 0, and the cleaner, whose level of 999 is no index, reads the last entry. Any
  // other level outside the list makes at() throw.
  for (const auto& table : AnimationSpeedData->CallClassPigAnimationSpeedData) {
    if (const auto speeds = table.find(StateName(pigState)); speeds != table.end()) {
      Anim->speed = LevelInt == kCleanerLevel ? speeds->second.back() : speeds->second.at(LevelInt - 1);
      break;
    }
  }
  // With putDown the animator is sent 0, the value of IDLE, while current_state already holds the
  // new state. SyncAnimator brings the two together at a later clip enter or exit.
  Anim->SetInteger("State", putDown ? 0 : static_cast<int>(pigState));
}

void Pig::SyncAnimator() { Anim->SetInteger("State", static_cast<int>(current_state)); }

void Pig::PigStatesControl(bool stopmethod, float time) {
  if (stopmethod) return CancelInvoke("PigLifeStates");
  // The flags are read when the timer fires, not when it is set, so a pig picked up in the
  // meantime skips this tick.
  Invoke("PigLifeStates", time, [this] {
    // The end of the petting brings the next tick.
    if (!isInLongTouch && !isCatch) PigLifeStates();
  });
}

void Pig::StartRandomStates(bool rentalStates, bool pairStates, bool bornStates) {
  if ((pairStates && !bornStates) || rentalStates || PigSystem_GameDirector::Current->HoldsAllPigs()) {
    PigStatesChange(State::IDLE);
  } else if (bornStates) {
    // Granting the permission by hand lets SleepEnterControl go straight to SLEEP, without the
    // SLEEP_IN clip.
    canAnimationEvent = true;
    SleepEnterControl();
  } else {
    return PigLifeStates();
  }
  PigStatesControl(true);
  PigNavMeshControl(false);
}

void Pig::PigLifeStates() {
  // Only clears the ground for a new behaviour: the agent goes off and any sleep is broken.
  // Choosing the behaviour is left to overrides.
  if (isShipment || !m_NavMeshAgent) return;
  m_NavMeshAgent->SetEnabled(false);
  ForceSleepStop();
}

// ---- Behaviours

void Pig::Behave(const std::string& name) {
  if (name == "roll") return doRoll();
  if (name == "run") return doRun();
  if (name == "walk") return doWalk();
  if (name == "look idle") return doLookIdle();
  if (name == "sleep") return doSleep();
  if (name == "angry") return doAngry();
  // A name that is not listed here changes nothing.
  if (name == "idle") Rest();
}

// With onlyAnimation the pending ticks are cancelled and the pig stays idle; otherwise
// PigLifeStates follows after `time`. A held pig, or one without an agent, is left entirely as it
// is.
void Pig::doIdle(bool onlyAnimation, float time, const std::string&) {
  if (!m_NavMeshAgent || isCatch) return;
  PigStatesChange(State::IDLE);
  PigStatesControl(onlyAnimation, time);
  if (isShipment) return;
  m_NavMeshAgent->SetEnabled(false);  // which forgets where it was going
  // Only a pig that is free to roam gets its agent back; one that is stationed or busy with a
  // decoration keeps it off.
  if (!IsStationed() && !TriggerDecoInteraction) m_NavMeshAgent->SetEnabled(true);
}

void Pig::doRun(const std::string& states) {
  if (IsIn(State::ANGRY) || isPairPig) return;
  PigStatesChange(State::RUN);
  PigMoveControl(runSpeed, states);
}

void Pig::doWalk() {
  if (IsIn(State::ANGRY) || isPairPig) return;
  PigStatesChange(State::WALK);
  PigMoveControl(walkSpeed, "");
}

// Does the bookkeeping common to walking and running; speed and states are there for overrides.
// Without cancelling the tick, a pending PigLifeStates would break into the walk.
void Pig::PigMoveControl(float, const std::string&) {
  isWalkRun = true;
  isCatchPut = false;
  PigStatesControl(true);
  CancelTimers();
  ClearLookCameraControl();
}

void Pig::CancelTimers() {
  // These names must match those given to Invoke. "PigLifeStates" and "OnSleep" are not among them
  // and are cancelled separately.
  for (const char* timer : {"OnSwiping", "LongTouchSoundControl", "LookCameraTimeManager"}) CancelInvoke(timer);
}

void Pig::PigCancelInvokeSystem() {
  ForceSleepStop();
  CancelTimers();
  // ForceSleepStop does nothing until the sleep particle shows, yet the darkening begins with
  // SLEEP_IN. This also brings back the colour of a pig that was still lying down.
  if (DarkensAsleep(ModelName())) FadeColor(kBrightenSeconds, "end");
}

void Pig::doRoll() {
  constexpr State kRolls[] = {State::Roll, State::Roll_1, State::Roll_2};
  const int variant = Farm_RandomProbability::GetRandomStates(RollStatesRandomint);
  // A result outside 0 to 2 leaves the pig in its present state.
  if (variant >= 0 && variant < 3) PigStatesChange(kRolls[variant]);
}

// ---- Sleep

void Pig::doSleep() {
  PigStatesChange(State::SLEEP_IN);
  // Set after the state change, which would clear it. SleepEnterControl needs it when the SLEEP_IN
  // clip ends.
  canAnimationEvent = true;
}

void Pig::SleepEnterControl() {
  if (isBornPig) FadeColor(0.5f, "start");
  if (canAnimationEvent) {
    PigStatesChange(State::SLEEP);
    if (SleepParticle) SleepParticle->SetActive(true);
    // Cleared explicitly because PigStatesChange leaves the flag alone while isUnchi is set.
    canAnimationEvent = false;
    // A pig in bed gets no wake-up timer and sleeps until something else ends it.
    if (!isBornPig) Invoke("OnSleep", sleeptimes, [this] { OnSleep(); });
  } else if (isPairPig) {
    PigStatesChange(State::IDLE);
  }
}

void Pig::OnSleep() {
  WakeUp();
  CancelInvoke("OnSleep");
}

void Pig::WakeUp() {
  if (!IsIn(State::SLEEP)) return;
  if (SleepParticle) SleepParticle->SetActive(false);
  PigStatesChange(State::SLEEP_OUT);
}

void Pig::ForceSleepStop() {
  // The visible particle serves as the mark of a sleeping pig. WakeUp hides it, so a pig already
  // getting up is not sent into SLEEP_OUT again.
  if (!SleepParticle || !SleepParticle->ActiveSelf()) return;
  FadeColor(kBrightenSeconds, "end");
  canAnimationEvent = false;
  if (IsAsleep()) PigStatesChange(State::SLEEP_OUT);
  CancelInvoke("OnSleep");
  SleepParticle->SetActive(false);
}

// ---- Looking

void Pig::LookUser(float time, Vec3 angle, Action call) {
  // Ends the previous turn, so that two tweens do not steer the pig at once. Despite its name,
  // `angle` receives the camera's position from the callers here.
  look_.Kill();
  look_ = TweenFace(object(), angle, time).SetOwner(this).OnComplete([this, call] {
    isLookCamera = false;
    CallIfSet(call);
  });
}

void Pig::ClearLookCameraControl() {
  look_.Kill();
  isLookCamera = false;
}

void Pig::doLookIdle() {
  // With the default Min 2 and Max 4, the pig keeps looking for a time between 2 and 5.
  const float randomTime = Random().Range(SetLookTimeData.Min, SetLookTimeData.Max + 1);
  // The walking clip accompanies the turn on the spot; LOOKIDLE is asked for only once the turn is
  // complete.
  PigStatesChange(State::WALK);
  isWalkRun = false;
  PigStatesControl(true);
  LookUser(kTurnSeconds, Rovo_CameraController::Instance->Cam->object().Position(), [this, randomTime] {
    OnLookIdle(true);
    PigStatesChange(State::LOOKIDLE);
    Invoke("LookCameraTimeManager", randomTime, [this] { LookCameraTimeManager(); });
  });
}

void Pig::LookCameraTimeManager() {
  // If the pig has left LOOKIDLE for something else meanwhile, the timer must not pull it back.
  if (IsIn(State::LOOKIDLE)) PigStatesChange(State::LOOKIDLEBACK);
  CancelInvoke("LookCameraTimeManager");
}

void Pig::PigLookCamera() {
  if (!TutorialManager::IsEndTutorial(tutorial::kGoHunting)) return;
  ForceSleepStop();
  isWalkRun = false;
  FadeColor(kBrightenSeconds, "end");
  if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);
  PigStatesChange(State::WALK);
  PigStatesControl(true);
  LookUser(kTurnSeconds, Rovo_CameraController::Instance->Cam->object().Position(),
           [this] { PigStatesChange(State::LOOK); });
  if (SoundController::instance) SoundController::instance->GetSoundAudio("pig").SetLoop(false);
  PlaySound("pig");
}

void Pig::LookAnimationEndControl(float seconds, const std::string& state) {
  isPigEatting = false;
  FadeColor(seconds, state);
  if (!isInLongTouch) Rest();
  isLookCamera = false;
  OnLookEnd();
}

void Pig::ThreeKingdomsPigParticlePlay(bool states) {
  if (!AnimationManager || !AnimationManager->AniStatesControl) return;
  if (states) {
    AnimationManager->AniStatesControl->Show();
  } else {
    AnimationManager->AniStatesControl->Hide();
  }
}

void Pig::FadeColor(float seconds, const std::string& state) {
  PigSystem_AnimationEffect::SetPigAnimationColor(SpecialMaterial, ModelName(), seconds, state, object());
}

// ---- Clips

void Pig::OnClipEnter(State clip) {
  const std::string model = ModelName();
  const float length = Anim->StateLength();
  // The agent comes on when the moving clip really begins, which can be later than the call of
  // doWalk or doRun.
  if ((clip == State::WALK || clip == State::RUN) && m_NavMeshAgent && !isCatch && !isShipment) {
    m_NavMeshAgent->SetEnabled(true);
  }
  const bool looks = clip == State::LOOK || clip == State::EATEND;
  if (AnimationManager && model == "Pig508") AnimationManager->ControlParticle(clip == State::RUN);
  if (AnimationManager && model == "Pig514") AnimationManager->ControlParticle(looks);
  SyncAnimator();

  // Asking for TOUCH already here means that the end of TOUCH_IN no longer matches current_state,
  // so the fallback to IDLE in SetAnimator stays out.
  if (clip == State::TOUCH_IN) PigCatch();
  if (clip == State::LONGTAP) Invoke("OnSwiping", length, [this] { OnSwiping(); });
  // The fade is given the clip's own length, so colour and movement finish together.
  if (DarkensAsleep(model) && clip == State::SLEEP_IN) FadeColor(length, "start");
  if (DarkensAsleep(model) && clip == State::SLEEP_OUT) FadeColor(length, "end");
  if (DarkensLooking(model) && looks) FadeColor(length, "start");
  if (model == "Pig577" && clip == State::LOOKIDLE) FadeColor(length, "start");
  if (model == "Pig577" && clip == State::LOOKIDLEBACK) FadeColor(length, "end");
}

void Pig::OnClipExit(State clip) {
  SyncAnimator();
  switch (clip) {
    case State::TOUCH_OUT: return PigPutDown();
    case State::SLEEP_IN: return SleepEnterControl();
    case State::SLEEP_OUT:
      // A pig at a pairing place idles without a further tick; others think again after idleTime.
      if (!isInLongTouch) doIdle(isPairPig, idleTime);
      return;
    case State::Roll:
    case State::Roll_1:
    case State::Roll_2:
      if (!isPairPig && !isInLongTouch) Rest();
      return;
    case State::ANGRY:
      if (!isInLongTouch) Rest();
      return;
    case State::LOOKIDLE: {
      // Read beforehand because LookAnimationEndControl may call Rest, which sets the state to
      // IDLE. The getting-up clip is then asked for again.
      const bool gets_up = IsIn(State::LOOKIDLEBACK);
      LookAnimationEndControl(0, "");
      if (gets_up) PigStatesChange(State::LOOKIDLEBACK);
      return;
    }
    case State::LOOK:
    case State::EATEND:
      return LookAnimationEndControl(DarkensLooking(ModelName()) ? Anim->ClipLength(ClipName(clip)) : 0, "end");
    case State::Grinding:
      if (isInLongTouch) return;
      GrindingControl(false, false);
      if (!isCatch) doWalk();
      return;
    case State::SWIPEEND:
      // Petting goes on, so the pig idles without scheduling a tick.
      if (isInLongTouch && IsIn(clip)) doIdle(true, 0);
      return;
    case State::PUSH:
    case State::IMPACT_FRONT:
    case State::IMPACT_RIGHT:
    case State::IMPACT_LEFT:
    case State::IMPACT_BACK: return OnImpactEnd();
    default: return;
  }
}

// ---- Moving

void Pig::PigNavMeshControl(bool isEnabled) {
  if (isShipment || !m_NavMeshAgent) return;
  m_NavMeshAgent->SetEnabled(isEnabled);
  m_NavMeshAgent->update_position = m_NavMeshAgent->update_rotation = isEnabled;
}

void Pig::PigNavMeshManager(Vec3 pos, int avoidancePriority, bool isCollision, Ref<NavAgent> nav) {
  const Ref<NavAgent> agent = nav ? nav : m_NavMeshAgent;
  if (isCollision || !agent || !agent->IsEnabled()) return;
  // A given agent only plans: its old path is dropped and it no longer moves the object. Without
  // one, the pig's own agent is sent and keeps its settings.
  if (nav) {
    if (LevelInt != kCleanerLevel) isWalkRun = false;
    nav->update_position = false;
    nav->ResetPath();
  }
  agent->SetDestination(pos);
  agent->avoidance_priority = avoidancePriority;
}

// Making the pig's own position the destination stops it while the agent stays enabled.
void Pig::StandStill(int avoidancePriority) { PigNavMeshManager(object().Position(), avoidancePriority); }

// Keeps a pig near one edge from heading further towards it. For -5 to 5 and a pig at 4, the
// distances 1 and 9 differ by 8, so the upper limit shrinks to 4; at 1 they differ by 2 and the
// whole range stays open.
float Pig::PigMoveDirection(float pigSelfPos, float min, float max) {
  const float to_max = std::abs(pigSelfPos - max), to_min = std::abs(pigSelfPos - min);
  if (std::abs(to_max - to_min) > 6) (to_max < to_min ? max : min) = std::clamp(pigSelfPos, min, max);
  return Random().Range(min, max);
}

Vec3 Pig::PickTarget(const MinMaxData& area, bool far) const {
  const Vec3 here = object().LocalPosition();
  const float x = PigMoveDirection(here.x, area.MinX, area.MaxX);
  const Vec3 target(x, pigInitialPositionY, PigMoveDirection(here.z, area.MinZ, area.MaxZ));
  // Closer than 3 units counts as near. Multiplying by 10 drives x and z outwards from the origin
  // before the clamp: in an area of ±5, (1.5, -0.8) becomes (15, -8) and ends at (5, -5).
  return far && SqrMagnitude(target - here) < 9 ? area.Clamp(target * Vec3(10, 1, 10)) : target;
}

bool Pig::SetOff(float speed, int avoidancePriority) {
  if (!m_NavMeshAgent) return false;
  // The agent has to be on before it can take a destination, and move_pos must have been chosen
  // before this call.
  PigNavMeshControl(true);
  m_NavMeshAgent->is_stopped = false;
  m_NavMeshAgent->speed = speed;
  m_NavMeshAgent->avoidance_priority = avoidancePriority;
  return m_NavMeshAgent->SetDestination(move_pos);
}

void Pig::PlaceAt(float x, float z) {
  const Vec3 place(x, pigInitialPositionY, z);
  object().SetLocalPosition(place);
  if (m_NavMeshAgent) m_NavMeshAgent->Warp(place);
}

}  // namespace marl
