#include "farm/farm_layout.h"
#include "farm/pig/farm_pig_controller.h"
#include "tests/pigs/stage_fixture.h"

namespace marl {
namespace {

TEST_F(StageTest, AFarmPigOnItsWayToAFoodOrAtItKeepsOnInsteadOfIdling) {
  const Ref<Farm_PigController> pig = [&] {
    const LayoutScope scope;
    const auto built = BuildFarmPig();
    built->data.bType = built->data.nType = 1;
    spawner_->Dress(*built, nullptr);
    return built;
  }();
  const struct {
    const char* call;
    bool food_show, eating, idles;
  } cases[] = {
      {"Eat", false, false, false}, {"", true, false, false}, {"", false, true, false}, {"", false, false, true}};
  for (const auto& [call, food_show, eating, idles] : cases) {
    pig->PigStatesChange(State::WALK);
    pig->runCallMethod = call;
    pig->isFoodShow = food_show;
    pig->isPigEatting = eating;
    pig->doIdle(false, 3);
    EXPECT_EQ(pig->current_state, idles ? State::IDLE : State::WALK) << call << food_show << eating;
  }
}

}  // namespace
}  // namespace marl
