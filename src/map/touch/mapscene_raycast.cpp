/*
 * Two components share the sickle through one flag. Map_RaycastControl raises Updateing once a
 * finger moves far enough; MapsceneRaycast, in each frame that the sickle is active, puts it where
 * the finger's ray hits and switches on its cutting collider while the flag is up. A release or a
 * cancelled touch lowers the flag, switches the collider off and shrinks the sickle away.
 * MapsceneRaycast also remembers where and when a press began, so that its release can be told
 * from a drag.
 */
#include "map/touch/mapscene_raycast.h"

#include "engine/physics/physics.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/crops/land_controller.h"
#include "map/crops/sickle_control.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "map/obstacles/obstacle_controller.h"

namespace marl {

void MapsceneRaycast::OnEnable() {
  Touch::Pressed().Add(this, &MapsceneRaycast::OnPressed);
  Touch::Released().Add(this, &MapsceneRaycast::OnReleased);
}

void MapsceneRaycast::OnDisable() {
  Touch::Pressed().RemoveAll(this);
  Touch::Released().RemoveAll(this);
}

void MapsceneRaycast::OnPressed(const Pointers& pointers) {
  if (Touch::PressedCount() > 1) return;
  const Pointer& pointer = pointers.front();
  TempPressPos = pointer.position;
  TempPressTime = Time::Elapsed();
  if (pointer.press.target) {
    for (const auto& obstacle : Map_GameDirection::Instance->ObstacleControllerList) {
      if (obstacle) obstacle->ResetObstacleControl();
    }
  }
  if (!pointer.press.on_interface) CloseFoodPopUp();
}

void MapsceneRaycast::OnReleased(const Pointers& pointers) {
  const Pointer& pointer = pointers.front();
  if (Touch::PressedCount() > 1 || pointer.id != Touch::All().front().id) return;
  CameraPinchZoom& camera = *CameraPinchZoom::instance;
  // A release counts as a tap only at the very position of the press and in under a second: 0.4
  // seconds without movement sends the camera back, while a shift of one pixel does not.
  if (pointer.position == TempPressPos && Time::Elapsed() - TempPressTime < 1 &&
      pointer.press.target == &camera.object()) {
    camera.TargetBack(true);
  }
}

void MapsceneRaycast::CloseFoodPopUp() {
  for (const auto& plot : Map_GameDirection::Instance->LandOrderObject) plot->SetChangeColor(false);
  Map_UImanager::Instance->FoodPopUp->SetActive(false);
}

void MapsceneRaycast::Update() {
  Map_UImanager& screen = *Map_UImanager::Instance;
  if (Touch::Count() > 1) screen.FoodPopUp->SetActive(false);
  if (!screen.Sickle->ActiveSelf()) return;
  const Ray ray = Camera::Main()->ScreenPointToRay(Touch::PrimaryPosition());
  if (const auto hit = Physics::Raycast(ray, map::kRayLength, mask)) screen.Sickle->SetPosition(hit->point + offset);
  if (Map_RaycastControl::Instance->Updateing) screen.SickleCutCol->SetEnabled(true);
}

void Map_RaycastControl::OnEnable() {
  Instance = this;
  Touch::Updated().Add(this, [this](const Pointers& pointers) {
    // The limit is exceeded, not met: with the default of 1, a change of exactly one pixel leaves
    // the sickle unarmed.
    if (glm::length(pointers.front().Delta()) > MoveLimit) Updateing = true;
  });
  for (PointersEvent* end : {&Touch::Released(), &Touch::Cancelled()})
    end->Add(this, [this](const Pointers&) { ReleaseEvent(0.2f); });
}

void Map_RaycastControl::OnDisable() {
  for (PointersEvent* event : {&Touch::Updated(), &Touch::Released(), &Touch::Cancelled()}) event->RemoveAll(this);
}

void Map_RaycastControl::ReleaseEvent(float DoTime) {
  Updateing = false;
  if (!Map_UImanager::Instance) return;
  const Ref<Object> sickle = Map_UImanager::Instance->Sickle;
  Map_UImanager::Instance->SickleCutCol->SetEnabled(false);
  sickle->GetInChildren<Map_SickleControl>()->CutFinished = false;
  KillTweens(sickle);
  // The sickle stays active until the shrink ends, so MapsceneRaycast still moves it meanwhile.
  // Earlier tweens are killed first, or they could go on changing it during the shrink.
  TweenScale(*sickle, Vec3(0), DoTime).SetEase(Ease::kInBack).OnComplete([sickle] { sickle->SetActive(false); });
}

}  // namespace marl
