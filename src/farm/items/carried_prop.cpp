/*
 * Moves a prop along under the finger and works out where it may be put down. Awake ties the
 * gestures and touch events to Catch, Lift and LetGo, which the derived class supplies, and to
 * FingerPosition, which runs at touch updates while IsMove is set. FingerPosition also remembers a
 * spot beside the cleaner, which ClearOfCleaner uses up when the prop is let go.
 */
#include "farm/items/carried_prop.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "farm/dung/funba_main_manager.h"
#include "farm/items/item_mode_manager.h"
#include "pigs/camera_controller.h"
#include "pigs/touch_script_manager.h"

namespace marl {

Vec3 FindVacancy(Vec3 wanted, const MinMaxData& area, const std::vector<Vec3>& obstacles, float step) {
  // A middle roll leaves the spot where it is.
  const int roll = Random().Range(0, 9);
  // Rolls 0 to 4 shift forwards, 6 to 8 backwards and 5 not at all; both axes share the roll. With
  // step 1, roll 2 and wanted (2, 0, 3), an obstacle at (2.3, 0, 9) is close along x alone and
  // gives (3, 0, 3).
  const float shift = roll <= 4 ? step : roll >= 6 ? -step : 0;
  Vec3 spot = area.Clamp(wanted);
  for (const int axis : {0, 2}) {
    const auto is_close = [&](const Vec3& obstacle) { return std::abs(obstacle[axis] - wanted[axis]) < 0.5f; };
    if (std::ranges::any_of(obstacles, is_close)) spot[axis] += shift;
  }
  // The shift can leave the area, hence the second clamp.
  return area.Clamp(spot);
}

void Farm_CarriedProp::Awake() {
  drag->began.Add(this, [this] {
    // With a second finger down no carry begins: IsMove stays false, so FingerPosition ignores the
    // prop.
    if (Touch::PressedCount() > 1 && !IsMove) return drag->SetEnabled(false);
    IsMove = true;
    Lift();
  });
  Rovo_TouchScriptManager& bridge = *Rovo_TouchScriptManager::Instance;
  bridge.OnTouchDownStates.Add(this, [this](const Pointers& pointers) {
    if (IsPressedOn(pointers, object())) Catch();
  });
  bridge.OnTouchUpStates.Add(this, [this](const Pointers& pointers) {
    if (IsPressedOn(pointers, object())) LetGo();
  });
  Touch::Updated().Add(this, &Farm_CarriedProp::FingerPosition);
}

void Farm_CarriedProp::FingerPosition(const Pointers& pointers) {
  Rovo_CameraController& rig = *Rovo_CameraController::Instance;
  if (!IsMove || rig.IsCameraMove || !IsPressedOn(pointers, object())) return;
  const Vec2 finger = pointers[0].position;
  MoveUnder(finger);

  const Ref<Farm_FunbaMainManager> cleaner = Farm_FunbaMainManager::Instance;
  const auto is_cleaner = [&](const RaycastHit& hit) { return hit.object->IsWithin(cleaner->object()); };
  // The null check must come first, because is_cleaner dereferences the cleaner. All hits are
  // searched, since the carried prop may itself be in the ray's way.
  if (!cleaner || std::ranges::none_of(Physics::RaycastAll(rig.Cam->ScreenPointToRay(finger), 100), is_cleaner)) {
    getDontMovePos.reset();
  } else if (!getDontMovePos) {
    getDontMovePos = (object().Position() - cleaner->GetFunbaSize) * Vec3(1, 0, 1);
  }
  rig.FollowAtEdges(finger, object().Position(), {1 / 6.f, 1 / 12.f, 1 / 6.f});
}

void Farm_CarriedProp::MoveUnder(Vec2 finger) {
  const auto hit = Rovo_CameraController::Instance->HitGround(finger);
  if (!hit) return;
  object().SetPosition(Farm_SetObjectTransform::SetMoveObjectXZAxisRayPosition(hit->origin, hit->point, SetMoveX,
                                                                               SetMoveZ, HungUpHight));
  currentMovePoint = hit->distance;
}

Vec3 Farm_CarriedProp::ClearOfCleaner(Vec3 spot, const MinMaxData& area) {
  // Taking the remembered spot also clears it, so it cannot affect the next drop.
  const std::optional<Vec3> beside = std::exchange(getDontMovePos, std::nullopt);
  const std::optional<SetFunbaPosData>& home = Farm_ItemModeManager::Instance->SetFunbaPosRange;
  if (!home) return spot;
  if (beside && spot.x <= beside->x) return area.Clamp(*beside);
  // With a home of MinX 2, MaxX 4 and MinZ 1, a spot at (3, 0, 5) moves to (3, 0, 1). No far bound
  // in z is tested.
  if (beside || (spot.x > home->MinX && spot.x < home->MaxX && spot.z > home->MinZ)) spot.z = home->MinZ;
  return spot;
}

}  // namespace marl
