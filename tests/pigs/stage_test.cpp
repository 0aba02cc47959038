#include "content/settings/data_assets.h"
#include "engine/input/device_tracks.h"
#include "pigs/camera_transparency.h"
#include "pigs/collider_effects.h"
#include "pigs/pair_time_manager.h"
#include "pigs/particle_pool_manager.h"
#include "pigs/pig_born_position_manager.h"
#include "tests/pigs/stage_fixture.h"
#include "tests/support/drawings.h"

namespace marl {
namespace {

TEST(WeightedChoice, TiesGoToTheEarlierEntry) {
  const Farm_RandomProbability::List list = {{"a", 1}, {"b", 0}, {"c", 3}};
  for (const auto& [draw, index] : {std::pair(0.f, 0), {1.f, 0}, {1.01f, 2}, {4.f, 2}, {4.1f, 2}}) {
    EXPECT_EQ(Farm_RandomProbability::IndexAt(list, draw), index) << draw;
  }
  EXPECT_EQ(Farm_RandomProbability::GetRandomStates({{"a", 0}, {"b", 0}}), 0);
  EXPECT_EQ(Farm_RandomProbability::GetRandomStates({}), -1);
}

TEST_F(StageTest, BreedingTimeIsHalvedByTheFloorAndByAnAdvertisement) {
  using Time = PigSystem_PairTimeManager;
  PigData mother{.rare = 2};
  const auto ago = [](int seconds) { return Clock::UtcNow().AddSeconds(-seconds).ToString(); };
  EXPECT_EQ(Time::CurrentBornTime(mother, ago(59)), 90);
  EXPECT_EQ(Time::CurrentBornTime(mother, ago(60)), 89);
  EXPECT_EQ(Time::CurrentBornTime(mother, "never"), 90);
  Store().SetUserItemNum(item::kFastBreeding, 1);
  Store().SetUserItemData(item::kFastBreeding, true);
  mother.isHint = 2;
  EXPECT_EQ(Time::BornTime(mother), 22.5);
}

TEST_F(StageTest, SpawnPointsKeepApartAndEndInAPenThatIsTooSmall) {
  Rovo_PigBornPositionManager manager;
  const std::vector<Vec3> points = manager.GeneratePoints(std::vector<PigData>(4), "FarmScene");
  for (size_t i = 1; i < points.size(); ++i) {
    EXPECT_GE(glm::distance(points[i], Rovo_PigBornPositionManager::kCleanerHome), 2);
    for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(points[i], points[j]), 2);
  }

  director_->pen = {0, 1, 0, 1};
  const std::vector<PigData> crowd(10);
  const std::vector<Vec3> packed = manager.GeneratePoints(crowd, "FarmScene");
  ASSERT_EQ(packed.size(), 10u);
  for (const Vec3& point : packed) EXPECT_TRUE(director_->pen.Contains(point));
  EXPECT_EQ(manager.WaitPigGeneratePoints(crowd, packed).size(), 10u);

  director_->all_newborn = true;
  const std::vector<Vec3> twins =
      manager.GeneratePoints(std::vector(2, PigData{.bType = 1, .nType = 700}), "FarmScene");
  EXPECT_EQ(twins[0], Rovo_PigBornPositionManager::kFirstPigletPoint);
  EXPECT_NEAR(std::abs(twins[1].z - twins[0].z), 1.24f, 1e-4f);
}

TEST_F(StageTest, APinchZoomsWhicheverFingerMoves) {
  const Camera& camera = *stage_.rig->Cam;
  const float before = camera.field_of_view;
  input::FingerDown(1, {400, 300});
  input::FingerDown(2, {700, 300});
  for (float x = 700; x < 800; x += 10) {
    input::FingerMove(2, {x, 300});
    RunFrame();
  }
  EXPECT_LT(camera.field_of_view, before - 5);
  EXPECT_EQ(stage_.rig->Pivot->LocalEuler().y, 0);
}

// Whether two fingers pinch or turn goes by how far apart they are now, also when only one of them moves: one that
// holds still counts where it is, not where some finger was at an earlier report.
TEST_F(StageTest, APinchAfterATurnZoomsThoughOneFingerHoldsStill) {
  const Rovo_CameraController& rig = *stage_.rig;
  input::FingerDown(1, {600, 300});
  input::FingerDown(2, {640, 300});
  for (float y = 310; y <= 340; y += 10) {
    input::FingerMove(1, {600, y});
    input::FingerMove(2, {640, y});
    RunFrame();
  }
  input::FingerUp(1, {600, 340});
  input::FingerUp(2, {640, 340});
  RunFor(0.5f);
  const float yaw = rig.Pivot->LocalEuler().y, before = rig.Cam->field_of_view;
  input::FingerDown(1, {300, 340});
  input::FingerDown(2, {640, 340});
  for (float x = 650; x <= 740; x += 10) {
    input::FingerMove(2, {x, 340});
    RunFrame();
  }
  EXPECT_LT(rig.Cam->field_of_view, before - 5);
  EXPECT_EQ(rig.Pivot->LocalEuler().y, yaw);
}

// A reset in the middle of a zoom's spring back to its limit keeps the start's field of view: the spring ends with it.
TEST_F(StageTest, AResetDuringAZoomsSpringBackKeepsTheStartView) {
  Rovo_CameraController& rig = *stage_.rig;
  const float start = rig.Cam->field_of_view;
  input::FingerDown(1, {200, 300});
  input::FingerDown(2, {300, 300});
  for (float x = 310; x <= 1200; x += 10) {
    input::FingerMove(2, {x, 300});
    RunFrame();
  }
  ASSERT_LT(rig.Cam->field_of_view, rig.ZoomInOutMin);
  input::FingerUp(1, {200, 300});
  input::FingerUp(2, {1200, 300});
  RunFrame();
  rig.ControlRestCamera("Rest");
  RunFor(1);
  EXPECT_EQ(rig.Cam->field_of_view, start);
  EXPECT_EQ(rig.FoodCam->field_of_view, start);
}

// A shipment puts back the pose it saved, field of view and angles too; with nothing saved it leaves the view be.
TEST_F(StageTest, AShipmentPutsBackOnlyAPoseItSaved) {
  Rovo_CameraController& rig = *stage_.rig;
  const Vec3 start = rig.Pivot->LocalPosition();
  const float field_of_view = rig.Cam->field_of_view;
  rig.ShipmentInitialization(false);
  EXPECT_EQ(rig.Pivot->LocalPosition(), start);
  EXPECT_EQ(rig.Cam->field_of_view, field_of_view);

  rig.ShipmentInitialization(true);
  rig.Pivot->SetLocalPosition(start + Vec3(1, 0, 1)).SetLocalEuler({40, 30, 0});
  rig.SetFieldOfView(20);
  rig.ShipmentInitialization(false);
  EXPECT_EQ(rig.Pivot->LocalPosition(), start);
  EXPECT_EQ(rig.Pivot->LocalEuler().y, 0);
  EXPECT_EQ(rig.Cam->field_of_view, field_of_view);
  EXPECT_EQ(rig.FoodCam->field_of_view, field_of_view);
}

// Minimised in the middle of a pan, the window never reports the finger's release; after the restore a pig still
// takes the next touch.
TEST_F(StageTest, APigTakesTheFirstTouchAfterAMinimiseInTheMiddleOfAPan) {
  Store().SetTutorial(tutorial::kGoHunting, true);
  const auto pig = AddPig(Vec3(0));
  pig->doIdle(true, 0);
  input::FingerDown(1, {200, 600});
  for (float x = 220; x <= 300; x += 20) {
    input::FingerMove(1, {x, 600});
    RunFrame();
  }
  ASSERT_TRUE(stage_.rig->IsCameraMove);
  input::ReportPause(true);
  RunFrame();
  input::ReportPause(false);
  RunFor(1.5f);
  const Vec2 on_pig = stage_.rig->Cam->WorldToScreenPoint({0, 0.5f, 0});
  input::FingerDown(1, on_pig);
  RunFor(0.62f);
  EXPECT_TRUE(pig->isInLongTouch);
  input::FingerUp(1, on_pig);
  RunFrame();
}

// A pan counts pixels of a window 1080 high, also where the view is letterboxed inside the window.
TEST_F(StageTest, APanCountsPixelsOfTheWindow) {
  const Object& pivot = *stage_.rig->Pivot;
  for (const int height : {720, 960}) {
    Screen::SetSize(1280, height);
    RunFrame();
    input::FingerDown(1, {600, 300});
    input::FingerMove(1, {620, 300});
    for (int frame = 0; frame < 10; ++frame) RunFrame();
    const float before = pivot.LocalPosition().x;
    input::FingerMove(1, {720, 300});
    for (int frame = 0; frame < 10; ++frame) RunFrame();
    EXPECT_NEAR(before - pivot.LocalPosition().x, 100 * stage_.rig->PanSpeed * 1080 / height, 1e-3f) << height;
    input::FingerUp(1, {720, 300});
    for (int frame = 0; frame < 60; ++frame) RunFrame();
  }
}

// Pans to and fro, to stay clear of the bounds, and tells how far.
class StagePanTest : public StageTest {
 protected:
  float Pan(Stroke stroke, double drawing_seconds, int frames) {
    const Object& pivot = *stage_.rig->Pivot;
    stroke.by *= (way_ = -way_);
    const float before = pivot.LocalPosition().x;
    PlayDrawings(drawing_seconds, frames, stroke.End() + 1.5, stroke.Reports());
    return std::abs(pivot.LocalPosition().x - before);
  }

 private:
  float way_ = 1;
};

// However often the finger reports, with times of its own or without, and however often the window draws, a slow drag
// and a fling pan the camera as far as the same drag reported every frame at 60 frames a second.
TEST_F(StagePanTest, ADragPansAsFarFromAnyPointerAtAnyFrameRate) {
  const Stroke kinds[] = {{.from = {640, 300}, .by = {100, 0}, .seconds = 1, .hold = 0.3},
                          {.from = {640, 300}, .by = {100, 0}, .seconds = 0.1}};
  for (const Stroke& kind : kinds) {
    const float every_frame = Pan(kind, 1 / 60.0, 1);
    ASSERT_GT(every_frame, 0.5f);
    for (const StrokePlay& way : EveryWayOf(kind)) {
      // A touch screen reports at one rate: each rate here is a screen of its own, which has shown it in a slow drag.
      if (!way.stroke.timed) {
        input::ForgetPaces();
        Stroke shown = kinds[0];
        shown.report_seconds = way.stroke.report_seconds;
        shown.timed = false;
        Pan(shown, way.drawing_seconds, way.frames);
      }
      // A drag that stops keeps the glide of its last frame's step, which is cut short where the last report falls
      // inside a frame: a window's times tell where, a touch screen's drawing only nearly.
      const double tolerance = way.stroke.timed || kind.seconds < 1 ? 0.05 : 0.1;
      EXPECT_NEAR(Pan(way.stroke, way.drawing_seconds, way.frames) / every_frame, 1, tolerance)
          << (kind.seconds == 1 ? "slow drag" : "fling") << ", " << way.Name();
    }
  }
}

// Let go in the middle of a pan, the camera glides on to where the pan was heading, for a second.
TEST_F(StageTest, ALetGoPanSettlesOverASecond) {
  const Object& pivot = *stage_.rig->Pivot;
  input::FingerDown(1, {600, 300});
  input::FingerMove(1, {620, 300});
  for (int frame = 0; frame < 10; ++frame) RunFrame();
  const float start = pivot.LocalPosition().x;
  input::FingerMove(1, {700, 300});
  RunFrame();
  input::FingerUp(1, {700, 300});
  RunFrame();
  const float heading = start - 80 * stage_.rig->PanSpeed * 1080 / 720;
  EXPECT_GT(pivot.LocalPosition().x - heading, 0.2f);
  RunFor(0.6f);
  EXPECT_GT(pivot.LocalPosition().x - heading, 0.02f);
  RunFor(0.45f);
  EXPECT_NEAR(pivot.LocalPosition().x, heading, 1e-4f);
}

// Let go while a pan still heads past the bounds, the camera glides only as far as the bound, and stays there.
TEST_F(StageTest, ALetGoPanHeadingPastTheBoundsSettlesOnThem) {
  Rovo_CameraController& rig = *stage_.rig;
  rig.DelaySpeed = 0.5f;  // a slow pan, so that it is still on its way, and inside, when let go
  Vec3 start = rig.Pivot->LocalPosition();
  start.x = director_->pen.MinX + 1;
  rig.Pivot->SetLocalPosition(start);
  input::FingerDown(1, {600, 300});
  input::FingerMove(1, {620, 300});
  RunFrame();
  // 80 pixels more head for about 0.65 beyond the bound.
  input::FingerMove(1, {700, 300});
  RunFrame();
  input::FingerUp(1, {700, 300});
  RunFrame();
  ASSERT_GT(rig.Pivot->LocalPosition().x, director_->pen.MinX);
  RunFor(1.5f);
  EXPECT_NEAR(rig.Pivot->LocalPosition().x, director_->pen.MinX, 1e-4f);
}

TEST_F(StageTest, ATreeBeforeTheCameraFadesAndComesBack) {
  const Object& eye = stage_.rig->Cam->object();
  Object& tree = SeasonTree(*stage_.scenery, {0, 0, eye.Position().z + 5}, 1.3f);
  const auto alpha = [&] { return tree.Get<Renderer>()->SharedMaterial()->GetColor().a; };
  RunFor(1);
  EXPECT_EQ(alpha(), 0);
  stage_.rig->Pivot->SetLocalPosition({12, 0, 0});
  RunFor(1);
  EXPECT_EQ(alpha(), 1);
}

TEST_F(StageTest, LampsAndTruckLightsKeepTheirHours) {
  Rovo_WeatherManager& weather = *stage_.weather;
  weather.PigCenterLight = Object::Create();
  weather.TruckLightGroup = Object::Create();
  for (const auto& [hour, lamp, truck] :
       {std::tuple(18, false, false), {19, false, true}, {20, true, true}, {0, false, true}, {5, false, false}}) {
    Rovo_WeatherSystem::Instance()->SetHour(true, hour);
    weather.TruckLightGroup->SetActive(false);
    weather.ControlLightChange(hour);
    weather.ControlTruckLight(true);
    EXPECT_EQ(weather.PigCenterLight->ActiveSelf(), lamp) << hour;
    EXPECT_EQ(weather.TruckLightGroup->ActiveSelf(), truck) << hour;
  }
}

TEST_F(StageTest, ThePoolGrowsWhenBusyAndSkipsBubblesThatLeftWithTheirPig) {
  struct Blank : PooledBubble {
    void GetSpriteID(int, const std::string&) override {}
  };
  const auto pool = Object::Create().Add<PigSystem_ParticlePoolManager>();
  pool->AddNewParticleObject = [](Object& parent) -> Object& {
    return theme::Hidden(parent.AddChild("Bubble").Add<Blank>())->object();
  };
  const auto show = [&](Object& pig) { return pool->ShowPtParticle({}, 1, pig, pool->CheckFeedbackParticleNum(), ""); };
  Object& shipped = Object::Create();
  for (int bubble = 0; bubble < 3; ++bubble) EXPECT_TRUE(show(shipped));
  EXPECT_FALSE(show(shipped));
  DestroyImmediate(shipped);
  for (int bubble = 0; bubble < 5; ++bubble) EXPECT_TRUE(show(Object::Create()));
  // On its pig, centred across it wherever the pig stands.
  Object& pig = Object::Create();
  pig.SetPosition({7, 0, 3});
  const auto bubble =
      pool->ShowPtParticle({.height = 1.2f, .depth = 0.4f}, 1, pig, pool->CheckFeedbackParticleNum(), "");
  EXPECT_TRUE(bubble->object().LocalPosition() == Vec3(0, 1.2f, 0.4f));
}

TEST_F(StageTest, ASoftBodyWobblesAndSettles) {
  Object& ball = Object::Create();
  const MeshPtr rest = Mesh::Sphere();
  const auto renderer = ball.Add<MeshRenderer>(rest, Material::Create());
  const auto soft = ball.Add<PigSystem_ColliderEffects>();
  RunFrame();
  soft->SoftBody({0.5f, 0, 0});
  RunFor(0.2f);
  EXPECT_NE(renderer->mesh, rest);
  RunFor(10);
  EXPECT_EQ(renderer->mesh, rest);
}

TEST_F(StageTest, ARecordBecomesItsTexts) {
  const PigData pig{.arrival = Clock::UtcNow().AddSeconds(-(26 * 3600 + 3 * 60 + 4)).ToString(), .bType = 16};
  EXPECT_EQ(GetPigInfomation::PigBodyInfo(pig, "Life"), "26 : 03 : 04");
  EXPECT_TRUE(GetPigInfomation::FindLikeFood(pig, 2));
  EXPECT_FALSE(GetPigInfomation::FindLikeFood(pig, 1));
  ABInformation().CallClassSpecialPigEatData[16] = {{5, 7}};
  EXPECT_TRUE(GetPigInfomation::FindLikeFood(pig, 7));
  EXPECT_FALSE(GetPigInfomation::FindLikeFood(pig, 2));
}

}  // namespace
}  // namespace marl
