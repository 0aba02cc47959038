#include "ui/scenes/change_scene.h"

#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "ui/popups/info_canvas_controller.h"

namespace marl {
namespace {

constexpr std::string_view kLightScenes[] = {scene_name::kAuction, scene_name::kHuntMenu, scene_name::kPigCenter,
                                             scene_name::kBoard,   scene_name::kDebug,    scene_name::kExRecipe};

}  // namespace

void ChangeScene::OnEnable() {
  Scenes::ActiveChanged().Add(this, [this](const std::string&) { loaded_.clear(); });
  Scenes::Loaded().Add(this, [this](const std::string& scene) {
    loaded_.push_back(scene);
    bound_for_title_ = false;
    // Every load takes the cover away a second later, also one that a newer change has put up meanwhile.
    UncoverSoon();
  });
}

void ChangeScene::OnDisable() {
  Scenes::ActiveChanged().RemoveAll(this);
  Scenes::Loaded().RemoveAll(this);
}

void ChangeScene::Change(const std::string& scene_name, bool isAsync) {
  // The title takes the content apart to check it, so no change that overlaps with it may land afterwards.
  if (bound_for_title_ && scene_name != scene_name::kLoading) return;
  bound_for_title_ = scene_name == scene_name::kLoading;
  if (bound_for_title_) loading_.Stop();
  CoverImg->SetActive(true);
  leaving();
  loading_ = Load(scene_name, isAsync && std::ranges::count(kLightScenes, scene_name));
}

Task<> ChangeScene::Load(std::string scene_name, bool in_background) {
  co_await NextFrame();
  if (in_background) co_return co_await Scenes::LoadInBackground(scene_name);
  co_await WhenCalled([](Action opened) { InfoCanvasController::mInstance->ShowLoading(std::move(opened)); });
  LoadingBGImg->SetActive(true);
  co_await NextFrame();
  Scenes::Load(scene_name);
}

Task<> ChangeScene::UncoverSoon() {
  co_await Milliseconds(1000);
  CoverImg->SetActive(false);
}

void ChangeScene::AddtiveScene(const std::string& scene_name) {
  if (!std::ranges::count(loaded_, scene_name)) Scenes::LoadAdditive(scene_name);
}

}  // namespace marl
