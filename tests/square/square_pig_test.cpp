/*
 * Puts square pigs on the stage, sets their flags, states and contacts by hand, and reads back
 * what the pig, its panel or its outline made of them. AddSquarePig gives a grown pig, and several
 * tests lead one pig through a list of cases, so each round first sets what it depends on. Two of
 * the later tests do without a pig and watch a heart turn with the camera and hearts run out,
 * where the frame or second of a change is what counts.
 */
#include "engine/physics/collider.h"
#include "square/pair_place_manager.h"
#include "square/screens/mini_info.h"
#include "square/square_game_director.h"
#include "square/square_layout.h"
#include "square/square_pig_controller.h"
#include "tests/pigs/stage_fixture.h"
#include "trade/shipping/shipment_manager.h"

namespace marl {
namespace {

Ref<Square_PigController> AddSquarePig(PenSpawner& spawner) {
  // The scope stays open until the function returns, so the pig is both built and dressed inside
  // it.
  const LayoutScope scope;
  const auto pig = BuildSquarePig();
  pig->data.bType = pig->data.nType = 1;
  pig->LevelInt = Square_PigController::kGrownLevel;
  spawner.Dress(*pig, nullptr);
  return pig;
}

TEST_F(StageTest, TakingItsPairingPlaceWakesASleepingSquarePigAndLetsOneDozingOffSleep) {
  const auto pig = AddSquarePig(*spawner_);
  // A sleeping pig is sent through SLEEP_OUT and not straight to IDLE, one already in SLEEP_IN is
  // left to it, and a walking one stops at once.
  const std::pair<PigActorState, PigActorState> cases[] = {
      {State::SLEEP, State::SLEEP_OUT}, {State::SLEEP_IN, State::SLEEP_IN}, {State::WALK, State::IDLE}};
  for (const auto& [before, after] : cases) {
    pig->PigStatesChange(before);
    pig->doIdle(true, 0, "Pair");
    EXPECT_EQ(pig->current_state, after) << StateName(before);
  }
}

TEST_F(StageTest, ASquarePigAtItsPairingPlaceOrBedSitsOutTheBehaviourTick) {
  const auto pig = AddSquarePig(*spawner_);
  const std::pair<bool Square_PigController::*, PigActorState> cases[] = {
      {&Square_PigController::isPairPig, State::IDLE}, {&Square_PigController::isBornPig, State::SLEEP}};
  for (const auto& [flag, state] : cases) {
    // Clearing both flags first makes each case rest on its own flag; otherwise isPairPig would
    // still be set when isBornPig is tried.
    pig->isPairPig = pig->isBornPig = false;
    (*pig).*flag = true;
    pig->PigStatesChange(state);
    pig->PigLifeStates();
    EXPECT_EQ(pig->current_state, state) << StateName(state);
  }
}

TEST_F(StageTest, ASquarePigLetGoBeforeItWasCarriedIsPutDownAgain) {
  Object& asleep = Object::Create();  // the square's own set-up is not wanted here
  asleep.SetActive(false);
  asleep.Add<Square_GameDirector>()->expansionLevel = 1;
  const auto pig = AddSquarePig(*spawner_);
  pig->object().SetPosition({-2, 0, 1});
  LetGoBeforeItIsCarried(*pig);
  EXPECT_FALSE(pig->isCatch);
  EXPECT_EQ(pig->current_state, State::TOUCH_OUT);
}

// Only a pig carried there rubs against a fence or is offered for shipping; one pushed there is not.
TEST_F(StageTest, ASquarePigHeedsTheFenceAndTheTruckOnlyWhileHeld) {
  BuildShipmentOverlay(Vec3(0));
  const auto pig = AddSquarePig(*spawner_);
  const auto trigger = [](const char* tag) {
    Object& place = Object::Create(tag);
    place.tag = tag;
    const auto collider = place.Add<BoxCollider>();
    collider->is_trigger = true;
    return collider;
  };
  const Ref<BoxCollider> fence = trigger("Fence_RL"), truck = trigger("Truck");
  director_->VerticalFenceGroup = {fence->object()};
  const std::pair<Ref<BoxCollider>, bool> cases[] = {{fence, false}, {fence, true}, {truck, false}, {truck, true}};
  for (const auto& [place, held] : cases) {
    // Takes back the grinding of the round before. The loop does not reset isShipment itself, so
    // the truck has to be met unheld before it is met held.
    pig->GrindingControl(false, false);
    pig->isCatch = held;
    static_cast<ContactListener&>(*pig).OnTriggerEnter(*place);
    EXPECT_EQ(place == fence ? pig->isRLGrinding : pig->isShipment, held) << place->object().tag << held;
  }
}

TEST_F(StageTest, ASquarePigsPanelSitsOutOnlyARunningPairingUntilItEnds) {
  struct Case {
    bool can_show;
    int isPair, isPaired;
    std::string_view states;
    bool shown;
  };
  // With isPair at 1 the panel stays hidden for an empty states text and comes out on kPairEnd;
  // isPaired lets it show without that text, and a false can_show hides it even for a pig with
  // neither flag.
  const Case cases[] = {{false, 0, 0, "", false},
                        {true, 1, 0, "", false},
                        {true, 1, 0, Square_UIMiniPIgInfoManager::kPairEnd, true},
                        {true, 0, 1, "", true}};
  for (const Case& c : cases) {
    const auto pig = AddSquarePig(*spawner_);
    pig->isPairPig = true;  // each stands at its pairing place
    pig->data.isPair = c.isPair;
    pig->data.isPaired = c.isPaired;
    Square_UIMiniPIgInfoManager& panel = *pig->SquareUIMiniPIgInfoManager;
    panel.GetData(pig->data, c.can_show);
    panel.ShowData(1, c.states);
    EXPECT_EQ(panel.object().ActiveSelf() && panel.ShowInfoObject[0]->ActiveSelf(), c.shown)
        << c.can_show << c.isPair << c.isPaired << c.states;
  }
}

TEST_F(StageTest, OnlyAGrownSquarePigIsShippedFromTheTruck) {
  const auto pig = AddSquarePig(*spawner_);
  pig->LevelInt = 4;
  static_cast<PigSystem_PigController&>(*pig).TruckGo();
  EXPECT_FALSE(pig->isShipment);
}

// A heart comes out facing the camera, and turns again only while the camera turns, is moved or has just been reset.
// It turns by the camera pivot's yaw less the yaw of the row of places, whatever the place's own turn.
TEST_F(StageTest, APairingHeartFacesTheCameraWhenItComesOutAndThenOnlyWhenTheCameraTurns) {
  Object& row = Object::Create("Arbours").SetLocalEuler({0, 30, 0});
  const auto places = row.Add<Square_MakePairPlaceManager>();
  Object& root = row.AddChild("PairPlace0").SetLocalEuler({0, 15, 0});
  const auto hidden = [&](const char* name) -> Object& {
    Object& part = root.AddChild(name);
    part.SetActive(false);
    return part;
  };
  Object& face = hidden("BornHeart_Canvas");
  places->PairPlaceGroup.push_back(
      {root, hidden("square_bed"), face, face.AddChild("Img_Heart").Add<Image>(), hidden("Due")});
  Rovo_CameraController& rig = *stage_.rig;
  const auto yaw = [&] { return face.LocalEuler().y; };

  // Pivot 40 less row 30 gives a yaw of 10; the place's own 15 is left out. The expected tilt is
  // 20, not the pivot's 27.
  rig.Pivot->SetLocalEuler({27, 40, 0});
  places->UpdateHeart(0, 60, 30);
  EXPECT_NEAR(yaw(), 10, 0.01);
  EXPECT_NEAR(face.LocalEuler().x, 20, 0.01);

  // Facing the camera would now take 80 - 30 = 50, but the heart keeps its 10 until one of the
  // camera's flags is set.
  rig.Pivot->SetLocalEuler({27, 80, 0});
  RunFrame();
  EXPECT_NEAR(yaw(), 10, 0.01) << "the camera rests";
  rig.IsCameraMove = true;
  RunFrame();
  EXPECT_NEAR(yaw(), 50, 0.01) << "the camera moves";
  rig.IsCameraMove = false;
  rig.Pivot->SetLocalEuler({27, 120, 0});
  // With IsCameraMove off again, this flag alone brings the turn to 120 - 30 = 90. It is cleared
  // by the end of the frame, so one reset gives one turn.
  rig.isTouchRestCamera = true;
  RunFrame();
  EXPECT_NEAR(yaw(), 90, 0.01) << "the camera was reset";
  EXPECT_FALSE(rig.isTouchRestCamera);
}

// A partner's outline switched off lets go of the outlines it drew; they stay on the model as they were.
TEST_F(StageTest, AnOutlineThatIsSwitchedOffNoLongerTurnsItsOutlines) {
  const auto pig = AddSquarePig(*spawner_);
  const std::vector<Ref<Renderer>> renderers = pig->object().GetAllInChildren<Renderer>();
  // Without renderers the loop at the end would check nothing and pass.
  ASSERT_FALSE(renderers.empty());
  Square_OutlineEffect& outline = *pig->GetOutline;
  outline.StartSet(renderers);
  outline.OutlineControl(true);
  // Switching off drops the list from StartSet and switching on does not bring it back, so the
  // last OutlineControl finds nothing to turn off.
  outline.SetEnabled(false);
  outline.SetEnabled(true);
  outline.OutlineControl(false);
  for (const Ref<Renderer>& renderer : renderers) EXPECT_TRUE(renderer->outline.has_value()) << renderer->object().name;
}

// The hearts over a new pair are removed after their time, whether or not they are still in the air; switched off
// before then, they stay.
TEST_F(StageTest, APairsHeartsGoAfterTheirTimeUnlessSwitchedOffBefore) {
  Object& place = Object::Create("PairPlace0");
  BuildPairParticle(place);
  BuildPairParticle(place);
  const std::vector<Object*> bursts = place.Children();
  ASSERT_EQ(bursts.size(), 2u);
  const auto control = [&](int burst) { return bursts[burst]->Get<Square_PairParticleControl>(); };
  RunFor(0.5f);
  // Only the component is switched off; its object stays in the scene and is what the last checks
  // look for.
  control(1)->SetEnabled(false);
  // The first burst's time ends between 1.3 and 1.5 seconds: 0.5 + 0.8 leaves both bursts, another
  // 0.2 removes one.
  RunFor(0.8f);
  EXPECT_EQ(place.ChildCount(), 2) << "before their time";
  RunFor(0.2f);
  ASSERT_EQ(place.ChildCount(), 1);
  EXPECT_EQ(place.Children()[0], bursts[1]);
  RunFor(5);
  EXPECT_EQ(place.ChildCount(), 1) << "switched off";
}

}  // namespace
}  // namespace marl
