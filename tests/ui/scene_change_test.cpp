// The cover over a change of scene.
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "ui/scenes/change_scene.h"

namespace marl {
namespace {

class SceneChange : public testing::Test {
 protected:
  // The changer and its cover sit on an object kept across scenes, because a load would otherwise
  // take them away with the old scene.
  void SetUp() override {
    for (const std::string_view scene : {scene_name::kBoard, scene_name::kAuction})
      Scenes::Register(std::string(scene), [] {});
    Object& root = Object::Create("Persistent");
    KeepAcrossScenes(root);
    changer = root.Add<ChangeScene>();
    changer->CoverImg = root.AddChild("Cover");
    changer->LoadingBGImg = root.AddChild("LoadingBackground");
    changer->CoverImg->SetActive(false);
    RunFrame();
  }
  void TearDown() override { Application::Shutdown(); }

  // Frames until the scene is the active one; the seconds they took.
  static float UntilActive(std::string_view scene) {
    float seconds = 0;
    // Gives up after one second, so a load that does not end fails the check below instead of
    // hanging.
    for (; Scenes::ActiveName() != scene && seconds < 1; seconds += 1 / 60.f) RunFrame();
    EXPECT_EQ(Scenes::ActiveName(), scene);
    return seconds;
  }

  Ref<ChangeScene> changer;
};

TEST_F(SceneChange, EachLoadTakesTheCoverAwayASecondLaterEvenFromANewerChange) {
  changer->Change(std::string(scene_name::kBoard));
  EXPECT_TRUE(changer->CoverImg->ActiveSelf());
  UntilActive(scene_name::kBoard);
  RunFor(0.5f);
  EXPECT_TRUE(changer->CoverImg->ActiveSelf());

  changer->Change(std::string(scene_name::kAuction), true);
  const float second_load = 0.5f + UntilActive(scene_name::kAuction);
  EXPECT_TRUE(changer->CoverImg->ActiveSelf());
  // Brings the clock to 1.05 s after the first load. If the second took 0.1 s, second_load is 0.6
  // and this runs 0.45 s, too short for the second load's own second, so it is the first load that
  // takes the cover away.
  RunFor(1.05f - second_load);
  EXPECT_FALSE(changer->CoverImg->ActiveSelf());
}

}  // namespace
}  // namespace marl
