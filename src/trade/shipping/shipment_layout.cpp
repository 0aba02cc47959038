/*
 * Builds everything the shipment overlay shows: the truck, the stage with its own camera, the
 * popups and the props of the special departures. BuildShipmentOverlay runs the Add... helpers in
 * turn, and each stores its objects in the fields of ShipmentManager, whose methods the buttons
 * call. Apart from the truck, the pieces start hidden. BuildShipmentAnimation is separate: it
 * makes the props for one type of departure, in the starting poses that the routines of
 * ShipmentAnimationManager expect.
 */
#include "content/loaders/adornment_slots.h"
#include "content/loaders/landscape_information.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "pigs/truck_animation.h"
#include "pigs/weather.h"
#include "trade/self_rotate.h"
#include "trade/shipping/shipment_animation_manager.h"
#include "trade/shipping/shipment_manager.h"
#include "trade/shipping/truck_control.h"
#include "ui/kit/camera_crop.h"
#include "ui/overlay/canvas_order.h"
#include "ui/sound/button_sound_control.h"
#include "ui/sound/sound_controller.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;
using namespace shipment_stage;
using PigTypes = ShipmentAnimationManager::PigTypes;

// Shared by the paper confetti of the result popup and that of the party on the stage.
const std::vector<Color> kConfetti = {kGold, kPink.face, kInfo.face, kGo.face, kMain.face, kWhite};

// ---- The truck and the stage

void AddTruck(ShipmentManager& overlay, const Ref<Rovo_WeatherManager>& weather) {
  const TruckParts parts = BuildTruck(overlay.object(), {kRoadX, 0, 0});
  Object& truck = *parts.root;
  overlay.TruckObj = truck;
  overlay.PigPos = parts.pig_place;
  // The trigger box below stands on the ground: a height of 2.4 around 1.2 spans 0 to 2.4, and a
  // depth of 3.4 around -1 runs from -2.7 to 0.7.
  truck.tag = "Truck";
  // A carried pig hangs nearer the camera than the ground under the finger, so the box reaches out towards the
  // farm: a pig that is seen over the truck's bed gets on.
  truck.Add<BoxCollider>(Vec3(3.6f, 2.4f, 3.4f), Vec3(0, 1.2f, -1))->is_trigger = true;
  truck.Add<Rovo_TruckAnimationManager>()->TruckAnimator = parts.animator;
  overlay.truckControl = truck.Add<TruckControl>();
  overlay.truckControl->TruckParticle = parts.exhaust;
  // The overlay also works in a scene without a weather manager, so the pointer is tested before
  // each use.
  if (weather) weather->TruckLightGroup = parts.lights;
}

void AddStage(ShipmentManager& overlay, const Ref<Rovo_WeatherManager>& weather, bool is_farm) {
  Object& stage = Hidden(overlay.object().AddChild("ShipmentScene"));
  overlay.ShipmentSceneObj = stage;
  // The result of Find is dereferenced at once, so the stage model must keep a child named Grass.
  UseSeasonalGrass(*SpawnModel("trade/stage", stage).Find("Grass"));
  // Four pairs of trees line the road and stand wider apart with distance: at 91 they are 91 / 10
  // - 2.4 = 6.7 from its middle, at 115 they are 9.1. Adding side to z sets the left tree 2 units
  // nearer than the right one, which breaks up the symmetry.
  for (const float z : {91, 98, 106, 115}) {
    for (const float side : {-1, 1})
      SpawnSeasonalTree(stage, {kRoadX + side * (z / 10 - 2.4f), 0, z + side}, z * 47, 1.25f);
  }
  SpawnModel(is_farm ? "trade/stage_farm" : "trade/stage_square", stage);
  // The loop is prewarmed, so petals already fill the air when the stage comes into view.
  AddParticles(stage, "Petals",
               {.shape = ParticleShape::kPetal,
                .colors = {kWhite, Rgb(0xffc2d4)},
                .rate = 7,
                .loop = true,
                .area = {16, 2, 10},
                .lifetime = {4, 6},
                .speed = {0.8f, 1.3f},
                .direction = {0.6f, -1, 0},
                .wobble = 0.5f,
                .size = {0.12f, 0.2f},
                .spin = {-120, 120},
                .prewarm = true},
               {-1, 5.5f, 89});

  // It carries the main tag so that the scene, which goes on behind the stage, is never without a main camera.
  Object& eye = stage.AddChild("ShipmentCamera", {kRoadX, 2.5f, 78.3f}).SetLocalEuler({4, 0, 0});
  eye.tag = Camera::kMainTag;
  const auto camera = eye.Add<Camera>();
  camera->field_of_view = 38;
  camera->horizon = Rgb(0xfff3d6);
  eye.Add<CameraCrop>();
  UseSeasonalSky(camera);
  // Hands over the stage's camera, which the weather manager could not find by itself while the
  // stage is hidden.
  if (weather) weather->ShipmentCamera = camera;
}

// ---- Popups

Ref<Image> Portrait(Node parent, const Placement& place) {
  const auto picture = FramedPicture(parent, {}, place, Rgb(0xd8f0c0));
  // The rays are added after the picture, so they have to be moved to the front of the sibling
  // order to lie behind it.
  Rays(PlateOf(picture), Fill(10), kWhite)->object().SetAsFirstSibling();
  return picture;
}

Ref<Text> GivenName(Node parent, const Placement& place, Vec2 align = anchor::kCenter) {
  const auto text = Label(parent, "", place, {.size = kLargeText, .color = kQuiet, .align = align});
  // With rich text off, tags typed into a name appear as plain characters and cannot change the
  // label's look.
  text->rich = false;
  return text;
}

// Both pictures and both texts start empty and are filled in for the pig at hand. The second
// button's label depends on the scene, while its handler is the same in both.
void AddConfirmation(ShipmentManager& overlay, Node canvas, bool is_farm) {
  const auto popup =
      Popup(canvas, {.name = "ShipmentConfirm",
                     .size = {1060, 640},
                     .title = {"shipment", 1000},
                     .close = &ShipmentManager::ClosShipmentConfirm,
                     .buttons = {Main("Btn_Shipment", {"farm", 46}, &ShipmentManager::TouchShipment),
                                 Go("Btn_OtherScene", is_farm ? Words("farm", 47) : Words("shipment", 1012),
                                    &ShipmentManager::TouchOtherScene)}});
  overlay.ShipmentUIObj = Hidden(popup.root);
  // The indexes follow the order of .buttons above; swapping the entries there means swapping them
  // here.
  overlay.ShipmentBtn = popup.buttons[0];
  overlay.OtherSceneBtn = popup.buttons[1];
  overlay.PigPhoto = Portrait(popup.body, Left(20, 0, 350, 350));
  const auto plate = Well(popup.body, "Plate", Right(-20, 0, 540, 350));
  overlay.GenderShipmentConfirmImage = Icon(plate, {}, Top(0, -26, 104, 104));
  overlay.ConfirmPigKindText = Label(plate, "", TopStrip(100, 136, 24), {.size = 60});
  overlay.ConfirmPigNameText = GivenName(plate, TopStrip(76, 240, 24));
}

void AddOfferDialog(ShipmentManager& overlay, Node canvas) {
  const auto popup =
      Popup(canvas, {.name = "OfferDialog",
                     .size = {1060, 660},
                     .title = {"shipment", 1002},
                     .buttons = {Main("Btn_OfferOk", {"shipment", 1005}, &ShipmentManager::OfferOkBtnEvent)}});
  overlay.OfferControlGroup = Hidden(popup.root);
  Icon(popup.body, "common/square", TopLeft(20, -10, 210, 210));
  LeftLabel(popup.body, {"shipment", 1003}, TopRight(0, 0, 690, 230));
  const auto well = Well(popup.body, "Offer", BottomStrip(124, 10, 100));
  overlay.OfferControlBtn = CheckBox(well, "OfferCheck", {"shipment", 1004}, Fill({90, 16}));
  // The box starts ticked. Setting it silently, and before the click sound is attached, keeps the
  // build from making a noise.
  overlay.OfferControlBtn->SetOnSilently(true);
  overlay.OfferControlBtn->on_changed.Add(overlay, [](bool) { PlaySound("click"); });
}

void AddFarewell(ShipmentManager& overlay, Node canvas) {
  Object& screen = Hidden(Group(canvas, "ShipmentMessage"));
  // The field holds the whole screen, not the card, so hiding it takes the postcard, the caption
  // and the tap area away together.
  overlay.ShipmentMessageUIObj = screen;
  // The tap area is the full screen, so a tap anywhere on it closes the message; the usual press
  // feedback is dropped because it would move everything at once.
  Tappable(screen, &ShipmentManager::CloseShipmentMessageUI)->DropFeedback();
  const auto card = Popup(screen, {.name = "Postcard", .size = {1300, 600}, .title = {"shipment", 1006}});
  overlay.MessagePigPhoto = Portrait(card.body, Left(10, 0, 400, 400));
  // Tilting the plate turns the frame and the picture together.
  PlateOf(overlay.MessagePigPhoto).SetLocalEuler({0, 0, 4});
  overlay.PigMessageText = Named("Farewell", Label(card.body, "", TopRight(0, 0, 740, 290), {.size = 48}));
  Divider(card.body, BottomRight(0, 150, 740, 4));
  // Name and kind both end 100 from the right edge, which leaves room for the heart, 80 wide, in
  // the corner.
  overlay.MessagePigNameText = GivenName(card.body, BottomRight(-100, 10, 620, 60), anchor::kRight);
  overlay.MessagePigKindText = RightLabel(card.body, "", BottomRight(-100, 72, 620, 64), kLargeText);
  Icon(card.body, "theme/heart", BottomRight(0, 62, 80, 80));
  Caption(screen, {"shipment", 1007}, Center(0, -380, 900, 70));
}

// Draws a place that stays visible and a hidden medal over it. Both share a centre: in slot 0 the
// medal's is -6 + 60 = 54 and the place's 6 + 48 = 54. Each further slot moves both by 116, so
// slot 3 puts the medal at 342.
Ref<Image> Medal(Node parent, const char* name, Art art, int slot) {
  const Placement place = BottomLeft(-6 + slot * 116.f, -4, 120, 138);
  Shape(parent, "MedalPlace", {.fill = kRow, .radius = 50}, BottomLeft(6 + slot * 116.f, 32, 96, 96));
  return Hidden(Named(name, Icon(parent, std::move(art), place)));
}

void AddResult(ShipmentManager& overlay, Node canvas) {
  const auto popup =
      Popup(canvas, {.name = "ShipmentResult",
                     .size = {1400, 900},
                     .title = {"shipment", 1008},
                     .buttons = {Info("Btn_Share", {"common", 1051}, &ShipmentManager::ShareManager),
                                 Main("Btn_ShipmentOk", {"shipment", 1005}, &ShipmentManager::TouchOk)}});
  overlay.ShipmentResultUIObj = Hidden(popup.root);
  // As in the confirmation, these indexes follow the order of .buttons.
  overlay.ShipmentResultShareBtn = popup.buttons[0];
  overlay.ShipmentOkBtn = popup.buttons[1];
  Object& body = popup.body;

  overlay.ResultPigPhoto = Portrait(body, TopLeft(28, 0, 400, 400));
  overlay.GenderShipmentResultImage = Icon(body, {}, TopLeft(8, 14, 96, 96));
  overlay.ResultPigNameText = Label(body, "", TopLeft(0, -406, 456, 72), {.size = 52});

  const auto purse = Well(body, "Purse", TopRight(0, 0, 800, 160), Rgb(0xffeeb0));
  Tappable(purse, &ShipmentManager::TouchShowPrice);
  Icon(purse, "theme/coin", Left(40, 0, 120, 120));
  overlay.ResultPriceText = Named("ResultPrice", Caption(purse, "", Fill({180, 6, 60, 6}), 116));
  overlay.ResultPriceText->outline = 0.06f;
  overlay.ResultPriceText->color = kGold;

  Object& rows = Column(body, TopRight(0, -174, 800, 270), {.gap = 12});
  // The rows of the column appear in the order they are created, with weight first.
  overlay.ResultWeightText = Named("ResultWeight", ValueRow(rows, {"common", 32}));
  overlay.ResultGrowingTimeText = ValueRow(rows, {"shipment", 1009});
  overlay.ResultEatFrequencyText = ValueRow(rows, {"shipment", 1010});
  // Nothing in this function uses the two colors; they wait on the overlay for the time when the
  // figures are filled in.
  overlay.FigureColor = kInk;
  overlay.RecordColor = kAlert;

  // The two wells at the bottom are 394 wide with a gap of 12, so the offset here is 406 and
  // together they span 800, the width of the purse and the rows above. A change to one width has
  // to be carried through to the others.
  const auto total = Well(body, "Total", BottomRight(-406, 10, 394, 156));
  LeftLabel(total, {"common", 34}, Left(24, 0, 130, 120), kSmallText, kQuiet);
  overlay.ResultShipmentPointsText = RightLabel(total, "", Right(-24, 0, 210, 80), kLargeText);
  const auto ranking = Well(body, "Ranking", BottomRight(0, 10, 394, 156));
  LeftLabel(ranking, {"common", 35}, Left(24, 0, 150, 120), kSmallText, kQuiet);
  overlay.ResultRankingMainText = RightLabel(ranking, "", Right(-24, 22, 190, 70), 54);
  overlay.ResultRankingText = RightLabel(ranking, "", Right(-24, -38, 190, 44), kSmallText, kQuiet);

  overlay.LargeMedalSprite = LoadSprite("trade/medal_large");
  overlay.SmallMedalSprite = LoadSprite("trade/medal_small");
  // The weight medal starts with the large sprite, and the small one is kept beside it on the
  // overlay so that the image can be switched.
  overlay.WeightMedal = Medal(body, "WeightMedal", overlay.LargeMedalSprite, 0);
  overlay.PriceMedal = Medal(body, "PriceMedal", "trade/medal_record", 1);
  overlay.EatFrequencyMadel = Medal(body, "MealMedal", "trade/medal_meals", 2);
  overlay.VoucherMedal = Medal(body, "VoucherMedal", "trade/medal_ticket", 3);

  // One burst on each side, aimed inwards: for side -1 it starts at x -780 and flies with 0.3 to
  // the right. The popup is 1400 wide, so its edge is at 700 and the paper starts 80 outside it.
  // Speeds and sizes are in canvas units, hence far larger than those on the stage.
  for (const float side : {-1, 1}) {
    const auto confetti = AddParticles(popup.root, "Confetti",
                                       {.shape = ParticleShape::kSquare,
                                        .colors = kConfetti,
                                        .burst = 50,
                                        .lifetime = {1.8f, 2.8f},
                                        .speed = {700, 1900},
                                        .direction = {-side * 0.3f, 1, 0},
                                        .spread = 30,
                                        .gravity = 900,
                                        .drag = 1.2f,
                                        .size = {18, 32},
                                        .spin = {-400, 400}},
                                       {side * 780, -300, 0});
    confetti->overlay = true;
    // The canvas itself is at kScenePopup, so one more puts the paper in front of the popup.
    confetti->sorting_order = canvas_order::kScenePopup + 1;
  }
}

void AddIntermission(ShipmentManager& overlay, Node canvas) {
  Object& screen = Hidden(Group(canvas, "Intermission"));
  overlay.ShipmentADTransitionsImage = screen;
  // Added first, so that the rays, the truck and the caption lie over it.
  Backdrop(screen);
  Rays(screen, Center(0, 60, 760, 760), kWhite);
  Icon(screen, "common/truck1", Center(0, 80, 480, 360));
  Caption(screen, {"shipment", 1011}, Center(0, -200, 1200, 110), 72);
}

// Starts both inactive and fully transparent. A fade must therefore activate the object before
// raising its alpha, and it can begin from 0 without a black frame.
Ref<Graphic> Cover(Node canvas, const char* name) {
  const auto cover = Hidden(Dimmer(canvas, name));
  cover->style.fill = kBlack;
  cover->SetAlpha(0);
  return cover;
}

// ---- Special departures

Object& Playing(Object& model, const char* clip) {
  // The model must have an Animator. The model is returned so that the call can be wrapped around
  // SpawnModel.
  model.Get<Animator>()->Play(clip);
  return model;
}

void AddSaucer(ShipmentAnimationManager& show) {
  Object& root = show.object();
  // Waits above the show place at height 11, from where PlaySaucer lowers it to 4.3.
  show.UFOObj = root.AddChild("UFO", {kRoadX, 11, kShowZ - 0.6f});
  // The spin, one turn in 2 seconds, is put on the model and not on UFOObj, so the beam beside it
  // keeps still.
  SpawnModel("trade/saucer", show.UFOObj).Add<SelfRotate>()->rot_spd = 180;
  // The beam hangs on the saucer and travels with it. Its height starts at 0, and PlaySaucer
  // stretches it to 1.
  show.UFOLight = SpawnModel("trade/saucer_beam", show.UFOObj).SetLocalScale({1, 0, 1});
  // Shares its parent with UFOObj, since PlaySaucer uses its local position as the saucer's goal.
  // It starts at scale 0 and grows once the saucer has arrived.
  show.UFOLeaveObj = Hidden(SpawnModel("trade/twinkle", root, {3.3f, 8.4f, kHorizonZ}, 0, 0));
}

void AddThunderstorm(ShipmentAnimationManager& show) {
  Object& root = show.object();
  // The clouds start at scale 0 and grow when PlayThunderstorm begins. The rain is their child, so
  // it appears with them.
  show.LightningGreyFogMain = Hidden(SpawnModel("trade/storm_clouds", root, {kRoadX, 5.2f, kShowZ}, 0, 0));
  AddParticles(show.LightningGreyFogMain, "Rain",
               {.shape = ParticleShape::kDrop,
                .colors = {Rgb(0xa9d8ff)},
                .rate = 90,
                .loop = true,
                .area = {8, 0, 3},
                .lifetime = 0.7f,
                .speed = {6.5f, 7.5f},
                .direction = {0, -1, 0},
                .spread = 2,
                .size = {0.16f, 0.24f}});
  show.LightningObjcet = Hidden(SpawnModel("trade/bolt", root, {kRoadX, 0.2f, kShowZ - 1.8f}));
  // A single glow as a child of the bolt, so activating the bolt sets it off. It lives 0.3
  // seconds, within the 0.35 for which PlayThunderstorm shows the bolt.
  AddParticles(show.LightningObjcet, "Flash",
               {.shape = ParticleShape::kGlow,
                .colors = {Rgb(0x8a8450)},
                .additive = true,
                .burst = 1,
                .lifetime = 0.3f,
                .speed = 0,
                .size = 5.5f},
               {0, 2.6f, -1});
  // Hangs on the root and not on the bolt: its puffs live up to 1.5 seconds, but the bolt is
  // hidden 0.3 seconds after they start and would take them along.
  const auto soot = AddParticles(root, "Soot",
                                 {.shape = ParticleShape::kPuff,
                                  .colors = {Rgb(0x5a5560), Rgb(0x7d7885)},
                                  .burst = 22,
                                  .lifetime = {0.9f, 1.5f},
                                  .speed = {1.5f, 3.5f},
                                  .spread = 100,
                                  .drag = 2,
                                  .size = {0.7f, 1.2f},
                                  .end_size = 1.6f},
                                 {kRoadX, 1.2f, kShowZ - 1.5f});
  show.DustDirtyMain = Hidden(soot)->object();
}

void AddParty(ShipmentAnimationManager& show) {
  // This type has no routine in PlayAnimationManager, so balloons and confetti share one hidden
  // parent that can be shown and hidden as a whole during the run.
  show.ControlObject = Hidden(show.object().AddChild("Party", {kRoadX, 0, 89}));
  Playing(SpawnModel("trade/balloons", show.ControlObject), "rise");
  AddParticles(show.ControlObject, "Confetti",
               {.shape = ParticleShape::kSquare,
                .colors = kConfetti,
                .rate = 70,
                .loop = true,
                .area = {10, 1, 8},
                .lifetime = {2.5f, 3.5f},
                .speed = {1.4f, 2.2f},
                .direction = {0, -1, 0},
                .wobble = 0.5f,
                .size = {0.08f, 0.14f},
                .spin = {-300, 300},
                .prewarm = true},
               {0, 5.5f, -2});
}

}  // namespace

Ref<ShipmentManager> BuildShipmentOverlay(Vec3 lane) {
  // Every scene except the square counts as the farm here.
  const bool is_farm = Scenes::ActiveName() != scene_name::kSquare;
  const Ref<Rovo_WeatherManager> weather = FindComponent<Rovo_WeatherManager>();
  // Placing the overlay at the lane lets the truck and the stage use positions relative to it.
  const auto overlay = Object::Create("ShipmentManager").SetPosition(lane).Add<ShipmentManager>();
  AddTruck(*overlay, weather);
  AddStage(*overlay, weather, is_farm);

  Object& canvas = ScreenCanvas("ShipmentCanvas", canvas_order::kScenePopup);
  // As a child of the overlay, the canvas goes away together with it.
  canvas.SetParent(overlay->object());
  canvas.Add<ButtonSoundControl>();
  // The order of these calls is the stacking order: the mask is added before the popups and lies
  // under them, while the fade comes last and covers them all.
  overlay->ViewMask = Cover(canvas, "ViewMask");
  AddConfirmation(*overlay, canvas, is_farm);
  AddOfferDialog(*overlay, canvas);
  AddFarewell(*overlay, canvas);
  AddResult(*overlay, canvas);
  AddIntermission(*overlay, canvas);
  overlay->FadeInOutImage = Cover(canvas, "Fade");
  return overlay;
}

Ref<ShipmentAnimationManager> BuildShipmentAnimation(Object& stage, PigTypes type) {
  // Added without an offset, so that kShowZ and kHorizonZ mean the same spots for the props as for
  // the stage. ResetAnimation destroys this object, so another departure needs a new one.
  const auto show = stage.AddChild("ShipmentAnimation").Add<ShipmentAnimationManager>();
  show->SeleteTypes = type;
  if (type == PigTypes::UFO) AddSaucer(*show);
  if (type == PigTypes::Lightning) AddThunderstorm(*show);
  if (type == PigTypes::ObjectShowHide) AddParty(*show);
  // The whirlwind is already turning but hidden at scale 0, from which PlayWhirlwind lets it grow.
  if (type == PigTypes::Tornado) {
    show->Cyclone = Hidden(Playing(SpawnModel("trade/whirlwind", show->object(), {kRoadX, 0, kShowZ}, 0, 0), "whirl"));
  }
  return show;
}

}  // namespace marl
