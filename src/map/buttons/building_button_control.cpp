/*
 * Gives map objects their response to touch. A held building grows and its surroundings darken
 * until release or the start of a drag, and ShakeAnimation sets a material swaying for a while
 * after a tap.
 */
#include "map/buttons/building_button_control.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "map/pigs/map_pig_generate.h"
#include "ui/scenes/change_scene.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr int kSelectSound = 0;

}  // namespace

void Map_BuildingButtonControl::ChangeSceneTapEvent(const std::string& Scene_name) {
  // The name is copied into the callback, because the caller's string may be gone a frame later.
  DelayFrames(1, [Scene_name] { ChangeScene::instance->Change(Scene_name, true); });
}

void Map_BuildingButtonControl::OnPress() {
  // A second press must not darken twice: 0.8 times 0.8 would give 0.64, and the darkened
  // materials would be stored as the ones to restore.
  if (std::exchange(Overing, true)) return;
  KillTweens(buliding);
  TweenScale(*buliding, Vec3(EnterScale), EnterTime).SetEase(EnterEaseWay);
  for (const auto& renderer : object().Parent()->GetAllInChildren<MeshRenderer>(Search::kActive)) {
    if (!renderer->IsEnabled() || renderer->object().GetInParents<MapPigAnimatorControl>()) continue;
    // The shared materials are noted before OwnMaterials gives the renderer its own copies to
    // tint.
    darkened_.emplace_back(renderer, renderer->SharedMaterials());
    for (const MaterialPtr& material : renderer->OwnMaterials()) material->SetColor(material->GetColor() * OverColor);
  }
}

void Map_BuildingButtonControl::OnRelease() {
  // A drag has already released the building, so the release that follows it finds nothing to do.
  if (!std::exchange(Overing, false)) return;
  KillTweens(buliding);
  TweenScale(*buliding, Vec3(1), ExitTime).SetEase(ExitEaseWay);
  for (const auto& [renderer, materials] : std::exchange(darkened_, {})) {
    if (renderer) renderer->SetMaterials(materials);
  }
}

void Map_BuildingButtonControl::OnTap() { PlaySound(kSelectSound); }

void ShakeAnimation::OnTap() {
  const std::vector<MaterialPtr> materials = Get<Renderer>()->OwnMaterials();
  for (const MaterialPtr& material : materials) {
    material->SetVector("_Direction", Random().Chance(0.5) ? Shake_Vec4 : -Shake_Vec4);
    material->SetFloat("_TimeScale", ShakePower);
  }
  // The callback holds the materials themselves and needs nothing else from this object.
  DelaySeconds(ShakeTime, [materials] {
    for (const MaterialPtr& material : materials) {
      material->SetFloat("_TimeScale", 0);
      material->SetVector("_Direction", Vec4(0));
    }
  });
}

}  // namespace marl
