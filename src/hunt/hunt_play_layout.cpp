// The world of the play scene: ground, field, camera rig, bow and arrow.
#include "engine/animation/tween.h"
#include "engine/input/touch_layers.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "hunt/aim_control.h"
#include "hunt/arrow_event.h"
#include "hunt/hunt_common_script.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_layouts.h"
#include "hunt/hunt_scene_pig_generate.h"
#include "hunt/hunt_scenery.h"
#include "ui/kit/camera_crop.h"

namespace marl {
namespace {

constexpr float kGround = HuntScenePigGenerate::kGroundHeight;
constexpr float kPigScale = 5;

Object& BuildGround(const hunt::GroundLook& look) {
  Object& ground = SpawnModel(std::string("hunt/ground_") + look.model, nullptr, {0, kGround, 0});
  // The box is 10 high and centred 5 below the origin, so its top lies flush with the ground at
  // kGround.
  ground.Add<BoxCollider>(Vec3(600, 10, 600), Vec3(0, -5, 100));

  Object& trees = *ground.FindDescendant("Trees");
  for (Object* tree : trees.Children()) {
    tree->Add<CapsuleCollider>(0.45f, 3.4f, CapsuleCollider::kAlongY, Vec3(0, 1.5f, 0));
  }
  const auto fading = trees.Add<TreeRoot>();
  // One material stands for all the trees: TreeRoot puts this one back on each of its renderers,
  // so the model's trees must share it.
  fading->OriTreeMat = trees.GetInChildren<Renderer>()->SharedMaterial();
  // A copy, so that changing its alpha leaves the original untouched.
  fading->TransparentTreeMat = fading->OriTreeMat->Copy();

  const auto colors = ground.Add<HuntChangeColor>();
  colors->SkyColor = look.sky;
  colors->horizon_color = look.horizon;
  colors->ambientEquatorColor = look.shade;
  // Sky and ground light both derive from the shade: a channel of 0.8 becomes 0.85 for the sky
  // here and 0.752 for the ground below.
  colors->ambientSkyColor = Lerp(look.shade, kWhite, 0.25f);
  colors->ambientGroundColor = Lerp(look.shade, kBlack, 0.06f);
  // Entry 0 goes with MatList entry 0, the cloud material from BuildClouds. A second entry here
  // would need a second material there, or `at` throws.
  colors->ColorClassAry = {{look.clouds, {}}};
  return ground;
}

void BuildClouds(HuntGameDirector& director) {
  const ModelPtr cloud = LoadModel("hunt/cloud");
  director.MatList = {cloud->materials.front()};
  const auto clouds = Object::Create("Clouds").Add<CloudControl>();
  clouds->PrefabCloud = cloud->root;
  clouds->MinPoint = {-260, 48, 370};
  clouds->MaxPoint = {180, 72, 370};
  // A replacement cloud starts at x -260 and goes once past 290, so its crossing of 550 takes
  // about 61 seconds at speed 9 and 137 at speed 4.
  clouds->DesPoint = {290, 0, 0};
  clouds->SpeedRange = {4, 9};
}

Ref<HuntPigController> BuildPigHolder(Vec3 spot) {
  // Turned by 180 degrees, the pig faces back towards the camera, which looks along positive z.
  Object& holder = Object::Create("HuntPigRoot").SetPosition(spot).SetEuler({0, 180, 0});
  holder.Add<RigidBody>()->is_kinematic = true;
  // A little larger than the piglet, so that a shot that looks like a hit is one.
  holder.Add<CapsuleCollider>(1.65f, 4.45f, CapsuleCollider::kAlongZ, Vec3(0, 1.5f, 0.2f));

  const auto pig = holder.Add<HuntPigController>();
  pig->m_nav = holder.Add<NavAgent>();
  pig->m_nav->radius = 1.6f;
  // InitPigBorn remembers this turning speed and FleeTo returns to it, so it has to be set before
  // the pig is born.
  pig->m_nav->angular_speed = 260;
  pig->WalkSpeed = 5.5f;
  pig->RunSpeed = 12;
  pig->TimeRnage = {2.5f, 5};
  pig->speed = 3;

  pig->hit_points = holder.AddChild("HitPoints");
  constexpr Vec3 kBelly{0, 0.3f, 0}, kBody{0.21f, 0.2f, 0.3f};
  for (const Vec3 side : {Vec3(1, 0.3f, 0), Vec3(-1, 0.3f, 0), Vec3(0, 0.5f, -1), Vec3(0, 1.3f, 0.9f),
                          Vec3(0.5f, 1, -0.3f), Vec3(-0.5f, 1, -0.3f)}) {
    // The side (1, 0.3, 0) lands at (0.21, 0.36, 0): in height, 0.3 for the belly plus 0.3 times
    // 0.2.
    Object& point = pig->hit_points->AddChild("HitPoint", kBelly + side * kBody);
    // An arrow's length runs along its y axis. The quarter turn lays that axis on the look
    // direction, and -side points it into the body.
    pig->PosDir.emplace_back(point.SetLocalRotation(LookRotation(-side) * Euler(90, 0, 0)));
  }
  // BeScared raises this event. Capturing the holder by reference works because the pig that owns
  // the event is a component on it.
  pig->hit.Add(pig, [&holder] {
    AddParticles(holder, "Stars",
                 {.shape = ParticleShape::kStar,
                  .colors = {Rgb(0xffd23f), Rgb(0xff9fb8), kWhite},
                  .burst = 16,
                  .lifetime = {0.6f, 1},
                  .speed = {8, 14},
                  .spread = 80,
                  .gravity = 14,
                  .size = {0.9f, 1.5f},
                  .spin = 200,
                  .world_space = true,
                  .destroy_when_done = true},
                 {0, 3, 0});
  });
  return pig;
}

Object& BuildBoard() {
  Object& board = SpawnModel("hunt/board");
  // At kBoardHeight, -2.6, the box reaches from about -5.1 up to 2.5, so its foot meets the ground
  // at -5.
  board.Add<BoxCollider>(Vec3(6.8f, 7.6f, 0.8f), Vec3(0, 1.3f, 0));
  return board;
}

void BuildField() {
  Object& ground = Object::Create("Field").SetPosition({0, kGround, 0});
  // Covers x from -85 to 85 and z from 29 to 69, which takes in the pigs' range and both exits at
  // x -80 and 80. Widen it before moving an exit or a range beyond it.
  ground.Add<NavSurface>("", Vec3(170, 0, 40), Vec3(0, 0, 49));
  const auto field = ground.Add<HuntScenePigGenerate>();
  // The camera comes to rest some 27 behind where the arrow stops. An arrow that passes the pigs' back line is
  // therefore called back at once, and their walk is shallow enough that the camera stays far enough in front of
  // them to see each of them whole.
  field->left.x = -25;
  field->right.x = 25;
  field->front.z = 38;
  field->back.z = 54;
  // The board varies in x between these two; its depth comes from front and back, like the pigs'.
  field->L_forKanban.x = -16;
  field->R_forKanban.x = 16;
  field->l_Reset.x = -100;
  field->r_Reset.x = 100;
  field->b_Reset.z = 56;
  field->EscapeLeft = {-80, kGround, 48};
  field->EscapeRight = {80, kGround, 51};
  field->InsScale = kPigScale;
  field->PigRoot = BuildPigHolder;
  field->PigBoard = BuildBoard;
}

// Carries the bow from the hip up to the eye.
Ref<BowRootAnimationController> BuildHolder(Object& parent) {
  // The raise clip ends exactly on the pose that aim holds, so the bow does not jump when it is
  // fully up. The clips share these constants and must go on doing so.
  constexpr Vec3 kLow{1.7f, -1.45f, 4.6f}, kLowTurn{-3, -8, -50};
  constexpr Vec3 kHigh{0.12f, -0.92f, 3.0f}, kHighTurn{-2, -1, -82};
  constexpr Vec3 kBreath{0, 0.025f, 0};
  using State = BowRootAnimationController;
  // Built once and kept, so a scene built again reuses it. The state names match the names of the
  // clips below.
  static const auto kStates = MakeController({.states = {{"rest", {"State", State::kRest}},
                                                         {"raise", {"State", State::kDrawing}},
                                                         {"aim", {"State", State::kHeldDrawn}}}});
  Object& holder = parent.AddChild("BowHolder");
  holder.Add<Animator>(
      kStates, std::vector{MakeClip(AnimationClip{.name = "rest", .loop = true}
                                        .Move("", {{0, kLow}, {1.2f, kLow + kBreath}, {2.4f, kLow}})
                                        .Turn("", {{0, kLowTurn}})),
                           MakeClip(AnimationClip{.name = "raise"}
                                        .Move("", {{0, kLow}, {0.3f, kHigh}})
                                        .Turn("", {{0, kLowTurn}, {0.3f, kHighTurn}})),
                           MakeClip(AnimationClip{.name = "aim"}.Move("", {{0, kHigh}}).Turn("", {{0, kHighTurn}}))});
  return holder.Add<State>();
}

Ref<Renderer> RendererOf(const std::string& model) { return LoadModel(model)->root->GetInChildren<Renderer>(); }

void BuildArrow(AImControl& bow) {
  // The quarter turn points the arrow's y axis forward. As a child of the holder, the arrow rises
  // with the bow.
  Object& object = bow.RootAnim->object().AddChild("Arrow", {-0.1f, 0, 2.15f}).SetLocalEuler({90, 0, 0});
  const auto arrow = object.Add<ArrowEvent>();
  arrow->meshFilter = SpawnModel("hunt/arrow", object).GetInChildren<Renderer>();
  // These two hold arrow meshes, whatever their names say; ChooseBow switches between them
  // together with the bow's look.
  arrow->NormalBow = arrow->meshFilter->mesh;
  arrow->RainbowBow = RendererOf("hunt/arrow_rainbow")->mesh;
  arrow->mycol = object.Add<SphereCollider>(0.3f, Vec3(0, -0.3f, 0));
  arrow->rb = bow.Arrow_rb = object.Add<RigidBody>();
  // Swept collision keeps a fast arrow from passing through a thin target, such as the board at
  // 0.8 deep, between two steps.
  arrow->rb->swept = true;
  arrow->rb->freeze_position = glm::bvec3(true);
  arrow->stuck_scale = 1.8f;
  arrow->Force = 14;
  arrow->ImpactTime = 14;

  // The sparkles start 2.4 back along the arrow's axis and, being in world space, mark the path it
  // has flown.
  arrow->McolRoot = object.AddChild("Wake");
  bow.RenderObj = AddParticles(arrow->McolRoot, "Trail",
                               {.shape = ParticleShape::kSparkle,
                                .colors = {kWhite, Rgb(0xffe98a)},
                                .rate = 90,
                                .loop = true,
                                .lifetime = 0.3f,
                                .speed = 1,
                                .spread = 180,
                                .size = {0.4f, 0.7f},
                                .world_space = true},
                               {0, -2.4f, 0})
                      ->object();
  bow.RenderObj->SetActive(false);
}

// Order matters in here: the holder goes into RootAnim before BuildArrow hangs the arrow on it,
// and the normal look is recorded before ChooseBow can change the renderer.
Ref<AImControl> BuildRig(HuntGameDirector& director) {
  director.cam = Camera::CreateMain({0, 7, 0}, {0, -1.4f, 50});
  director.cam->field_of_view = 42;
  director.cam->near_clip = 1;
  Object& rig = director.cam->object();
  rig.Add<CameraCrop>();
  rig.Add<FullscreenTouchLayer>();

  const auto bow = director.aimcontroller = rig.Add<AImControl>();
  bow->SetEnabled(false);
  bow->mCamera = director.cam;
  bow->TwoFingerMoveGesture = rig.Add<TwoFingerGesture>();
  bow->TwoFingerMoveGesture->follows_held_mouse = true;
  // The view then keeps pace with the hand, and only a flick reaches the longest pan.
  bow->PanSpeed = 0.045f;
  bow->PrepareMaxCountTime = 0.4f;
  bow->NormalSpeed = 5500;
  bow->RainbowSpeed = 10000;

  director.BowRoot = rig.AddChild("BowRoot");
  director.BowRoot->SetActive(false);
  bow->RootAnim = BuildHolder(*director.BowRoot);
  Object& model = SpawnModel("hunt/bow", bow->RootAnim->object());
  // The states are numbered by their place in this list, so reordering them changes what a value
  // of "State" plays.
  static const auto kBowStates =
      MakeNumberedController("State", {{"rest"}, {BowAnimationController::kDrawState}, {"drawn"}, {"let go"}});
  model.Get<Animator>()->SetController(kBowStates);
  bow->HuntBow = model.Add<BowAnimationController>();
  director.bow_renderer = model.GetInChildren<Renderer>();
  director.NormalHunt = {director.bow_renderer->mesh, director.bow_renderer->SharedMaterial()};
  const auto rainbow = RendererOf("hunt/bow_rainbow");
  director.RainbowHunt = {rainbow->mesh, rainbow->SharedMaterial()};
  BuildArrow(*bow);

  // Speed 36 for 0.25 seconds carries a streak 9 units, from 11 ahead of the camera to 2, so it
  // fades out before it reaches the viewer.
  bow->SpeedParticle = AddParticles(rig, "Wind",
                                    {.colors = {WithAlpha(kWhite, 0.7f)},
                                     .rate = 70,
                                     .loop = true,
                                     .area = {12, 7, 1},
                                     .lifetime = 0.25f,
                                     .speed = 36,
                                     .direction = -kForward,
                                     .spread = 0,
                                     .size = 0.09f},
                                    {0, 0, 11})
                           ->object();
  bow->HintParticle = AddParticles(director.BowRoot, "Twinkle",
                                   {.shape = ParticleShape::kSparkle,
                                    .colors = {Rgb(0xffe98a)},
                                    .rate = 8,
                                    .loop = true,
                                    .area = {1.4f, 1.6f, 0},
                                    .speed = 0.1f,
                                    .size = {0.12f, 0.25f}},
                                   {1.5f, -1, 4.4f})
                          ->object();
  for (const auto& effect : {bow->SpeedParticle, bow->HintParticle}) effect->SetActive(false);
  return bow;
}

}  // namespace

void BuildHuntPlayScene() {
  // Loaded without the menu, the scene is a practice.
  if (!HuntCommonScript::Instance) {
    HuntGameDirector::huntmode = HuntMode::Practice;
    // The new scene's director does not exist yet, so the request is stored and shown when the
    // director's Start repeats it. That Start also needs this object to be there.
    Object::Create("HuntCommonScript").Add<HuntCommonScript>()->SetPracticeReward(true);
  }
  SceneLighting().ground_height = kGround;

  const auto director = Object::Create("HuntGameDirector").Add<HuntGameDirector>();
  for (const hunt::GroundLook& look : hunt::kGroundLooks) {
    // Building waits until MapListControl asks for a ground. The captured reference stays valid,
    // as kGroundLooks is a constant that lives as long as the program.
    director->MapObject.emplace_back([&look]() -> Object& { return BuildGround(look); });
  }
  BuildClouds(*director);
  BuildField();
  hunt::BuildPlayScreen(*director, *BuildRig(*director));
}

}  // namespace marl
