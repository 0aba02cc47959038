// "FixtureScene": the engine's parts working together, with no game rules in the way.
#include "content/text/localization_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/settings.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/platform/paths.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "tests/play/driver/driver.h"
#include "ui/theme.h"

namespace marl::drive {
namespace {

// Walks round the pond to the trough when tapped, and says so when it is there.
class Walker : public Component {
 public:
  // Both are set by BuildFixtureScene after the component is added, so Awake must not read them
  // itself; its handler reads the trough only when a tap comes.
  Ref<Object> trough, popup;

 private:
  void Awake() override {
    Get<TapGesture>()->tapped.Add(this, [this] { Get<NavAgent>()->SetDestination(trough->Position()); });
  }
  void Update() override {
    // No path gives 0 and a path gives 1, matching the order of "idle" and "walk" in the
    // controller built below.
    object().GetInChildren<Animator>()->SetInteger("State", Get<NavAgent>()->HasPath());
    // The exchange empties the reference, so the popup is shown once and this test stays false
    // afterwards. The pig starts 7 units from the trough, well outside the 0.6.
    if (popup && glm::distance(object().Position(), trough->Position()) < 0.6f)
      std::exchange(popup, nullptr)->SetActive(true);
  }
};

void BuildFixtureScene() {
  Object& camera = Camera::CreateMain({0, 6, -8}, {0, 0, 0})->object();
  camera.Get<Camera>()->field_of_view = 35;
  camera.Add<CameraTouchLayer>();
  // The quarter turn about x lays the quad flat, so the size's second number becomes its depth
  // along z.
  const auto add_patch = [](const char* name, Vec3 place, Vec2 size, Color color) {
    Object& patch = Object::Create(name).SetPosition(place).SetEuler({90, 0, 0}).SetLocalScale({size, 1});
    patch.Add<MeshRenderer>(Mesh::Quad(), Material::Create(shader::kFlat, color));
  };
  add_patch("Lawn", Vec3(0), {40, 40}, Rgb(0x93cf5f));
  // Raised by 0.01, since at the lawn's own height the two surfaces would flicker through each
  // other.
  add_patch("Pond", {0, 0.01f, 0}, {2, 2}, Rgb(0x7fcdec));
  const auto field = Object::Create("Field").Add<NavSurface>("", Vec3(10, 0, 6), Vec3(0));
  // The hole reaches from -1.5 to 1.5 both ways, half a unit beyond the pond's edge. It lies
  // across the straight line from the pig at x -3.5 to the trough at x 3.5, so the path has to
  // bend. It is set before Build, which makes the surface.
  field->holes = {{-1.5f, -1.5f, 3, 3}};
  field->Build();

  // Static, so the file is read and parsed only on the first build and later builds instantiate
  // the same model. A missing file throws at value().
  static const ModelPtr model =
      LoadModelFromBytes(paths::ReadFile(ShareDir() / "bundled/Pig001.glb").value(), "Pig001");
  Object& pig = Object::Create("Pig").SetPosition({-3.5f, 0, 0}).SetEuler({0, 150, 0});
  Instantiate(*model->root, pig).Get<Animator>()->SetController(MakeNumberedController("State", {{"idle"}, {"walk"}}));
  pig.Add<SphereCollider>(0.6f, Vec3(0, 0.5f, 0));
  pig.Add<NavAgent>("")->speed = 2;
  pig.Add<TapGesture>();
  const auto walker = pig.Add<Walker>();
  walker->trough = Object::Create("Trough").SetPosition({3.5f, 0, 0});

  using namespace theme;
  Object& canvas = ScreenCanvas();
  const PopupFrame popup = Popup(canvas, {.name = "Arrived", .size = {900, 700}, .title = "Lunch", .close = Handler()});
  walker->popup = Hidden(popup.root);
  popup.close->on_click.Add(popup.root, [&root = popup.root] { Destroy(root); });
  Label(popup.body, "Pigs <color=red>love</color> <size=56>lunch</size>.\nぶたさんは、お昼ごはんが「だいすき」です。",
        TopStrip(170));
  const auto list = ScrollList(popup.body, "Menu", Fill({0, 0, 0, 190}));
  for (int course = 1; course <= 8; ++course) ValueRow(list->content, fmt::format("Course {}", course));
}

const Command fixture("fixture", 0, 0, [](Driver& driver, const Words&) {
  // The game has begun by now. Its pictures still belong to the chosen language's folder.
  const std::string language = LocalizationManager::Instance().language;
  Application::Shutdown();
  // The language was copied before the shutdown and is put back before the load, so that the scene
  // is built with it.
  LocalizationManager::Instance().language = language;
  Scenes::Register("FixtureScene", BuildFixtureScene);
  Scenes::Load("FixtureScene");
  driver.Wait(0.1f);
});

}  // namespace
}  // namespace marl::drive
