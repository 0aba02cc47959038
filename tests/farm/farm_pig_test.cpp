#include "engine/physics/collider.h"
#include "farm/farm_game_director.h"
#include "farm/farm_layout.h"
#include "farm/food/food_manager.h"
#include "farm/items/deco_manager.h"
#include "farm/pig/farm_pig_controller.h"
#include "farm/screens/main_ui_manager.h"
#include "farm/tutorial/tutorial_animation.h"
#include "tests/pigs/stage_fixture.h"

namespace marl {
namespace {

Ref<Farm_PigController> AddFarmPig(PenSpawner& spawner) {
  const LayoutScope scope;
  const auto pig = BuildFarmPig();
  pig->data.bType = pig->data.nType = 1;
  spawner.Dress(*pig, nullptr);
  return pig;
}

TEST_F(StageTest, AFarmPigOnItsWayToAFoodOrAtItKeepsOnInsteadOfIdling) {
  const auto pig = AddFarmPig(*spawner_);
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

// Only a pig carried to a fence rubs against it; one pushed into it would stop watching its walks and its hunger.
TEST_F(StageTest, AFarmPigTakesNoticeOfAFenceOnlyWhileHeld) {
  const auto pig = AddFarmPig(*spawner_);
  Object& side = Object::Create("Fence_RL");
  const auto fence = side.Add<BoxCollider>();
  fence->is_trigger = true;
  director_->VerticalFenceGroup = {side};
  for (const bool held : {false, true}) {
    pig->GrindingControl(false, false);
    pig->isCatch = held;
    static_cast<ContactListener&>(*pig).OnTriggerEnter(*fence);
    EXPECT_EQ(pig->isRLGrinding, held) << held;
  }
}

TEST_F(StageTest, AFarmPigLetGoBeforeItWasCarriedIsPutDownAgain) {
  Object& asleep = Object::Create();  // the farm's own set-up is not wanted here
  asleep.SetActive(false);
  asleep.Add<Farm_GameDirector>();
  asleep.Add<Farm_MainUIManager>();
  asleep.Add<Farm_DecoManager>();
  asleep.Add<Farm_FoodManager>();
  asleep.Add<Farm_TutorialAnimation>();
  const auto pig = AddFarmPig(*spawner_);
  pig->object().SetPosition({-2, 0, 1});
  LetGoBeforeItIsCarried(*pig);
  EXPECT_FALSE(pig->isCatch);
  EXPECT_EQ(pig->current_state, State::TOUCH_OUT);
}

}  // namespace
}  // namespace marl
