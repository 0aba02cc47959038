/*
 * Runs passes over a fixed route of scenes. A pass starts by opening the map; from then on each
 * loaded scene looks up its successor in kRoute, and the last one leads back to the title, from
 * where the next start-up counts a new pass. `startAuto` guards every step, so scenes opened by
 * hand lead nowhere.
 */
#include "ui/developer/auto_change_scene.h"

#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "ui/overlay/info_menu.h"
#include "ui/scenes/change_scene.h"

namespace marl {
namespace {

// The scenes of a pass, which every owner may enter.
constexpr std::string_view kRoute[] = {scene_name::kMap,       scene_name::kFarm,     scene_name::kBook,
                                       scene_name::kPigCenter, scene_name::kHuntMenu, scene_name::kBoard};

}  // namespace

void Rovo_AutoChangeScene::Awake() { Scenes::Loaded().Add(this, &Rovo_AutoChangeScene::OnSceneLoaded); }

void Rovo_AutoChangeScene::OnSceneLoaded(const std::string& scene) {
  // The lookup finds a scene's first place only, so a scene listed twice would send the pass round
  // in a loop.
  const auto here = std::ranges::find(kRoute, scene);
  if (here == std::end(kRoute)) return;
  if (here + 1 == std::end(kRoute)) return BackLoadingScene();
  AutoChangeSceneManager(std::string(here[1]));
}

void Rovo_AutoChangeScene::OnStartUpComplete() {
  CheckAutoNum([this](bool ended) {
    if (ended) return ChangeScene::instance->Change(scene_name::kMap);
    StartAutoChangeScene();
  });
}

void Rovo_AutoChangeScene::StartAutoChangeScene() {
  if (!IsOpenAutoChangeScene) return;
  if (!Text_AutoChangeSceneInfo) Text_AutoChangeSceneInfo = BuildAutoChangeStatus(object());
  Text_AutoChangeSceneInfo->SetText(fmt::format("Auto Change Current Count : {}", ++ChangeSceneNum));
  startAuto = true;
  ChangeScene::instance->Change(scene_name::kMap);
}

// Takes the name by value, since a reference could dangle during the wait.
Task<> Rovo_AutoChangeScene::AutoChangeSceneManager(std::string sceneName) {
  if (!startAuto) co_return;
  co_await Milliseconds(500);
  ChangeScene::instance->Change(sceneName);
}

void Rovo_AutoChangeScene::BackLoadingScene() {
  if (startAuto) InfoMenu::Instance->BackToTitle();
}

void Rovo_AutoChangeScene::CheckAutoNum(std::function<void(bool)> call) {
  // Checked before the count goes up: with 2 passes set, the calls find 0, 1 and 2, and the third
  // ends the run. The first call always starts a pass, even with 0 set, as `startAuto` is still
  // false.
  const bool ended = startAuto && ChangeSceneNum >= SaveChangeSceneNum;
  if (ended) {
    Text_AutoChangeSceneInfo->SetText(fmt::format("Auto Change End{}", std::exchange(ChangeSceneNum, 0)));
    startAuto = IsOpenAutoChangeScene = false;
  }
  if (call) call(ended);
}

}  // namespace marl
