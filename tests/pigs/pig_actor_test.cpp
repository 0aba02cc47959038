#include "pigs/hand_controller.h"
#include "tests/pigs/stage_fixture.h"
#include "tests/support/drawings.h"

namespace marl {
namespace {

using Pig = PigSystem_PigController;

TEST_F(StageTest, AStateSetsTheAnimatorsNumberAndTheSpeedOfItsLevel) {
  const auto pig = AddPig(Vec3(0), 1);
  const Rovo_CreatePigAnimationSpeedSetting speeds{{{{"WALK", {3, 2}}}, {{"WALK", {9}}}}};
  pig->AnimationSpeedData = &speeds;
  pig->PigStatesChange(State::WALK);
  EXPECT_EQ(pig->Anim->speed, 3);
  pig->PigStatesChange(State::ANGRY, true);
  EXPECT_EQ(pig->Anim->speed, 3);
  EXPECT_EQ(pig->Anim->GetInteger("State"), 0);
  pig->doRun();
  EXPECT_EQ(pig->current_state, State::ANGRY);
  pig->LevelInt = Pig::kCleanerLevel;
  pig->PigStatesChange(State::WALK);
  EXPECT_EQ(pig->Anim->speed, 2);
}

TEST_F(StageTest, APigWakesAfterItsNapButAMotherSleepsOn) {
  const auto pig = AddPig(Vec3(0)), mother = AddPig({-4, 0, 0});
  mother->isBornPig = true;
  mother->StartRandomStates(false, true, true);
  pig->doSleep();
  RunFor(5);
  EXPECT_EQ(pig->current_state, State::SLEEP);
  EXPECT_TRUE(pig->SleepParticle->ActiveSelf());
  RunFor(15);
  EXPECT_EQ(pig->current_state, State::IDLE);
  EXPECT_FALSE(pig->SleepParticle->ActiveSelf());
  EXPECT_TRUE(pig->IsInvoking("PigLifeStates"));
  EXPECT_EQ(mother->current_state, State::SLEEP);
}

TEST_F(StageTest, ASpecialPigDarkensAsleepAndAnOldOneIsSlow) {
  const auto special = AddPig(Vec3(0), 5, 71), old = AddPig({-4, 0, 0}, 5, pig_kind::kOld);
  ASSERT_FALSE(special->SpecialMaterial.empty());
  EXPECT_TRUE(old->SpecialMaterial.empty());
  const Color awake = special->SpecialMaterial[0]->GetColor();
  special->doSleep();
  RunFor(4);
  EXPECT_NE(special->SpecialMaterial[0]->GetColor(), awake);
  EXPECT_EQ(old->runSpeed, 1.5f);
}

TEST_F(StageTest, ASpecialPigIsLightAgainTheMomentItStopsLookingAround) {
  const auto special = AddPig(Vec3(0), 5, 71);
  const Color dark(0, 0, 0, 1);
  special->SpecialMaterial[0]->SetColor(dark);
  special->doLookIdle();
  bool looked = false;
  for (int frame = 0; frame < 60 * 20 && !(looked && special->current_state != State::LOOKIDLE); ++frame) {
    looked = looked || special->current_state == State::LOOKIDLE;
    RunFrame();
  }
  ASSERT_TRUE(looked);
  RunFrame();
  const Color after = special->SpecialMaterial[0]->GetColor();
  RunFor(2);
  EXPECT_NE(after, dark);
  EXPECT_EQ(after, special->SpecialMaterial[0]->GetColor());
}

TEST_F(StageTest, TheLighterPigGivesWayAndEqualsPushEachOther) {
  const auto [left, right] = FacingPair();
  Meet(*left, *right);
  RunFor(1);
  EXPECT_NEAR(left->object().Position().x, -1.95f, 0.01f);
  EXPECT_NEAR(right->object().Position().x, 0.45f, 0.01f);
  EXPECT_EQ(left->current_state, State::IDLE);

  right->data.weight = 5;
  Meet(*left, *right);
  EXPECT_EQ(left->current_state, State::RUN);
  EXPECT_EQ(right->current_state, State::RUN);
}

// A pig in the way of one bound for a food makes way where the meeting would leave it there: as the bigger of the
// two, which is not shoved as it stands, or as an equal whose shove or tumble the pen's edge holds back. Elsewhere the
// meeting goes as any other: an equal is shoved off, a runner tumbles, a bigger pig on its way goes on. The pig bound
// for the food is shoved in every case.
TEST_F(StageTest, APigMakesWayForOneBoundForAFoodOnlyWhereTheMeetingWouldLeaveItThere) {
  constexpr float kOpen = -1.5f, kAtEdge = -5.8f;  // the pen's edge is at -6
  const struct {
    const char* name;
    float at;         // where it stands, facing the other, which is a step and a half further on
    double heavier;   // than the other; by less than 5 they weigh the same
    int levels_down;  // of the other below it
    State doing;
    bool food_bound;  // the other
    State after, clip;
    bool shoved;
  } cases[] = {
      {"an equal", kOpen, 0, 0, State::IDLE, true, State::IMPACT_FRONT, State::IDLE, true},
      {"an equal at the edge", kAtEdge, 0, 0, State::IDLE, true, State::RUN, State::RUN, false},
      {"an equal at the edge, met by a pig not bound for a food", kAtEdge, 0, 0, State::IDLE, false,
       State::IMPACT_FRONT, State::IDLE, true},
      {"a running equal", kOpen, 0, 0, State::RUN, true, State::IMPACT_FRONT, State::IMPACT_FRONT, true},
      {"a running equal at the edge", kAtEdge, 0, 0, State::RUN, true, State::RUN, State::RUN, false},
      {"a heavier one", kOpen, 6, 0, State::IDLE, true, State::RUN, State::RUN, false},
      {"a heavier one asleep", kOpen, 6, 0, State::SLEEP, true, State::RUN, State::RUN, false},
      {"a heavier one, met by a pig not bound for a food", kOpen, 6, 0, State::IDLE, false, State::IDLE, State::IDLE,
       false},
      {"a heavier one on a walk", kOpen, 6, 0, State::WALK, true, State::WALK, State::WALK, false},
      {"a bigger one", kAtEdge, 0, 1, State::IDLE, true, State::RUN, State::RUN, false},
      {"a bigger one that runs", kAtEdge, 0, 1, State::RUN, true, State::RUN, State::RUN, false},
  };
  for (const auto& [name, at, heavier, levels_down, doing, food_bound, after, clip, shoved] : cases) {
    const auto pig = AddPig({at, 0, 0}), other = AddPig({at + 1.5f, 0, 0}, 5 - levels_down);
    pig->object().SetEuler({0, 90, 0});
    other->object().SetEuler({0, 270, 0});
    pig->data.weight = 10 + heavier;
    other->data.weight = 10;
    if (doing == State::SLEEP) {
      pig->doSleep();
      RunFor(4);
      ASSERT_EQ(pig->current_state, State::SLEEP) << name;
    }
    if (doing == State::RUN) pig->doRun();
    if (doing == State::WALK) pig->doWalk();
    other->isFoodShow = food_bound;
    pig->PigCollisionPig({.object = other->object(), .point = {at + 0.75f, 0.5f, 0}}, director_->pen, 0.8f, false);
    EXPECT_EQ(pig->current_state, after) << name << " " << StateName(pig->current_state);
    EXPECT_EQ(pig->Anim->GetInteger("State"), static_cast<int>(clip)) << name;
    if (after == State::RUN) EXPECT_FALSE(pig->IsInvoking("PigLifeStates")) << name;
    EXPECT_FALSE(pig->SleepParticle->ActiveSelf()) << name;
    if (pig->IsMoving()) pig->doIdle(true, 0);  // so that it stays put to be measured
    RunFor(1);
    const float slide = *other->GetBackForceData->CallWalkBackForceMultiple.Find(other->LevelInt);
    EXPECT_NEAR(other->object().Position().x, at + 1.5f + slide, 0.01f) << name;
    EXPECT_EQ(pig->object().Position().x != at, shoved) << name << " " << pig->object().Position().x;
    for (Object* gone : {&pig->object(), &other->object()}) DestroyImmediate(*gone);
  }
}

// Running off to make way for a pig bound for a food, a pig runs on when it meets that pig again, shoved meanwhile into
// its way: a tumble would take it back beside the food. Any other pig tumbles it as ever.
TEST_F(StageTest, APigRunningOffToMakeWayRunsOnPastThePigItMakesWayFor) {
  const auto pig = AddPig({-5.8f, 0, 0}), hungry = AddPig({-4.3f, 0, 0}), other = AddPig({-4.3f, 0, 0.5f});
  pig->object().SetEuler({0, 90, 0});
  for (const auto& each : {pig, hungry, other}) each->data.weight = 10;
  hungry->isFoodShow = true;
  // Met ahead; the pen's edge is at -6.
  const auto meet = [&](Ref<PigSystem_PigController> met) {
    const Vec3 ahead = pig->object().Position() + Vec3(0.75f, 0.5f, 0);
    pig->PigCollisionPig({.object = met->object(), .point = ahead}, director_->pen, 0.8f, false);
  };
  meet(hungry);
  ASSERT_EQ(pig->current_state, State::RUN);
  pig->object().SetPosition({-3, 0, 0});  // well away from the edge, which no longer holds a tumble back
  meet(hungry);
  EXPECT_EQ(pig->current_state, State::RUN);
  meet(other);
  EXPECT_EQ(pig->current_state, State::IMPACT_FRONT);
  EXPECT_EQ(pig->Anim->GetInteger("State"), static_cast<int>(State::IMPACT_FRONT));
  // Once that pig has given its food up, a run of another cause tumbles off it as off any other.
  pig->doRun("");
  hungry->isFoodShow = false;
  meet(hungry);
  EXPECT_EQ(pig->current_state, State::IMPACT_FRONT);
}

// An angry pig cannot run off: it stays and is shoved as the meeting has it.
TEST_F(StageTest, AnAngryPigIsShovedRatherThanMakingWay) {
  const auto pig = AddPig({-5.8f, 0, 0}), hungry = AddPig({-4.3f, 0, 0});
  pig->object().SetEuler({0, 90, 0});
  for (const auto& each : {pig, hungry}) each->data.weight = 10;
  hungry->isFoodShow = true;
  pig->PigStatesChange(State::ANGRY);
  const Vec3 ahead = pig->object().Position() + Vec3(0.75f, 0.5f, 0);
  pig->PigCollisionPig({.object = hungry->object(), .point = ahead}, director_->pen, 0.8f, false);
  EXPECT_NE(pig->current_state, State::ANGRY);
  EXPECT_NE(pig->current_state, State::RUN);
}

// The dung cleaner that meets a pig of its own size shoves only itself aside and goes on with its work. The pig
// stops where they met, and thinks again when the cleaner would.
TEST_F(StageTest, TheCleanerShovesOnlyItselfAsideFromAnEqual) {
  const auto [cleaner, pig] = FacingPair();
  cleaner->idleTime = 2;
  pig->doWalk();
  pig->move_pos = {0, 0, 4};  // off to one side of the cleaner
  ASSERT_TRUE(pig->SetOff(pig->walkSpeed));
  Meet(*cleaner, *pig, true);
  EXPECT_FALSE(cleaner->IsInvoking("PigLifeStates"));
  EXPECT_EQ(pig->current_state, State::IDLE);
  EXPECT_TRUE(pig->IsInvoking("PigLifeStates"));
  RunFor(1);
  EXPECT_NEAR(cleaner->object().Position().x, -1.95f, 0.01f);
  EXPECT_NEAR(pig->object().Position().x, 0, 0.01f);
  EXPECT_NEAR(pig->object().Position().z, 0, 0.05f);
  EXPECT_TRUE(pig->IsInvoking("PigLifeStates"));
  RunFor(1.1f);  // the cleaner's 2 s are up, the pig's own 5 s are not
  EXPECT_FALSE(pig->IsInvoking("PigLifeStates"));
}

// A level that the push tables do not list keeps the force of the contact; so long a slide is cut to half its length
// in the pen, and the pigs stay in their pen, which lies away from the middle of the world. A pig that other bodies
// have pressed out through the fence ends its halved slide at the fence, not short of it outside.
TEST_F(StageTest, AnOverlongPushSlidesHalfWayAndStaysInThePen) {
  const MinMaxData pen{-6, 0, 3, 5};
  const Rovo_CreateBackForceData unlisted;
  const struct {
    float right_from, left_to, right_to;
  } cases[] = {
      // Pushed 3 back, to x -7 and 0.5, they are held at -6 and 0 by the pen, and go half of the way there.
      {-2.5f, -5, -1.25f},
      // From 1.5, pushed to 4.5 and held at 0: half that slide would end at 0.75, still outside.
      {1.5f, -5, 0},
  };
  for (const auto& [right_from, left_to, right_to] : cases) {
    const auto left = AddPig({-4, 0, 4}), right = AddPig({right_from, 0, 4});
    left->GetBackForceData = right->GetBackForceData = &unlisted;
    left->object().SetEuler({0, 90, 0});
    right->object().SetEuler({0, 270, 0});
    right->data.weight = 4.9;
    left->PigCollisionPig({.object = right->object(), .point = {(right_from - 4) / 2, 0.5f, 4}}, pen, 3, false);
    RunFor(left->impactAniTime + 0.05f);
    const std::pair<Ref<PigSystem_PigController>, float> ends[] = {{left, left_to}, {right, right_to}};
    for (const auto& [pig, x] : ends) {
      const Vec3 at = pig->object().Position();
      EXPECT_NEAR(at.x, x, 0.01f) << right_from << " " << x;
      EXPECT_NEAR(at.z, 4, 0.01f) << right_from << " " << x;
      EXPECT_TRUE(pen.Contains(at)) << right_from << " " << at.x << " " << at.z;
    }
    for (Object* gone : {&left->object(), &right->object()}) DestroyImmediate(*gone);
  }
}

// Who gives way when two pigs meet asks nothing of whether either is being shipped, rented or kept at its bed: only
// a rented or paired pig that bumps into another does nothing.
TEST_F(StageTest, APigBeingShippedRentedOrAtItsBedIsShovedLikeAnyOther) {
  const struct {
    const char* name;
    bool PigSystem_PigController::* flag;
    bool on_self;
  } cases[] = {{"shipped", &Pig::isShipment, false},
               {"rented", &Pig::isRentalPig, false},
               {"at its bed", &Pig::isBornPig, false},
               {"shipped itself", &Pig::isShipment, true}};
  for (const auto& [name, flag, on_self] : cases) {
    const auto [left, right] = FacingPair();
    (*(on_self ? left : right)).*flag = true;
    Meet(*left, *right);
    RunFor(1);
    EXPECT_NEAR(left->object().Position().x, -1.95f, 0.01f) << name;
    EXPECT_NEAR(right->object().Position().x, 0.45f, 0.01f) << name;
    EXPECT_EQ(right->current_state, State::IDLE) << name;
    for (Object* gone : {&left->object(), &right->object()}) DestroyImmediate(*gone);
  }
  const auto [rented, other] = FacingPair();
  rented->isRentalPig = true;
  Meet(*rented, *other);
  RunFor(1);
  EXPECT_EQ(rented->object().Position().x, -1.5f);
  EXPECT_EQ(other->object().Position().x, 0);
}

// Two equals that meet again while still sliding from their first meeting are both shoved on from where they are.
TEST_F(StageTest, EqualsThatMeetAgainMidSlideAreShovedAgain) {
  const auto [left, right] = FacingPair();
  Meet(*left, *right);
  RunFor(left->impactAniTime / 2);
  const float left_x = left->object().Position().x, right_x = right->object().Position().x;
  ASSERT_GT(left_x, -1.95f + 0.05f);
  Meet(*left, *right);
  RunFor(1);
  EXPECT_NEAR(left->object().Position().x, left_x - 0.45f, 0.01f);
  EXPECT_NEAR(right->object().Position().x, right_x + 0.45f, 0.01f);
  for (const auto& pig : {left, right}) {
    EXPECT_EQ(pig->current_state, State::IDLE);
    EXPECT_TRUE(pig->IsInvoking("PigLifeStates"));
  }
}

// The slide of a shove outlasts its clip. Whatever the pigs take up between the two, the end of the slide brings them
// to rest.
TEST_F(StageTest, AShoveEndsInARestWhateverThePigsTookUpMeanwhile) {
  const auto [left, right] = FacingPair();
  Meet(*left, *right);
  ASSERT_EQ(left->current_state, State::IMPACT_FRONT);
  int frames = 0;
  for (; left->current_state == State::IMPACT_FRONT && frames < 60; ++frames) RunFrame();
  ASSERT_LT(frames + 2, left->impactAniTime * 60);
  for (const auto& pig : {left, right}) pig->doSleep();
  RunFor(left->impactAniTime - frames / 60.f + 0.05f);
  for (const auto& pig : {left, right}) {
    EXPECT_EQ(pig->current_state, State::IDLE) << StateName(pig->current_state);
    EXPECT_TRUE(pig->IsInvoking("PigLifeStates"));
  }
}

// At the end of its landing a pig rests until its next tick, also while a hand pets it; one being shipped only
// stands.
TEST_F(StageTest, APigSetDownRestsEvenWhilePettedAndAShippedOneOnlyStands) {
  const auto pig = AddPig(Vec3(0));
  const struct {
    bool petted, shipped;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const auto [petted, shipped] : cases) {
    pig->isShipment = shipped;
    pig->Catch();
    pig->doCatch(true);
    pig->isCatch = false;         // as the release of a derived pig leaves it
    pig->isInLongTouch = petted;  // a finger that rests on the pig as it lands pets it from 0.25 s on
    pig->doCatch(false);
    ASSERT_EQ(pig->current_state, State::TOUCH_OUT);
    RunFor(3);
    EXPECT_EQ(pig->current_state, State::IDLE) << petted << shipped << " " << StateName(pig->current_state);
    EXPECT_EQ(pig->IsInvoking("PigLifeStates"), !shipped) << petted << shipped;
    EXPECT_FALSE(pig->isCatchPut) << petted << shipped;
  }
}

TEST_F(StageTest, ACancelledShipmentPutsThePigBackInItsPenBeforeItRunsOff) {
  const auto pig = AddPig({0, 0, 8});
  pig->isShipment = true;
  pig->PigShipmentStatesControl(false);
  EXPECT_TRUE(director_->pen.Contains(pig->object().Position() * Vec3(1, 0, 1))) << pig->object().Position().z;
  EXPECT_EQ(pig->current_state, State::RUN);
}

// A pig that gives way is lit again only when it is one of those that darken in their sleep.
TEST_F(StageTest, APigThatGivesWayLightensOnlyIfItDarkensAsleep) {
  const Color dark(0, 0, 0, 1);
  const struct {
    int kind;
    bool lightens;
  } cases[] = {{71, true}, {82, true}, {43, false}};
  for (const auto [kind, lightens] : cases) {
    const auto pig = AddPig(Vec3(0), 5, kind);
    ASSERT_FALSE(pig->SpecialMaterial.empty()) << kind;
    pig->SpecialMaterial[0]->SetColor(dark);
    pig->Yield();
    RunFor(2);
    EXPECT_EQ(pig->SpecialMaterial[0]->GetColor() != dark, lightens) << kind;
    pig->object().SetActive(false);
  }
}

// A look around first turns to the camera, and lasts a second or two here.
TEST_F(StageTest, ARollAngerOrLookAroundEndsInARestUnlessThePigIsBeingPetted) {
  Store().SetTutorial(tutorial::kGoHunting, true);
  const auto pig = AddPig(Vec3(0));
  pig->SetLookTimeData = {1, 1};
  const struct {
    const char* name;
    void (PigSystem_PigController::*start)();
    std::vector<State> clips;
    float turn_seconds;
  } cases[] = {
      {"roll", &PigSystem_PigController::doRoll, {State::Roll, State::Roll_1, State::Roll_2}, 0},
      {"angry", &PigSystem_PigController::doAngry, {State::ANGRY}, 0},
      {"look around", &PigSystem_PigController::doLookIdle, {State::WALK, State::LOOKIDLE}, 0.8f},
  };
  const Vec2 on_pig = stage_.rig->Cam->WorldToScreenPoint({0, 0.5f, 0});
  for (const auto& [name, start, clips, turn_seconds] : cases) {
    const auto plays = [&] { return std::ranges::find(clips, pig->current_state) != clips.end(); };
    pig->Yield();
    ((*pig).*start)();
    ASSERT_TRUE(plays()) << name;
    RunFor(6);
    EXPECT_EQ(pig->current_state, State::IDLE) << name;
    EXPECT_TRUE(pig->IsInvoking("PigLifeStates")) << name;

    pig->Yield();
    ((*pig).*start)();
    RunFor(turn_seconds);
    ASSERT_TRUE(plays()) << name;
    input::FingerDown(1, on_pig);
    for (int frame = 0; frame < 60; ++frame) {
      input::FingerMove(1, on_pig + Vec2(frame % 2 == 0 ? 1.f : -1.f, 0));
      RunFrame();
    }
    EXPECT_TRUE(pig->isInLongTouch) << name;
    EXPECT_NE(pig->current_state, State::IDLE) << name << " " << StateName(pig->current_state);
    EXPECT_FALSE(pig->IsInvoking("PigLifeStates")) << name;
    input::FingerUp(1, on_pig);
    RunFor(1);
    EXPECT_FALSE(pig->isInLongTouch) << name;
  }
}

// A finger that rests on the pig stops the tick that a rest asked for, before the petting itself begins.
TEST_F(StageTest, ATickThatFallsDueWhileAFingerRestsOnThePigComesToNothing) {
  struct Counted : PigSystem_PigController {
    int ticks = 0;
    void PigLifeStates() override {
      ++ticks;
      PigSystem_PigController::PigLifeStates();
    }
  };
  Store().SetTutorial(tutorial::kGoHunting, true);
  const auto pig = AddPig<Counted>(Vec3(0));
  const Vec2 on_pig = stage_.rig->Cam->WorldToScreenPoint({0, 0.5f, 0});
  RunFrame();
  for (const bool pressed : {false, true}) {
    pig->doIdle(false, 0.4f);
    const int before = pig->ticks;
    if (pressed) input::FingerDown(1, on_pig);
    RunFor(0.5f);
    EXPECT_EQ(pig->isInLongTouch, pressed);
    EXPECT_EQ(pig->ticks, before + (pressed ? 0 : 1)) << pressed;
    if (pressed) input::FingerUp(1, on_pig);
    RunFor(1);
  }
}

TEST_F(StageTest, APigThatGivesWayWakesTheOtherAndBothRunOff) {
  const auto small = AddPig({-1.5f, 0, 0}, 3), sleeper = AddPig(Vec3(0));
  small->object().SetEuler({0, 90, 0});
  sleeper->doSleep();
  RunFor(4);
  ASSERT_TRUE(sleeper->IsAsleep());
  ASSERT_TRUE(sleeper->SleepParticle->ActiveSelf());
  small->doIdle(true, 0);
  small->PigCollisionPig({.object = sleeper->object(), .point = {-0.75f, 0.5f, 0}}, director_->pen, 0.8f, false);
  EXPECT_FALSE(sleeper->SleepParticle->ActiveSelf());
  EXPECT_EQ(sleeper->current_state, State::RUN);
  EXPECT_EQ(small->current_state, State::RUN);
  RunFor(1);
  EXPECT_FALSE(sleeper->IsAsleep());
}

// A pig on the truck may still be petted; only a double press, which would turn it to the camera, is refused.
TEST_F(StageTest, APigBeingShippedIsPettedButDoesNotTurnToTheCamera) {
  Store().SetTutorial(tutorial::kGoHunting, true);
  const auto pig = AddPig(Vec3(0));
  pig->doIdle(true, 0);
  pig->isShipment = true;
  const Vec2 on_pig = stage_.rig->Cam->WorldToScreenPoint({0, 0.5f, 0});
  input::FingerDown(1, on_pig);
  RunFor(1);
  EXPECT_TRUE(pig->isInLongTouch);
  input::FingerUp(1, on_pig);
  RunFor(1);
  for (int press = 0; press < 2; ++press) {
    input::FingerDown(1, on_pig);
    RunFrame();
    input::FingerUp(1, on_pig);
    RunFrame();
  }
  EXPECT_FALSE(pig->isLookCamera);
}

TEST_F(StageTest, PettingEndsWhenTheFingerLiftsEarlyOrNeverMoves) {
  Store().SetTutorial(tutorial::kGoHunting, true);
  const auto pig = AddPig(Vec3(0));
  const Vec2 on_pig = stage_.rig->Cam->WorldToScreenPoint({0, 0.5f, 0});
  for (const float held_seconds : {0.4f, 0.62f, 2.f}) {
    pig->doIdle(true, 0);
    input::FingerDown(1, on_pig);
    RunFor(held_seconds);
    EXPECT_TRUE(pig->isInLongTouch) << held_seconds;
    input::FingerUp(1, on_pig);
    RunFor(1);
    EXPECT_FALSE(pig->isInLongTouch) << held_seconds;
    EXPECT_TRUE(pig->IsInvoking("PigLifeStates")) << held_seconds;
    EXPECT_FALSE(PigSystem_HandController::Instance->HandAnimator->object().ActiveSelf());
  }
}

// A hold counts the input's own time: on a machine that draws five times a second and falls behind real time, a
// second's hold on a pig and then a stroke pets it, as at 60 frames a second, and does not carry it off.
TEST_F(StageTest, AHoldAndAStrokePetAPigOnAMachineThatFallsBehind) {
  Store().SetTutorial(tutorial::kFeeding, true);
  Store().SetTutorial(tutorial::kGoHunting, true);
  const auto pig = AddPig(Vec3(0));
  pig->doIdle(true, 0);
  const Vec2 on_pig = stage_.rig->Cam->WorldToScreenPoint({0, 0.5f, 0});
  std::vector<TimedInput> hold_and_stroke{{0.01, [=](double t) { input::FingerDown(1, on_pig, t); }}};
  for (int move = 1; move <= 30; ++move) {
    const Vec2 to = on_pig + Vec2(8.f * static_cast<float>(std::abs(move % 8 - 4)), 0);
    hold_and_stroke.push_back({1 + move / 60.0, [=](double t) { input::FingerMove(1, to, t); }});
  }
  bool petted = false, carried = false;
  for (const double end : {1.2, 1.4, 1.6}) {
    hold_and_stroke.push_back({end - 0.001, [&](double) {
                                 petted |= pig->isInLongTouch;
                                 carried |= pig->isCatch;
                               }});
  }
  std::ranges::sort(hold_and_stroke, {}, &TimedInput::time);
  PlayDrawings(0.2, 6, 1.6, hold_and_stroke);
  EXPECT_TRUE(petted);
  EXPECT_FALSE(carried);
  input::FingerUp(1, on_pig);
  RunFor(1);
}

// The pig's own double press counts the input's own time too: at five drawings a second, two presses 0.45 s apart are
// two presses, and two 0.2 s apart make it look at the camera.
TEST_F(StageTest, APigsDoublePressLastsAsLongOnAMachineThatFallsBehind) {
  Store().SetTutorial(tutorial::kGoHunting, true);
  const auto pig = AddPig(Vec3(0));
  const Vec2 on_pig = stage_.rig->Cam->WorldToScreenPoint({0, 0.5f, 0});
  for (const double apart : {0.2, 0.45}) {
    pig->doIdle(true, 0);
    std::vector<TimedInput> presses;
    for (const double at : {0.01, 0.01 + apart}) {
      presses.push_back({at, [=](double t) { input::FingerDown(1, on_pig, t); }});
      presses.push_back({at + 0.05, [=](double t) { input::FingerUp(1, on_pig, t); }});
    }
    bool looked = false;
    for (double at = 0.1; at < 1.2; at += 0.1) presses.push_back({at, [&](double) { looked |= pig->isLookCamera; }});
    std::ranges::sort(presses, {}, &TimedInput::time);
    PlayDrawings(0.2, 6, 1.2, presses);
    EXPECT_EQ(looked, apart < 0.3) << apart;
    RunFor(3);
  }
}

}  // namespace
}  // namespace marl
