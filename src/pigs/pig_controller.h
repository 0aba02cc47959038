// What every pig of the farm and the square shares: states and clips, elementary behaviours, the player's fingers,
// and bumping into other pigs. The derived classes decide what a pig does next and what a drop means.
#pragma once

#include <string>
#include <vector>

#include "datastore/records.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "pigs/pig_animator.h"
#include "pigs/pig_space.h"
#include "pigs/pig_tables.h"

namespace marl {

class Rovo_LoadingAssetBundleFBXAnimation;

// The colliders of one pig.
class PigSystem_ColliderData : public Component {
 public:
  std::vector<Ref<CapsuleCollider>> PigCapsuleCollider;

  void SetColliderData(bool is_trigger, int layerId);
};

class PigSystem_PigController : public Component, public ContactListener {
 public:
  using State = PigActorState;
  using Choices = Farm_RandomProbability::List;

  static constexpr int kGrownLevel = 5, kCleanerLevel = 999;
  static constexpr int kRestingPriority = 50, kMovingPriority = 5;  // of the agent
  static constexpr float kTurnSeconds = 0.75f;
  static constexpr float kBrightenSeconds = 1.6f;  // of a special pig's colour coming back
  static constexpr float kTruckBedY = 0.694f;
  // A carried pig hangs 1/kCarryDivisor of the way back from the ground under the finger towards the start of its ray.
  static constexpr float kCarryDivisor = 4;

  // ---- Pieces; set by the template and the spawner

  PigData data;
  int LevelInt = 1;
  Ref<Animator> Anim;  // give it through SetAnimator
  Ref<Rovo_LoadingAssetBundleFBXAnimation> AnimationManager;
  Ref<RigidBody> PigRigidbody;
  Ref<NavAgent> m_NavMeshAgent;
  Ref<PigSystem_ColliderData> SelfCollider;
  Ref<TapGesture> OneTap, TwoTap;
  Ref<LongPressGesture> LongTouch;
  Ref<DragGesture> _transformGesture;
  Ref<Object> SleepParticle;
  PigSystem_AnimationEffect::Materials SpecialMaterial;
  Vec3 PigMeshBoundCenter{0};  // half the body's size

  const PigData& GetPigData() const { return data; }
  void SetPigData(const PigData& record) { data = record; }
  bool GetIsShipment() const { return isShipment; }
  // Follows the model's clips from now on.
  void SetAnimator(Ref<Animator> animator);

  // ---- Tuning

  float runSpeed = 3, walkSpeed = 1;
  float sleeptimes = 15, idleTime = 5, impactAniTime = 0.8f;
  float HungUpHight = 0.73f;
  // The farm's bubbles over a pig stand this far above the middle of its body.
  float SetEatFoodParticleYPos = 0.55f;
  float SetGrazingRange = 0;  // the x that divides the scene's two areas
  float pigInitialPositionY = kPigGroundY;
  int interval = 3;  // a pig thinks on every third frame
  Choices StatesRandomint, RollStatesRandomint, HobokuStatesRandomint;
  std::array<float, 2> SetFBRotation{90, 270}, SetRLRotation{0, 180};
  std::vector<std::string> SetTriggerTagName;
  struct LookTimeData {
    float Min = 2, Max = 4;
  } SetLookTimeData;
  const Rovo_CreateBackForceData* GetBackForceData = &PigBackForces();
  const Rovo_CreatePigAnimationSpeedSetting* AnimationSpeedData = &PigAnimationSpeeds();

  // ---- Condition

  State current_state = State::IDLE;
  bool MainLock = false;       // a popup or a petting hand holds all pigs
  bool isInLongTouch = false;  // being petted
  bool isCatch = false;        // held by a finger
  bool isCatchPut = false;     // ... or not yet back on its feet
  bool isDrag = false, isWalkRun = false, isLookCamera = false, isCorner = false;
  bool isShipment = false, isCancelShipment = false;
  bool isRLGrinding = false, isFBGrinding = false, isGrinding = false;  // at a side or front fence; rubbing
  bool canAnimationEvent = false;                                       // the clip now playing may lead on
  // The farm's
  bool IsFirst = false;     // has just arrived
  bool isFoodShow = false;  // a food is assigned to it
  bool isGrazing = false, isPigEatting = false, isUnchi = false;
  bool TriggerDecoInteraction = false, needInAir = false, InAirAniamtion = false;
  // The square's: rented, at a pairing place, or in bed
  bool isRentalPig = false, isPairPig = false, isBornPig = false;

  Vec3 move_pos{0};
  Vec2 touchPos{0};  // where it was last pressed, in pixels
  std::string runCallMethod;
  std::optional<Collision> getPigCollider;  // the pig last touched

  bool IsIn(State state) const { return current_state == state; }
  bool IsMoving() const { return IsIn(State::WALK) || IsIn(State::RUN); }
  bool IsAsleep() const { return IsIn(State::SLEEP_IN) || IsIn(State::SLEEP); }
  bool IsAtFence() const { return isRLGrinding || isFBGrinding; }
  bool IsStationed() const { return isRentalPig || isPairPig || isBornPig; }
  // False while a lesson holds all pigs, and between its thinking frames.
  bool IsThinking() const;

  // ---- States and behaviours (pig_controller.cpp)

  virtual void PigLifeStates();
  virtual void PigMoveControl(float speed, const std::string& states);
  virtual void PigStatesChange(State pigState, bool putDown = false);
  virtual void doIdle(bool onlyAnimation, float time, const std::string& state = "");
  virtual MinMaxData GetPigMoveMinMaxPos(const std::string& place = "") { return {}; }

  void StartRandomStates(bool rentalStates, bool pairStates, bool bornStates);
  // Cancels every pending behaviour tick, or adds one.
  void PigStatesControl(bool stopmethod, float time = 0);
  void Rest() { doIdle(false, idleTime); }
  void ShipmentIdle() { doIdle(true, 0); }
  void doRun(const std::string& states = "");
  void doWalk();
  void doSleep();
  void doAngry() { PigStatesChange(State::ANGRY); }
  void doRoll();
  void doLookIdle();
  // Runs the behaviour of an entry of the weighted lists: "idle", "walk", "run", "roll", "sleep", ...
  void Behave(const std::string& name);
  void ForceSleepStop();
  void OnSleep();
  void WakeUp();
  void OnSwiping() { PigStatesChange(State::SWIPING); }
  void PigCatch() { PigStatesChange(State::TOUCH); }
  void LookUser(float time, Vec3 angle, Action call = {});
  void PigLookCamera();
  void LookCameraTimeManager();
  void ClearLookCameraControl();
  void ThreeKingdomsPigParticlePlay(bool states);

  // Moving
  void PigNavMeshControl(bool isEnabled);
  void PigNavMeshManager(Vec3 pos, int avoidancePriority, bool isCollision = false, Ref<NavAgent> nav = nullptr);
  void StandStill(int avoidancePriority = kRestingPriority);
  static float PigMoveDirection(float pigSelfPos, float min, float max);
  // Somewhere in the area; with `far`, a point close by gives way to one at the area's edge.
  Vec3 PickTarget(const MinMaxData& area, bool far) const;
  // Sends the agent to `move_pos`. False when it has no way there.
  bool SetOff(float speed, int avoidancePriority = kMovingPriority);
  // Puts the pig, and its agent, on the ground.
  void PlaceAt(float x, float z);

  // ---- Fingers (pig_controller_touch.cpp)

  virtual void OneTappedHandle();
  virtual void Release(const Pointers& pointers) {}
  virtual void Catch();
  virtual void CheckGrindinng() {}
  virtual void TruckGo() {}
  virtual void PigShipmentStatesControl(bool isshipment);
  virtual void TriggerContorl(const std::string& tagName, Object& obj) {}
  virtual void ColliderManager(bool isEnabled, int layerId);

  void UnsubscribeEvent();
  bool IsPressedBy(const Pointers& pointers) const;
  void doCatch(bool pigCatch);
  void PigPutDown();
  void GrindingControl(bool rl, bool fb);
  // Notes which of the director's fences, if any, the pig is being held against.
  void NoticeFence(const Object& entered);
  void Fence_Control();
  void RigidbodyControl(bool wake);
  void ControlLock(bool isLock);
  void StopLongTouchSoundControl();
  void SwipingControl(bool touch);
  void HandHide();

  // ---- Bumping (pig_controller_collisions.cpp)

  enum class Relation { kOther, kSelf, kSame, kSelfMax, kOtherMax };  // "other", "self": who is of the lower level

  virtual void PigCollisionPig(const Collision& other, const MinMaxData& limitPos, float force, bool isItem);
  virtual void OnImpactEnd() { Rest(); }
  // Bumps the pig of a contact, and remembers it.
  void BumpInto(const Collision& other);
  // For the physics step: bumps the remembered pig again while the two overlap deeply.
  void PushApart();
  Relation CheckPigCollision(const PigSystem_PigController& other) const;
  void PigReflectForce(const MinMaxData& limitPos, State pigAnimation, bool isPutDown);
  static State PigReflectDirection(float rl, float fb, bool isPutDown);
  static Vec3 CheckPigMoveRange(const MinMaxData& limitData, Vec3 movePos) { return limitData.Clamp(movePos); }
  static float BackForce(float backDis, float putDownBackDis) { return backDis * putDownBackDis; }
  void PigCancelInvokeSystem();
  void Yield();  // drops whatever it was about to do
  void DeleteDotween();

 protected:
  // Overrides call these first.
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  virtual void OnClipEnter(State clip);
  virtual void OnClipUpdate(State clip) {}
  virtual void OnClipExit(State clip);  // for a pig being shipped only "touch_out" is reported

  // What only the farm adds.
  virtual void OnLookIdle(bool looking) {}
  virtual void OnLookEnd() {}
  virtual void LeaveSeat() {}
  virtual bool IsUnpushable() const { return false; }

 private:
  std::string ModelName() const { return Anim ? Anim->object().name : ""; }
  void SyncAnimator();
  void FadeColor(float seconds, const std::string& state);
  void CancelTimers();
  void SleepEnterControl();
  void LookAnimationEndControl(float seconds, const std::string& state);

  bool TakesTouches() const;
  bool CanBePetted() const;
  void TwoTappedHandle();
  void TouchDownSelfPig(const Pointers& pointers);
  void CameraModeLayer();
  void OnFirstLongTouch();
  void OnLongTouchFailed();
  void LongTouchSoundControl();
  void OnLongTouchControl();
  void TransformGestureMove(bool began);
  void TouchUpdatePos(const Pointers& pointers);

  State ImpactDirection(Vec3 contact) const;
  // What a shove does to it: how far it goes, and which way, by the side it was met on (its impact state).
  float ShoveForce(State pigAnimation, bool isPutDown) const;
  Vec3 ShoveWay(State direction, bool isPutDown) const;
  // Whether the pen's edge would hold back the shove or the tumble that a meeting at `contact` gives it as it is.
  bool IsShoveHeld(Vec3 contact, const MinMaxData& limitPos) const;
  void GiveWay(PigSystem_PigController& other, Vec3 contact, const MinMaxData& limitPos, bool isItem);
  // `before` is the state it was in when the two met.
  // A walker also comes to rest there, unless it is the dung cleaner, which goes on with its work.
  void TakeBump(Vec3 contact, const MinMaxData& limitPos, float force, State before, bool rests = true);
  void Bounceanimation();

  int touchInt = 0;
  double first_press_at_ = 0;  // Touch::Now()
  float upHight = 0, impactForce = 0;
  Tween look_, push_, bounce_;
  Ref<PigSystem_PigController> making_way_for_;  // the pig bound for a food that it runs off for
};

}  // namespace marl
