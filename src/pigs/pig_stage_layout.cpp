/*
 * Assembles the camera rig, touch, petting hand, sky, land, fences, pig bodies and piglet preview.
 * BuildPigStage comes before CameraResetButton, which reaches the rig through its Instance; it
 * hands the rig's camera to the director, the touch layer and the weather. Layers tie the parts
 * together: culling masks, the touch mask and the triggers' filters decide what is drawn, touched
 * or noticed. Body, collider and sleep effect are separate steps that the caller joins.
 */
#include "pigs/pig_stage_layout.h"

#include "content/loaders/adornment_slots.h"
#include "content/loaders/landscape_information.h"
#include "content/loaders/landscape_manager.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "pigs/camera_transparency.h"
#include "pigs/hand_controller.h"
#include "pigs/particle_pool_manager.h"
#include "pigs/piglet_generate.h"
#include "pigs/touch_script_manager.h"
#include "ui/kit/camera_crop.h"

namespace marl {
namespace {

constexpr float kPitch = 27, kDistance = 13, kFieldOfView = 36;

// The pivot carries the pitch and the camera hangs 13 behind it, so turning the pivot makes the
// camera orbit. At 27 degrees the eye is about 5.9 above the pivot and 11.6 behind it.
Ref<Rovo_CameraController> BuildRig(Vec3 pivot_place) {
  Object& pivot = Object::Create("Pivot").SetLocalPosition(pivot_place).SetLocalEuler({kPitch, 0, 0});
  const auto rig = pivot.Add<Rovo_CameraController>();
  rig->Pivot = pivot;

  Object& eye = pivot.AddChild("Main Camera", {0, 0, -kDistance});
  eye.tag = Camera::kMainTag;
  rig->Cam = eye.Add<Camera>();
  rig->Cam->far_clip = 120;
  rig->Cam->culling_mask = ~LayerBit(pig_layer::kPreview);
  eye.Add<CameraCrop>();
  UseSeasonalSky(rig->Cam);

  rig->SceneCam = eye.AddChild("SceneCam").Add<Camera>();
  // Derived from the main mask, which therefore has to be set first. Without the UI layer, the
  // mini panels' canvases stay out of this camera's picture.
  rig->SceneCam->culling_mask = rig->Cam->culling_mask & ~LayerBit(kUiLayer);
  rig->SceneCam->SetEnabled(false);

  rig->FoodCam = theme::Hidden(eye.AddChild("FoodCam")).Add<Camera>();
  rig->FoodCam->culling_mask = LayerBit(pig_layer::kInHand);
  // Clearing depth alone keeps the main picture, and depth 1 draws this camera after it, so an
  // item in hand covers the scene.
  rig->FoodCam->clear = Camera::Clear::kDepth;
  rig->FoodCam->depth = 1;
  rig->FoodCam->shadows = false;
  rig->SetFieldOfView(kFieldOfView);

  // Centred 3.5 ahead and 7 deep, the box reaches from the eye to 7 in front of it, 4 wide and 2.5
  // high.
  Object& clearing = eye.AddChild("ZoomCollider", {0, 0, 3.5f}).SetLocalScale({1, 1, 7});
  clearing.layer = pig_layer::kSeeThrough;
  const auto volume = clearing.Add<BoxCollider>(Vec3(4, 2.5f, 1));
  volume->is_trigger = true;
  volume->collides_with = LayerBit(pig_layer::kSeeThrough);
  clearing.Add<RigidBody>()->is_kinematic = true;
  clearing.Add<Rovo_CameraTransparencyManager>();
  rig->ZoomCollider = clearing;
  return rig;
}

void BuildTouch(Camera& camera) {
  Object& touch = Object::Create("TouchScriptManager");
  touch.Add<FullscreenTouchLayer>();
  const auto bridge = touch.Add<Rovo_TouchScriptManager>();
  bridge->SingleFingerMoveGesture = touch.Add<DragGesture>();
  bridge->MultiManipulationGesture = touch.Add<TwoFingerGesture>();
  bridge->TapGestureManager = touch.Add<TapGesture>();
  bridge->TapGestureManager->shares_pointers = true;
  const auto layer = camera.object().Add<CameraTouchLayer>();
  // Leaves out fences and see-through scenery, so a touch goes past them to what lies behind.
  layer->mask = pig_layer::kTouchable;
  touch.Add<PigSystem_FingerController>()->MainCameraLayer = layer;
}

void BuildHand() {
  Object& pool = Object::Create("PettingPool");
  for (int entry = 0; entry < 4; ++entry) {
    const auto hearts = AddParticles(pool, "Hearts",
                                     {.shape = ParticleShape::kHeart,
                                      .colors = {Rgb(0xff7f9f), Rgb(0xff5c86), Rgb(0xffb3c7)},
                                      .burst = 4,
                                      .area = {0.5f, 0.1f, 0.3f},
                                      .lifetime = {0.9f, 1.3f},
                                      .speed = {1.2f, 2},
                                      .spread = 55,
                                      .drag = 1.5f,
                                      .wobble = 0.2f,
                                      .size = {0.26f, 0.42f}});
    theme::Hidden(hearts->object()).Add<PigSystem_ParticleManager>(1.4f);
  }
  Object& hand = Object::Create("Hand");
  const auto controller = hand.Add<PigSystem_HandController>();
  controller->ParticlePoolManager = pool.Add<PigSystem_ParticlePoolManager>();
  controller->HandAnimator = SpawnModel("stage/hand", hand).Get<Animator>();
  controller->HandAnimator->SetController(MakeNumberedController("TouchPig", {{"hover"}, {"stroke"}}));
}

void BuildClouds(Vec3 middle) {
  constexpr int kClouds = 14;
  Object& sky = Object::Create("Clouds").SetLocalPosition(middle);
  const auto clouds = sky.Add<PigSystem_CloudAnimationManager>();
  clouds->CloudMain = sky;
  clouds->CloudXMin = -4, clouds->CloudXMax = 4, clouds->CloudYMin = -2.2f, clouds->CloudYMax = 0.5f;
  for (int index = 0; index < kClouds; ++index) {
    // Spreads the clouds evenly round the centre: of the 14, index 1 is turned by about 25.7
    // degrees and index 7 by 180.
    Object& side = sky.AddChild("Side").SetLocalEuler({0, 360.f * static_cast<float>(index) / kClouds, 0});
    clouds->CloudObject.push_back(SpawnModel("stage/cloud", side).GetInChildren<Renderer>());
  }
}

Object& BuildLand(Vec3 middle) {
  Object& scenery = Object::Create("Scenery");
  Object& land = SpawnModel("stage/land", scenery, middle);
  UseSeasonalGrass(*land.Find("Grass"));
  land.Find("Mountains")->Get<Renderer>()->SetMaterials({Rovo_LandscapeManager::Instance().FarmLandMountainMaterial});
  return scenery;
}

}  // namespace

PigStage BuildPigStage(PigSystem_GameDirector& director, Rovo_WeatherManager::SceneTypes scene, Vec3 pivot,
                       Vec3 middle) {
  const auto rig = BuildRig(pivot);
  director.MainCamera = rig->Cam;
  BuildTouch(*rig->Cam);
  BuildHand();
  const auto weather = Object::Create("WeatherManager").Add<Rovo_WeatherManager>(scene);
  weather->MainCamera = rig->Cam;
  BuildClouds(middle);
  return {rig, weather, BuildLand(middle)};
}

Ref<Button> CameraResetButton(theme::Node parent, const Placement& place) {
  const auto button =
      theme::Hidden(theme::RoundButton(parent, "Btn_CameraReset", theme::kInfo, "theme/refresh", place));
  return Rovo_CameraController::Instance->RestCameraBtn = button;
}

Object& SeasonTree(Object& parent, Vec3 position, float scale) {
  // The third argument depends on the place alone, so a tree gets the same value at every build: x
  // 2 and z 3 give 94 + 249 = 343.
  Object& tree = SpawnSeasonalTree(parent, position, position.x * 47 + position.z * 83, scale);
  tree.Add<Rovo_CameraTransparencySensor>();
  return tree;
}

// ---- Fences

Object& FenceRun(Object& parent, PigSystem_GameDirector& director, Vec3 from, Vec3 to, bool has_gate) {
  Object& fence = BuildFence(parent, {{from.x, from.z}, {to.x, to.z}}, {.gate_side = has_gate ? 0 : -1});
  // Both ends of a run along z must carry exactly the same x, or its trigger joins the horizontal
  // group.
  const bool is_side = from.x == to.x;
  Object& trigger = fence.AddChild("FenceTrigger", (from + to) / 2.f + kUp);
  trigger.layer = pig_layer::kFence;
  // The absolute value lets the ends come in either order; a run from x -4 to 4 gets a box 8.3 by
  // 3 by 0.3.
  const auto box = trigger.Add<BoxCollider>(glm::abs(to - from) + Vec3(0.3f, 3, 0.3f));
  box->is_trigger = true;
  // A held pig is on the default layer; pigs walking about on kPig do not set the trigger off.
  box->collides_with = LayerBit(pig_layer::kDefault);
  (is_side ? director.VerticalFenceGroup : director.HorizontalFenceGroup).emplace_back(trigger);
  return fence;
}

void FenceWalls(Object& pen, const MinMaxData& line, std::initializer_list<float> sides) {
  // They begin just behind the rails, clear of a pig that stands alongside to rub itself.
  constexpr float kThickness = 0.4f;
  // The walls' centre line lies 0.06 + 0.2 = 0.26 outside `line`, which puts their inner faces
  // 0.06 from it.
  const MinMaxData walls = line.Grown(0.06f + kThickness / 2);
  const auto add = [&](const char* tag, Vec3 center, Vec3 size) {
    Object& wall = pen.AddChild(tag, center + kUp);
    wall.tag = tag;
    wall.layer = pig_layer::kFence;
    wall.Add<BoxCollider>(size + 2.f * kUp);
  };
  for (const float z : {walls.MinZ, walls.MaxZ})
    add("Fence_FB", {line.Center().x, 0, z}, {line.Size().x, 0, kThickness});
  for (const float x : sides) {
    // Pass line.MinX or line.MaxX itself: a value that is not exactly MinX builds the wall on the
    // MaxX side.
    add("Fence_RL", {x == line.MinX ? walls.MinX : walls.MaxX, 0, line.Center().z}, {kThickness, 0, line.Size().z});
  }
}

Ref<NavSurface> WalkArea(Object& parent, const std::string& agent_type, const MinMaxData& area) {
  return parent.AddChild(agent_type).Add<NavSurface>(agent_type, area.Size(), area.Center(kPigGroundY));
}

// ---- Pigs

void EquipPigBody(PigSystem_PigController& pig) {
  Object& body = pig.object();
  body.tag = "Pig";
  body.layer = pig_layer::kPig;
  pig.PigRigidbody = body.Add<RigidBody>();
  // Pushes from other bodies can then neither lift the pig nor press it down.
  pig.PigRigidbody->freeze_position.y = true;
  pig.PigRigidbody->drag = 8;
  pig.m_NavMeshAgent = body.Add<NavAgent>();
  pig.m_NavMeshAgent->angular_speed = 300;
  pig.OneTap = body.Add<TapGesture>();
  // The single tap waits until the double tap has failed, so a double tap does not also count as a
  // single one.
  pig.OneTap->require_to_fail = pig.TwoTap = body.Add<TapGesture>(2);
  pig.LongTouch = body.Add<LongPressGesture>(0.55f);
  pig._transformGesture = body.Add<DragGesture>();

  pig.SetTriggerTagName = {"Food", "Truck"};
  pig.StatesRandomint = {{"walk", 40}, {"idle", 12}, {"look idle", 14}, {"run", 9},
                         {"roll", 10}, {"sleep", 8}, {"angry", 3}};
  // Livelier than the list above: run has 30 against 9, roll 18 against 10, and angry is absent.
  pig.HobokuStatesRandomint = {{"walk", 28}, {"idle", 8}, {"look idle", 10}, {"run", 30}, {"roll", 18}, {"sleep", 6}};
  pig.RollStatesRandomint = {{"roll", 1}, {"roll_1", 1}, {"roll_2", 1}};
}

Ref<PigSystem_ColliderData> BuildPigCollider(Object& mount, Vec3 half_size) {
  Object& shell = mount.AddChild("Collider");
  shell.tag = "Pig";
  shell.layer = pig_layer::kPig;
  // Wings, hats and tails do not count.
  const float radius = std::min({half_size.x, half_size.y, 0.55f}) * 0.92f;
  // However long the body, this stays within 1.8 x 1.85 = 3.33 radii. Half sizes of 0.6, 0.5 and
  // 0.8 give a radius of 0.5 x 0.92 = 0.46 and a length of 0.8 x 1.85 = 1.48.
  const float length = std::min(half_size.z, radius * 1.8f) * 1.85f;
  const auto colliders = shell.Add<PigSystem_ColliderData>();
  // Raised by 1.25 radii, the capsule's underside is a quarter of a radius above the mount.
  colliders->PigCapsuleCollider = {
      shell.Add<CapsuleCollider>(radius, length, CapsuleCollider::kAlongZ, Vec3(0, radius * 1.25f, 0))};
  return colliders;
}

// At 1.1 letters a second, each living 2.2 seconds, two or three are in the air at a time.
Object& BuildSleepEffect(Object& pig, Vec3 local_position) {
  const ParticleEffect snores{.shape = ParticleShape::kLetterZ,
                              .colors = {Rgb(0x5f8fe0)},
                              .rate = 1.1f,
                              .loop = true,
                              .lifetime = 2.2f,
                              .speed = 0.42f,
                              .spread = 14,
                              .wobble = 0.15f,
                              .size = 0.17f,
                              .end_size = 2.4f};
  return theme::Hidden(AddParticles(pig, "Sleep", snores, local_position)->object());
}

Ref<PigletGenerate> BuildPigletPreview() {
  // Far below every scene, out of the other cameras' sight.
  Object& eye = Object::Create("PigletGenerate").SetLocalPosition({0, -1200, 0}).SetLocalEuler({10, 0, 0});
  const auto preview = eye.Add<PigletGenerate>();
  const auto camera = preview->Cam = eye.Add<Camera>();
  camera->SetEnabled(false);
  camera->field_of_view = 26;
  // Whatever is put on Mount has to be on this layer to be seen; the main camera leaves the layer
  // out.
  camera->culling_mask = LayerBit(pig_layer::kPreview);
  camera->background = kClear;
  camera->shadows = false;
  camera->own_light = true;
  camera->outline_scale = 3;
  // SetEuler, unlike SetLocalEuler, ignores the parent's turn, so the camera's pitch of 10 degrees
  // does not tilt what stands here.
  eye.AddChild("Mount", {0, -0.52f, 4}).SetEuler({0, 150, 0});
  return preview;
}

}  // namespace marl
