/*
 * Turns touches into shots. A press starts the hold, FixedUpdate counts how long it lasts, and
 * lifting the finger either shoots or lets the bow go slack. After a shot each physics step sets
 * the arrow's velocity and moves the rig after it, until ArrowEvent clears Release on contact or
 * Reset ends the shot. Flying lasts until Reset and blocks new holds and pans meanwhile.
 * ArrowEvent::Reset calls Reset here, which puts rig, arrow and bow back where Awake found them.
 */
#include "hunt/aim_control.h"

#include <span>

#include "hunt/arrow_event.h"
#include "hunt/hunt_common_script.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_scene_pig_generate.h"
#include "hunt/hunt_scenery.h"
#include "hunt/hunt_ui_manager.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using Bow = BowAnimationController;

constexpr char kDrawSound[] = "clasped";
constexpr float kLongestPan = 25, kReferenceHeight = 1080;
constexpr float kSteepClimb = 50, kFollowShare = 0.1f;
constexpr Vec3 kBehindArrow{0, 6, -7};

hunt_lesson::Step& LessonStep() { return HuntCommonScript::Instance->Tutorial; }

// An angle strictly between the ends of a range becomes the end that the range names; 150 itself stays.
struct Correction {
  float above, below, becomes;
};
// What remains is a yaw from 310 through 0 to 50 and a pitch from 355 through 0 to 30. A yaw of 60
// becomes 50, one of 300 becomes 310, and 340 is kept.
constexpr Correction kYawLimits[] = {{50, 150, 50}, {150, 310, 310}};
constexpr Correction kPitchLimits[] = {{150, 355, 355}, {30, 150, 30}};

float Limit(float degrees, std::span<const Correction> corrections) {
  for (const Correction& one : corrections) {
    degrees = WrapDegrees(degrees);
    if (degrees > one.above && degrees < one.below) degrees = one.becomes;
  }
  return WrapDegrees(degrees);
}

}  // namespace

void AImControl::Awake() {
  Instance = this;
  ShootSpeed = NormalSpeed;
  // Taken before the first shot, while arrow and bow still hang on their holder, because the
  // places are local to the parent.
  for (Object* resting : {&object(), &Arrow_rb->object(), &HuntBow->object()}) {
    rest_places_.push_back({resting, resting->LocalPosition(), resting->LocalRotation(), resting->LocalScale()});
  }
}

void AImControl::OnEnable() {
  PrepareCountTime = 0;
  Press = Release = false;
  Touch::Pressed().Add(this, &AImControl::OnPressed);
  Touch::Released().Add(this, &AImControl::OnReleased);
  Touch::Cancelled().Add(this, &AImControl::OnCancelled);
  TwoFingerMoveGesture->transformed.Add(this, &AImControl::OnPan);
}

void AImControl::OnDisable() {
  for (PointersEvent* event : {&Touch::Pressed(), &Touch::Released(), &Touch::Cancelled()}) event->RemoveAll(this);
  if (TwoFingerMoveGesture) TwoFingerMoveGesture->transformed.RemoveAll(this);
  if (std::exchange(Press, false)) StopSound(kDrawSound);
  PrepareCountTime = 0;
}

void AImControl::FixedUpdate() {
  if (Press) ArrowCountAndAnimControl();
  if (Release) ArrowShootEvent();
}

void AImControl::OnPressed(const Pointers& pointers) {
  // A further finger neither starts a hold nor takes over holding_pointer_.
  if (pointers.size() > 1 || Touch::PressedCount() > 1) return;
  holding_pointer_ = pointers[0].id;
  if (pointers[0].press.on_interface || Flying) return;
  if (LessonStep() >= hunt_lesson::kHold && LessonStep() <= hunt_lesson::kTryAgain) {
    HintParticle->SetActive(false);
    Hunt_UIManager::Instance->Tutorial5();
  }
  PlaySound(kDrawSound);
  Press = true;
  HuntBow->ChangeState(Bow::kDrawing);
  RootAnim->ChangeState(Bow::kDrawing);
}

void AImControl::ArrowCountAndAnimControl() {
  PrepareCountTime += Time::kFixedDelta;
  if (IsDrawn()) Aim_UI->SetActive(true);
  // Past 1 the draw clip has played through. This is independent of IsDrawn, which goes by the
  // counted time alone and decides whether a release shoots.
  if (HuntBow->anim->StateName() == Bow::kDrawState && HuntBow->anim->NormalizedTime() > 1) {
    HuntBow->ChangeState(Bow::kDrawn);
    RootAnim->ChangeState(Bow::kHeldDrawn);
  }
}

void AImControl::OnReleased(const Pointers& pointers) {
  // Two fingers lifted in one frame end the hold too, or the bow would stay drawn with nobody holding it.
  if (Touch::PressedCount() > 0 || Flying || !Press) return;
  Press = false;
  StopSound(kDrawSound);
  // A hold that was too short, or that ends with several fingers or another finger than the one
  // that began it, costs no arrow.
  if (IsDrawn() && !hunt::IsMultiTouch() && pointers[0].id == holding_pointer_) {
    Hunt_UIManager& screen = *Hunt_UIManager::Instance;
    if (LessonStep() == hunt_lesson::kLetGo) {
      LessonStep() = hunt_lesson::kShot;
      screen.Fingger->SetActive(false);
    }
    screen.MoveHint->SetActive(false);
    ReleaseSuccessTime();
  } else {
    ReleaseFailTime();
  }
  // Cleared last, since IsDrawn reads it above.
  PrepareCountTime = 0;
}

void AImControl::OnCancelled() {
  PrepareCountTime = 0;
  if (!std::exchange(Press, false)) return;
  StopSound(kDrawSound);
  ReleaseFailTime();
}

void AImControl::ReleaseFailTime() {
  Hunt_UIManager::Instance->UpdateTimeUI();
  Aim_UI->SetActive(false);
  HuntBow->ChangeState(Bow::kLetGo);
  RootAnim->ChangeState(Bow::kRest);
}

void AImControl::ReleaseSuccessTime() {
  Hunt_UIManager& screen = *Hunt_UIManager::Instance;
  PlaySound("whip-gesture1");
  screen.PelmoButton->object().SetActive(false);
  // Launch has to free the arrow first: Reset left its position frozen, and the velocity set later
  // would not move it.
  ArrowEvent::Instance->Launch();
  HuntBow->ChangeState(Bow::kLetGo);
  Flying = Release = true;
  SpeedParticle->SetActive(true);
  RenderObj->SetActive(true);
  screen.StopTimer();
  EnableAnimators(false);

  // The arrow's model points along its Y axis.
  ray = mCamera->ViewportPointToRay({0.5f, 0.5f});
  Object& arrow = Arrow_rb->object();
  arrow.LookAt(ray.GetPoint(10));
  arrow.Rotate({90, 0, 0});
  screen.SetRemainArrow(screen.RemainArrow() - 1);
}

void AImControl::ArrowShootEvent() {
  Object &arrow = Arrow_rb->object(), &rig = object();
  // Off the rig, arrow and bow are no longer carried along when the rig moves below.
  arrow.SetParent(nullptr, Keep::kWorld);
  HuntBow->object().SetParent(nullptr, Keep::kWorld);
  Arrow_rb->velocity = ray.direction * ShootSpeed * Time::kFixedDelta;
  Aim_UI->SetActive(false);
  if (Arrow_rb->velocity.y < kSteepClimb) ArrowOffset = kBehindArrow;
  rig.LookAt(arrow.Position());
  // Each step covers a tenth of the remaining gap, so a gap of 10 to a resting target would shrink
  // to 9 and then 8.1.
  rig.SetPosition(Lerp(rig.Position(), arrow.Position() + ArrowOffset, kFollowShare));
}

void AImControl::OnPan(const TwoFingerChange& change) {
  if (Flying) return;
  if (!HuntGameDirector::Instance->TutorialFin && LessonStep() == hunt_lesson::kTurn && IsDrawn()) {
    Hunt_UIManager::Instance->Tutorial6();
  }
  // The pan counts in the pixels of a screen 1080 high, so that it feels the same in every window.
  object().SetEuler(Turned(object().Euler(), change.delta * kReferenceHeight / Screen::Size().y, PanSpeed));
}

// The pan is clamped before it is scaled. At 0.5 degrees a unit, a pan of 40 counts as 25 and
// turns by 12.5, so a yaw of 45 reaches 57.5 and is limited to 50.
Vec3 AImControl::Turned(Vec3 angles, Vec2 pan, float degrees_per_unit) {
  const Vec2 turn = glm::clamp(pan, -kLongestPan, kLongestPan) * degrees_per_unit;
  const float yaw = Limit(angles.y + turn.x, kYawLimits);
  return {Limit(angles.x - turn.y, kPitchLimits), yaw, angles.z};
}

void AImControl::Reset() {
  Release = false;
  PrepareCountTime = 0;
  EnableAnimators(true);
  RootAnim->ChangeState(Bow::kRest);
  HuntBow->ChangeState(Bow::kRest);
  // Without a flight nothing has moved, and the player's aim is kept. After one, the parents come
  // first, because the stored places are relative to them.
  if (std::exchange(Flying, false)) {
    Arrow_rb->object().SetParent(RootAnim->object());
    HuntBow->object().SetParent(RootAnim->object());
    for (const RestPlace& rest : rest_places_) {
      rest.object->SetLocalPosition(rest.position).SetLocalRotation(rest.rotation).SetLocalScale(rest.scale);
    }
  }
  // Lets ArrowEvent check the field's edges again, so it must wait until the arrow is back in
  // place.
  ArrowEvent::Instance->Once = false;
  if (LessonStep() == hunt_lesson::kTryAgain) HuntScenePigGenerate::Instance->InitFakePigGenerate();
  if (LessonStep() == hunt_lesson::kShot) Hunt_UIManager::Instance->Tutorial8();
  if (TreeRoot::Instance) TreeRoot::Instance->TreeFn(false, false);
}

void AImControl::EnableAnimators(bool enabled) {
  RootAnim->anim->SetEnabled(enabled);
  HuntBow->anim->SetEnabled(enabled);
}

}  // namespace marl
