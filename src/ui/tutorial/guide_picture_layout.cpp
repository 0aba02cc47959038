#include "engine/render/lighting.h"
#include "ui/theme.h"
#include "ui/tutorial/pelmo_controller.h"

namespace marl {

Ref<PelmoController> BuildGuidePicture(Object& parent, const Placement& place) {
  const auto picture = theme::Named("Guide", theme::Icon(parent, {}, place));
  const auto controller = picture->object().Add<PelmoController>();
  controller->rowimage = picture;
  theme::Tappable(picture, &PelmoController::TapPelmo)->DropFeedback();

  // Far below every scene, out of the other cameras' sight.
  Object& studio = Object::Create("GuideStudio").SetLocalPosition({0, -1400, 0});
  // Turned round where the scene's sun would be behind the figure.
  if (SceneLighting().to_sun.z > 0) studio.SetLocalEuler({0, 180, 0});
  controller->pelmo = SpawnGuide(studio, Vec3(0), 165);
  const auto camera = controller->PelmoCamera = studio.AddChild("Camera", {0, 1.27f, -4}).Add<Camera>();
  camera->object().SetLocalEuler({5, 0, 0});
  camera->field_of_view = 28;
  camera->far_clip = 10;
  camera->background = kClear;
  camera->shadows = false;
  camera->outline_scale = 3;
  camera->target = RenderTexture::Create(PelmoController::kPictureSize, PelmoController::kPictureSize);
  return controller;
}

}  // namespace marl
