// What appears on the farm while it is played: pigs, food, dung, equipment, decorations and bubbles.
#include "content/loaders/model_loader.h"
#include "engine/render/model.h"
#include "farm/dung/funba_main_manager.h"
#include "farm/dung/unchi_generator.h"
#include "farm/farm_layout.h"
#include "farm/farm_plan.h"
#include "farm/food/food_manager.h"
#include "farm/items/deco_manager.h"
#include "farm/pig/farm_pig_controller.h"
#include "farm/pig/particle_animation.h"
#include "farm/screens/camera_helpers.h"
#include "farm/screens/farm_screens_layout.h"
#include "pigs/pig_born_position_manager.h"
#include "pigs/pig_generate.h"
#include "pigs/pig_stage_layout.h"

namespace marl {
namespace {

// A trigger that can be touched and dragged, and that pigs notice.
void MakeCarriable(Farm_CarriedProp& prop, const char* tag) {
  // Creates the drag gesture and the collider that the prop's own fields point to, so callers must
  // run this before they adjust either. The collider gets no size here: BuildFood sets one
  // straight afterwards, while BuildDecoHolder does not.
  Object& root = prop.object();
  root.tag = tag;
  prop.drag = root.Add<DragGesture>();
  prop.SelfCollider = root.Add<BoxCollider>();
  prop.SelfCollider->is_trigger = true;
}

// Returned by value, so a caller can reshape its copy: BuildBornEffect turns it into a lasting
// shower, while the dung's sparkle keeps the single burst.
ParticleEffect Twinkles(int burst) {
  return {.shape = ParticleShape::kSparkle,
          .colors = {Rgb(0xfff3a0), kWhite, Rgb(0xffd23f)},
          .burst = burst,
          .area = {0.5f, 0.2f, 0.5f},
          .lifetime = {0.35f, 0.5f},
          .speed = {1, 2},
          .spread = 80,
          .size = {0.2f, 0.38f}};
}

}  // namespace

Ref<Farm_PigController> BuildFarmPig() {
  const auto pig = BuildPigBody<Farm_PigController>();
  // The pig gets the plan's own border, x 2.5, so that it agrees with the fence and the floors on
  // where the pasture begins.
  pig->SetGrazingRange = farm_plan::kGrazingRange;
  pig->farm_UIMiniPIgInfoManager = BuildFarmMiniPanel(pig->object());
  return pig;
}

void BuildBornEffect(Object& pig) {
  // The shower opens with a burst of 14 and then goes on at a rate of 7, because it loops. The
  // wider area and longer lifetimes spread it around a whole pig, where the plain twinkle covers
  // only half a unit.
  ParticleEffect shower = Twinkles(14);
  shower.rate = 7;
  shower.size = {0.14f, 0.26f};
  shower.area = {1, 0.2f, 1};
  shower.loop = true;
  shower.lifetime = {0.7f, 1.2f};
  shower.drag = 2;
  const auto sparkles = AddParticles(pig, "Born", shower, {0, 0.4f, 0});
  // The control sits on the particles' own object, not on the pig, and is handed the system it has
  // to manage.
  sparkles->object().Add<Farm_BornParticleEffectControl>()->Self = sparkles;
}

Ref<Farm_FoodController> BuildFood(int type) {
  Object& root = Object::Create(std::string(Farm_FoodManager::FoodName(type)));
  const auto food = root.Add<Farm_FoodController>();
  // This has to come before the size and centre below, which are set on the collider it creates.
  MakeCarriable(*food, "Food");
  food->type = type;
  food->SelfCollider->size = {0.7f, 0.5f, 0.7f};
  food->SelfCollider->center = {0, 0.2f, 0};
  food->SelfTapGesture = root.Add<TapGesture>();
  food->HungUpHight = 0.3f;
  food->SetMoveX = food->SetMoveZ = 4;
  // About as near as the middle of the food bar, seen from where the camera starts.
  food->SetCheckFoodCancelDis = 10.8f;
  // The turn and the scale of 1.15 belong to the dish, one level above the model. PutDownFood,
  // BeEaten and SetEat write the model's own scale outright, with 1 as its resting value, and
  // would wipe out a size stored there.
  food->ChildObject = SpawnFood(type, root.AddChild("Dish").SetLocalEuler({0, 180, 0}).SetLocalScale(1.15f));
  // The crumbs loop but do not start by themselves: BeEaten plays them, and a "Reset" in SetEat
  // stops them.
  food->crumbs = AddParticles(root, "Crumbs",
                              {.colors = {Rgb(0xf5d27a), Rgb(0xc98a52), Rgb(0xfff0c0)},
                               .rate = 16,
                               .loop = true,
                               .lifetime = {0.35f, 0.55f},
                               .speed = {1.4f, 2.4f},
                               .spread = 45,
                               .gravity = 8,
                               .size = {0.05f, 0.1f},
                               .play_on_enable = false},
                              {0, 0.25f, 0});
  return food;
}

Ref<Farm_UnchiController> BuildDung(Object& group) {
  Object& root = group.AddChild("Unchi");
  root.tag = "unchi";
  const auto dung = root.Add<Farm_UnchiController>();
  dung->getTapGesture = root.Add<TapGesture>();
  // A trigger, so the dung can be found by touch without blocking what moves through it.
  root.Add<SphereCollider>(0.34f, Vec3(0, 0.18f, 0))->is_trigger = true;
  dung->body = SpawnModel("farm/dung", root).GetInChildren<Renderer>();
  // Prewarmed, so fumes already hang in the air when the dung appears instead of building up from
  // nothing.
  dung->UnchiParticle = AddParticles(root, "Fumes",
                                     {.shape = ParticleShape::kPuff,
                                      .colors = {Rgb(0xb5b56a, 0.7f)},
                                      .rate = 1.6f,
                                      .loop = true,
                                      .area = {0.25f, 0, 0.25f},
                                      .lifetime = 1.8f,
                                      .speed = 0.32f,
                                      .spread = 12,
                                      .wobble = 0.2f,
                                      .size = 0.12f,
                                      .end_size = 2.2f,
                                      .prewarm = true},
                                     {0, 0.4f, 0});
  dung->sparkle = AddParticles(root, "Clean", Twinkles(9));
  // Without this the dung would sparkle on appearing; now the effect waits until it is played.
  dung->sparkle->effect.play_on_enable = false;
  // In world space the sparks stay where they were thrown out and do not follow later movement of
  // the dung.
  dung->sparkle->effect.world_space = true;
  return dung;
}

Ref<Farm_FunbaMainManager> BuildCleaner(const std::string& name, bool is_pig) {
  Object& root =
      Object::Create(name).SetLocalPosition(Rovo_PigBornPositionManager::kCleanerHome).SetLocalEuler({0, 160, 0});
  const auto cleaner = root.Add<Farm_FunbaMainManager>();
  using Kind = Farm_FunbaMainManager::FunbaturboKind;
  cleaner->SetFunbaturboKind = is_pig ? Kind::Pig : Kind::machine;
  cleaner->CallItemSpeedData = {{1, 1.3f}, {7, 2}, {11, 2.6f}};
  cleaner->PigRigidbody = root.Add<RigidBody>();
  // The agent moves the cleaner, so the body is kinematic and physics does not push it about.
  cleaner->PigRigidbody->is_kinematic = true;
  // The cleaner walks on the surface that BuildArea makes for rubbing against the farm's fence. It
  // reaches 0.12 beyond the floor, so the cleaner gets right up to the edges, and it grows with
  // the farm but does not cover the pasture.
  cleaner->m_NavMeshAgent = root.Add<NavAgent>(agent_type::kFarmFence);
  cleaner->m_NavMeshAgent->stopping_distance = 0.05f;
  // A pig gets a capsule lying along its body and a sleep effect; a machine gets a small ball.
  // SleepParticle is not set for a machine, so code that uses it must allow for that.
  if (is_pig) {
    root.Add<CapsuleCollider>(0.4f, 1.25f, CapsuleCollider::kAlongZ, Vec3(0, 0.42f, 0));
    cleaner->SleepParticle = BuildSleepEffect(root, {0, 0.7f, 0.3f});
  } else {
    root.Add<SphereCollider>(0.24f, Vec3(0, 0.18f, 0));
  }
  return cleaner;
}

// The stand is only a place and a transparency control; no model is attached here.
Object& BuildAirconStand() {
  Object& stand = Object::Create("AirconModelObject").SetLocalPosition({-3, 0, 6.45f}).SetLocalEuler({0, 180, 0});
  stand.Add<Farm_CameraTransparencyManager>();
  return stand;
}

Ref<Farm_DecoControl> BuildDecoHolder() {
  Object& holder = Object::Create("DecoControl");
  holder.layer = pig_layer::kDecoration;
  const auto deco = holder.Add<Farm_DecoControl>();
  MakeCarriable(*deco, "Deco");
  deco->obstacle = holder.Add<NavAgent>();
  // The agent must not steer the decoration, which stays where the player puts it. With position
  // and rotation updates off, it merely marks the spot for other agents.
  deco->obstacle->update_position = deco->obstacle->update_rotation = false;
  deco->obstacle->avoidance_priority = 0;
  return deco;
}

Object& BuildBubble(Object& pool) {
  using namespace theme;
  Object& entry = Hidden(pool.AddChild("Bubble"));
  const auto bubble = entry.Add<Farm_ParticleAnimation>();
  bubble->pool = pool;
  // Picture 1 lands at index 0 and picture 6 at index 5, so a reaction's ID is one more than its
  // index.
  for (int id = 1; id <= 6; ++id)
    bubble->reactions.EatFoodReactionSprite.push_back(LoadSprite(fmt::format("farm/reaction{}", id)));
  Object& face = *(bubble->MainCanvan = entry.AddChild("Canvas"));
  // The bubbles float over pigs and food, and would otherwise catch the taps meant for what lies
  // behind them.
  face.Add<Canvas>(Canvas::Space::kWorld)->takes_taps = false;
  face.Get<Canvas>()->sorting_order = 1;
  // With a canvas of no size, anchors at its bottom fall on the origin itself, so picture and text
  // both grow upwards from that point.
  RectOf(face).SetSize({0, 0});
  // Each kind of bubble scales its picture or text itself; they rise out of nothing.
  bubble->ReactionObj = Named("Reaction", Icon(face, {}, Placement::At(anchor::kBottom, {0, 0}, {136, 145})));
  bubble->PointText =
      Named("Points", Caption(face, "", Placement::At(anchor::kBottom, {0, 0}, {36, 18}), 14, kMain.edge));
  bubble->ReactionObj->SetAlpha(0);
  bubble->PointText->SetAlpha(0);
  return entry;
}

}  // namespace marl
