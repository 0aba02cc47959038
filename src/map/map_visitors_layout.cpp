// What comes and goes on the map: the truck, the duck, the guide at the board, and the spaceship.
#include "content/loaders/adornment_slots.h"
#include "engine/render/model.h"
#include "map/decor/kamo_controller.h"
#include "map/decor/map_decor.h"
#include "map/map_layout.h"
#include "pigs/truck_animation.h"
#include "ui/tutorial/pelmo_controller.h"

namespace marl::map {
namespace {

constexpr float kTruckScale = 0.4f;
constexpr Vec3 kLane{0, 0, kRoadZ - 0.33f};
// All three lie on the lane at z = -3.85 - 0.33 = -4.18. The truck parks at x = 8.1, stops at x =
// -2.8 and leaves towards x = -24. The road built below is 52 long and centred on x = 0, so it
// reaches x = -26 and the way out still lies on it.
constexpr Vec3 kParking = kLane + Vec3(8.1f, 0, 0), kStop = kLane + Vec3(-2.8f, 0, 0), kAway = kLane + Vec3(-24, 0, 0);
constexpr Vec3 kWest{0, 270, 0}, kEast{0, 90, 0};

// Keys that go from one place to another with an ease.
std::vector<AnimationClip::Key> Glide(Vec3 from, Vec3 to, float start, float seconds, Ease ease) {
  // Bakes the ease into 17 evenly spaced keys, both ends included. For the drive from x = 8.1 to x
  // = -2.8 in 3.45 s, step 8 gives a key at 1.725 s with x = 2.65, as kInOutSine is at one half
  // there.
  constexpr int kSteps = 16;
  std::vector<AnimationClip::Key> keys;
  for (int step = 0; step <= kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    keys.push_back({start + seconds * share, glm::mix(from, to, Evaluate(ease, share))});
  }
  return keys;
}

// A single turn key holds the heading for the whole clip. The name has to be that of the state in
// kTrips to which the clip belongs.
ClipPtr Drive(std::string name, Vec3 heading, const std::vector<AnimationClip::Key>& way) {
  return MakeClip(AnimationClip{.name = std::move(name)}.Move("", way).Turn("", {{0, heading}}));
}

// Two components can move the truck's root: the animator, for the trips near the square, and the
// agent, for the drive off the map. Both start disabled, so the truck rests at kParking until
// Map_GameDirection starts a trip, and they must not run together.
void BuildRentalTruck(Stage& stage) {
  // There is no fade because a return begins far from where the truck is parked: a blend would
  // drag it across the map.
  static const auto kTrips = MakeController({.states = {{"parked"}, {"fetch"}, {"loaded"}, {"return"}, {"park"}},
                                             .transitions = {{"parked", "fetch", {"gotorental"}},
                                                             {"fetch", "loaded", {"State", 1}},
                                                             {"parked", "return", {"gotoback"}},
                                                             {"return", "park", {"State", 3}}},
                                             .fade = 0});
  Map_GameDirection& director = stage.director;
  Object& root = stage.world.AddChild("TruckRoot", kParking).SetLocalEuler(kWest);
  // TruckNavArriveSquare and BringPigBack wait by these lengths, so change them together: 3.45 s
  // for "fetch" and 1.9 s for "return", which starts 10 units west of the stop, at x = -12.8.
  // "loaded" dips by 0.04 as the pig gets in. "park" has its first key at 1.6 s, which leaves time
  // for the 1.25 s hop before the truck pulls away.
  director.TruckRootAnim = root.Add<Animator>(
      kTrips, std::vector{Drive("fetch", kWest, Glide(kParking, kStop, 0, 3.45f, Ease::kInOutSine)),
                          Drive("loaded", kWest, {{0, kStop}, {0.1f, kStop - kUp * 0.04f}, {0.3f, kStop}}),
                          Drive("return", kEast, Glide(kStop - kRight * 10.f, kStop, 0, 1.9f, Ease::kOutSine)),
                          Drive("park", kEast, Glide(kStop, kParking, 1.6f, 4.5f, Ease::kInOutSine))});
  director.TruckRootAnim->SetEnabled(false);
  // The agent and the road's surface are tied by the name "MapRoad", which keeps the truck off the
  // ground where the pigs walk.
  director.TruckNav = root.Add<NavAgent>("MapRoad");
  director.TruckNav->speed = 4.5f;
  // The road's surface is just 0.6 deep, so the agent is given no width that could keep it from
  // fitting.
  director.TruckNav->radius = 0;
  director.TruckNav->SetEnabled(false);
  stage.world.AddChild("Road", kLane).Add<NavSurface>("MapRoad", Vec3(52, 0, 0.6f));
  director.MapOutSite = stage.world.AddChild("MapOutSite", kAway);

  // The quarter turn makes up for the way the model is built. When the root heads west, 270 + 90
  // is a full turn and the model shows at its own yaw; when it heads east, 90 + 90 turns it about.
  const TruckParts truck = BuildTruck(root.AddChild("Heading").SetLocalEuler(kEast), Vec3(0), kTruckScale);
  root.Add<Rovo_TruckAnimationManager>()->TruckAnimator = truck.animator;

  // The pig hops off southwards, into the square.
  Object& pig_root = truck.pig_place->AddChild("PigRoot");
  // The seat is a child of its own because the hop clip moves "Seat" by name, while BringPigBack
  // moves the whole PigRoot from the truck to TruckPigTempPos.
  director.MapTruckPigPos = pig_root.AddChild("Seat").SetLocalEuler(kWest);
  // The offsets are in the space of PigRoot's parent. TruckPigTempPos has the truck's scale of
  // 0.4, so 3 up and 3.2 south come to 1.2 and 1.28 on the map. The shrinking from 0.95 s on hides
  // the change from passenger to walker.
  director.PigRootAnim = pig_root.Add<Animator>(
      MakeController({.states = {{"hop"}}}),
      std::vector{MakeClip(
          AnimationClip{.name = "hop"}
              .Move("Seat", {{0.3f, {0, 0, 0}}, {0.6f, {0, 2, -1}}, {0.9f, {0, 3, -2.2f}}, {1.25f, {0, 3, -3.2f}}})
              .Turn("Seat", {{0, kEast}, {0.3f, {0, 180, 0}}})
              .Scale("Seat", {{0.95f, Vec3(1)}, {1.25f, Vec3(0.05f)}}))});
  // Enabling it is what starts the hop. During a fetch the passenger sits in the same seat, so it
  // has to be off then.
  director.PigRootAnim->SetEnabled(false);
  director.TruckPigTempPos =
      stage.world.AddChild("TruckPigTempPos", kStop + Vec3(-0.75f, 0.7f, 0) * kTruckScale).SetLocalScale(kTruckScale);
}

void BuildDuck(Stage& stage) {
  constexpr Vec3 kPerch{0.02f, 0, -2.6f}, kSky{-14, 5, 2}, kFacing{0, 140, 0};
  // The news is sent at 3.9 s, a moment before the duck reaches its perch at 4 s.
  AnimationClip arrival{.name = "Send", .events = {{3.9f, "SendNews"}}};
  arrival.Move("", Glide(kSky, kPerch, 0, 4, Ease::kOutSine)).Turn("", {{3, {0, 108, 0}}, {4, kFacing}});
  AnimationClip departure{.name = "Send_rev"};
  // The way out leads past the point from which the duck came, to three times kSky, or x = -42.
  // Its heading of 288 is the arrival's 108 turned by 180.
  departure.Move("", Glide(kPerch, kSky * 3.f, 0, 7, Ease::kInSine)).Turn("", {{0, kFacing}, {0.6f, {0, 288, 0}}});

  Object& root = stage.world.AddChild("Duck", kPerch).SetLocalEuler(kFacing);
  // This animator carries the root along its path, while the body's own animator, set below, moves
  // the model. The two don't disturb each other because they work on different objects.
  const auto flight = root.Add<Animator>(nullptr, std::vector{MakeClip(arrival), MakeClip(departure)});
  Object& body = SpawnModel("map/duck", root, Vec3(0), 0, 1.15f);
  const auto duck = root.Add<KamoController>();
  duck->Kamo_animator = body.Get<Animator>();
  duck->Kamo_animator->SetController(MakeNumberedController("State", {{"flap"}, {"deliver"}, {"look"}}));
  duck->KamoBeakNewspaper = body.FindDescendant("BeakNewspaper");
  flight->on_clip_event.Add(duck, &KamoController::SendNews);
  stage.director.KamoRoot = duck;
}

void BuildQuestNotice(Stage& stage) {
  using namespace theme;
  static const auto kGuide =
      MakeController({.states = {{"walk"}, {"idle"}, {.name = "knock", .loop = true}},
                      .transitions = {{"walk", "idle", {"direction", Map_PelmoManager::kArrived}},
                                      {"idle", "knock", {"knock_start"}}}});
  // The board must have been built by now, since its gesture is read here.
  Object& board = stage.director.BoardGesture->object();
  const auto notice = stage.world.Add<Map_NoticeManager>();

  Object& mark = Hidden(AddPin(stage, "QuestNotice", board, {0.6f, 1.05f, 0}, {66, 66}));
  const auto dot = Shape(mark, "Dot", {.fill = kAlert, .radius = 33, .border = 4, .border_color = kWhite, .shadow = 4});
  Icon(dot, "theme/exclamation", Fill(8));
  // The pulse scales the dot and not the pin, whose own transform is left to the canvas.
  TweenScale(dot->object(), Vec3(1.15f), 0.5f).SetEase(Ease::kInOutSine).SetLoops(-1, Loop::kYoyo);
  notice->NoticeUI = mark;

  notice->PelmoMoveManager = {
      .WalkTime = 3, .XPos = -0.33f, .RosTime = 0.6f, .Rot = {0, 255, 0}, .PelmoMovePos = {-0.62f, 0, -2.5f}};
  const auto& way = notice->PelmoMoveManager;
  // The guide walks straight south for 3 s and then takes 0.6 s to step over to the board, so
  // arrival = 3.6 s. The events that depend on it fall at 3.6, 4.1 and 4.3 s.
  const float arrival = way.WalkTime + way.RosTime;
  AnimationClip walk{.name = "walk_in",
                     .events = {{0.05f, "DirectionAnimation"},
                                {arrival, "LeftEnd"},
                                {arrival + 0.5f, "AnimationControl"},
                                {arrival + 0.7f, "KnockControl"}}};
  // The last turn key repeats the final heading at 4.4 s, so that the keys reach past the last
  // event at 4.3 s.
  walk.Move("Guide", {{0, {way.XPos, 0, 0.6f}}, {way.WalkTime, {way.XPos, 0, -2.1f}}, {arrival, way.PelmoMovePos}})
      .Turn("Guide", {{way.WalkTime - 0.1f, {0, 180, 0}}, {arrival, way.Rot}, {arrival + 0.8f, way.Rot}});
  Object& visit = Hidden(stage.world.AddChild("GuideVisit"));
  visit.Add<Animator>(MakeController({.states = {{"walk_in"}}}), std::vector{MakeClip(walk)});
  visit.Add<Map_PelmoManager>()->NoticeManager = notice;
  // The clip finds this child by the name "Guide". The visit's animator moves it about the map,
  // and the one in Pelmo makes the model walk, idle and knock.
  Object& guide = visit.AddChild("Guide");
  notice->PelmoMove = visit;
  notice->Pelmo = SpawnGuide(guide, Vec3(0), 0, 0.45f).Get<Animator>();
  DropShadows(guide);
  notice->Pelmo->SetController(kGuide);
  notice->KnockObj = Hidden(AddParticles(guide, "Knock",
                                         {.shape = ParticleShape::kStar,
                                          .colors = {kGold},
                                          .burst = 3,
                                          .loop = true,
                                          .lifetime = 0.5f,
                                          .speed = 0.7f,
                                          .spread = 60,
                                          .size = 0.12f},
                                         {0, 0.45f, 0.25f}))
                         ->object();
}

}  // namespace

void BuildVisitors(Stage& stage) {
  BuildRentalTruck(stage);
  BuildDuck(stage);
  BuildQuestNotice(stage);
  Object& spaceship = theme::Hidden(stage.world.AddChild("Spaceship", {3.9f, 0.2f, 2.2f}).SetLocalScale(0.7f));
  stage.world.Add<Map_AnniversaryManager>()->SpaceshipObject = spaceship;
}

}  // namespace marl::map
