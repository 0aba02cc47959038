/*
 * Builds the intro scene in code: camera, shared root, language component, director and emblem.
 * The root is built only when no CommonUIManager exists yet. The language object comes before the
 * director, whose settings component uses ChangeLanguage::Instance in its Start.
 */
#include "content/text/localization_manager.h"
#include "engine/render/camera.h"
#include "startup/intro_controllers.h"
#include "startup/startup_scenes.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/theme.h"

namespace marl {

void BuildIntroScene() {
  using namespace theme;
  Camera::CreateMain({0, 1, -10}, {0, 1, 0})->background = kPanel;
  if (!CommonUIManager::Instance) BuildPersistentRoot();
  Object::Create("Language").Add<ChangeLanguage>();
  Object& director = Object::Create("GameDirector");
  director.Add<Intro_GameDirectorController>();
  director.Add<Intro_GameSettingsController>();

  Object& emblem = Icon(ScreenCanvas(), "app/icon", Size(300, 300))->object();
  TweenScale(emblem.SetLocalScale(0.6f), Vec3(1), 0.35f).SetEase(Ease::kOutBack);
}

}  // namespace marl
