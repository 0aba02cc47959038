/*
 * Follows a shot from launch to the next draw. Update applies gravity and bounce during the flight
 * and checks the field's edges, while the first collision decides between pig, board and miss. A
 * pig leads to a popup; the other outcomes lead to Reset, which freezes the arrow on the bow
 * again, or to a question from CheckTicket when the quiver is empty. Once, has_contact_ and
 * lock_bounce_ keep one shot from being judged twice. Reset clears them, Once by way of
 * AimControl::Reset.
 */
#include "hunt/arrow_event.h"

#include "content/text/localization_manager.h"
#include "engine/animation/tween.h"
#include "gamestate/pig_data_manager.h"
#include "hunt/aim_control.h"
#include "hunt/hunt_common_script.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_scene_pig_generate.h"
#include "hunt/hunt_scenery.h"
#include "hunt/hunt_texts.h"
#include "hunt/hunt_ui_manager.h"
#include "ui/features/pig_modal_panel_controller.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr float kFlightGravity = 50, kDropGravity = 150;
constexpr float kSpentImpact = 0.2f;

AImControl& Bow() { return *HuntGameDirector::Instance->aimcontroller; }
Hunt_UIManager& Hud() { return *Hunt_UIManager::Instance; }
HuntScenePigGenerate& Field() { return *HuntScenePigGenerate::Instance; }

void HideTreesBehind(bool hidden) {
  if (TreeRoot::Instance) TreeRoot::Instance->TreeFn(hidden, hidden);
}

}  // namespace

void ArrowEvent::Launch() {
  GravityForce = kFlightGravity;
  gravity_ = true;
  rb->is_kinematic = false;
  rb->freeze_position = glm::bvec3(false);
}

void ArrowEvent::Update() {
  if (Bow().Flying) {
    HideTreesBehind(true);
    ApplyForces();
  }
  // Skipped while a caught pig awaits its decision, after the exit has been handled, and during a
  // bounce, which Miss has already counted as a failure.
  if (!ShootingPig && !Once && !lock_bounce_) CheckBounds();
}

void ArrowEvent::ApplyForces() {
  if (gravity_) rb->AddAcceleration(-kUp * GravityForce);
  // While the bounce lasts it replaces the velocity, gravity included. It fades by a share of
  // itself each frame: with a share of 0.1, a length of 10 becomes 9, then 8.1. At 0.2 or less it
  // is spent.
  if (glm::length(impact_) > kSpentImpact) rb->velocity = impact_;
  impact_ = Lerp(impact_, Vec3(0), ImpactTime * Time::Delta());
  if (glm::length(impact_) > kSpentImpact) return;
  // In flight this costs nothing: the bow sets the velocity anew before every physics step.
  impact_.x = impact_.z = 0;
  // Only the vertical part is left, so the arrow drops straight down after a bounce.
  rb->velocity *= kUp;
}

void ArrowEvent::CheckBounds() {
  const Vec3 at = object().Position();
  // Only the left, right and far edges count; height and the near side are not tested.
  if (at.x >= Field().l_Reset.x && at.x <= Field().r_Reset.x && at.z <= Field().b_Reset.z) return;
  FailEvent();
  McolRoot->SetActive(false);
  Once = true;
  ResetImmediately(true);
  // When CheckTicket has asked the player something, the reset is left to the answer.
  if (!CheckTicket()) Reset(false);
}

void ArrowEvent::OnCollisionEnter(const Collision& collision) {
  if (std::exchange(has_contact_, true)) return;
  KillTweens(object());
  McolRoot->SetActive(false);
  // Must come before the outcome is handled: as long as Release is set, the bow overwrites the
  // velocity in every physics step and no bounce would show.
  ResetImmediately(false);
  if (const auto pig = collision.object->Get<HuntPigController>()) {
    HitPig(*pig, collision.point);
  } else if (collision.object == Field().TargetPig) {
    HitBoard();
  } else {
    Miss(collision.normal);
  }
  GravityForce = kDropGravity;
}

void ArrowEvent::Stick() {
  PlaySound("puyon1");
  Shake();
  object().SetLocalScale(stuck_scale);
  rb->is_kinematic = true;
  rb->velocity = Vec3(0);
}

void ArrowEvent::HitPig(HuntPigController& pig, Vec3 point) {
  Stick();
  catch_buffer_ = pig.object();
  Hud().SetConsecCount(Hud().ConsecCount() + 1);
  Hud().HighestConsecCount = std::max(Hud().HighestConsecCount, Hud().ConsecCount());

  // Snaps to the closest of the pig's prepared places. PosDir must not be empty, as the result is
  // dereferenced unchecked.
  const Object& nearest = **std::ranges::min_element(
      pig.PosDir, {}, [point](const Ref<Object>& place) { return glm::distance(place->Position(), point); });
  object().SetPosition(nearest.Position()).SetRotation(nearest.Rotation());
  pig.BeScared();
  HideTreesBehind(true);
  object().SetParent(pig.ShootTrans, Keep::kWorld);
  // Taken off before Escape, so the caught pig is no longer in the list by then. In practice, the
  // list running empty makes Reset bring new pigs.
  std::erase(Field().PigList, Ref<HuntPigController>(pig));
  Field().Escape();
  Hud().getPigData = pig.pigdata;

  // The action holds its own pigdata, as it runs 2 seconds later and cannot rely on the reference
  // to the pig.
  After(2, [this, caught = pig.pigdata] {
    const bool practice = HuntGameDirector::IsPractice();
    if (!practice) ShootingPig = true;
    PlaySound("pika");
    Hud().arrival->PreviewArrivalPopup(caught.no, caught, Tr("hunt", hunt_text::kHunt),
                                       Tr("hunt", practice ? hunt_text::kGoOn : hunt_text::kKeepIt));
  });
}

void ArrowEvent::HitBoard() {
  Stick();
  SuccessHitTargetPig = true;
  After(1, [this] { Reset(true); });
  if (HuntCommonScript::Instance->Tutorial >= hunt_lesson::kShot) Hud().Tutorial9();
}

void ArrowEvent::Miss(Vec3 normal) {
  lock_bounce_ = true;
  PlaySound("putting_a_pen");
  mycol->SetEnabled(true);
  rb->freeze_rotation = false;
  if (!std::exchange(impact_one_, true)) AddImpact(normal, Force);
  FailEvent();
  // With arrows left, the next shot is ready 2 seconds after the miss: one before the check and
  // one after it.
  After(1, [this] {
    if (!Once && !CheckTicket()) After(1, [this] { Reset(true); });
  });
}

// Makes the push point upwards or level, whatever side was hit. The direction (0.6, -0.8, 0) with
// a force of 10 adds (6, 8, 0).
void ArrowEvent::AddImpact(Vec3 dir, float force) {
  dir.y = std::abs(dir.y);
  impact_ += Normalized(dir) * force;
}

void ArrowEvent::Shake() { TweenShakeRotation(object(), 0.4f, Vec3(15), 25, 100).SetEase(Ease::kOutBounce); }

void ArrowEvent::FailEvent() { Hud().SetConsecCount(0); }

// The order of the cases matters: practice and the lesson refill the quiver in their own way
// before the general popups are considered. A pig awaiting its decision gives false even with no
// arrow left, so that no second question covers the first.
bool ArrowEvent::CheckTicket() {
  if (Hud().RemainArrow() > 0) return false;
  if (HuntGameDirector::IsPractice()) {
    const auto more_arrows = [] {
      Hud().SetRemainArrow(Hunt_UIManager::kQuiver);
      Hunt_UIManager::Open(Hud().ReadyPopUp);
    };
    Messages().ShowMessage(
        Tr("hunt", hunt_text::kStreak, Hud().ConsecCount()) + "\n" + Tr("hunt", hunt_text::kGoOn), more_arrows,
        [] { Hud().StopPracticeEvent(); }, 60, 960, 520);
    StopArrowMoving();
  } else if (HuntCommonScript::Instance->Tutorial == hunt_lesson::kRealHunt) {
    Tutorials().ShowTutorial(Tr("hunt", hunt_text::kLessonRefill), Tr("hunt", hunt_text::kLessonRefillButton),
                             [self = Ref<ArrowEvent>(this)] {
                               // The player may answer after the arrow is gone; the reference is
                               // then empty and nothing happens.
                               if (self) self->RefillForLesson();
                             });
  } else if (ShootingPig) {
    return false;
  } else {
    HuntGameDirector::Instance->mArrowEvent(false);
    Hunt_UIManager::Open(Hud().LastChance ? Hud().NoGetPopUp : Hud().WatchAdsPopUp);
  }
  return true;
}

void ArrowEvent::RefillForLesson() {
  Hud().SetRemainArrow(Hunt_UIManager::kQuiver);
  // The list is emptied before the pigs are destroyed, so it never holds one that is gone. New
  // pigs must be there before Reset, which calls Enter on the field.
  for (const auto& pig : std::exchange(Field().PigList, {})) Destroy(pig->object());
  const int ground = static_cast<int>(HuntGameDirector::huntmode);
  Field().InitPigGenerate(PigDataManager::GetInstance().GetHuntPigArray(ground, false, 0), false);
  Reset(true);
  HuntGameDirector::Instance->mArrowEvent(true);
}

void ArrowEvent::ResetImmediately(bool release) {
  Bow().SpeedParticle->SetActive(false);
  Bow().RenderObj->SetActive(false);
  if (!release) Bow().Release = false;
}

void ArrowEvent::StopArrowMoving() {
  rb->is_kinematic = true;
  rb->velocity = impact_ = Vec3(0);
  // Clearing impact_one_ allows the next miss to bounce again.
  impact_one_ = gravity_ = false;
}

void ArrowEvent::CatchPig_NoEvent() {
  ShootingPig = false;
  // The arrow hangs on the pig since HitPig and must leave it before the pig is destroyed.
  object().SetParent(Bow().RootAnim->object(), Keep::kWorld);
  HideTreesBehind(false);
  Destroy(catch_buffer_);
  Hud().CloseArrivalPanel();
}

void ArrowEvent::Reset(bool StopVelocity) {
  lock_bounce_ = false;
  // A board hit without aiming does not end the lesson, and the button would then do nothing.
  if (SuccessHitTargetPig && !Hud().PelmoButton->on_click.IsEmpty()) Hud().PelmoButton->object().SetActive(true);
  GravityForce = init_gravity_force_;
  if (StopVelocity) StopArrowMoving();
  if (HuntGameDirector::IsPractice() && Field().PigList.empty()) {
    const auto pigs = HuntGameDirector::Instance->CheckABPigList(0);
    // Without new pigs the bow is not reset either: Flying stays set and no further shot can be
    // drawn.
    if (!pigs) return;
    Field().InitPigGenerate(*pigs, false);
  }
  has_contact_ = false;
  Field().Enter();

  // Frozen, it stays on the bow whatever speed it had.
  rb->is_kinematic = false;
  rb->freeze_rotation = true;
  rb->freeze_position = glm::bvec3(true);
  Hud().RestartTimer();
  // Returns the arrow to the bow before its colliders are switched on below, so it cannot touch
  // anything at the place where it landed.
  Bow().Reset();
  McolRoot->SetActive(true);
  mycol->SetEnabled(true);
}

}  // namespace marl
