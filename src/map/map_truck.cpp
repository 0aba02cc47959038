// The truck that fetches a lent pig from the square, or brings it back.
#include "content/loaders/model_loader.h"
#include "gamestate/owner.h"
#include "map/map_game_direction.h"
#include "map/pigs/map_pig_generate.h"
#include "pigs/truck_animation.h"
#include "pigs/weather.h"

namespace marl {
namespace {

// They match the transitions in map_visitors_layout.cpp: 1 takes the truck from "fetch" to
// "loaded", and 3 from "return" to "park".
constexpr int kLoaded = 1, kUnloaded = 3;  // the truck's "State"

void RunEngine(bool running) { Rovo_TruckAnimationManager::Instance->TruckMove(0, running); }

// Empty when the store has no such pig; SeatPig then leaves the seat bare.
std::optional<int> KindOf(int pig_no) {
  const auto pig = gamestate::Store().GetPigData(pig_no);
  return pig ? std::optional(pig->nType) : std::nullopt;
}

}  // namespace

void Map_GameDirection::BeRentGoOutTruck(int no) {
  RunEngine(true);
  TruckRootAnim->SetEnabled(true);
  TruckRootAnim->SetTrigger("gotorental");
  TruckNavArriveSquare(KindOf(no));
}

void Map_GameDirection::StartRentBackTruck(int no) { BringPigBack(KindOf(no)); }

// Without its pig or its model the truck still makes the trip.
Ref<Object> Map_GameDirection::SeatPig(std::optional<int> kind) {
  Ref<Object> passenger;
  if (kind) IgnoreErrors([&] { passenger = SpawnPig(*kind, MapTruckPigPos); });
  return passenger;
}

// The waits follow the clips of the truck: the "fetch" glide lasts 3.45 s, so the engine stops as
// the truck does. Animator and agent both move the same root, so the agent stays off until the
// animator has been disabled.
Task<> Map_GameDirection::TruckNavArriveSquare(std::optional<int> kind) {
  co_await NextFrame();
  TruckNav->SetEnabled(false);
  Rovo_WeatherManager::Instance->ControlTruckLight(true);
  co_await Seconds(3.45f);
  RunEngine(false);
  co_await Seconds(1.9f);
  MapPigGenerate& pigs = *MapPigGenerate::Instance;
  Destroy(pigs.TempTruckPig);
  pigs.PigListActiveControl(pigs.TempTruckPigNo, false, MapPigGenerate::Effect::kJumpAway);
  // kJumpAway hides the walker after 0.575 s, so the passenger takes its seat once the walker is
  // gone.
  co_await Seconds(0.7f);
  TruckRootAnim->SetInteger("State", kLoaded);
  const Ref<Object> passenger = SeatPig(kind);
  co_await Seconds(2.05f);
  RunEngine(true);
  co_await Seconds(0.25f);
  TruckRootAnim->SetEnabled(false);
  TruckNav->SetEnabled(true);
  TruckNav->SetDestination(MapOutSite->Position());
  co_await Seconds(3.5f);
  Destroy(passenger);
}

Task<> Map_GameDirection::BringPigBack(std::optional<int> kind) {
  TruckNav->angular_speed = 0;
  RunEngine(true);
  const Ref<Object> passenger = SeatPig(kind);
  TruckRootAnim->SetEnabled(true);
  TruckRootAnim->SetTrigger("gotoback");
  co_await Seconds(1.9f);
  RunEngine(false);
  co_await Seconds(1.95f);
  // From here the hop plays at a fixed spot by the stop, no longer in the truck's space.
  PigRootAnim->object().SetParent(TruckPigTempPos);
  PigRootAnim->object().SetLocalPosition(Vec3(0));
  PigRootAnim->SetEnabled(true);
  TruckRootAnim->SetInteger("State", kUnloaded);
  // The hop lasts 1.25 s and ends with the seat shrunk to 0.05, so the passenger can give way to
  // the real walker, which drops in.
  co_await Seconds(1.25f);
  MapPigGenerate& pigs = *MapPigGenerate::Instance;
  pigs.PigListActiveControl(pigs.TempTruckPigNo, true, MapPigGenerate::Effect::kDropIn);
  Destroy(passenger);
}

}  // namespace marl
