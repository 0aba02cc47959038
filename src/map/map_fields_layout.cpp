// The plots and their crops, the obstacles, and the tools.
#include "engine/render/model.h"
#include "map/crops/land_controller.h"
#include "map/crops/plant_generator.h"
#include "map/crops/sickle_control.h"
#include "map/decor/seasonal_paint.h"
#include "map/map_layout.h"
#include "map/obstacles/obstacle_controller.h"
#include "map/touch/placement_helpers.h"

namespace marl::map {
namespace {

// They are numbered from the north-east, so that the four free ones (3, 4, 7, 8) lie in the home view.
constexpr int kColumns = 4, kRows = 3;
// Centre of plot 1, as x and z on the ground; higher plots step west along a row, then south to
// the next. Plot 12 ends up at (7 - 3 × 1.5, -5.25 - 2 × 1.5) = (2.5, -8.25).
constexpr Vec2 kFirstPlot{7, -5.25f};
constexpr float kPlotSpacing = 1.5f;

// Makes one crop of the given kind, with a mesh for each of its three growth stages in Lv_mesh, so
// that stage 1 is at index 0. The crop starts with that first mesh.
Ref<Map_PlantController> BuildCrop(int kind) {
  const auto crop = Object::Create(fmt::format("Crop{}", kind)).Add<Map_PlantController>();
  Object& plant = crop->object().AddChild("Plant");
  plant.tag = kCropTag;
  plant.layer = kCutLayer;
  AddBlock(plant, {1.1f, 0.5f, 1.1f});

  Object& mover = plant.AddChild("Mover", {0, 0.1f, 0});
  const ModelPtr field = LoadModel("map/field");
  for (int stage = 1; stage <= 3; ++stage)
    crop->Lv_mesh.push_back(field->root->Find(fmt::format("Crop{}_{}", kind, stage))->Get<Renderer>()->mesh);
  crop->plant_single = {mover.Add<MeshRenderer>(crop->Lv_mesh[0], field->FindMaterial("field"))};
  mover.Add<IsoFix>();
  const auto piece = mover.AddChild("Piece").Add<Map_DotweenMove>();
  piece->End_Value = 0.8f;
  piece->Dur_Time = 0.45f;
  crop->FoodCol = {piece};

  Object& carrier = crop->object().AddChild("Harvest", {0, 0.3f, 0});
  carrier.SetActive(false);
  crop->flyToUI = carrier.Add<FlyToUI>();
  crop->flyToUI->EndRot = {-15, 0, 0};
  return crop;
}

Ref<ObstacleController> BuildObstacle(ObstacleData::Kind kind, Object& slot) {
  // The order has to match ObstacleData::Kind, whose values count from 1: kind 3 reads index 2,
  // the large tree. A kind outside 1 to 4 would index past the table.
  static const std::pair<const char*, Vec3> kKinds[] = {{"Tree", {0.6f, 0.85f, 0.45f}},
                                                        {"Rock", {0.65f, 0.45f, 0.55f}},
                                                        {"LargeTree", {0.75f, 1.25f, 0.55f}},
                                                        {"LargeRock", {0.85f, 0.6f, 0.7f}}};
  const auto& [name, size] = kKinds[static_cast<int>(kind) - 1];
  Object& object = AddPiece("obstacles", name, slot);
  PaintForSeason(object, true);
  // The children of the model are the pieces that it breaks into. Each gets its own body and a
  // collider that meets only the ground, so pieces do not push one another; the colliders stay off
  // for now.
  for (Object* part : object.Children()) {
    part->layer = kDebrisLayer;
    part->Add<RigidBody>();
    const auto shape = part->Add<SphereCollider>(0.12f);
    shape->collides_with = LayerBit(kGroundLayer);
    shape->SetEnabled(false);
    const auto piece = part->Add<gravity_test>();
    piece->GravityForce = 22;
    piece->Force = 14;
    piece->ImpactTime = 9;
    piece->SleepImpactTime = 0.8f;
  }
  const auto obstacle = object.Add<ObstacleController>();
  obstacle->col = AddBlock(object, size);
  return obstacle;
}

void AddPlot(Stage& stage, Object& fields, int index) {
  Map_GameDirection& director = stage.director;
  // Index 5 is column 1 of row 1, so plot 6 lies at (5.5, -6.75).
  const Vec2 place = kFirstPlot - Vec2(index % kColumns, index / kColumns) * kPlotSpacing;
  Object& holder = fields.AddChild(fmt::format("Plot{}", index + 1), OnGround(place));
  Object& soil = AddPiece("field", "Plot", holder);
  // AddPiece names a piece after its model node, so this name has to be set afterwards.
  soil.name = kPlotName;
  const auto plot = soil.Add<Map_LandCotroller>();
  plot->land_number = index + 1;
  plot->col = AddBlock(soil, {1.35f, 0.2f, 1.35f});
  plot->Ori = Rgb(0xb5804f);
  plot->BeOverlap = Rgb(0xf0c070);
  plot->UnlockGreen = LawnForSeason(Rgb(0xa9bd66));
  // This list, LockObject and ParticlePos each gain one entry per call, so index i in all three
  // belongs to plot i + 1.
  director.LandOrderObject.push_back(plot);

  Object& slots = holder.AddChild("Obstacles");
  // Two slots on a diagonal: (-0.32, 0.22) at the back left and (0.32, -0.32) at the front right,
  // in x and z.
  for (const float side : {-1.f, 1.f}) slots.AddChild("Slot", {0.32f * side, 0.05f, -0.05f - 0.27f * side});
  director.LockObject.emplace_back(slots);

  ParticleEffect ripe = Sparkles(5, {1.1f, 0.3f, 1});
  // Sparkles leaves this off. With it on, a marker plays as soon as it is activated, without
  // waiting for the next ParticleRepeat.
  ripe.play_on_enable = true;
  director.ParticlePos.emplace_back(AddParticles(holder, "Ripe", ripe, {0, 0.6f, 0})->object());
}

void AddSickle(Stage& stage, Map_UImanager& screen) {
  // Hidden twice over, by zero scale and by being inactive, so showing it takes both a scale and
  // an activation.
  Object& sickle = stage.world.AddChild("Sickle").SetLocalScale(0.f);
  sickle.layer = kCutLayer;
  sickle.SetActive(false);
  Object& edge = sickle.AddChild("Edge");
  // The sickle floats; its edge reaches down the line of sight to the crops.
  screen.SickleCutCol = edge.Add<BoxCollider>(Vec3(0.3f, 0.5f, 0.3f), Vec3(0, -0.7f, 0.8f));
  screen.SickleCutCol->is_trigger = true;
  screen.SickleCutCol->collides_with = LayerBit(kCutLayer);
  screen.SickleCutCol->SetEnabled(false);
  edge.Add<RigidBody>()->is_kinematic = true;
  edge.Add<Map_SickleControl>()->blade = AddPiece("field", "Sickle", sickle);
  screen.Sickle = sickle;
}

}  // namespace

void BuildFields(Stage& stage, Map_UImanager& screen) {
  Map_GameDirection& director = stage.director;
  Object& fields = stage.world.AddChild("Fields");
  for (int index = 0; index < kColumns * kRows; ++index) AddPlot(stage, fields, index);
  // The middle of the four free plots: (3.25, -6) lies between columns x = 4 and 2.5 and rows z =
  // -5.25 and -6.75.
  director.FakeObstacle = AddPiece("areas", "Weeds", fields, kFirstPlot - Vec2(2.5f, 0.5f) * kPlotSpacing);
  PaintForSeason(*director.FakeObstacle);
  Object& range = fields.AddChild(kSickleRangeName);
  range.layer = kSickleRangeLayer;
  // Centred on the whole grid, at (4.75, -6.75), and much wider than the plots.
  AddBlock(range, {12, 0.02f, 10}, kFirstPlot - Vec2(1.5f, 1) * kPlotSpacing);
  fields.Add<Map_FarmPlantGenerator>()->Plant_type = BuildCrop;
  AddSickle(stage, screen);

  director.JumpMat = Material::Create(shader::kBounce);
  director.BeCutAngle = {-20, 0, 25};
  director.Ori_MapMat = LoadModel("map/obstacles")->FindMaterial("obstacles");
  // Both names share one copy, so the outline set below shows through either, while Ori_MapMat
  // stays without it.
  director.RockMat = director.RockMat2 = director.Ori_MapMat->Copy();
  director.RockMat->SetColor("_OutlineColor", kWhite);
  director.RockMat->SetFloat("_Outline", 8);
  director.build_obstacle = BuildObstacle;
  // Gives back a factory: a new tool without a parent is made at each call, not while the scene is
  // built.
  const auto tool = [](const char* name) { return [name]() -> Object& { return AddPiece("field", name, nullptr); }; };
  director.MapAxe = {tool("Axe"), {-0.62f, 0.05f, -0.3f}, {0, 0, -24}};
  director.MapPickel = {tool("Pickaxe"), {0.62f, 0.15f, -0.3f}, {0, 0, 35}};
}

}  // namespace marl::map
