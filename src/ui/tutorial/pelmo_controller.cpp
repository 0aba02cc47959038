/*
 * Drives the guide figure through one numbered animator parameter, which SpawnGuide sets up and
 * the controller's pose methods write. The controller also ties the filming camera's texture to
 * the picture and removes the filmed scene with it, while a second component on the figure swaps
 * its clothes by date.
 */
#include "ui/tutorial/pelmo_controller.h"

#include "content/loaders/item_mode_data.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/render/model.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr char kPoseParameter[] = "type";

}  // namespace

void PelmoController::Awake() {
  // Leaves before touching PelmoCamera, which may therefore stay unset when nothing is filmed.
  if (!rowimage) return;
  if (!PelmoCamera->target) PelmoCamera->target = RenderTexture::Create(kPictureSize, kPictureSize);
  rowimage->SetTexture(PelmoCamera->target);
}

// The camera and the figure stand outside the canvas.
void PelmoController::OnDestroy() {
  // Destroying the camera's root takes everything under it along, including the figure when both
  // share a studio.
  if (PelmoCamera && PelmoCamera->target) Destroy(PelmoCamera->object().Root());
}

void PelmoController::SetPose(Pose pose) { pelmo->GetInChildren<Animator>()->SetInteger(kPoseParameter, pose); }

void PelmoController::StartWalking() {
  SetPose(kWalking);
  pelmo->SetLocalEuler({pelmo->LocalEuler().x, -101.61f, 5.2f});
}

void PelmoController::StopWalking(Action handler) {
  SetPose(kStanding);
  pelmo->SetLocalEuler({pelmo->LocalEuler().x, 180, 0});
  if (handler) DelaySeconds(0.5f, std::move(handler));
}

void PelmoController::TapPelmo() {
  // Taps during the half second are ignored, so only one return to standing is pending per tap.
  if (pelmo->GetInChildren<Animator>()->GetInteger(kPoseParameter) == kTapped) return;
  SetPose(kTapped);
  DelaySeconds(0.5f, [this] { SetPose(kStanding); });
}

void Rovo_PelmoManager::LoadPelmo() {
  const DateTime today = Clock::Now();
  if (today.Month() != 12 || today.Day() > 25 || !TutorialManager::IsEndTutorial(tutorial::kBasicsComplete)) return;
  const Ref<SkinnedMeshRenderer> festive =
      Rovo_ItemModeData::Instance().LoadObject("Pelmo_Xmas").GetInChildren<SkinnedMeshRenderer>();
  if (!festive) return;
  if (!PelmoSkinnedMeshRenderer) PelmoSkinnedMeshRenderer = object().GetInChildren<SkinnedMeshRenderer>();
  PelmoSkinnedMeshRenderer->mesh = festive->mesh;
  PelmoSkinnedMeshRenderer->SetMaterials(festive->SharedMaterials());
  // The new mesh has to be bound to this figure's own bones to follow its animator.
  PelmoSkinnedMeshRenderer->RebindBones(object());
}

Object& SpawnGuide(Ref<Object> parent, Vec3 local_position, float yaw, float scale) {
  Object& guide = SpawnModel("guide/Pelmo", parent, local_position, yaw, scale);
  // The order must match Pose: idle is 0, walk 1 and tap 2.
  guide.Get<Animator>()->SetController(MakeNumberedController(kPoseParameter, {{"idle"}, {"walk"}, {"tap"}}));
  guide.Add<Rovo_PelmoManager>();
  return guide;
}

}  // namespace marl
