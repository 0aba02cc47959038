/*
 * Checks how shared instances begin, survive scene loads and end. Components come from Instance(),
 * which creates one or finds one placed in a scene. Destroy needs the RunFrame after it before the
 * results are read, and ResetSingletons starts everything afresh.
 */
#include "datastore/persistent_root.h"
#include "datastore/scene_singleton.h"
#include "engine/scene/scenes.h"
#include "store_fixture.h"

namespace marl {
namespace {

struct Weather : Rovo_SingletonObject<Weather> {};
struct Lantern : MonoSingleton<Lantern> {};

class Singletons : public StoreTest {
 protected:
  static void Load(const std::string& name, Action layout = [] {}) {
    Scenes::Register(name, std::move(layout));
    Scenes::Load(name);
    RunFrame();
  }
};

TEST_F(Singletons, APlainOneLastsUntilReset) {
  GameSettings::GetInstance().lang = "en";
  EXPECT_EQ(GameSettings::GetInstance().lang, "en");
  ResetSingletons();
  EXPECT_EQ(GameSettings::GetInstance().lang, "jp");
}

TEST_F(Singletons, ACreatedComponentSurvivesScenesAndNeverComesBack) {
  const Ref<Weather> weather = Weather::Instance();
  EXPECT_EQ(weather->object().name, "(singleton) Weather");
  Load("A");
  ASSERT_TRUE(weather);
  EXPECT_EQ(Weather::Instance(), weather);

  Destroy(weather->object());
  RunFrame();
  // Once destroyed, the component is not created again on demand; only the reset below lifts that.
  EXPECT_FALSE(Weather::Instance());
  ResetSingletons();
  EXPECT_TRUE(Weather::Instance());
}

TEST_F(Singletons, APlacedComponentIsFound) {
  Load("A", [] { Object::Create("Sky").Add<Weather>(); });
  EXPECT_EQ(Weather::Instance()->object().name, "Sky");
}

TEST_F(Singletons, DestroyingASecondMonoSingletonEndsTheFirst) {
  const Ref<Lantern> first = Lantern::Instance();
  // The second Lantern takes the first with it, although only the second one's object is
  // destroyed.
  Destroy(Object::Create().Add<Lantern>()->object());
  RunFrame();
  EXPECT_FALSE(first);
  EXPECT_FALSE(Lantern::Instance());
}

TEST_F(Singletons, OneRootRemainsAndRemembersTheLastTwoScenes) {
  const auto with_root = [] {
    Object& root = Object::Create("Root");
    root.Add<DontDestroyObjController>();
    root.Add<SceneOrderRecord>();
  };
  Load("A", with_root);
  const auto first = DontDestroyObjController::mInstance;
  Load("B", with_root);
  // B lays out a root of its own, yet after its frame only the one from A is left.
  EXPECT_THAT(RootObjects(), ElementsAre(&first->object()));
  Load("C");
  // C has no root, so the surviving record noted it, and A dropped out.
  EXPECT_THAT(SceneOrderRecord::Instance->RecordSceneName, ElementsAre("B", "C"));
}

}  // namespace
}  // namespace marl
