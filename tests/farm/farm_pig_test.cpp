#include "engine/physics/collider.h"
#include "farm/dung/funba_main_manager.h"
#include "farm/dung/unchi_generator.h"
#include "farm/farm_game_director.h"
#include "farm/farm_layout.h"
#include "farm/food/food_generate_controller.h"
#include "farm/food/food_manager.h"
#include "farm/items/deco_manager.h"
#include "farm/items/item_mode_manager.h"
#include "farm/pig/farm_pig_controller.h"
#include "farm/position_data_manager.h"
#include "farm/screens/main_ui_manager.h"
#include "farm/tutorial/tutorial_animation.h"
#include "pigs/particle_pool_manager.h"
#include "pigs/pig_information_control.h"
#include "tests/pigs/stage_fixture.h"

namespace marl {
namespace {

// The farm's managers, asleep: the farm's own set-up is not wanted here.
void QuietFarm() {
  Object& asleep = Object::Create();
  asleep.SetActive(false);
  asleep.Add<Farm_GameDirector>();
  asleep.Add<Farm_MainUIManager>();
  asleep.Add<Farm_DecoManager>();
  asleep.Add<Farm_FoodManager>();
  asleep.Add<Farm_TutorialAnimation>();
  asleep.Add<Farm_FoodGenerateController>();
  asleep.Add<Farm_UnchiGenerator>()->UnchiGroup = Object::Create();
}

// A food of the given type lying at a place, built as the farm builds one.
Ref<Farm_FoodController> FoodAt(int type, Vec3 at) {
  const auto food = [type] {
    const LayoutScope scope;
    return BuildFood(type);
  }();
  food->Rest(at);
  return food;
}

// The pool of bubbles that a pig shows over its head.
void BubblePool() {
  const auto pool = Object::Create().Add<PigSystem_ParticlePoolManager>();
  pool->AddNewParticleObject = [](Object& parent) -> Object& {
    const LayoutScope scope;
    return BuildBubble(parent);
  };
  Farm_GameDirector::Instance->ParticlePoolManager = pool;
}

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

// A pig running to a food is bumped by another, tumbles, and gives the food back to the others as it gets up. One of
// its own size stops it as it bumps it, and yet it tumbles as a runner, since it was running when they met.
TEST_F(StageTest, AFarmPigGivesUpItsFoodWhenItsTumbleEnds) {
  QuietFarm();
  // Merely shoved, it would stand with its animator idle.
  const auto tumbles = [](const Farm_PigController& pig) {
    return pig.current_state >= State::IMPACT_FRONT && pig.current_state <= State::IMPACT_BACK &&
           pig.Anim->GetInteger("State") == static_cast<int>(pig.current_state);
  };
  for (const int bumper_level : {2, 1}) {
    const auto runner = AddFarmPig(*spawner_), bumper = AddFarmPig(*spawner_);
    bumper->LevelInt = bumper_level;
    runner->object().SetPosition({-5, 0, 1});
    bumper->object().SetPosition({-2.5f, 0, 1});
    const auto food = FoodAt(3, {1, 0, 1});
    Farm_FoodManager::Instance->Add(*food);
    RunFrame();
    bumper->doIdle(true, 0);
    Farm_FoodManager::Instance->FoodCheckDistance(*runner);
    ASSERT_EQ(runner->target_food, food) << bumper_level;
    ASSERT_EQ(runner->current_state, State::RUN) << bumper_level;

    Vec3 met(0);
    for (int frame = 0; frame < 3 * 60 && !tumbles(*runner); ++frame) {
      met = runner->object().Position();
      RunFrame();
    }
    ASSERT_TRUE(tumbles(*runner)) << bumper_level << " " << StateName(runner->current_state);
    EXPECT_EQ(runner->target_food, food) << bumper_level;
    for (int frame = 0; frame < 3 * 60 && tumbles(*runner); ++frame) RunFrame();
    // A runner slides as far as its level's push of a pig set down, not as far as a walker's.
    const float slide = *runner->GetBackForceData->CallCornerBackForceMultiple.Find(runner->LevelInt);
    EXPECT_NEAR(glm::distance(met, runner->object().Position()), slide, 0.03f) << bumper_level;
    EXPECT_EQ(runner->current_state, State::IDLE) << bumper_level;
    EXPECT_FALSE(runner->target_food || runner->isFoodShow) << bumper_level;
    EXPECT_TRUE(food->isEat()) << bumper_level;
    for (Object* gone : {&runner->object(), &bumper->object(), &food->object()}) DestroyImmediate(*gone);
    Farm_FoodManager::Instance->FoodControl.clear();
  }
}

// A pig shoved aside may set off again before its slide is over. The slide still ends where it was going, and
// brings the pig to rest there.
TEST_F(StageTest, AFarmPigThatSetsOffDuringItsSlideStillRestsAtItsEnd) {
  QuietFarm();
  for (const bool runs : {false, true}) {
    const auto left = AddFarmPig(*spawner_), right = AddFarmPig(*spawner_);
    right->data.weight = left->data.weight + 4.9;
    RunFrame();
    for (const auto& pig : {left, right}) pig->doIdle(true, 0);
    RunFor(0.5f);  // so that whatever they began with is over
    left->object().SetPosition({-1.5f, 0, 0});
    right->object().SetPosition(Vec3(0));
    left->object().SetEuler({0, 90, 0});
    right->object().SetEuler({0, 270, 0});
    Meet(*left, *right);
    ASSERT_EQ(left->Anim->GetInteger("State"), static_cast<int>(State::IDLE)) << runs;  // shoved, not tumbling
    const float slide = *left->GetBackForceData->CallWalkBackForceMultiple.Find(left->LevelInt);
    RunFor(left->impactAniTime / 2);
    runs ? left->doRun() : left->doWalk();
    ASSERT_TRUE(left->IsMoving()) << runs;
    int frames = 0;
    for (; left->current_state != State::IDLE && frames < 60; ++frames) RunFrame();

    EXPECT_EQ(left->current_state, State::IDLE) << runs << " " << StateName(left->current_state);
    EXPECT_NEAR(frames, left->impactAniTime / 2 * 60, 2) << runs;
    EXPECT_TRUE(left->IsInvoking("PigLifeStates")) << runs;
    EXPECT_NEAR(left->object().Position().x, -1.5f - slide, 0.01f) << runs;
    EXPECT_NEAR(left->object().Position().z, 0, 0.01f) << runs;
    for (Object* gone : {&left->object(), &right->object()}) DestroyImmediate(*gone);
  }
}

// A pig that meets a new arrival, or one at its food, which may not be shoved, goes on as it was: the meeting ends
// before it gives way, which would leave it with no next thought.
TEST_F(StageTest, AFarmPigThatMeetsOneThatMayNotBeShovedKeepsItsNextThought) {
  QuietFarm();
  for (const double heavier : {4.9, 10.0}) {  // an equal, a heavier one
    const auto pig = AddFarmPig(*spawner_), other = AddFarmPig(*spawner_);
    other->data.weight = pig->data.weight + heavier;
    RunFrame();
    for (const auto& each : {pig, other}) each->doIdle(true, 0);
    RunFor(0.5f);  // so that whatever they began with is over
    pig->object().SetPosition({-1.5f, 0, 0});
    other->object().SetPosition(Vec3(0));
    pig->doIdle(false, pig->idleTime);
    other->IsFirst = true;
    Meet(*pig, *other);
    EXPECT_EQ(pig->current_state, State::IDLE) << heavier << " " << StateName(pig->current_state);
    EXPECT_TRUE(pig->IsInvoking("PigLifeStates")) << heavier;
    for (Object* gone : {&pig->object(), &other->object()}) DestroyImmediate(*gone);
  }
}

// A pig that cannot set off for its food would keep it from every other pig, walking on the spot, since a pig on its
// way to a food does not idle. It gives the food back and rests; and it leaves food alone for a while, or trying
// again every third frame would put off its next thought for as long as the food lay there.
TEST_F(StageTest, AFarmPigThatCannotSetOffForItsFoodGivesItBackAndThinksAgain) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_);
  pig->object().SetPosition({-4, 0, 1});
  const auto food = FoodAt(3, {-2, 0, 1});
  Farm_FoodManager::Instance->Add(*food);
  RunFrame();
  pig->doIdle(true, 0);
  pig->m_NavMeshAgent->snap_distance = 0;  // it stands a little above its ground, so it has no way anywhere
  Farm_FoodManager::Instance->FoodCheckDistance(*pig);
  EXPECT_FALSE(pig->target_food || pig->isFoodShow);
  EXPECT_TRUE(food->isEat());
  EXPECT_EQ(pig->current_state, State::IDLE);
  EXPECT_TRUE(pig->IsInvoking("PigLifeStates"));

  ASSERT_LT(pig->full_rate, 80);    // it goes on looking for food
  pig->m_NavMeshAgent->radius = 0;  // each thought sets it again
  RunFor(pig->idleTime + 1);
  EXPECT_EQ(pig->m_NavMeshAgent->radius, PigSystem_Generate::GetSecondNavMeshRadius(pig->LevelInt));
  EXPECT_TRUE(food->isEat());
}

// A walk lasts until the pig gets where it was going, however slowly it goes; then it rests.
TEST_F(StageTest, AFarmPigWalksOnUntilItArrivesHoweverLongItTakes) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_);
  pig->object().SetPosition({-5, 0, 1});
  RunFrame();
  pig->doIdle(true, 0);
  pig->walkSpeed = 0.1f;
  pig->doWalk();
  pig->move_pos = {-0.5f, pig->pigInitialPositionY, 1};
  ASSERT_TRUE(pig->SetOff(pig->walkSpeed));
  RunFor(35);
  EXPECT_EQ(pig->current_state, State::WALK) << StateName(pig->current_state);
  for (int frame = 0; frame < 10 * 60 && pig->current_state == State::WALK; ++frame) RunFrame();
  EXPECT_EQ(pig->current_state, State::IDLE) << StateName(pig->current_state);
  EXPECT_LT(glm::distance(pig->object().Position(), pig->move_pos), 0.75f);
  EXPECT_TRUE(pig->IsInvoking("PigLifeStates"));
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

// Any pig that meets a decoration stops and rests, not only one on a walk; a carried one stays in the hand.
TEST_F(StageTest, AFarmPigThatMeetsADecorationRestsButACarriedOneStaysInTheHand) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_);
  Object& thing = Object::Create("DecoControl_Item1");
  thing.tag = "Deco";
  const auto trigger = thing.Add<BoxCollider>();
  trigger->is_trigger = true;
  RunFrame();
  pig->doLookIdle();
  pig->PigStatesControl(true);  // it thinks again only when the look around ends
  static_cast<ContactListener&>(*pig).OnTriggerEnter(*trigger);
  EXPECT_EQ(pig->current_state, State::IDLE) << StateName(pig->current_state);
  EXPECT_TRUE(pig->IsInvoking("PigLifeStates"));

  pig->Catch();
  pig->doCatch(true);
  RunFrame();
  static_cast<ContactListener&>(*pig).OnTriggerEnter(*trigger);
  EXPECT_TRUE(pig->IsIn(State::TOUCH_IN) || pig->IsIn(State::TOUCH)) << StateName(pig->current_state);
  EXPECT_FALSE(pig->IsInvoking("PigLifeStates"));
}

// A wedged pig that another pig meets comes to rest, also a new arrival and a sleeper; the sleeper wakes, and carries
// neither its sleep bubble nor its dimmed colour into its rest.
TEST_F(StageTest, AWedgedPigThatIsMetRestsAsleepOrJustArrived) {
  QuietFarm();
  for (const bool asleep : {true, false}) {
    const auto pig = AddFarmPig(*spawner_), wedged = AddFarmPig(*spawner_);
    pig->object().SetPosition({-5, 0, 1});
    wedged->object().SetPosition({-1, 0, 1});
    RunFrame();
    for (const auto& each : {pig, wedged}) each->doIdle(true, 0);
    RunFor(1);  // so that whatever they began with is over
    if (asleep) {
      wedged->doSleep();
      RunFor(4);
      ASSERT_EQ(wedged->current_state, State::SLEEP);
      ASSERT_TRUE(wedged->SleepParticle->ActiveSelf());
    } else {
      wedged->IsFirst = true;
    }
    wedged->isCorner = true;
    pig->PigCollisionPig({.object = wedged->object(), .point = {-3, 0.5f, 1}}, director_->pen, 0.8f, false);
    EXPECT_EQ(wedged->current_state, State::IDLE) << asleep << " " << StateName(wedged->current_state);
    EXPECT_TRUE(wedged->IsInvoking("PigLifeStates")) << asleep;
    EXPECT_FALSE(wedged->SleepParticle->ActiveSelf()) << asleep;
    for (Object* gone : {&pig->object(), &wedged->object()}) DestroyImmediate(*gone);
  }
}

// Petted on its way to a food, a pig would stop there for good, since a pig on its way to a food does not rest, and
// no other pig could have that food. It is not petted, and gets to its food.
TEST_F(StageTest, AFarmPigOnItsWayToAFoodIsNotPettedAndGetsThere) {
  QuietFarm();
  Farm_TutorialAnimation::Instance->FingerSprite = Object::Create();  // the food camera asks after it as a meal begins
  Store().SetTutorial(tutorial::kGoHunting, true);
  const auto pig = AddFarmPig(*spawner_);
  pig->object().SetPosition({-4, 0, 1});
  pig->walkSpeed = 0.25f;  // slow, so that the finger rests on it long enough
  const auto food = FoodAt(3, {-2, 0, 1});
  Farm_FoodManager::Instance->Add(*food);
  RunFrame();
  pig->doIdle(true, 0);
  Farm_FoodManager::Instance->FoodCheckDistance(*pig);
  ASSERT_EQ(pig->target_food, food);
  ASSERT_EQ(pig->current_state, State::WALK);

  const Vec2 on_pig = stage_.rig->Cam->WorldToScreenPoint(pig->object().Position() + Vec3(0, 0.5f, 0));
  input::FingerDown(1, on_pig);
  bool petted = false;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrame();
    petted |= pig->isInLongTouch;
  }
  input::FingerUp(1, on_pig);
  EXPECT_FALSE(petted);
  for (int frame = 0; frame < 20 * 60 && !pig->IsIn(State::EAT); ++frame) RunFrame();
  EXPECT_EQ(pig->current_state, State::EAT) << StateName(pig->current_state);
}

// A pig refreshes its fullness every second from its start. Disabled, it stops; enabled again, it refreshes it once
// more every second.
TEST_F(StageTest, AFarmPigEnabledAgainRefreshesItsFullness) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_);
  RunFrame();
  const int full = pig->full_rate;
  pig->full_rate = -1;
  RunFor(1.1f);
  EXPECT_EQ(pig->full_rate, full);
  for (const bool whole_object : {false, true}) {
    whole_object ? pig->object().SetActive(false) : pig->SetEnabled(false);
    RunFor(0.5f);
    whole_object ? pig->object().SetActive(true) : pig->SetEnabled(true);
    pig->full_rate = -1;
    RunFor(1.1f);
    EXPECT_EQ(pig->full_rate, full) << whole_object;
  }
}

TEST_F(StageTest, AFarmPigLetGoBeforeItWasCarriedIsPutDownAgain) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_);
  pig->object().SetPosition({-2, 0, 1});
  LetGoBeforeItIsCarried(*pig);
  EXPECT_FALSE(pig->isCatch);
  EXPECT_EQ(pig->current_state, State::TOUCH_OUT);
}

// A fence that a pig bumps into sends it running, but not one that is carried, shipped, rubbing or just set down,
// which would run out of the hand, off the truck or off its rub, nor any while a lesson holds them all; and a sleeper
// wakes first, or it would carry its sleep bubble off with it.
TEST_F(StageTest, AFenceSendsOnlyAFreePigRunningAndWakesASleeper) {
  QuietFarm();
  Object& side = Object::Create();
  side.tag = "Fence_RL";
  const auto fence = side.Add<BoxCollider>();
  const struct {
    const char* name;
    State before, after;
  } cases[] = {{"free", State::IDLE, State::RUN},
               {"asleep", State::SLEEP, State::RUN},
               {"carried", State::TOUCH_IN, State::TOUCH_IN},
               {"rubbing", State::Grinding, State::Grinding},
               {"set down", State::TOUCH_OUT, State::TOUCH_OUT},
               {"on the truck", State::IDLE, State::IDLE},
               {"held by a lesson", State::IDLE, State::IDLE}};
  for (const auto& [name, before, after] : cases) {
    if (std::string_view(name) == "held by a lesson") Farm_TutorialAnimation::Instance->ContorlPigStates();  // the last
    const auto pig = AddFarmPig(*spawner_);
    pig->object().SetPosition({-2, 0, 1});
    RunFrame();
    pig->doIdle(true, 0);
    if (before == State::SLEEP) {
      pig->doSleep();
      RunFor(4);
      ASSERT_EQ(pig->current_state, State::SLEEP);
    }
    if (before == State::TOUCH_IN) {
      pig->Catch();
      pig->doCatch(true);
    }
    if (before == State::Grinding) {
      pig->GrindingControl(true, false);
      pig->Fence_Control();
    }
    pig->isShipment = std::string_view(name) == "on the truck";
    if (before == State::TOUCH_OUT) {
      pig->isCatchPut = true;  // as a release leaves it, till its landing ends
      pig->doCatch(false);
    }
    static_cast<ContactListener&>(*pig).OnCollisionEnter({.object = side, .collider = fence, .point = {-2, 0.5f, 2}});
    EXPECT_EQ(pig->current_state, after) << name << " " << StateName(pig->current_state);
    EXPECT_FALSE(pig->SleepParticle->ActiveSelf()) << name;
    DestroyImmediate(pig->object());
  }
}

// A pig running to a food that another pig took first stops there and rests; still on its way to a food, it would
// never rest, and would stand there for good.
TEST_F(StageTest, AFarmPigWhoseFoodAnotherPigTookRestsAndThinksAgain) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_), other = AddFarmPig(*spawner_);
  pig->object().SetPosition({-4, 0, 1});
  other->object().SetPosition({4, 0, -1});
  const auto food = FoodAt(3, {-2, 0, 1});
  RunFrame();
  pig->doIdle(true, 0);
  pig->doRun();
  pig->runCallMethod = "Eat";
  pig->target_food = food;
  food->Eater = other;
  RunFor(0.5f);  // the run's clip looks after the food as it plays
  EXPECT_FALSE(pig->target_food);
  EXPECT_EQ(pig->current_state, State::IDLE) << StateName(pig->current_state);
  EXPECT_TRUE(pig->IsInvoking("PigLifeStates"));
}

// A hungry pig with only a food it dislikes near it turns away once, refuses it and walks off, though the food is
// offered to it again every frame while it turns.
TEST_F(StageTest, AFarmPigNearOnlyAFoodItDislikesRefusesItOnceAndWalksOff) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_);
  pig->object().SetPosition({-4, 0, 1});
  pig->data.bType = 16;  // a kind with tastes of its own
  BubblePool();
  int disliked = 1;
  while (disliked <= food_type::kCount && PigSystem_PigInfomationControl::FindLikeFood(pig->data, disliked)) ++disliked;
  ASSERT_LE(disliked, food_type::kCount);
  const auto food = FoodAt(disliked, {-2, 0, 1});
  Farm_FoodManager::Instance->Add(*food);
  RunFrame();
  pig->doIdle(true, 0);
  ASSERT_LT(pig->full_rate, 80);
  pig->HungryCheck = true;
  // Left without a thought to come, it would stand there for good.
  const auto stands = [&pig] { return pig->IsIn(State::IDLE) && !pig->IsInvoking("PigLifeStates"); };
  for (int frame = 0; frame < 2 * 60 && stands(); ++frame) RunFrame();
  EXPECT_FALSE(stands());
  EXPECT_TRUE(food->isEat());
}

// A hungry pig turns down a food it dislikes that the player carries over it, as it would one that lies there; carried
// itself over such a food it stays in the hand.
TEST_F(StageTest, AFarmPigRefusesAFoodCarriedOverItAndStaysInTheHandOverOne) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_);
  pig->data.bType = 16;  // a kind with tastes of its own
  BubblePool();
  int disliked = 1;
  while (disliked <= food_type::kCount && PigSystem_PigInfomationControl::FindLikeFood(pig->data, disliked)) ++disliked;
  ASSERT_LE(disliked, food_type::kCount);
  const auto food = FoodAt(disliked, {6, 0, 6});
  pig->FindFoodDistance = 0;  // it meets the food only by bumping into it
  RunFrame();
  pig->doIdle(true, 0);
  pig->ClearLookCameraControl();  // whatever it began with
  ASSERT_LT(pig->full_rate, 80);
  food->IsMove = true;
  pig->TriggerContorl("Food", food->object());
  RunFor(1);

  EXPECT_FALSE(pig->IsIn(State::IDLE) && !pig->IsInvoking("PigLifeStates")) << "it let the food pass";

  food->IsMove = false;
  pig->Catch();
  pig->doCatch(true);
  pig->TriggerContorl("Food", food->object());
  RunFor(1);
  EXPECT_TRUE(pig->IsIn(State::TOUCH_IN) || pig->IsIn(State::TOUCH)) << StateName(pig->current_state);
}

// A pig picked up while it turns a food down stays in the hand as the refusal's clip ends, and does not walk off.
TEST_F(StageTest, AFarmPigPickedUpWhileItRefusesAFoodStaysInTheHand) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_);
  RunFrame();
  pig->PigStatesControl(true);
  pig->PigStatesChange(State::NOTEAT);
  RunFrame();
  pig->Catch();
  pig->doCatch(true);
  RunFrame();
  EXPECT_TRUE(pig->IsIn(State::TOUCH_IN) || pig->IsIn(State::TOUCH)) << StateName(pig->current_state);
}

// Set down at a fence, a pig rubs against it instead of landing; after the rub it is no longer carried, and is kept
// in its pen like any other.
TEST_F(StageTest, AFarmPigSetDownAtAFenceIsKeptInItsPenAfterItsRub) {
  QuietFarm();
  const auto pig = AddFarmPig(*spawner_);
  const MinMaxData pen = farm_plan::RubRange(Farm_GameDirector::Instance->Floor(PigPlace::FARM));
  const float middle_z = (pen.MinZ + pen.MaxZ) / 2;
  pig->object().SetPosition({pen.MinX - 0.5f, 0, middle_z});
  RunFrame();
  pig->Catch();
  pig->doCatch(true);
  pig->isDrag = true;
  pig->GrindingControl(true, false);
  detail::RunPauseCallbacks(true);  // let go at the fence
  ASSERT_EQ(pig->current_state, State::Grinding);
  pig->doIdle(false, 5);  // as a petting that cut the rub short leaves it
  pig->object().SetPosition({pen.MinX - 2, 0, middle_z});
  RunFor(0.2f);
  EXPECT_TRUE(pen.Contains(pig->object().Position())) << pig->object().Position().x;
}

}  // namespace
}  // namespace marl
