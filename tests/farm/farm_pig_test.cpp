#include "engine/physics/collider.h"
#include "farm/dung/funba_main_manager.h"
#include "farm/dung/unchi_generator.h"
#include "farm/farm_game_director.h"
#include "farm/farm_layout.h"
#include "farm/food/food_manager.h"
#include "farm/items/deco_manager.h"
#include "farm/items/item_mode_manager.h"
#include "farm/pig/farm_pig_controller.h"
#include "farm/position_data_manager.h"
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

// The end of a tumble drops the food it was after, also while a hand comes down to pet it.
TEST_F(StageTest, AFarmPigGivesUpItsFoodWhenItsTumbleEnds) {
  const Ref<Farm_PigController> pig = [&] {
    const LayoutScope scope;
    const auto built = BuildFarmPig();
    built->data.bType = built->data.nType = 1;
    spawner_->Dress(*built, nullptr);
    return built;
  }();
  for (const bool petted : {false, true}) {
    pig->PigStatesChange(State::IMPACT_LEFT);
    pig->runCallMethod = "Eat";
    pig->isFoodShow = pig->isPigEatting = true;
    pig->isInLongTouch = petted;
    pig->OnImpactEnd();
    EXPECT_FALSE(pig->isFoodShow || pig->isPigEatting) << petted;
    EXPECT_EQ(pig->runCallMethod, "") << petted;
    EXPECT_EQ(pig->current_state, State::IDLE) << petted;
  }
}

// The machine goes at the speed of its item; a cleaner pig runs to the dung at a pig's own pace.
TEST_F(StageTest, TheCleanerMachineKeepsItsItemsSpeedAndTheCleanerPigRunsAtItsOwn) {
  const auto dung = Object::Create().Add<Farm_UnchiGenerator>();
  dung->UnchiGroup = Object::Create();
  dung->DataAddUnchi(1, {-2, 0, 2}, 0);
  const std::pair<int, float> cases[] = {{1, 1.3f}, {7, 3}, {11, 3}};
  for (const auto& [item, speed] : cases) {
    Give(item, true);
    Object::Create().Add<Farm_ItemModeManager>()->AddArticleItemObject();
    RunFrame();
    const Ref<Farm_FunbaMainManager> cleaner = Farm_FunbaMainManager::Instance;
    ASSERT_TRUE(cleaner) << item;
    EXPECT_EQ(cleaner->m_NavMeshAgent->speed, speed) << item;
    DestroyImmediate(cleaner->object());
    other().SetUseItemState(item, false);
  }
}

// A dung row goes by its number, even when another row of the table cannot be read.
TEST_F(StageTest, ADungRowIsDeletedByItsNumber) {
  for (const int pig : {1, 2}) Farm_PositionDataManager::CreatUnchiData(pig, {1, 0, 1});
  RunUserSql("INSERT INTO unchi_data(oya) VALUES(3)");
  Farm_PositionDataManager::DeleteUnchiData(2);
  EXPECT_EQ(RunUserSql("SELECT group_concat(oya) FROM unchi_data"), "1,3");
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
