/*
 * Lets the player pick out and clear a tree or rock, and throws its pieces about when it goes. A
 * press paints the highlight one frame later, and a tap opens the removal view, or the lesson the
 * first time. FallApart takes off the highlight and releases every gravity_test piece. Each piece
 * then flies on a decaying push until SleepImpactTime is over, when it freezes and fades.
 */
#include "map/obstacles/obstacle_controller.h"

#include "datastore/common.h"
#include "engine/physics/physics.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/upcalls.h"

namespace marl {
namespace {

constexpr float kLeastImpact = 0.2f;

void GiveFirstTools() {
  // The second popup opens from the first one's callback, so the two never overlap.
  ui::upcalls().ShowBonusPopup(Common::ITEM, map::kPickaxe, Common::TUTORIAL18_TSURUHASHI_NUM, [] {
    ui::upcalls().ShowBonusPopup(Common::ITEM, map::kAxe, Common::TUTORIAL18_ONO_NUM, {});
  });
}

}  // namespace

void ObstacleController::ObstalceControl() { Paint(Map_GameDirection::Instance->RockMat); }
void ObstacleController::ResetObstacleControl() { Paint(Map_GameDirection::Instance->Ori_MapMat); }

void ObstacleController::Paint(const MaterialPtr& material) {
  if (Removing) return;
  for (const auto& renderer : object().GetAllInChildren<Renderer>()) renderer->SetMaterial(material);
}

void ObstacleController::OnPress() {
  // The same press is about to clear every highlight.
  DelayFrames(1, [this] { ObstalceControl(); });
}

void ObstacleController::OnTap() {
  if (TutorialManager::IsEndTutorial(tutorial::kPlanting) &&
      Tutorials().ShowOnce(tutorial::kObstacles, GiveFirstTools)) {
    CameraPinchZoom::instance->TargetZoom(map::kFocusZoom, object().Position());
    return Map_GameDirection::Instance->EnableSquareTaps(true);
  }
  Map_UImanager::Instance->SwitchFeatures(Map_UImanager::kRemovalView, object());
  PlaySound("click");
  Map_UImanager::Instance->SettingRemovePopUp(ObstacleNo);
}

void ObstacleController::FallApart() {
  // This has to come before Removing is set, after which Paint does nothing and the highlight
  // would stay on.
  ResetObstacleControl();
  for (const auto& piece : object().GetAllInChildren<gravity_test>()) piece->TriggerBeCut();
  Removing = true;
  Destroy(ObsTool);
}

void gravity_test::TriggerBeCut() {
  Get<RigidBody>()->is_kinematic = false;
  Get<Collider>()->SetEnabled(true);
  DelaySeconds(SleepImpactTime, [this] { ComeToRest(); });
  if (!DontRan) test_normal = map::RandomInsideUnitSphere() * Vec3(1, 0, 1);
  AddImpact(test_normal, Force * 0.25f);
}

void gravity_test::AddImpact(Vec3 dir, float force) {
  Vec3 way = Normalized(dir);
  if (way != Vec3(0)) object().SetRotation(LookRotation(way));
  // A downward direction is turned upwards, so no piece is driven into the ground.
  way.y = std::abs(way.y);
  impact += way * force;
}

// While the push is above kLeastImpact it replaces the velocity, gravity included. After that the
// sideways parts are dropped and the piece falls straight. With Force and ImpactTime at 1, the
// push starts at 0.25 and sinks to 0.2 in about 0.22 s.
void gravity_test::LateUpdate() {
  RigidBody& body = *Get<RigidBody>();
  if (body.is_kinematic) return;
  body.AddAcceleration({0, -GravityForce * 0.6f, 0});
  if (glm::length(impact) > kLeastImpact) body.velocity = impact;
  impact = Lerp(impact, Vec3(0), ImpactTime * Time::Delta());
  if (glm::length(impact) > kLeastImpact) return;
  impact *= kUp;
  body.velocity *= kUp;
}

void gravity_test::ComeToRest() {
  GravityForce = -Physics::kGravity.y;
  Get<RigidBody>()->is_kinematic = true;
  // The piece fades a material of its own, so others that share the original keep their look.
  TweenValue(this, 1.f, 0, 1.3f, [material = Get<Renderer>()->OwnMaterial()](float alpha) {
    material->SetAlpha(alpha);
  }).OnComplete([this] { Destroy(object().Parent()); });
}

}  // namespace marl
