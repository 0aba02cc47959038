/*
 * Takes the petting hand through its cycle: parked, grown under a held finger, following that
 * finger, and shrunk back on release. Touch events move the hand and note the time, while the
 * frame update decides from that time and the latest ray whether petting starts or stops, and
 * tells the pig, the animator and the particles together. Both are gated by isCheck, which is set
 * when the growing tween completes and cleared on release.
 */
#include "pigs/hand_controller.h"

#include "engine/physics/physics.h"
#include "pigs/camera_controller.h"
#include "pigs/particle_pool_manager.h"
#include "pigs/pig_controller.h"

namespace marl {
namespace {

// A mouse does not report in every frame, and a stroke rests as it turns.
constexpr double kStillAfterSeconds = 0.1;
// The hand's size is set for a grown pig; a piglet gets a smaller hand, and stays in sight under it.
constexpr float kGrownHalfHeight = 0.55f, kSmallestHand = 0.6f;

}  // namespace

void PigSystem_HandController::Awake() {
  Instance = this;
  Touch::Updated().Add(this, &PigSystem_HandController::TouchUpdateSelf);
  Touch::Released().Add(this, &PigSystem_HandController::TouchUpSelf);
  Touch::Cancelled().Add(this, &PigSystem_HandController::TouchUpSelf);
  Park();
}

void PigSystem_HandController::Appear(PigSystem_PigController& pig, const Pointer& finger) {
  KillTweens(object());
  // If the hand is taken over while it is still shrinking, the completion that would have told the
  // previous pig is dropped with its tween, so that pig is told here.
  if (PigController && PigController != &pig) PigController->HandHide();
  PigController = pig;
  touchID = finger.id;
  HandAnimator->object().SetActive(true);
  const Vec3 under = HandPosition(finger.position);
  object().SetLocalPosition({under.x, Handheight, under.z});
  TweenLocalRotate(object(), Rovo_CameraController::Instance->Pivot->LocalEuler(), HandShowSpeed);
  TweenScale(object(), Vec3(HandSize * Fit()), HandShowSpeed).SetEase(Ease::kInOutElastic).OnComplete([this] {
    ShowEvent();
  });
}

void PigSystem_HandController::ShowEvent() { isCheck = true; }

// The nearest of the pig under the finger and the ground.
Vec3 PigSystem_HandController::HandPosition(Vec2 screenPoint) {
  const Rovo_CameraController& rig = *Rovo_CameraController::Instance;
  const Ray ray = rig.Cam->ScreenPointToRay(screenPoint);
  const auto pig = Physics::Raycast(ray, SetRayDis, LayerBit(pig_layer::kPig));
  const auto ground = rig.HitGround(screenPoint, SetRayDis);
  if (pig && (!ground || pig->distance <= ground->distance)) {
    if (PigController && pig->object->IsWithin(PigController->object())) {
      // This is the pig's depth along the ray, not the distance to the point that was hit. A hit
      // on another pig leaves the flag as it was.
      isRayShotPig = glm::dot(ray.direction, PigController->object().Position() - ray.origin) > SetHandTouchPigDis;
    }
    return pig->point;
  }
  isRayShotPig = false;
  return ground ? ground->point : object().Position();
}

float PigSystem_HandController::Fit() const {
  if (!PigController) return 1;
  // A mesh centre at 0.44 gives 0.44 / 0.55 = 0.8 of the full hand; below 0.33 it stays at 0.6,
  // and above 0.55 at 1.
  return std::clamp(PigController->PigMeshBoundCenter.y / kGrownHalfHeight, kSmallestHand, 1.f);
}

void PigSystem_HandController::TouchUpdateSelf(const Pointers& pointers) {
  if (!isCheck || Touch::PressedCount() > 1) return;
  object().SetPosition(HandPosition(pointers[0].position));
  moved_at_ = Time::Elapsed();
}

void PigSystem_HandController::Update() {
  if (!isCheck || !PigController) return;
  const bool isHandMove = Time::Elapsed() - moved_at_ < kStillAfterSeconds;
  // Starting needs movement and the ray on the pig, but stopping needs only 0.1 seconds without
  // movement, so a stroke that slips off the pig goes on.
  if (isPlaySwip ? isHandMove : !(isHandMove && isRayShotPig)) return;
  isPlaySwip = !isPlaySwip;
  PigController->SwipingControl(isPlaySwip);
  HandAnimator->SetInteger("TouchPig", isPlaySwip);
  CancelInvoke("TouchParticle");
  if (isPlaySwip) TouchParticle();
}

void PigSystem_HandController::TouchParticle() {
  if (!PigController) return;
  ParticlePoolManager->ShowParticle((isRayShotPig ? object() : PigController->object()).Position());
  Invoke("TouchParticle", 0.5f, [this] { TouchParticle(); });
}

void PigSystem_HandController::TouchUpSelf(const Pointers& pointers) {
  // An empty touchID matches no pointer, so a release is also ignored once the hand is shrinking
  // or parked.
  if (std::ranges::none_of(pointers, [this](const Pointer& pointer) { return pointer.id == touchID; })) return;
  touchID.reset();
  isCheck = isRayShotPig = isPlaySwip = false;
  // Without this, a release during growth would let the growing tween complete and set isCheck
  // again with no finger down.
  KillTweens(object());
  TweenScale(object(), Vec3(0), HandShowSpeed).SetEase(Ease::kInOutElastic).OnComplete([this] {
    // The pig must be told before Park, which forgets it.
    if (PigController) PigController->HandHide();
    Park();
  });
}

void PigSystem_HandController::Park() {
  Farm_SetObjectTransform::SetNewTransform(object(), {0, 1.3f, 0}, {65, 0, 0}, Vec3(0));
  HandAnimator->SetInteger("TouchPig", 0);
  HandAnimator->object().SetActive(false);
  CancelInvoke("TouchParticle");
  PigController = nullptr;
}

}  // namespace marl
