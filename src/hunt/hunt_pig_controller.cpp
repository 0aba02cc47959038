/*
 * Moves one wild pig through three ways of behaving: wandering, fleeing, and spinning after a hit.
 * ChangeAnim picks a gait and schedules itself again, while Update sends a pig that has arrived on
 * to a new spot. FleeTo and BeScared cancel that chain; SetDownAt starts it again after a flight.
 * InitPigBorn must come first, as it finds the animator that the others use.
 */
#include "hunt/hunt_pig_controller.h"

#include "engine/base/random.h"
#include "hunt/hunt_scene_pig_generate.h"

namespace marl {
namespace {

constexpr float kSnailFactor = 0.7f, kAcceleration = 15, kArrived = 0.1f;
constexpr int kHitPointDepth = 5, kArrowDepth = 7;

Object& FirstChildAt(Object& root, int depth) { return depth == 0 ? root : FirstChildAt(root.Child(0), depth - 1); }

}  // namespace

void HuntPigController::InitPigBorn(Object& model) {
  hit_points->SetParent(model);
  // The points first take their place in the model's units, then move to the bone with their world
  // pose kept, so they follow the body's animation.
  hit_points->SetParent(FirstChildAt(model, kHitPointDepth), Keep::kWorld);
  ShootTrans = FirstChildAt(model, kArrowDepth);
  anim_ = model.GetInChildren<Animator>();
  init_angular_speed_ = m_nav->angular_speed;
  if (UsinSnail) {
    // Applied once, so UsinSnail must be set before this call: a RunSpeed of 12 becomes 8.4.
    for (float* pace : {&AnimOriSpeed, &WalkSpeed, &RunSpeed}) *pace *= kSnailFactor;
  }
  ChangeAnim();
}

void HuntPigController::ChangeAnim() {
  ran_value = static_cast<Gait>(Random().Range(0, int{kGaitCount}));
  ShowGait(ran_value);
  float seconds = Random().Range(TimeRnage.x, TimeRnage.y);
  if (ran_value == kStanding) {
    CancelWalk();
    seconds *= 0.5f;
  } else {
    RandomMove(ran_value == kRunning ? RunSpeed : WalkSpeed);
  }
  Invoke("ChangeAnim", seconds, [this] { ChangeAnim(); });
}

void HuntPigController::RandomMove(float move_speed) {
  ResetDestination();
  m_nav->is_stopped = false;
  // Must follow ResetDestination, which sets WalkSpeed; the other way round a running pig would
  // move at walking pace.
  m_nav->speed = move_speed;
}

void HuntPigController::ResetDestination() {
  m_nav->acceleration = kAcceleration;
  m_nav->speed = WalkSpeed;
  anim_->speed = AnimOriSpeed;
  m_nav->SetDestination(HuntScenePigGenerate::Instance->RandomSpot(object().Position().y));
}

bool HuntPigController::NavCheckStop() const {
  return m_nav->RemainingDistance() <= m_nav->stopping_distance && !(m_nav->HasPath() && m_nav->Velocity() != Vec3(0));
}

void HuntPigController::Update() {
  if (scared) {
    object().Rotate({0, rot_speed * Time::Delta(), 0});
    object().Translate(kForward * speed * Time::Delta());
    return;
  }
  const float distance = glm::distance(object().Position(), m_nav->Destination());
  if (PicksNewSpot(NavCheckStop(), distance, ran_value, fleeing_)) RandomMove(WalkSpeed);
}

bool HuntPigController::PicksNewSpot(bool stopped, float distance, Gait gait, bool fleeing) {
  // An agent can arrive and stop within one frame, and the pig would then trot on the spot; one that flees keeps
  // making for its exit.
  return (stopped || distance < kArrived) && gait != kStanding && !fleeing;
}

void HuntPigController::BeScared() {
  scared = true;
  anim_->speed = 1;
  // A pending ChangeAnim would otherwise take over the gait and steer the disabled agent.
  CancelInvoke();
  ShowGait(kRunning);
  m_nav->SetEnabled(false);
  hit();
}

void HuntPigController::FleeTo(Vec3 exit) {
  CancelInvoke();
  fleeing_ = true;
  ShowGait(kRunning);
  anim_->speed = 1.5f;
  m_nav->is_stopped = false;
  m_nav->acceleration = 20;
  m_nav->speed = 25;
  m_nav->angular_speed = 300;
  m_nav->SetDestination(exit);
  // The faster turning lasts 0.2 seconds. The value restored was saved at birth, so a second
  // flight within that time cannot make 300 the normal one.
  Invoke("Calm", 0.2f, [this] { m_nav->angular_speed = init_angular_speed_; });
}

void HuntPigController::SetDownAt(Vec3 spot) {
  // Otherwise every shot would add one more chain of changes, and the pig would grow ever more restless.
  CancelInvoke("ChangeAnim");
  fleeing_ = false;
  m_nav->Warp(spot);
  m_nav->SetVelocity(Vec3(0));
  // Standing keeps Update from picking a spot in the 0.1 seconds before ChangeAnim runs.
  ran_value = kStanding;
  Invoke("ChangeAnim", 0.1f, [this] { ChangeAnim(); });
}

}  // namespace marl
