#include "square/square_layout.h"
#include "square/square_pig_controller.h"
#include "tests/pigs/stage_fixture.h"

namespace marl {
namespace {

Ref<Square_PigController> AddSquarePig(PenSpawner& spawner) {
  const LayoutScope scope;
  const auto pig = BuildSquarePig();
  pig->data.bType = pig->data.nType = 1;
  pig->LevelInt = Square_PigController::kGrownLevel;
  spawner.Dress(*pig, nullptr);
  return pig;
}

TEST_F(StageTest, TakingItsPairingPlaceWakesASleepingSquarePigAndLetsOneDozingOffSleep) {
  const auto pig = AddSquarePig(*spawner_);
  const std::pair<PigActorState, PigActorState> cases[] = {
      {State::SLEEP, State::SLEEP_OUT}, {State::SLEEP_IN, State::SLEEP_IN}, {State::WALK, State::IDLE}};
  for (const auto& [before, after] : cases) {
    pig->PigStatesChange(before);
    pig->doIdle(true, 0, "Pair");
    EXPECT_EQ(pig->current_state, after) << StateName(before);
  }
}

TEST_F(StageTest, OnlyAGrownSquarePigIsShippedFromTheTruck) {
  const auto pig = AddSquarePig(*spawner_);
  pig->LevelInt = 4;
  static_cast<PigSystem_PigController&>(*pig).TruckGo();
  EXPECT_FALSE(pig->isShipment);
}

}  // namespace
}  // namespace marl
