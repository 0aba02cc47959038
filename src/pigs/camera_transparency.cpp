/*
 * Fades objects on request through one static event. Every started sensor hears each request and
 * acts only when the object passed is its own. CameMaterialTransparent forwards tagged objects
 * alone, and Start gives that tag, and a trigger box if there is none, to sensors that fade their
 * own renderers rather than a given material list.
 */
#include "pigs/camera_transparency.h"

#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "pigs/pig_space.h"

namespace marl {

Event<float, Object&>& Rovo_CameraTransparencyManager::OnSetMaterialTransparent() {
  static Event<float, Object&> event;
  return event;
}

void Rovo_CameraTransparencyManager::CameMaterialTransparent(float alpha, Object& obj) {
  if (obj.tag == kTag) OnSetMaterialTransparent()(alpha, obj);
}

void Rovo_CameraTransparencySensor::Start() {
  Rovo_CameraTransparencyManager::OnSetMaterialTransparent().Add(
      this, &Rovo_CameraTransparencySensor::SetMaterialTransparent);
  if (IsControlOthetMaterial) return;
  object().tag = Rovo_CameraTransparencyManager::kTag;
  if (!Get<BoxCollider>()) AddTrigger(Scenes::ActiveName() == scene_name::kSquare ? 2.2f : 1);
}

void Rovo_CameraTransparencySensor::AddTrigger(float shrink) {
  const Bounds bounds = RenderedBounds(object());
  const Vec3 scale = object().WorldScale();
  // The rendered size is in world units, so it is divided by the object's scale: a width of 4 at
  // scale 2 gives 2, or about 0.91 with a shrink of 2.2.
  const auto box = object().Add<BoxCollider>(bounds.Size() / scale / shrink, Vec3(0, bounds.center.y / scale.y, 0));
  box->is_trigger = true;
  box->collides_with = LayerBit(pig_layer::kSeeThrough);
  object().layer = pig_layer::kSeeThrough;
}

void Rovo_CameraTransparencySensor::SetMaterialTransparent(float value, Object& touchObj) {
  if (&touchObj == &object()) MaterialTransparentSystem(value);
}

void Rovo_CameraTransparencySensor::MaterialTransparentSystem(float value) {
  // During a fade alpha_ is only a passing value, so an equal request must still stop the tween.
  if (value == alpha_ && !IsTweening(this)) return;
  KillTweens(this);
  std::vector<MaterialPtr> materials = ControlOthetMaterial;
  if (!IsControlOthetMaterial) {
    for (const Ref<Renderer>& renderer : object().GetAllInChildren<Renderer>()) {
      for (const MaterialPtr& material : renderer->OwnMaterials()) materials.push_back(material);
    }
  }
  // Starting from alpha_ lets a fade reversed at 0.6 carry on from there without a jump.
  TweenValue<float>(this, alpha_, value, 0.75f, [this, materials](float alpha) {
    alpha_ = alpha;
    for (const MaterialPtr& material : materials) material->SetAlpha(alpha);
  });
}

}  // namespace marl
