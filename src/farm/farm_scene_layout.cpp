// The farm and the pasture at their three sizes, and the yard behind them.
#include "content/loaders/adornment_slots.h"
#include "content/loaders/landscape_information.h"
#include "content/loaders/landscape_manager.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "farm/dung/unchi_generator.h"
#include "farm/farm_game_director.h"
#include "farm/farm_layout.h"
#include "farm/food/food_manager.h"
#include "farm/items/deco_manager.h"
#include "farm/items/item_mode_manager.h"
#include "farm/pig/farm_pig_generator.h"
#include "farm/tutorial/tutorial_animation.h"
#include "pigs/camera_transparency.h"
#include "pigs/pig_stage_layout.h"
#include "trade/shipping/shipment_manager.h"
#include "ui/tutorial/pelmo_controller.h"

namespace marl {
namespace {

using namespace farm_plan;

constexpr Vec3 kLane{0, 0, 7.7f};
// Indexed by level - 1, like the distances below. The stage opens with the first entry; the other
// two become targets for the camera's pivot in the farm's expansion tables. As the farm grows
// towards -X and -Z the view follows it, from x -1.6 and z 3.3 to x -3.4 and z 2.1.
constexpr Vec3 kHomeViews[kTopLevel] = {{-1.6f, 0, 3.3f}, {-2.5f, 0, 2.7f}, {-3.4f, 0, 2.1f}};
constexpr float kViewDistances[kTopLevel] = {13, 14.3f, 15.8f};

// Three sides of an area; the fourth is the fence between farm and pasture.
Object& BuildPen(Object& parent, Farm_GameDirector& director, PigPlace place, int level) {
  const bool is_farm = place == PigPlace::FARM;
  // The fence line is the floor widened by kFenceGap. At level 2 the farm's floor spans x -7.5 to
  // 1.9 and z -2 to 5.2, so far_x lies one gap beyond -7.5; the pasture takes its MaxX instead,
  // 10.4 plus the gap.
  const MinMaxData line = (is_farm ? FarmFloor(level) : PastureFloor(level)).Grown(kFenceGap);
  const float far_x = is_farm ? line.MinX : line.MaxX;
  Object& pen = parent.AddChild(fmt::format("{}Level{}", is_farm ? "Farm" : "Hoboku", level));
  // Every size is built up front and only the smallest starts visible; the tables made in
  // BuildArea name the pen that takes its place.
  pen.SetActive(level == 1);

  Object& fences = pen.AddChild("Fences");
  // The runs begin and end at kGrazingRange rather than at the inner edge of the line. The farm's
  // floor stops at x 1.9 and the pasture's starts at 3.1, yet both pens have to meet the one
  // common fence at 2.5.
  FenceRun(fences, director, {kGrazingRange, 0, line.MinZ}, {far_x, 0, line.MinZ}, true)
      .SetLocalScale({1, 0.72f, 1});  // hides no pig
  FenceRun(fences, director, {far_x, 0, line.MinZ}, {far_x, 0, line.MaxZ});
  FenceRun(fences, director, {far_x, 0, line.MaxZ}, {kGrazingRange, 0, line.MaxZ});
  director.Fixtures.emplace_back(fences);
  FenceWalls(pen, line, {far_x});

  Object& ground = SpawnModel(fmt::format("farm/{}{}", is_farm ? "pen" : "pasture", level), pen);
  if (is_farm) {
    // The order of the names fixes the index into FarmFloors: 0 for earth, 1 for straw, 2 for
    // clover. BuildArea goes through the levels in rising order, so in each list the floor of
    // level n is at n - 1.
    for (size_t kind = 0; const char* floor : {"Earth", "Straw", "Clover"}) {
      director.FarmFloors[kind++].push_back(ground.Find(floor));
    }
  } else {
    UseSeasonalGrass(*ground.Find("Lawn"));
  }
  return pen;
}

// Builds every level of an area, and the tables that turn level 1 into the others.
std::vector<ExpansionData> BuildArea(Object& parent, Object& navigation, Farm_GameDirector& director, PigPlace place) {
  const auto floor = place == PigPlace::FARM ? FarmFloor : PastureFloor;
  // Each table leads from level 1 straight to its own level, not from the level before, and sits
  // at index level - 2. The tables must exist before add_surface runs, because it appends to them.
  Object& first = BuildPen(parent, director, place, 1);
  std::vector<ExpansionData> expansions;
  for (int level = 2; level <= kTopLevel; ++level) {
    expansions.push_back({{first}, {BuildPen(parent, director, place, level)}});
  }
  // Makes one surface at its level 1 size and records the range it takes at each higher level, so
  // a single surface serves all sizes of the area.
  const auto add_surface = [&](const std::string& type, const std::function<MinMaxData(const MinMaxData&)>& range) {
    const auto surface = WalkArea(navigation, type, range(floor(1)));
    for (int level = 2; level <= kTopLevel; ++level)
      expansions[level - 2].surfaces.push_back({surface, range(floor(level))});
  };
  // The margin depends on the pig's level, so each level gets a surface of its own: a level 1 pig
  // keeps 0.04 inside the floor, and a level 5 pig would keep 0.2. The agent type ID ties level
  // and place to the surface.
  for (int pig_level = 1; pig_level <= PigSystem_PigController::kGrownLevel; ++pig_level) {
    add_surface(PigSystem_Generate::SetNavTypeID(pig_level, place),
                [pig_level](const MinMaxData& area) { return WalkRange(area, pig_level); });
  }
  add_surface(place == PigPlace::FARM ? agent_type::kFarmFence : agent_type::kPastureFence, RubRange);
  return expansions;
}

// It reaches as far forward as the deeper of the two areas.
void BuildCommonFence(Object& parent, Farm_GameDirector& director) {
  // The fence is built in sections that join end to end. The floors of both areas reach back to z
  // 5.2 at every level and gain one unit of depth per level, so the sections run from 5.2 to -1,
  // on to -2 and on to -3, with each of these ends moved outwards by kFenceGap.
  float z = FarmFloor(1).MaxZ + kFenceGap;
  for (int level = 1; level <= kTopLevel; ++level) {
    const float front = FarmFloor(level).MinZ - kFenceGap;
    Object& run = FenceRun(parent, director, {kGrazingRange, 0, z}, {kGrazingRange, 0, front}, level == 1);
    run.SetActive(level == 1);
    director.Fixtures.emplace_back(run);
    z = front;
    // A section is needed at its own level and at those above it: level 2's goes into tables 0 and
    // 1, level 3's into table 1 only, and level 1's into none, being visible from the start. It is
    // entered for both areas, so growing either one brings it in.
    for (int from = level; from <= kTopLevel && level > 1; ++from) {
      director.Expansions[from - 2].ExpansionLevelEnableControl.emplace_back(run);
      director.HobokuExpansions[from - 2].ExpansionLevelEnableControl.emplace_back(run);
    }
  }
}

void PlantTrees(Object& parent, std::initializer_list<Vec3> trees) {  // x, size, z
  for (const Vec3& tree : trees) SeasonTree(parent, {tree.x, 0, tree.z}, tree.y);
}

void BuildSurroundings(const PigStage& stage, Farm_GameDirector& director) {
  Object& scenery = *stage.scenery;
  Object& yard = SpawnModel("farm/yard", scenery);
  yard.Get<Animator>()->Play("breeze");
  yard.Find("Barn")->Add<Rovo_CameraTransparencySensor>();
  for (int level = 1; level <= kTopLevel; ++level)
    director.Warehouses[level - 1] = yard.Find(fmt::format("Store{}", level));
  stage.weather->PigCenterLight = yard.Find("Lamps");
  // The particles hang under the lamps' object and so go on and off with it. Their name matters,
  // because HideSummerUnderSnow looks for it.
  AddParticles(yard.Find("Lamps"), "Fireflies",
               {.shape = ParticleShape::kGlow,
                .colors = {Rgb(0xfff3a0), Rgb(0xd8ff9a)},
                .additive = true,
                .rate = 5,
                .loop = true,
                .area = {26, 1, 12},
                .lifetime = {3, 6},
                .speed = 0.12f,
                .spread = 180,
                .wobble = 0.4f,
                .size = {0.16f, 0.28f},
                .fade_in = 0.4f,
                .prewarm = true},
               {0, 1.2f, 3});
  SpawnGuide(scenery, {-6.3f, 0, 8.75f}, 165, 0.9f);
  PlantTrees(scenery, {{-12.6f, 1.15f, 10.4f},
                       {-15.5f, 1, 9.6f},
                       {-9.8f, 0.85f, 12},
                       {1.2f, 0.85f, 12.2f},
                       {8.2f, 1, 10.4f},
                       {14.8f, 1.1f, 10.2f},
                       {18, 0.95f, 9.4f},
                       {-19, 1.1f, 9}});

  // The woods at either side make way as the pens grow.
  Object& left = scenery.AddChild("LeftWoods");
  SpawnModel("farm/left_verge", left);
  PlantTrees(left, {{-9.6f, 1.05f, 4.9f}, {-11.4f, 1.2f, 2.2f}, {-12.8f, 1, 5.4f}, {-12.2f, 1.05f, -2}});
  Object& right = *(director.DefualtMoveObjectGroupRightPos = scenery.AddChild("RightWoods"));
  PlantTrees(right, {{12.2f, 1.1f, 5.2f}, {13, 1.15f, 1.8f}, {15.8f, 1, 4.4f}, {14, 1, -2}});
  Object& front = SpawnModel("farm/front_verge", scenery);
  // The shifts count from level 1, as the tables do. At farm level 3 the left woods go 4 units to
  // the left, just as far as the farm's MinX has moved, and the front verge comes 2 units forward.
  // The camera's pivot and distance belong to the farm's table; the pasture's table moves the
  // right woods alone.
  for (int level = 2; level <= kTopLevel; ++level) {
    const auto steps = static_cast<float>(level - 1);
    director.Expansions[level - 2].moves = {{left, Vec3(-2 * steps, 0, 0)},
                                            {front, Vec3(0, 0, -steps)},
                                            {stage.rig->Pivot, kHomeViews[level - 1]},
                                            {stage.rig->Cam->object(), Vec3(0, 0, -kViewDistances[level - 1])}};
    director.HobokuExpansions[level - 2].moves = {{right, Vec3(2 * steps, 0, 0)}};
  }

  // The pond and its trees share one parent, so the director can switch them together.
  Object& wild = *(director.IsNotHobokuHideObject = scenery.AddChild("Wild"));
  SpawnModel("farm/duck_pond", wild).Get<Animator>()->Play("paddle");
  PlantTrees(wild, {{8.4f, 1.1f, 5.2f}, {11.2f, 1, 2.4f}, {13.2f, 1.15f, 5.4f}});
}

// Moonlight would turn the sand grey; under the lamps it stays warm.
void WarmFloorsAtNight(Farm_GameDirector& director) {
  // The tint replaces the material's colour instead of multiplying it, so repeated calls do not
  // add up, and by day white takes the night tint away. It is set on the shared material, so
  // whatever else uses that material changes too.
  const Color tint = Rovo_WeatherSystem::Instance()->IsNight() ? Color(1.22f, 1.04f, 0.86f, 1) : kWhite;
  for (const auto& floors : director.FarmFloors) {
    for (const Ref<Object>& floor : floors) floor->Get<Renderer>()->SharedMaterial()->SetColor(tint);
  }
}

void HideSummerUnderSnow(Object& root) {
  // The landscape's ID is read only if a landscape was chosen. The pass goes by exact names,
  // switches parts off but never on, and reaches only what already hangs under the root, so it has
  // to run after the building is done.
  const bool has_season = Rovo_LandscapeManager::Instance().Choose() != nullptr;
  if (!has_season || DataAssets::Instance().LandscapeData.LandscapeID != landscape::kWinter) return;
  for (Object* part : root.SelfAndDescendants()) {
    if (part->name == "Blooms" || part->name == "Butterflies" || part->name == "Fireflies") part->SetActive(false);
  }
}

}  // namespace

void BuildFarmScene() {
  // They wake in this order: the director settles the farm's size before anything else looks at it.
  Object& system = Object::Create("GameDirector");
  Farm_GameDirector& director = *system.Add<Farm_GameDirector>();
  Farm_TutorialAnimation& lessons = *system.Add<Farm_TutorialAnimation>();
  system.Add<Farm_PigGenerator>();
  system.Add<Farm_FoodManager>();
  system.Add<Farm_DecoManager>();
  system.Add<Farm_PelmoMoveController>();
  const auto items = system.Add<Farm_ItemModeManager>();
  items->MachineRange = {-5.5f, -3.7f, 3.6f};
  const auto dung = system.Add<Farm_UnchiGenerator>();
  dung->UnchiGroup = Object::Create("UnchiGroup");
  dung->UnchiColorManager = {{18, {Rgb(0xffb3c7), Rgb(0xf77f98)}}, {20, {Rgb(0xc4f0a0), Rgb(0x7fcb52)}},
                             {35, {Rgb(0xc9f5e4), Rgb(0x8fe0c4)}}, {39, {Rgb(0xffd9f0), Rgb(0xffb3e0)}},
                             {60, {kWhite, Rgb(0xeaf6ff)}},        {543, {Rgb(0xfff3a0), Rgb(0xffd23f)}}};

  const PigStage stage = BuildPigStage(director, Rovo_WeatherManager::FameScene, kHomeViews[0], {1.5f, 0, 2.5f});
  // The handler ignores its argument and asks the weather system itself. It can be registered
  // before the pens exist, since it reads the director's floor lists afresh on each call and has
  // nothing to do while they are empty.
  stage.weather->light_changed.Add(director, [&director](int) { WarmFloorsAtNight(director); });
  stage.weather->light_changed.Add(items, &Farm_ItemModeManager::TurnSunflowers);

  Object& pens = Object::Create("Pens");
  director.HobokuPlace = pens.AddChild("HobokuPlace");
  director.NavHobokuObj = Object::Create("NavHoboku");
  // Both sets of tables must be filled before BuildCommonFence and BuildSurroundings, which write
  // into them by level.
  director.Expansions = BuildArea(pens, Object::Create("NavFarm"), director, PigPlace::FARM);
  director.HobokuExpansions = BuildArea(*director.HobokuPlace, *director.NavHobokuObj, director, PigPlace::HOBOKU);
  BuildCommonFence(pens, director);
  // The beds stand 1.5 apart within a group. The wider gap between -4.4 and -1.6 leaves room for
  // the stand that BuildAirconStand puts at x -3, and the one between -1.6 and 3.8 spans the
  // common fence.
  for (const float x : {-7.4f, -5.9f, -4.4f, -1.6f, 3.8f, 5.3f, 6.8f}) BuildFlowerBed(pens, {x, 0, 6.4f});
  BuildSurroundings(stage, director);
  HideSummerUnderSnow(pens);
  HideSummerUnderSnow(*stage.scenery);

  Object& pool = Object::Create("ParticlePool");
  director.ParticlePoolManager = pool.Add<PigSystem_ParticlePoolManager>();
  // The pool is given the builder rather than a finished bubble, so that it can make entries as it
  // needs them.
  director.ParticlePoolManager->AddNewParticleObject = BuildBubble;

  BuildFarmScreens(lessons);
  BuildLessonPointers(lessons);
  items->GetAdornmentSystemObj = {pens, BuildShipmentOverlay(kLane)->TruckObj};
}

}  // namespace marl
