// The map's camera, its land, and the village along the road.
#include "map/map_layout.h"

#include "content/loaders/landscape_information.h"
#include "engine/render/model.h"
#include "map/buttons/building_button_control.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/construction/construction_controller.h"
#include "map/decor/map_decor.h"
#include "map/decor/scene_helpers.h"
#include "map/decor/seasonal_paint.h"
#include "map/map_scene.h"
#include "map/touch/mapscene_raycast.h"
#include "map/touch/placement_helpers.h"
#include "pigs/weather.h"
#include "progress/news/news_flipbooks.h"
#include "ui/kit/camera_crop.h"
#include "ui/overlay/canvas_order.h"
#include "ui/sound/button_sound_control.h"

namespace marl {
namespace map {
namespace {

constexpr Vec3 kHome{0, 0, -0.45f};
// In an orthographic view the distance does not change the size of things; it only keeps the
// camera clear of the scenery.
constexpr float kPitch = 45, kCameraDistance = 25;
// World z of the name signs along the road. Callers subtract the building's own z, because signs
// are placed relative to their building: the shop at z = -2 gets an offset of -1.15.
constexpr float kSignZ = -3.15f;

Ref<Camera> BuildCamera() {
  // From the point looked at to the camera: at 45 degrees and distance 25, about 17.7 up and 17.7
  // south. Adding it to any ground point gives the camera position that centres that point.
  const Vec3 back = Euler(kPitch, 0, 0) * kForward * -kCameraDistance;
  const auto camera = Camera::CreateMain(kHome + back, kHome);
  camera->orthographic = true;
  camera->orthographic_size = kHomeZoom;
  camera->outline_scale = 0.8f;
  Object& object = camera->object();
  object.Add<CameraCrop>();
  // Map_GameDirection::Awake stores this mask as its normal one, so it has to be set before then.
  object.Add<CameraTouchLayer>()->mask = LayerBit(kDefaultLayer) | LayerBit(kUiLayer);
  object.Add<FullscreenTouchLayer>();
  object.Add<DragGesture>();

  const auto control = object.Add<CameraPinchZoom>();
  control->theCamera = camera;
  control->OffsetCameraJump = 0.3f;
  control->test_offset = back;
  control->test2 = Vec3(0.75f, 0, -2.4f) + back;  // where the camera looks down on the mailbox

  Object& edges = Object::Create("Edges");
  edges.layer = kEdgeLayer;
  const auto bounds = edges.Add<CameraBoundsCheck>();
  bounds->cam = camera;
  // Four thin walls on a layer of their own mark the limits of the view: x from -13.5 to 13.5 and
  // z from -13 to 10.
  bounds->E = AddBlock(edges.AddChild("East"), {0.1f, 0.1f, 60}, {13.5f, 0});
  bounds->W = AddBlock(edges.AddChild("West"), {0.1f, 0.1f, 60}, {-13.5f, 0});
  bounds->N = AddBlock(edges.AddChild("North"), {60, 0.1f, 0.1f}, {0, 10});
  bounds->S = AddBlock(edges.AddChild("South"), {60, 0.1f, 0.1f}, {0, -13});

  const auto touch = Object::Create("Touch").Add<MapsceneRaycast>();
  touch->mask = LayerBit(kGroundLayer);
  // Along the line of sight, so that the sickle floats above the crops and still lies under the finger.
  touch->offset = glm::normalize(back) * 1.3f;
  // Taken along the camera's own up axis, so it is a shift straight up on the screen, not in the
  // world.
  touch->FoodUIOffset = object.Up() * 1.6f;
  touch->object().Add<Map_RaycastControl>();
  return camera;
}

// Lays out the scenery that does not depend on the player's progress. Models are painted for the
// season, and the distant trees are merged for drawing while the fruit trees stay separate.
void BuildLand(Stage& stage) {
  Object& land = SpawnModel("map/land", stage.world);
  UseSeasonalGrass(*land.Find("Grass"));
  stage.lamps.push_back(land.Find("Light"));
  land.Find("Flowers")->SetActive(!IsSnowy());
  PaintForSeason(*land.Find("Village"), true);
  Object& woods = SpawnModel("map/woods", stage.world);
  PaintForSeason(woods);
  DropShadows(woods);
  DropShadows(*land.Find("Village"));

  // The block is one unit high and rests on y = -1, so its top is the ground plane at y = 0, where
  // OnGround puts things.
  Object& ground = stage.world.AddChild("Ground", {0, -1, 0});
  ground.layer = kGroundLayer;
  AddBlock(ground, {60, 1, 60});

  Object& grove = stage.world.AddChild("Grove");
  for (const Vec2 place : {Vec2(-8.7f, -0.7f),
                           {-8.5f, 2.4f},
                           {-8.3f, 4.2f},
                           {-9.3f, -6.6f},
                           {9.6f, -1.6f},
                           {5.4f, 4.6f},
                           {-0.2f, 5.6f},
                           {-0.5f, -9.2f},
                           {-7.6f, -9.4f},
                           {10.2f, -7.6f},
                           {3.2f, 5.5f},
                           {-3.9f, 5.6f}}) {
    // The value derived from x differs from tree to tree, yet is the same at every load.
    SpawnSeasonalTree(grove, OnGround(place), place.x * 40, 0.46f);
  }
  DropShadows(grove);
  // Batching comes last, once all the trees exist and their shadows are set; batched trees must
  // not move afterwards.
  BatchStatic(grove);

  const auto turner = stage.world.Add<Rotation_Editor>();
  turner->test = 40;
  // These trees are children of the world and not of the grove, because they shake and so cannot
  // be part of its static batch.
  for (const Vec2 place : {Vec2(-5.3f, -0.9f), {-2.45f, -1}, {6.1f, -0.9f}, {10.4f, 0.2f}, {-2, -8.6f}}) {
    Object& tree = AddPiece("areas", "FruitTree", stage.world, place).SetLocalScale(0.85f);
    PaintForSeason(tree);
    AddBlock(tree, {0.7f, 1.3f, 0.6f});
    const auto shake = tree.Add<ShakeAnimation>();
    shake->Shake_Vec4 = {0.12f, 0, 0, 0};
    shake->ShakePower = 22;
    shake->ShakeTime = 0.57f;
    turner->RotTransAry.push_back(tree);
  }
}

// One of the buildings that are a single piece.
Building AddHouse(Stage& stage, const std::string& name, Vec2 place, Vec3 size, int name_key, float sign_z = kSignZ) {
  const Building house = AddBuilding(stage, name, place, name_key, {0, sign_z - place.y});
  // The piece is renamed from its node name to one that is the same for every house.
  AddPiece("buildings", name, house.body).name = "Model";
  // Raising the tap object is undone in the collider's centre, which subtracts the same 0.6. For a
  // height of 1.4 the centre is 0.1 above the tap object and 0.7 above the ground, so the box
  // still spans 0 to 1.4. Change both numbers together.
  house.tap->object().SetLocalPosition({0, 0.6f, 0});
  // It reaches forward under the name sign.
  house.tap->object().Add<BoxCollider>(size, Vec3(0, size.y / 2 - 0.6f, -0.25f));
  return house;
}

// Covers a building with trees, rocks and a board. They hang under its body and start visible; the
// caller hands the list to the director, which needs it to take them away.
std::vector<Ref<Object>> AddLocks(const Building& building) {
  std::vector<Ref<Object>> locks;
  for (const char* piece : {"LockTrees", "LockRocks", "LockBoard"}) {
    locks.emplace_back(AddPiece("buildings", piece, building.body));
    PaintForSeason(*locks.back());
  }
  return locks;
}

// The store has one model per level, all at the same place, with a single collider that
// FoodStoreBuildControl resizes. Until that runs, all three models are active and the collider has
// no size of its own.
void BuildStorehouse(Stage& stage) {
  constexpr Vec2 kPlace{7.4f, -2};
  const Building store = AddBuilding(stage, "Store", kPlace, 1008, {0, kSignZ - kPlace.y});
  stage.director.StoreGesture = store.tap;
  auto& data = stage.director.FoodStoreData;
  data.FoodStoreCollider = store.tap->object().Add<BoxCollider>();
  for (int level = 1; level <= 3; ++level) {
    data.FoodStoreLevelBuilding.emplace_back(AddPiece("buildings", fmt::format("Store{}", level), store.body));
    // Heights are 1.2, 1.4 and 1.6 for levels 1 to 3. With the centre at half the height, the box
    // stands on the ground, as this tap object is not raised like those of AddHouse.
    const float height = 1 + 0.2f * static_cast<float>(level);
    data.Colliderdata.push_back({{0, height / 2, -0.25f}, {1.9f, height, 2}});
  }
  for (const char* place : {"StorePlace0", "StorePlace1"})
    data.FoodStorePlace.emplace_back(AddPiece("buildings", place, store.group));
  // On the same spot as the store, but hidden until ConstructSetting finds an upgrade under way.
  data.FoodStoreConstruction = AddSite(stage, "StoreSite", kPlace);
}

// Places the buildings and gives the director the tap gesture of each, which WireBuildings relies
// on later. The director also gets the movable parts of the mailbox.
void BuildVillage(Stage& stage, Rovo_WeatherManager& weather) {
  Map_GameDirection& director = stage.director;
  const Building shop = AddHouse(stage, "Shop", {-6.7f, -2}, {1.9f, 1.4f, 2}, 1003);
  director.CenterGesture = shop.tap;
  weather.PigCenterLight = shop.body.FindDescendant("Light");

  const Building auction = AddHouse(stage, "Auction", {-3.9f, -1.9f}, {1.7f, 1.4f, 2.1f}, 1004);
  director.AuctionGesture = auction.tap;
  director.UnlockAuction = AddLocks(auction);

  const Building exchange = AddHouse(stage, "Exchange", {4.95f, -1.95f}, {1.7f, 1.4f, 2}, 1007);
  director.ExRecipeGesture = exchange.tap;
  director.UnLockExRecipe = AddLocks(exchange);
  weather.MapExRecipeLight = exchange.body.FindDescendant("Light");

  const Building book = AddHouse(stage, "Book", {2.6f, -2.05f}, {1.6f, 1.3f, 1.9f}, 1006);
  director.BookGesture = book.tap;
  // The lights of the shop and the exchange go to the weather manager instead, so they are not in
  // this list.
  for (const Building& lit : {auction, book}) stage.lamps.push_back(lit.body.FindDescendant("Light"));

  // This one stands north of the road, so it needs its own sign position: 1.1 puts the sign 0.8 in
  // front of it, where kSignZ would put it about 5 units away.
  const Building hunt = AddHouse(stage, "Hunt", {7.45f, 1.9f}, {2, 1.7f, 1.4f}, 1002, 1.1f);
  director.HuntGesture = hunt.tap;
  PaintForSeason(hunt.body);
  director.BoardGesture = AddHouse(stage, "Board", {-1.45f, -2.4f}, {1.3f, 1.2f, 1.2f}, 1005).tap;

  const Building mailbox = AddHouse(stage, "Mailbox", {0.65f, -2.55f}, {1, 1, 1.1f}, 1010);
  director.MailBoxGesture = mailbox.tap;
  director.MailBoxFlag = mailbox.body.FindDescendant("Flag");
  director.MailBoxCover = mailbox.body.FindDescendant("Cover");
  director.Newspaper = mailbox.body.FindDescendant("Newspaper");
  BuildStorehouse(stage);
}

// Builds the newspaper on a canvas above the map and gives the director the parts it opens and
// closes. The dimmer behind it starts hidden.
void BuildNewspaperView(Map_GameDirection& director) {
  Object& canvas = theme::ScreenCanvas("NewsCanvas", canvas_order::kScenePopup);
  director.DefendPlane = theme::Hidden(theme::Dimmer(canvas))->object();
  const auto news = BuildNewspaper(canvas);
  director.news = news;
  director.NewspaperObject = news->object();
  director.NewspaperCloseBut = news->NewspaperCloseBut;
  director.NewspaperLeftBut = news->NewspaperLeftBut;
  director.NewspaperRightBut = news->NewspaperRightBut;
}

}  // namespace

// Clones one named node of a map model, so the loaded model itself is left alone. The node must
// exist, as the result of Find is dereferenced at once. The place is relative to the parent and
// replaces the node's position in the model; with a null parent it is a place in the world.
Object& AddPiece(const std::string& model, const std::string& node, Ref<Object> parent, Vec2 place) {
  Object& piece = Instantiate(*LoadModel("map/" + model)->root->Find(node), parent);
  piece.name = node;
  return piece.SetLocalPosition(OnGround(place));
}

// Reaches only the renderers that exist at the time of the call, so it must come after the
// children have been added.
void DropShadows(Object& root) {
  for (const auto& renderer : root.GetAllInChildren<Renderer>()) renderer->casts_shadow = false;
}

// The y of `place` is z on the ground. The box stands on the object's origin instead of being
// centred on it: a height of 1 gives a centre at 0.5.
Ref<BoxCollider> AddBlock(Object& object, Vec3 size, Vec2 place) {
  return object.Add<BoxCollider>(size, Vec3(place.x, size.y / 2, place.y));
}

// The pin lives on the sign canvas and not under its target, so hiding the target does not by
// itself hide a pin in the hierarchy; MapPin ties the two together.
Object& AddPin(Stage& stage, std::string name, Object& target, Vec3 offset, Vec2 size) {
  Object& pin = theme::Group(stage.signs, std::move(name), theme::Size(size.x, size.y));
  // Signs overlap the buildings on screen, so taps have to pass through them to the tap areas
  // beneath.
  pin.Add<FadeGroup>()->takes_taps = false;
  pin.Add<MapPin>(target, offset);
  return pin;
}

// Makes a group with two siblings: Tap receives the touches and Body holds whatever is seen. The
// collider is left to the caller, because its shape differs from building to building.
// `sign_place` is relative to the group.
Building AddBuilding(Stage& stage, const std::string& name, Vec2 place, int name_key, Vec2 sign_place) {
  Object& group = stage.buildings.AddChild(name, OnGround(place));
  Object& tap = group.AddChild("Tap");
  Object& body = group.AddChild("Body");
  // The gesture returned below is not added by hand here, so this component must be added before
  // Tap is asked for it.
  tap.Add<Map_BuildingButtonControl>()->buliding = body;

  Object& sign = AddPin(stage, name + "Name", group, OnGround(sign_place), {190, 50});
  const BoxStyle plate{.fill = theme::kPanel, .radius = 25, .border = 4, .border_color = theme::kOutline, .shadow = 4};
  theme::Label(theme::Shape(sign, "Plate", plate), {"map", name_key}, theme::Fill({14, 4}), {.size = 30});
  return {group, body, tap.Get<TapGesture>()};
}

// One burst of gold and white, not played on activation; a caller that wants that switches it on
// in the returned value, as AddPlot does.
ParticleEffect Sparkles(int count, Vec3 area) {
  return {.shape = ParticleShape::kSparkle,
          .colors = {kWhite, theme::kGold},
          .burst = count,
          .area = area,
          .lifetime = {0.7f, 1.4f},
          .speed = {0.2f, 0.6f},
          .size = {0.18f, 0.36f},
          .fade_in = 0.3f,
          .play_on_enable = false};
}

Ref<ConstructionController> AddSite(Stage& stage, const std::string& name, Vec2 place) {
  // Created at the first call and shared by all the sites.
  static const auto kGiftBox = MakeNumberedController("State", {{"rest"}, {"shake"}, {"open"}});
  Object& object = SpawnModel("map/site", stage.world, OnGround(place));
  object.name = name;
  // Sites wait out of sight; ShowSite starts the one for the level being built and keeps the
  // others of its area hidden.
  object.SetActive(false);
  AddBlock(object, {1.5f, 1.1f, 1.5f});
  const auto site = object.Add<ConstructionController>();
  site->Gift = object.Find("Gift");
  site->anim = object.Get<Animator>();
  site->anim->SetController(kGiftBox);
  site->Shine = AddParticles(object, "Shine", Sparkles(10, {1.6f, 0.9f, 1.2f}), {0, 0.8f, -0.3f});
  site->Burst = AddParticles(object, "Burst",
                             {.shape = ParticleShape::kStar,
                              .colors = {theme::kGold, theme::kPink.face, theme::kInfo.face, kWhite},
                              .burst = 40,
                              .lifetime = {1, 1.7f},
                              .speed = {2, 4},
                              .spread = 45,
                              .gravity = 4,
                              .size = {0.15f, 0.3f},
                              .spin = {-200, 200},
                              .play_on_enable = false},
                             {0, 0.7f, 0});
  return site;
}

}  // namespace map

// Builds the whole scene in an order that the parts depend on. The builders fill the stage and the
// director as they go, and the last lines pass on what they have gathered.
void BuildMapScene() {
  // The camera comes first, so that whatever is pinned to the map follows it within the frame.
  const auto camera = map::BuildCamera();
  UseSeasonalSky(camera);
  // Awake of the director reads fields such as FakeObstacle and KamoRoot, which are only filled
  // further down, so it must not run before this function has finished.
  const auto director = Object::Create("Director").Add<Map_GameDirection>();
  director->standardLayer = camera->Get<CameraTouchLayer>();
  const auto pigs = director->object().Add<MapPigGenerate>();
  const auto weather = Object::Create("Weather").Add<Rovo_WeatherManager>(Rovo_WeatherManager::MapScene);
  weather->MainCamera = camera;

  Object& world = Object::Create("World");
  map::Stage stage{world, world.AddChild("Buildings"), theme::ScreenCanvas("Signs", canvas_order::kBottom), *director,
                   *pigs};
  Object& canvas = theme::ScreenCanvas();
  canvas.Add<ButtonSoundControl>();
  // Needed before BuildFields, which stores the sickle and its cutting collider in it.
  const auto screen = BuildCropScreen(canvas);

  map::BuildLand(stage);
  map::BuildVillage(stage, *weather);
  map::BuildAreas(stage);
  map::BuildFields(stage, *screen);
  map::BuildVisitors(stage);
  map::BuildNewspaperView(*director);
  // Has to follow BuildNewspaperView, since the director has no close button until then.
  const auto control = camera->Get<CameraPinchZoom>();
  control->NewspaperCloseBut = director->NewspaperCloseBut->object();
  control->FoodPopUp = screen->FoodPopUp;
  weather->TruckLightGroup = director->TruckNav->object().FindDescendant("Lights");
  // The fences and lamps are read from the stage only now, after the builders have added theirs; a
  // builder called later would be left out.
  world.Add<Map_ItemManager>()->fences = stage.fences;
  world.Add<Map_NightLights>()->lamps = stage.lamps;
}

// Gives the world point for a spotlight on a building. It needs the director's Instance, so it can
// be used only once the map has woken.
Vec3 MapTapAreaPosition(ui::MapBuilding building) {
  const Map_GameDirection& director = *Map_GameDirection::Instance;
  // In the order of MapBuilding, each with the canvas units that undo the spotlight's offset.
  const std::pair<Ref<TapGesture>, Vec2> kAreas[] = {{director.CenterGesture, {170, -40}},
                                                     {director.FarmGesture, {35, 50}},
                                                     {director.HuntGesture, {-20, -40}},
                                                     {director.BoardGesture, {-10, -50}}};
  // The enum value is the index, so a new MapBuilding needs an entry at the same position in
  // kAreas.
  const auto& [tap, shift] = kAreas[static_cast<int>(building)];
  const Camera& camera = *Camera::Main();
  constexpr float kHalfCanvasHeight = 540;
  // The orthographic size is half the view's height in world units, so dividing it by half the
  // canvas height turns canvas units into world units. At a size of 5.4 one unit is 0.01, and
  // {170, -40} becomes 1.7 right and 0.4 down. The camera's rotation makes that a shift along the
  // screen, and it scales with the zoom.
  return tap->object().Position() +
         camera.object().Rotation() * Vec3(shift * (camera.orthographic_size / kHalfCanvasHeight), 0);
}

}  // namespace marl
