// The farm, the pasture and the square at each of their levels, with the ground that they have yet to win.
#include "content/loaders/adornment_slots.h"
#include "engine/animation/tween.h"
#include "engine/render/model.h"
#include "map/construction/construction_controller.h"
#include "map/decor/seasonal_paint.h"
#include "map/map_layout.h"

namespace marl::map {
namespace {

// Taken off all four sides by Walkable, so that a pig's body stays clear of the rails while its
// middle is at the limit.
constexpr float kFenceMargin = 0.32f;  // between a pig's middle and the fence
constexpr float kFloorHeight = 0.1f;

// A pen that grows sideways, by one strip a level.
struct Plan {
  std::string name;
  Vec2 middle;  // of level 1
  Vec2 half;    // its half size
  float step;   // the width of a strip; negative grows westwards

  // The side that stays put at all levels. The farm's step is -1.8, so its fixed edge is the
  // eastern one, at +1.5 from the middle.
  float FixedEdge() const { return -glm::sign(step) * half.x; }
  // For the farm this gives -1.5, -3.3 and -5.1 at levels 1 to 3. The strip won at level 2 is then
  // centred on -3.3 + 0.9 = -2.4.
  float GrowingEdge(int level) const { return glm::sign(step) * half.x + step * static_cast<float>(level - 1); }
  // These two are relative to `middle`.
  Vec2 Strip(int level) const { return {level == 1 ? 0 : GrowingEdge(level) - step / 2, 0}; }
  Vec3 StripSize(int level, float height) const {
    return {level == 1 ? 2 * half.x : std::abs(step), height, 2 * half.y};
  }
  // The whole pen up to `level`, in world coordinates, unlike Strip, which covers one level's
  // gain. The farm at level 1 gives x = -2.1 - 1.5 + 0.32 = -3.28 and a width of 3 - 0.64 = 2.36.
  // Taking the smaller edge as west makes it work for either direction of growth.
  Rect Walkable(int level) const {
    const float west = std::min(FixedEdge(), GrowingEdge(level)), width = std::abs(FixedEdge() - GrowingEdge(level));
    return {middle.x + west + kFenceMargin, middle.y - half.y + kFenceMargin, width - 2 * kFenceMargin,
            2 * (half.y - kFenceMargin)};
  }
};

const Plan kFarm{"Farm", {-2.1f, 2.6f}, {1.5f, 1.15f}, -1.8f};
const Plan kPasture{"Pasture", {1.3f, 2.6f}, {1.3f, 1.15f}, 1.6f};
const Plan kSquare{"Square", {-3, -6.1f}, {1.6f, 1.1f}, -1.7f};

// Fences the whole pen as it is at `level`, not just the new strip. The fence is a child of
// `parent`, so it is hidden along with it, and it is also listed in the stage's fences.
Object& AddFence(Stage& stage, Object& parent, const Plan& plan, int level) {
  const float from = plan.FixedEdge(), to = plan.GrowingEdge(level), depth = plan.half.y;
  Object& fence =
      BuildFence(parent, {{from, -depth}, {to, -depth}, {to, depth}, {from, depth}}, {.closed = true, .scale = 0.42f});
  DropShadows(fence);
  stage.fences.emplace_back(fence);
  return fence;
}

void AddWalkArea(Object& holder, MapPigGenerate::Pen& pen, int level, const Rect& area) {
  // Levels count from 1 but the array from 0. The stored rectangle and the navigation surface come
  // from the same `area` and must stay equal.
  pen.area[level - 1] = area;
  holder.Add<NavSurface>(pen.agent_type, OnGround(area.Size()), OnGround(area.Center()));
}

Object& AddWalkArea(Stage& stage, MapPigGenerate::Pen& pen, const Plan& plan, int level) {
  Object& holder = stage.world.AddChild(fmt::format("{}Walk{}", plan.name, level));
  AddWalkArea(holder, pen, level, plan.Walkable(level));
  return holder;
}

// Obstacles, hint floors, sites and the sign board, for the levels from `first_level` on.
void AddExpansion(Stage& stage, Map_GameDirection::Expansion& area, const Plan& plan, int first_level,
                  Object& sign_parent) {
  // The ground sits at the plan's middle, so the strip offsets below can be used on it as they
  // are.
  Object& ground = stage.world.AddChild(plan.name + "Ground", OnGround(plan.middle));
  for (int level = first_level; level <= 3; ++level) {
    const Vec2 strip = plan.Strip(level);
    // Half of the strip's size, which turns the corners below into offsets. On the farm's level 2
    // it is (0.9, 1.15), so the first corner lands at (-0.495, 0.69) from the strip's centre.
    const Vec2 spread{plan.StripSize(level, 0).x / 2, plan.half.y};
    // Staggered, so that no crown hides the foot of another.
    for (const Vec2 corner : {Vec2(-0.55f, 0.6f), {0.3f, 0.55f}, {-0.25f, -0.6f}, {0.6f, -0.55f}})
      area.slots[level].emplace_back(ground.AddChild(fmt::format("Slot{}", level), OnGround(strip + corner * spread)));
    // Slots and sites are indexed by level itself. SignBoardPos on the next line is filled by
    // push_back and so starts at `first_level`: entry 0 means level 2 for the farm, but level 1
    // for the pasture and the square. PlaceSignBoards allows for this.
    area.Construction[level] = AddSite(stage, fmt::format("{}Site{}", plan.name, level), plan.middle + strip);
    area.SignBoardPos.push_back(OnGround(plan.middle + strip + Vec2(level == 1 ? -1.25f : -0.4f, -plan.half.y - 0.3f)));
    // Level 1 gets no hint floor, so HintFloor[0] belongs to level 2 and the floor for the next
    // level is found at the built level minus 1.
    if (level == 1) continue;
    Object& floor = AddPiece("areas", "HintFloor", ground, strip);
    PaintForSeason(floor);
    // Hidden until the area's update finds that the next level is uncovered.
    floor.SetActive(false);
    floor.Add<TapGesture>();
    AddBlock(floor, plan.StripSize(level, kFloorHeight));
    area.HintFloor.emplace_back(floor);
  }
  // The pasture's list of thickets starts at level 1 and has three entries; the others start at
  // level 2 and have two. The update methods index by this layout. The test compares addresses, so
  // `area` must be the director's own member and not a copy.
  for (int level = &area == &stage.director.pasture ? 1 : 2; level <= 3; ++level) {
    Object& thicket = AddPiece("areas", fmt::format("Thicket{}", level % 2), ground, plan.Strip(level));
    PaintForSeason(thicket);
    thicket.SetActive(false);
    area.NormalTree_Rock.emplace_back(thicket);
  }
  // Left at its default place here; PlaceSignBoards moves it to the entry of SignBoardPos for the
  // next level.
  area.SignBoard = AddPiece("areas", "SignBoard", sign_parent);
  area.SignBoard->name = plan.name + "SignBoard";
  area.SignBoard->Add<TapGesture>();
  AddBlock(*area.SignBoard, {0.7f, 0.8f, 0.3f});
}

void BuildFarm(Stage& stage) {
  Map_GameDirection& director = stage.director;
  const Building farm = AddBuilding(stage, kFarm.name, kFarm.middle, 1001, {0, -1.5f});
  director.FarmGesture = farm.tap;
  director.farm.place = BuildingPlace::FARM;
  stage.pigs.farm = {farm.body, "MapFarm"};
  for (int level = 1; level <= 3; ++level) {
    Object& piece = AddPiece("areas", fmt::format("Farm{}", level), farm.body);
    director.FarmChildBuilding.emplace_back(piece);
    Object& fence = AddFence(stage, piece, kFarm, level);
    // Reaching a level makes the fence of the level before obsolete, so level 1's fence goes into
    // the list for level 2 and level 2's into the list for level 3. The last fence has no
    // successor.
    if (level < 3) (level == 1 ? director.FarmLevel_2_Disable : director.FarmLevel_3_Disable).emplace_back(fence);
    // Covers just this level's strip. The extra 0.6 of depth with the shift of 0.3 all goes to the
    // front: the box runs from -1.75 to 1.15 instead of from -1.15.
    director.FarmChildCollider.push_back(AddBlock(farm.tap->object().AddChild("Pen"),
                                                  kFarm.StripSize(level, 0.3f) + Vec3(0, 0, 0.6f),
                                                  kFarm.Strip(level) - Vec2(0, 0.3f)));
    director.FarmNavArea.emplace_back(AddWalkArea(stage, stage.pigs.farm, kFarm, level));
  }
  AddBlock(farm.tap->object().AddChild("Barn"), {1.9f, 1.4f, 1.4f}, {0.15f, 1.95f});
  stage.lamps.push_back(farm.body.FindDescendant("Light"));
  // Starts at 2, because the farm stands at level 1 from the beginning.
  AddExpansion(stage, director.farm, kFarm, 2, stage.world);

  const ModelPtr model = LoadModel("map/areas");
  // Static, so the texture found at the first build is kept. Should the Floor material carry
  // another texture by the time of a later build, entry 0 of FarmFloorTexture would still be the
  // plain one.
  static const TexturePtr kPlainFloor = model->FindMaterial("Floor")->MainTexture();
  director.FarmFloorMaterial = model->FindMaterial("Floor");
  director.FarmFloorCircleMaterial = model->FindMaterial("Wallow");
  director.FarmFloorTexture = {kPlainFloor, model->FindMaterial("Floor4")->MainTexture(),
                               model->FindMaterial("Floor5")->MainTexture()};
}

void BuildPasture(Stage& stage) {
  Map_GameDirection& director = stage.director;
  const Building pasture = AddBuilding(stage, kPasture.name, kPasture.middle, 1009, {0.15f, -1.5f});
  director.HobokuGesture = pasture.tap;
  director.pasture.place = BuildingPlace::HOBOKU;
  stage.pigs.pasture = {pasture.body, "MapPasture"};
  // The look of the unbuilt pasture comes first, so that the index in HobokuLevelBuilding equals
  // the level.
  director.HobokuLevelBuilding.emplace_back(AddPiece("areas", "Pasture0", pasture.body));
  PaintForSeason(*director.HobokuLevelBuilding.front());
  for (int level = 1; level <= 3; ++level) {
    Object& look = AddPiece("areas", fmt::format("Pasture{}", level), pasture.body);
    PaintForSeason(look);
    director.HobokuLevelBuilding.emplace_back(look);
    AddFence(stage, look, kPasture, level);
    // Adds a full turn in 9 seconds, without end. Linear easing keeps the speed even where one
    // loop meets the next.
    TweenLocalRotate(*look.FindDescendant("Sails"), {0, 0, 360}, 9, Turn::kAdd).SetEase(Ease::kLinear).SetLoops(-1);
    // The first one takes in the mill and the name sign.
    const Vec3 more = level == 1 ? Vec3(0, 0, 2.6f) : Vec3(0);
    // At level 1 the depth is 2.3 + 2.6 = 4.9 and the centre moves back by 0.7, so the box runs
    // from about -1.75 to 3.15: a little more in front and two units more behind.
    director.HoubokuCollider.push_back(AddBlock(pasture.tap->object().AddChild("Pen"),
                                                kPasture.StripSize(level, 0.3f) + more,
                                                kPasture.Strip(level) + Vec2(0, more.z * 0.27f)));
    director.HoubokuNavArea.emplace_back(AddWalkArea(stage, stage.pigs.pasture, kPasture, level));
  }
  AddExpansion(stage, director.pasture, kPasture, 1, pasture.group);
}

void AddPairingPlaces(Stage& stage) {
  using namespace theme;
  Object& places = stage.world.AddChild("PairPlaces", OnGround(kSquare.middle + Vec2(0, 0.6f)));
  for (const float x : {-0.55f, 0.65f})
    stage.director.Lv2ExceptionHandling.emplace_back(places.AddChild("Spare", {x, 0, 0}));
  // PairPos, Pairing and Heart each gain one entry per pass, so one index names the same place in
  // all three. Offsets 0, -1.15 and 1.05 lie within the level 1 pen, -2.3 in the strip of level 2
  // and -3.9 in that of level 3; keep the order when adding more.
  for (const float x : {0.f, -1.15f, -2.3f, 1.05f, -3.9f}) {
    Object& place = places.AddChild("PairPos", {x, 0, 0});
    stage.director.PairPos.emplace_back(place);
    stage.pigs.Pairing.push_back(AddParticles(place, "Pairing",
                                              {.shape = ParticleShape::kHeart,
                                               .colors = {Rgb(0xff7f9f), Rgb(0xf0467a)},
                                               .rate = 4,
                                               .loop = true,
                                               .area = {0.4f, 0, 0.2f},
                                               .lifetime = {1, 1.5f},
                                               .speed = {0.3f, 0.6f},
                                               .size = {0.15f, 0.26f},
                                               .play_on_enable = false},
                                              {0, 0.4f, 0}));
    Object& pin = Hidden(AddPin(stage, "Heart", place, {0, 1, 0}, {64, 64}));
    Icon(pin, "map/heart_empty");
    // Lies over the empty heart and starts without a sprite; filling it from the bottom lets the
    // empty one show above.
    const auto heart = Icon(pin, {});
    heart->fill = Image::Fill::kFromBottom;
    stage.pigs.Heart.push_back(heart);
  }
  stage.pigs.HeartSprite = {LoadSprite("map/heart_full"), LoadSprite("map/heart_filling")};
}

void BuildSquare(Stage& stage) {
  Map_GameDirection& director = stage.director;
  const Building square = AddBuilding(stage, kSquare.name, kSquare.middle, 1011, {2.4f, -0.95f});
  director.SquareGesture = square.tap;
  director.square.place = BuildingPlace::LAND;
  stage.pigs.square_males = {square.body, "MapSquareMale"};
  stage.pigs.square_females = {square.body, "MapSquareFemale"};
  // Reaches from -1.6 to 3.2 across, so it already covers the level 1 pen. The blocks added per
  // level below therefore begin with strip 2.
  AddBlock(square.tap->object(), {4.8f, kFloorHeight, 2.5f}, {0.8f, -0.15f});

  // All four lists are indexed by level from 0 to 3. Colliders and walks open with an empty entry
  // because the unbuilt square has neither.
  Map_GameDirection::Objects looks{AddPiece("areas", "Square0", square.body)}, colliders(1), walks(1), wilds(4);
  // Pads level 0 likewise. FastBornFloorLv gets no such entry, so there level 1 is at index 0.
  director.SquareFence.emplace_back();
  for (int level = 1; level <= 3; ++level) {
    looks.emplace_back(AddPiece("areas", fmt::format("Square{}", level), square.body));
    director.SquareFence.emplace_back(AddFence(stage, square.body, kSquare, level));
    director.FastBornFloorLv.emplace_back(AddPiece("areas", fmt::format("FastFloor{}", level), *looks.back()));

    Object& touchable = square.tap->object().AddChild("Level");
    AddBlock(touchable, {1.4f, 1.6f, 1.3f}, {2.4f, 0});
    for (int strip = 2; strip <= level; ++strip)
      AddBlock(touchable, kSquare.StripSize(strip, 0.3f), kSquare.Strip(strip));
    colliders.emplace_back(touchable);

    // The pairs have the back row; in front, the males keep to the west and the females to the east.
    Rect side = kSquare.Walkable(level);
    // Halving the size keeps the corner, which leaves the front western quarter for the males. At
    // level 1 that is x from -4.28 to -3; adding the width then gives the females -3 to -1.72.
    side.width /= 2;
    side.height /= 2;
    Object& walk = stage.world.AddChild("SquareWalk");
    AddWalkArea(walk, stage.pigs.square_males, level, side);
    side.x += side.width;
    AddWalkArea(walk, stage.pigs.square_females, level, side);
    walks.emplace_back(walk);
  }
  for (const auto& look : looks) {
    if (const auto garden = look->Find("Garden")) PaintForSeason(*garden, true);
  }
  // The ground of level 3 is wild until level 2 is built, too.
  for (int level : {0, 1}) {
    wilds[level] = AddPiece("areas", "Thicket1", stage.world, kSquare.middle + kSquare.Strip(3));
    PaintForSeason(*wilds[level]);
  }
  // Must follow the loops, as the lists are copied in as they stand. Empty entries remain, such as
  // the fence at level 0 and the wild ground at levels 2 and 3.
  director.SquareLevel = {looks, director.SquareFence, colliders, walks, wilds};
  AddExpansion(stage, director.square, kSquare, 1, stage.world);
  AddPairingPlaces(stage);
}

Ref<MapPigAnimatorControl> BuildWalker() {
  Object& root = Object::Create("MapPig");
  AddPiece("areas", "PigShadow", root);
  const auto agent = root.Add<NavAgent>();
  agent->speed = 0.28f;
  agent->angular_speed = 200;
  agent->radius = 0.2f;
  agent->snap_distance = 0.5f;
  return root.Add<MapPigAnimatorControl>();
}

}  // namespace

void BuildAreas(Stage& stage) {
  // Stores the function and not a pig, so calling it builds a new walker.
  stage.pigs.PigCopyObject = BuildWalker;
  stage.pigs.InsScale = 0.4f;
  BuildFarm(stage);
  BuildPasture(stage);
  BuildSquare(stage);
}

}  // namespace marl::map
