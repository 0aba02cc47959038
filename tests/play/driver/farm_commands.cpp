// Commands for the farm: naming a spot on the ground, arranging pigs, and watching what they do.

#include "content/loaders/item_manager.h"
#include "engine/base/text.h"
#include "farm/farm_game_director.h"
#include "farm/items/deco_manager.h"
#include "farm/pig/farm_pig_generator.h"
#include "gamestate/owner.h"
#include "pigs/camera_controller.h"
#include "square/square_plan.h"
#include "tests/play/driver/driver.h"
#include "tests/play/driver/targets.h"

namespace marl::drive {
namespace {

float Number(const Word& word) { return static_cast<float>(ParseDouble(word.text)); }

// Held as a Ref, so that a pig that goes while a command waits fails the command rather than the driver.
Ref<PigSystem_PigController> PigNo(const Word& word) {
  auto pig = PigSystem_Generate::Current->FindPig(ParseInt(word.text));
  if (!pig) Fail("no such pig is in the scene");
  return pig;
}

// spot NAME X Z [Y], or spot NAME OBJECT: a target for later touches, there or where the object is now.
const Command spot("spot", 2, 4, [](Driver&, const Words& words) {
  const Ref<Object> known = FindObject(words[0].text);
  Object& marker = known ? *known : Object::Create(words[0].text);
  if (words.size() == 2) {
    const std::vector<Ref<Object>> at = FindNamed(words[1].text);
    if (at.empty()) Fail("there is no " + words[1].text);
    marker.SetPosition(at.front()->Position());
    return;
  }
  marker.SetPosition({Number(words[1]), words.size() > 3 ? Number(words[3]) : 0, Number(words[2])});
});

// spot-held NAME X Z, or spot-held NAME OBJECT: where a finger goes so that what it carries hangs over X Z, or over
// the object, a quarter of the way back from the ground under the finger towards the start of the finger's ray. The
// way there is worked out here; only the game's share of the way is taken from the game.
const Command spot_held("spot-held", 2, 3, [](Driver&, const Words& words) {
  constexpr float kDivisor = PigSystem_PigController::kCarryDivisor;
  const Ref<Object> known = FindObject(words[0].text);
  Object& marker = known ? *known : Object::Create(words[0].text);
  const Camera& camera = *Rovo_CameraController::Instance->Cam;
  Vec3 held = words.size() > 2 ? Vec3(Number(words[1]), 0, Number(words[2])) : Vec3(0);
  if (words.size() == 2) {
    const Ref<Object> over = FindObject(words[1].text);
    if (!over) Fail("there is no " + words[1].text);
    held = over->Position();
  }
  // The ray starts on the camera's near plane, at a point that moves with the finger: a few rounds settle it.
  Vec3 ground(held.x, 0, held.z);
  for (int round = 0; round < 8; ++round) {
    const Vec3 origin = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(ground))).origin;
    ground = (kDivisor * held - origin) / (kDivisor - 1);
    ground.y = 0;
  }
  marker.SetPosition(ground);
});

// park-pig NO X Z [asleep] [thinking]: it stands there, or sleeps there, until something happens to it; `thinking`,
// it thinks again after its usual rest. A pig that the scene puts back as a new one meanwhile, as after a shipment
// that failed, is parked in its turn.
const Command park("park-pig", 3, 5, [](Driver& driver, const Words& words) {
  constexpr int kMostPasses = 10;
  bool asleep = false, thinking = false;
  for (size_t i = 3; i < words.size(); ++i) {
    if (words[i].text != "asleep" && words[i].text != "thinking") Fail("asleep or thinking, not " + words[i].text);
    (words[i].text == "asleep" ? asleep : thinking) = true;
  }
  Ref<PigSystem_PigController> parked;
  // The clip that was cut short asks for another tick as it ends, so a pig is parked for two passes.
  for (int pass = 0, same = 0; same < 2; ++pass, ++same) {
    if (pass == kMostPasses) Fail("the pig keeps being put back");
    const Ref<PigSystem_PigController> pig = PigNo(words[0]);
    if (pig.get() != parked.get()) {
      pig->Yield();
      pig->DeleteDotween();
      pig->PlaceAt(Number(words[1]), Number(words[2]));
      parked = pig;
      same = 0;
    }
    pig->doIdle(true, 0);
    driver.Wait(0.1f);
  }
  if (asleep) {
    parked->doSleep();
    if (!driver.WaitUntil([&] { return parked && parked->IsIn(PigActorState::SLEEP); })) {
      Fail("it does not fall asleep");
    }
  }
  if (thinking) parked->PigStatesControl(false, parked->idleTime);
});

// walk-pig NO: it sets off on a walk of its own choosing.
const Command walk("walk-pig", 1, 1, [](Driver& driver, const Words& words) {
  PigNo(words[0])->doWalk();
  driver.Wait(0.1f);
});

// squeeze-pig NO X Z, or squeeze-pig NO OBJECT [AHEAD]: it is pushed there, or onto the object (or AHEAD in front of
// it, in the way of a pig that runs), as by other pigs, even where it may not walk.
const Command squeeze("squeeze-pig", 2, 3, [](Driver&, const Words& words) {
  const Ref<PigSystem_PigController> pig = PigNo(words[0]);
  Vec3 there(0, kPigGroundY, 0);
  if (words.size() == 2 || !TryParseDouble(words[1].text)) {
    const Ref<Object> onto = FindObject(words[1].text);
    if (!onto) Fail("there is no " + words[1].text);
    const Vec3 place = onto->Position() + (words.size() > 2 ? onto->Forward() * Number(words[2]) : Vec3(0));
    there = {place.x, kPigGroundY, place.z};
  } else {
    there = {Number(words[1]), kPigGroundY, Number(words[2])};
  }
  pig->PigNavMeshControl(false);
  pig->object().SetPosition(there);
});

// expect-pig NO STATE, such as EAT or SWIPING
const Command expect_pig("expect-pig", 2, 2, [](Driver& driver, const Words& words) {
  const Ref<PigSystem_PigController> pig = PigNo(words[0]);
  if (!driver.WaitUntil([&] { return pig && StateName(pig->current_state) == words[1].text; })) {
    Fail(pig ? fmt::format("the pig is in state {}", StateName(pig->current_state)) : "the pig left the scene");
  }
});

// expect-at NAME X Y Z [WITHIN], or expect-at NAME OBJECT [WITHIN]: an object comes to within WITHIN of that point, or
// of where the other object is. The default, 0.03, is finer than the miss of a carried thing aimed from the camera's
// position rather than from the start of the finger's ray.
const Command expect_at("expect-at", 2, 5, [](Driver& driver, const Words& words) {
  const Ref<Object> object = FindObject(words[0].text);
  if (!object) Fail("there is no " + words[0].text);
  const bool at_object = words.size() < 4;
  const Ref<Object> other = at_object ? FindObject(words[1].text) : nullptr;
  if (at_object && !other) Fail("there is no " + words[1].text);
  const Vec3 wanted = other ? other->Position() : Vec3(Number(words[1]), Number(words[2]), Number(words[3]));
  const size_t within_at = at_object ? 2 : 4;
  const float within = words.size() > within_at ? Number(words[within_at]) : 0.03f;
  if (!driver.WaitUntil([&] { return glm::distance(object->Position(), wanted) < within; }, 5)) {
    Fail(
        fmt::format("it is at {:.3f} {:.3f} {:.3f}", object->Position().x, object->Position().y, object->Position().z));
  }
});

// expect-seated NO DECORATION|none
const Command expect_seated("expect-seated", 2, 2, [](Driver& driver, const Words& words) {
  const auto seat = [&]() -> std::string {
    const PigSystem_PigController* pig = PigNo(words[0]).get();
    for (const auto& deco : Farm_DecoManager::Instance->GetDecoControl) {
      for (const auto& sitter : {deco->GetPigOnDeco, deco->UmbrellaLeft.pig, deco->UmbrellaRight.pig}) {
        if (sitter.get() == pig) return deco->object().name;
      }
    }
    return "none";
  };
  if (!driver.WaitUntil([&] { return seat() == words[1].text; }, 2)) Fail("its seat is " + seat());
});

// expect-clip NAME STATE
const Command expect_clip("expect-clip", 2, 2, [](Driver& driver, const Words& words) {
  const auto animator = FindObject(words[0].text)->Get<Animator>();
  if (!driver.WaitUntil([&] { return animator->StateName() == words[1].text; }, 2))
    Fail("it plays " + animator->StateName());
});

// give ITEM...: one of each, switched on.
const Command give("give", 1, 20, [](Driver&, const Words& words) {
  for (const Word& word : words) {
    gamestate::Store().SetUserItemNum(ParseInt(word.text), 1);
    gamestate::Store().SetUserItemData(ParseInt(word.text), true);
  }
  Rovo_ItemManager::Instance().InitialSetting();
});

// set-active ROOT 0|1
const Command set_active("set-active", 2, 2, [](Driver&, const Words& words) {
  for (Object* root : RootObjects()) {
    if (root->name == words[0].text) return root->SetActive(words[1].text == "1");
  }
  Fail("the scene has no such root");
});

// season NUMBER: as the server may choose it.
const Command season("season", 1, 1, [](Driver&, const Words& words) {
  DataAssets::Instance().LandscapeData.ReadChoice("1," + words[0].text);
});

// expect-camera x|pitch|yaw|fov LEAST MOST
const Command expect_camera("expect-camera", 3, 3, [](Driver& driver, const Words& words) {
  const auto measure = [&] {
    const Rovo_CameraController& rig = *Rovo_CameraController::Instance;
    const std::map<std::string, float> values = {{"x", rig.Pivot->Position().x},
                                                 {"pitch", rig.Pivot->LocalEuler().x},
                                                 {"yaw", DeltaAngle(0, rig.Pivot->LocalEuler().y)},
                                                 {"fov", rig.Cam->field_of_view}};
    return values.at(words[0].text);
  };
  if (!driver.WaitUntil([&] { return measure() >= Number(words[1]) && measure() <= Number(words[2]); }, 3)) {
    Fail(fmt::format("it is {}", measure()));
  }
});

// watch-pigs SECONDS: no pig may leave its pen, or stay in one state or on one spot for too long.
const Command watch("watch-pigs", 1, 1, [](Driver& driver, const Words& words) {
  constexpr double kLongestState = 90, kLongestStay = 300;
  struct Diary {
    PigActorState state{};
    Vec3 place{0};
    double state_since = Time::Elapsed(), place_since = Time::Elapsed();
  };
  std::map<int, Diary> diaries;
  std::map<std::string_view, int> frames_in_state;
  for (const double end = Time::Elapsed() + Number(words[0]); Time::Elapsed() < end; driver.Step()) {
    for (const auto& pig : PigSystem_Generate::Current->Pigs()) {
      if (pig->IsStationed() || pig->LevelInt == PigSystem_PigController::kCleanerLevel) continue;
      Diary& diary = diaries[pig->data.no];
      const Vec3 here = pig->object().Position();
      if (std::exchange(diary.state, pig->current_state) != pig->current_state) diary.state_since = Time::Elapsed();
      if (glm::distance(here, diary.place) > 1) diary.place = here, diary.place_since = Time::Elapsed();
      ++frames_in_state[StateName(diary.state)];
      const MinMaxData floor = pig->data.place == PigPlace::LAND
                                   ? square_plan::Floor(PigSystem_GameDirector::Current->expansionLevel)
                                   : Farm_GameDirector::Instance->Floor(pig->data.place);
      const bool is_out = !floor.Grown(0.45f).Contains(here) || here.y < -0.05f;
      if (is_out || Time::Elapsed() - diary.state_since > kLongestState ||
          Time::Elapsed() - diary.place_since > kLongestStay) {
        Fail(fmt::format("pig {} is {} at {:.2f} {:.2f} {:.2f} in state {}", pig->data.no, is_out ? "outside" : "stuck",
                         here.x, here.y, here.z, StateName(diary.state)));
      }
    }
  }
  for (const auto& [state, frames] : frames_in_state) fmt::print("{}={}s ", state, frames / 60);
  fmt::print("\n");
});

}  // namespace
}  // namespace marl::drive
