/*
 * Builds the scene for looking over pig models: a camera, a paddock, a turntable and a panel of
 * controls. BuildCheckFBXScene hands the turntable to the manager and ties taps and drags on it to
 * the manager's handlers; BuildControls then fills in the widgets the manager works with. The
 * manager's Awake already uses several of them.
 */
#include "content/loaders/adornment_slots.h"
#include "content/loaders/landscape_information.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_layers.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "startup/check/load_fbx_manager.h"
#include "ui/kit/camera_crop.h"
#include "ui/sound/button_sound_control.h"
#include "ui/theme.h"

namespace marl {
namespace {

using Manager = CheckFBX_LoadFBXManager;

// Must agree with the 1.22 in ShowKind, or the pig will float above the grass or sink into it.
constexpr float kGroundHeight = 1.22f;

void BuildPaddock() {
  SceneLighting().ground_height = kGroundHeight;
  Object& paddock = Object::Create("Paddock").SetPosition({0, kGroundHeight, 0});
  Object& grass = paddock.AddChild("Grass");
  grass.Add<MeshRenderer>(Mesh::Plane({60, 36}), Material::Create());
  UseSeasonalGrass(grass);
  BuildFence(paddock, {{-12, 5}, {9, 5}}, {.gate_side = 0});
  for (float x : {-6.f, -3.6f, 0.6f}) BuildFlowerBed(paddock, {x, 0, 4.2f});
  BuildTruck(paddock, {-4.5f, 0, 8});
  // Eight trees run from x -13 to 10.1, their depth cycling through 12, 13.5 and 15 and their
  // angle growing by 50 degrees, so that the row does not look regular.
  for (int i = 0; i < 8; ++i) SpawnSeasonalTree(paddock, {i * 3.3f - 13, 0, 12.f + i % 3 * 1.5f}, i * 50.f);
  DressAdornments(paddock);
}

void BuildControls(Manager& manager) {
  using namespace theme;
  Object& canvas = manager.object();
  const auto panel = Panel(canvas, "Controls", Right(-50, -60, 700, 770));
  Object& rows = Column(panel, Fill(36));
  manager.Pigicon = Icon(Well(rows, "Portrait", Height(250)), {}, Fill(8));
  manager.PigMenu = Choice(rows, "PigMenu", {});
  Object& by_number = Group(rows, "ByNumber", Height(96));
  // The field stops 190 short of the right edge, leaving the 175-wide button a gap of 15.
  manager.PigMenuInputField = TextInput(by_number, "PigMenuInputField", {"check", 1}, Fill({0, 0, 190, 0}));
  InfoButton(by_number, "Btn_Load", {"check", 2}, RightStrip(175), &Manager::InputFieldCreatePig);
  MainButton(rows, "Btn_Auto", {"check", 3}, Height(kButtonHeight), &Manager::AutoCheckFBX);
  manager.ErrorText = Named("ErrorText", Hidden(Label(rows, {"check", 4}, Height(60), {.color = kAlert})));
  manager.AutoCheckStatesText = Hidden(Label(rows, "", Height(60), {.color = kGo.edge}));

  manager.AnimationNameText = Named("AnimationName", Caption(canvas, "", Bottom(-260, 110, 800, 70)));
  Caption(canvas, {"check", 5}, Bottom(-260, 50, 800, 50), kSmallText);
  canvas.Add<ButtonSoundControl>();
}

}  // namespace

void BuildCheckFBXScene() {
  const auto camera = Camera::CreateMain({-0.5f, 2.7f, -5.6f}, {-0.5f, 1.95f, 0});
  camera->field_of_view = 32;
  camera->horizon = Rgb(0xfff3d6);
  camera->outline_scale = 1.5f;
  camera->object().Add<CameraCrop>();
  camera->object().Add<CameraTouchLayer>();
  BuildPaddock();

  Object& turntable = Object::Create("Turntable");
  // The collider gives taps and drags something to hit, whatever the shape of the pig on show.
  turntable.Add<SphereCollider>(1);
  const auto manager = theme::ScreenCanvas().Add<Manager>();
  manager->ControlObj = turntable;
  // A drag as long as the screen is high makes one full turn.
  manager->RotationSpeed = 360;
  turntable.Add<TapGesture>()->tapped.Add(manager, &Manager::TapGestureEvent);
  turntable.Add<DragGesture>()->moved.Add(manager, &Manager::TransformHandler);
  BuildControls(*manager);
}

}  // namespace marl
