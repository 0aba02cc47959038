// The garden at its three sizes, its pairing places, and what appears in it.
#include "content/loaders/adornment_slots.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "pigs/pig_stage_layout.h"
#include "square/pair_place_manager.h"
#include "square/screens/mini_info.h"
#include "square/square_game_director.h"
#include "square/square_item_mode_manager.h"
#include "square/square_layout.h"
#include "square/square_pig_generate.h"
#include "square/square_plan.h"
#include "trade/shipping/shipment_manager.h"

namespace marl {
namespace {

using namespace square_plan;

// How the scene is framed for one size of the garden: where the camera rig's pivot stands, and how
// far the camera sits from it along the rig's -Z.
struct LevelView {
  Vec3 pivot;
  float distance, wing_x;  // the truck and the fountain stand this far to the left and right
};
// Indexed by level - 1. Floor keeps its far edge at z 2.2 and grows sideways and towards -Z, so
// the camera draws back from 14 to 17.4 while the pivot's z comes down from 3.1 to 2.5.
constexpr LevelView kViews[kTopLevel] = {
    {{0, 0, 3.1f}, 14, 5.6f}, {{-0.4f, 0, 2.8f}, 15.6f, 7.4f}, {{-0.5f, 0, 2.5f}, 17.4f, 8.75f}};

const std::vector<Color> kHeartColors = {Rgb(0xff7f9f), Rgb(0xff5c86), Rgb(0xffb3c7)};

// The truck stands 0.84 further out than the wing: at x -6.44 for the first size and -9.59 for the
// third.
Vec3 TruckLane(const LevelView& view) { return {-view.wing_x - 0.84f, 0, 4.4f}; }
Vec3 FountainPlace(const LevelView& view) { return {view.wing_x, 0, kPlaceZ}; }

// A looping sparkle spread over a box, prewarmed so that it is in full flow as soon as it shows.
// The due sign and the clovers use it as it is; the fireflies start from it and change shape,
// blending, lifetime and speed.
ParticleEffect Twinkles(Vec3 area, float rate) {
  return {.shape = ParticleShape::kSparkle,
          .colors = {Rgb(0xfff3a0), kWhite, Rgb(0xffd23f)},
          .rate = rate,
          .loop = true,
          .area = area,
          .lifetime = {0.7f, 1.3f},
          .speed = 0.35f,
          .size = {0.18f, 0.36f},
          .fade_in = 0.4f,
          .prewarm = true};
}

// Builds one size of the garden, fence and model together under one object. Just level 1 starts
// active; the larger ones wait, hidden, for the expansion entries made in BuildLevels.
Object& BuildGarden(Object& parent, Square_GameDirector& director, int level) {
  Object& garden = parent.AddChild(fmt::format("SquareLevel{}", level));
  garden.SetActive(level == 1);
  // The fence follows the floor, set outwards by kFenceGap. For level 1 the floor runs from -4.4
  // to 4.4 in x and from -1 to 2.2 in z; for level 3 from -6.4 to 6.4 and from -2.4 to 2.2.
  const MinMaxData line = Floor(level).Grown(kFenceGap);
  FenceRun(garden, director, {line.MaxX, 0, line.MinZ}, {line.MinX, 0, line.MinZ}).SetLocalScale({1, 0.72f, 1});
  FenceRun(garden, director, {line.MinX, 0, line.MaxZ}, {line.MaxX, 0, line.MaxZ}).SetLocalScale({1, 0.72f, 1});
  for (const float x : {line.MinX, line.MaxX}) {
    FenceRun(garden, director, {x, 0, line.MinZ}, {x, 0, line.MaxZ}).SetLocalScale({1, 0.72f, 1});
  }
  FenceWalls(garden, line, {line.MinX, line.MaxX});
  SpawnModel(fmt::format("square/garden{}", level), garden);
  return garden;
}

// Fills the director's Expansions, where index level - 2 holds the step to that level, so that
// three sizes make two entries. The gardens go in first, because the surfaces here and the moves
// in BuildSurroundings are added to entries that must already exist.
void BuildLevels(Object& gardens, Square_GameDirector& director) {
  Object& first = BuildGarden(gardens, director, 1);
  for (int level = 2; level <= kTopLevel; ++level) {
    // Level 1's garden is paired with the entry's own, not with the size just before it, so the
    // entry for level 3 does not mention level 2.
    director.Expansions.push_back({{first}, {BuildGarden(gardens, director, level)}});
  }
  // Either sex may cross the whole garden, to get home from wherever it is put down.
  Object& navigation = Object::Create("Navigation");
  // Lays one walkable surface at its level 1 size and notes the same surface, with its larger
  // range, in the entries for levels 2 and 3. Passing the range as a function lets one loop serve
  // both Floor and RubRange.
  const auto add_surface = [&](const char* type, MinMaxData (*range)(int)) {
    const auto surface = WalkArea(navigation, type, range(1));
    for (int level = 2; level <= kTopLevel; ++level)
      director.Expansions[level - 2].surfaces.push_back({surface, range(level)});
  };
  for (const char* type : {agent_type::kSquareMale, agent_type::kSquareFemale}) add_surface(type, Floor);
  // The fence agents get the slightly wider RubRange, 0.12 beyond the floor, so that a pig can
  // come right up to the fence to rub itself.
  for (const char* type : {agent_type::kSquareMaleFence, agent_type::kSquareFemaleFence}) add_surface(type, RubRange);
}

// Makes one pairing place and returns its parts for the manager. The bed, the heart's canvas and
// the due sign start hidden; the arbour is visible from the start.
Square_MakePairPlaceManager::Place BuildPlace(Object& row, int number) {
  using namespace theme;
  Object& root = row.AddChild(fmt::format("PairPlace{}", number));
  SpawnModel("square/arbour", root);
  Object& bed = Named("square_bed", Hidden(SpawnModel("square/bed", root)));
  // The canvas is laid out in its own units and scaled down to the world: 120 units at 0.0075 make
  // a heart 0.9 wide.
  Object& face = Hidden(root.AddChild("BornHeart_Canvas", {0, 1.8f, -0.35f})).SetLocalScale(0.0075f);
  face.layer = kUiLayer;
  // The heart is there to be looked at, so its canvas must not catch taps meant for what lies
  // behind it.
  face.Add<Canvas>(Canvas::Space::kWorld)->takes_taps = false;
  RectOf(face).SetSize({120, 120});
  Icon(face, "square/heart_empty");
  const auto heart = Named("Img_Heart", Icon(face, "square/heart_filling"));
  // The filling heart covers the empty one from the bottom upwards, which lets its fill amount
  // serve as a gauge.
  heart->fill = Image::Fill::kFromBottom;
  // Under the bed, so that the place's own children stay within the count that tells a free place.
  Object& due = Hidden(AddParticles(bed, "Due", Twinkles({2, 1.4f, 1}, 9), {0, 1, -0.5f})->object());
  return {root, bed, face, heart, due};
}

// Makes the places and one layout for each possible number of open places. Entry count - 1 of
// PairLimitMoveObjectManagerData describes the row with that many places, centred on x 0.
void BuildPlaces(Square_GameDirector& director) {
  Object& row = Object::Create("Arbours").SetLocalPosition({0, 0, kPlaceZ});
  const auto places = row.Add<Square_MakePairPlaceManager>();
  places->FullHeartSprite = LoadSprite("square/heart_full");
  places->FillingHeartSprite = LoadSprite("square/heart_filling");
  for (int count = 1; count <= kPlaces; ++count) {
    places->PairPlaceGroup.push_back(BuildPlace(row, count - 1));
    ExpansionData& centred = director.PairLimitMoveObjectManagerData.emplace_back();
    // The row starts half its length to the left and goes on in steps of 2.8. With two places,
    // step starts at -0.5 and gives x -1.4 and 1.4; with three it starts at -1 and gives -2.8, 0
    // and 2.8.
    for (float step = static_cast<float>(1 - count) / 2; const auto& place : places->PairPlaceGroup) {
      centred.moves.push_back({place.root, Vec3(kPlaceSpacing * step++, 0, 0)});
    }
  }

  // The lucky clover that hurries a birth grows under every open place.
  director.FastBornFloor = row.AddChild("FastBornFloor");
  for (int number = 0; number < kPlaces; ++number) {
    Object& clover = theme::Hidden(SpawnModel("square/clover", director.FastBornFloor));
    AddParticles(clover, "Twinkles", Twinkles({2.4f, 0.1f, 2}, 3));
    // Clover number n belongs to the layouts with more than n places: clover 1 appears in those
    // for two to five, clover 4 in the last one alone.
    for (int count = number + 1; count <= kPlaces; ++count) {
      ExpansionData& layout = director.PairLimitMoveObjectManagerData[count - 1];
      layout.ExpansionLevelEnableControl.emplace_back(clover);
      // The first moves in a layout are its places in order, and clovers are appended behind them,
      // so moves[number] is still the place this clover grows under. In the layout for two places,
      // clover 1 lands at x 1.4. Putting other moves in front would break this.
      layout.moves.push_back({clover, layout.moves[number].Pos});
    }
  }
}

// Adds what lies around the garden, and the moves that refit camera, truck and fountain to a
// larger size. It needs the entries from BuildLevels and the shipping object, so both must be made
// before.
void BuildSurroundings(const PigStage& stage, Square_GameDirector& director, Object& shipping) {
  Object& scenery = *stage.scenery;
  Object& park = SpawnModel("square/park", scenery);
  stage.weather->PigCenterLight = park.Find("Lamps");
  ParticleEffect fireflies = Twinkles({20, 1.6f, 5}, 7);
  fireflies.shape = ParticleShape::kGlow;
  fireflies.additive = true;
  fireflies.lifetime = {3, 5};
  fireflies.speed = 0.1f;
  // The fireflies hang under the lamps, the object the weather keeps as PigCenterLight, so they
  // show and hide along with it.
  AddParticles(stage.weather->PigCenterLight, "Fireflies", fireflies, {0, 1.2f, kPlaceZ});
  AddParticles(scenery, "Petals",
               {.shape = ParticleShape::kPetal,
                .colors = {kWhite, Rgb(0xffc2d4), Rgb(0xffa3bf)},
                .rate = 4,
                .loop = true,
                .area = {20, 1, 10},
                .lifetime = {6, 8},
                .speed = {0.5f, 0.8f},
                .direction = {0.6f, -0.8f, 0},
                .wobble = 0.5f,
                .size = {0.12f, 0.18f},
                .spin = {-120, 120},
                .prewarm = true},
               {-2, 4, 3});
  for (const float x : {-15.5f, 15.5f}) SeasonTree(scenery, {x, 0, 9}, 1.1f);

  Object& fountain = SpawnModel("square/fountain", scenery, FountainPlace(kViews[0]));
  AddParticles(fountain, "Spray",
               {.shape = ParticleShape::kDot,
                .colors = {kWhite, Rgb(0xbfeaff)},
                .rate = 26,
                .loop = true,
                .lifetime = 0.85f,
                .speed = {1.7f, 2},
                .spread = 32,
                .gravity = 6,
                .size = {0.06f, 0.11f},
                .prewarm = true},
               {0, 1.2f, 0});
  for (int level = 2; level <= kTopLevel; ++level) {
    const LevelView& view = kViews[level - 1];
    // This assignment replaces the entry's whole list of moves, so further moves for an expansion
    // have to be added after it. The truck and the fountain go outwards together as the garden
    // widens.
    director.Expansions[level - 2].moves = {{stage.rig->Pivot, view.pivot},
                                            {stage.rig->Cam->object(), Vec3(0, 0, -view.distance)},
                                            {shipping, TruckLane(view)},
                                            {fountain, FountainPlace(view)}};
  }
}

}  // namespace

// Puts the square together. The order matters: the gardens create the expansion entries that the
// surroundings complete, and the shipment overlay supplies the truck that those entries move.
void BuildSquareScene() {
  // The director wakes first, and settles the garden's size.
  Object& system = Object::Create("GameDirector");
  Square_GameDirector& director = *system.Add<Square_GameDirector>();
  system.Add<Square_PigGenerate>();
  const auto items = system.Add<Square_ItemModeManager>();

  const PigStage stage = BuildPigStage(director, Rovo_WeatherManager::SquareScene, kViews[0].pivot, {0, 0, 2.5f});
  // The scene is built at its first size; the expansion entries hold the same kinds of values for
  // the other two.
  stage.rig->Cam->object().SetLocalPosition({0, 0, -kViews[0].distance});
  Object& gardens = Object::Create("Gardens");
  BuildLevels(gardens, director);
  BuildPlaces(director);
  BuildSquareScreens();
  const auto shipping = BuildShipmentOverlay(TruckLane(kViews[0]));
  BuildSurroundings(stage, director, shipping->object());
  // Set last, because it refers to the gardens and to the truck, which exist only by now.
  items->GetAdornmentSystemObj = {gardens, shipping->TruckObj};
}

// Builds a pig's body with its limits, outline and mini panel, but without data or clothes, which
// Square_PigGenerate::Build adds.
Ref<Square_PigController> BuildSquarePig() {
  const auto pig = BuildPigBody<Square_PigController>();
  pig->SetGrazingRange = kGrazingRange;
  pig->HungUpHight = 0.4f;  // low, so that a pig which seems to touch another is close to it
  pig->m_NavMeshAgent->stopping_distance = 0.15f;
  // One fence runs round both sides, so both sexes rub and stop rubbing at the same places.
  for (int level = 1; level <= square_plan::kTopLevel; ++level) {
    const std::string name = "Level" + std::to_string(level);
    const MinMaxData inside = square_plan::Floor(level), rub = square_plan::RubRange(level);
    // The x bounds go in as maximum then minimum, the z bounds the other way round. Keep that
    // order when changing the band.
    const GrazingCheckDistanceaData band{name, {inside.MinZ, inside.MaxZ}, {inside.MaxX, inside.MinX}};
    const GrazingBackPositionData box{name, {rub.Corner(0), rub.Corner(1)}, {rub.Corner(0), rub.Corner(1)}};
    pig->MaleGrazingCheckDis.push_back(band);
    pig->FamaleGrazingCheckDis.push_back(band);
    pig->MaleGrazingBackPosition.push_back(box);
    pig->FamaleGrazingBackPosition.push_back(box);
  }
  // The outline gets its look here but no renderers yet; StartSet hands them over once the pig is
  // dressed.
  pig->GetOutline = pig->object().Add<Square_OutlineEffect>();
  pig->GetOutline->look = {.color = Rgb(0xff4f8b), .width = 10};

  const auto panel = pig->SquareUIMiniPIgInfoManager =
      pig->object().AddChild("MiniInfo").Add<Square_UIMiniPIgInfoManager>();
  EquipMiniPanel(*panel);
  AddProfilePage(*panel);
  Object& page = AddMiniPage(*panel, "Body", {220, 72});
  theme::Icon(page, "pigs/scales", theme::Left(12, 0, 42, 42));
  // The label leaves 56 units free on the left for the scales, which start at 12 and are 42 wide
  // and so end at 54.
  panel->Weight = theme::Named("MiniWeight", theme::Label(page, "", theme::Fill({56, 8, 10, 8}), {.size = 32}));
  return pig;
}

// Lets one burst of 22 hearts fly at a pairing place. It does not set destroy_when_done as the
// birth effects do; the Square_PairParticleControl added to it holds the effect as Self.
void BuildPairParticle(Object& place) {
  const auto particles = AddParticles(place, "PairParticle",
                                      {.shape = ParticleShape::kHeart,
                                       .colors = kHeartColors,
                                       .burst = 22,
                                       .area = {1, 0.3f, 0.3f},
                                       .lifetime = {1, 1.4f},
                                       .speed = {1.6f, 3.6f},
                                       .spread = 70,
                                       .drag = 1.8f,
                                       .wobble = 0.2f,
                                       .size = {0.3f, 0.6f}},
                                      {0, 0.9f, -0.8f});
  particles->object().Add<Square_PairParticleControl>()->Self = particles;
}

// Showers hearts, sparkles and petals over a place, 26 of each, with a flash in their midst. Every
// effect destroys itself when done, so repeated births leave no particle objects behind on the
// place.
void BuildBirthParticle(Object& place) {
  constexpr Vec3 kHeart{0, 1.8f, 0.3f};
  const std::pair<ParticleShape, std::vector<Color>> kShowers[] = {
      {ParticleShape::kHeart, kHeartColors},
      {ParticleShape::kSparkle, {Rgb(0xfff3a0), kWhite, Rgb(0xffd23f)}},
      {ParticleShape::kPetal, {kWhite, Rgb(0xffc2d4)}}};
  for (const auto& [shape, colors] : kShowers) {
    AddParticles(place, "BirthParticle",
                 {.shape = shape,
                  .colors = colors,
                  .burst = 26,
                  .lifetime = {1.8f, 2.8f},
                  .speed = {2, 6},
                  .direction = {0, 1, 0.4f},
                  .spread = 100,
                  .gravity = 1.2f,
                  .drag = 2.2f,
                  .wobble = 0.25f,
                  .size = {0.14f, 0.32f},
                  .destroy_when_done = true},
                 kHeart);
  }
  // Two additive glows lie on top of each other without moving and swell from 2.5 to 3. They last
  // 0.6 seconds, while the showers go on for up to 2.8.
  AddParticles(place, "BirthFlash",
               {.shape = ParticleShape::kGlow,
                .colors = {Rgb(0xfff0d8)},
                .additive = true,
                .burst = 2,
                .lifetime = 0.6f,
                .speed = 0,
                .size = 2.5f,
                .end_size = 3,
                .fade_out = 0.8f,
                .destroy_when_done = true},
               kHeart);
}

}  // namespace marl
