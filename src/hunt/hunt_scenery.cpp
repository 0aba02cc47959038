/*
 * Dresses the play scene around the hunt: drifting clouds, trees that turn see-through behind the
 * arrow, the chosen ground's colours and an object that follows a target. Clouds and follower run
 * from their own Update, while the trees wait for calls to TreeFn. The colours reach the camera
 * and the shared materials through HuntGameDirector, whose cam and MatList must be set before a
 * ground is enabled.
 */
#include "hunt/hunt_scenery.h"

#include "engine/base/random.h"
#include "engine/render/lighting.h"
#include "hunt/arrow_event.h"
#include "hunt/hunt_game_director.h"

namespace marl {

void CloudControl::Start() {
  for (int i = 0; i < 3; ++i) CloudCreate(false);
}

void CloudControl::CloudCreate(bool startPoint) {
  if (std::ssize(CloudList) > Max) return;
  Object& cloud = Instantiate(*PrefabCloud, object());
  // A replacement starts at the left edge; the clouds made in Start are spread over the width, so
  // the sky is not empty at first.
  cloud.SetPosition({startPoint ? MinPoint.x : Random().Range(MinPoint.x, MaxPoint.x),
                     Random().Range(MinPoint.y, MaxPoint.y), MinPoint.z});
  cloud.SetLocalScale(cloud.LocalScale() * Random().Range(ScaleRange.x, ScaleRange.y));
  CloudList.push_back({cloud, Random().Range(SpeedRange.x, SpeedRange.y)});
}

void CloudControl::Update() {
  // The test also destroys the cloud. Removal comes before the movement, so the loop below does
  // not touch a destroyed one.
  const size_t gone = std::erase_if(CloudList, [this](const CloudClass& cloud) {
    const bool is_past = cloud.Cloud->Position().x > DesPoint.x;
    if (is_past) Destroy(cloud.Cloud);
    return is_past;
  });
  for (const CloudClass& cloud : CloudList) cloud.Cloud->Translate(kRight * cloud.speed * Time::Delta());
  for (size_t i = 0; i < gone; ++i) DelayFrames(1, [this] { CloudCreate(true); });
}

void TreeRoot::Awake() {
  Instance = this;
  trees_ = object().GetAllInChildren<Renderer>();
  TransparentTreeMat->SetAlpha(kSeeThrough);
}

void TreeRoot::TreeFn(bool control, bool matDsiable) {
  constexpr float kPassedBy = 2;
  TransparentTreeMat->SetAlpha(matDsiable ? 0 : kSeeThrough);
  // With the arrow at z 30, trees at less than z 28 turn transparent: those it has already passed,
  // which could stand in the camera's way.
  const float passed = ArrowEvent::Instance->object().Position().z - kPassedBy;
  for (const Ref<Renderer>& tree : trees_) {
    if (!control) {
      tree->SetMaterial(OriTreeMat);
    } else if (tree->object().Position().z < passed) {
      tree->SetMaterial(TransparentTreeMat);
    }
  }
}

void HuntChangeColor::OnEnable() {
  InitMaterialColor();
  Camera& camera = *HuntGameDirector::Instance->cam;
  camera.background = SkyColor;
  camera.horizon = horizon_color;
  SceneLighting().ambient_ground = ambientGroundColor;
  SceneLighting().ambient_sky = ambientSkyColor;
  SceneLighting().ambient_equator = ambientEquatorColor;
}

void HuntChangeColor::InitMaterialColor() {
  for (size_t i = 0; i < ColorClassAry.size(); ++i) {
    // Entry i is matched to material i by position; `at` throws if the director has fewer
    // materials than there are entries here.
    const MaterialPtr& material = HuntGameDirector::Instance->MatList.at(i);
    material->SetColor(ColorClassAry[i].MatColor);
    for (const Ref<Renderer>& renderer : ColorClassAry[i].ChangeColorObject) renderer->SetMaterial(material);
  }
  for (const ColorMatClass& entry : ColorMatClassAry) entry.mat->SetColor(entry.MatColor);
  for (const TextureMatClass& entry : TextureMatClassAry) entry.mat->SetMainTexture(entry.texture);
}

void GetPigFollowCam::Update() {
  if (!Target) return;
  // Closes a fixed share of the gap: at a lerp_value of 0.1, a gap of 10 becomes 9, then 8.1.
  // Turning comes after, so it aims from the new place.
  object().SetPosition(Lerp(object().Position(), Target->Position(), lerp_value));
  object().LookAt(Target->Position());
}

}  // namespace marl
