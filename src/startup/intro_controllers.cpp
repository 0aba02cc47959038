/*
 * Runs two components side by side in the intro scene: one opens the loading scene half a second
 * after its Start, the other applies the edition's language and starts ads and attribution.
 * Neither waits for the other. Owner number 0 stands for a player not yet registered, who gets
 * sound and music switched on and the tutorial event logged.
 */
#include "startup/intro_controllers.h"

#include "content/text/localization_manager.h"
#include "content/text/localized_manager_data.h"
#include "engine/scene/scenes.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/owner.h"
#include "gamestate/scene_names.h"
#include "startup/sign_in_service.h"
#include "ui/ads/ad_manager.h"

namespace marl {

void Intro_GameDirectorController::Awake() {
  if (gamestate::OwnerNo() != 0) return;
  gamestate::SetFlag("isSound", true);
  gamestate::SetFlag("isBGM", true);
}

void Intro_GameDirectorController::Start() {
  Invoke("Initialize", 0.5f, [this] { Initialize(); });
}

void Intro_GameDirectorController::Initialize() {
  if (!gamestate::IsFlagSet("first_boot")) gamestate::SetFlag("first_boot", true);
  Scenes::Load(scene_name::kLoading);
}

void Intro_GameSettingsController::Start() {
  const auto& edition = Rovo_CreateLocalizedManagerData::GetLocalizedManagerData();
  ChangeLanguage::Instance->ChangeLanguageFn(edition.LangType);
  GameSettings::GetInstance().lang = edition.LangType;
  SignInService::Instance().CheckDependencies();
  // An edition without a record has no ids to give, so ads, attribution and the tutorial event are
  // left out.
  if (!edition.HasRecord()) return;

  const auto record = edition.CurrentRecord();
  // The unit ids are in place before Initialize runs.
  Ads().RewardedAdUnitId = record["AD_ID_ANDROID_REWARD"];
  Ads().InterstitialAdUntId = record["AD_ID_ANDROID_INTERSTITIAL"];
  Ads().Initialize();
  LifeCycleManager::InitAttribution(record["ATTRIBUTION_APP_KEY"]);
  if (gamestate::OwnerNo() != 0) return;
  gamestate::SetFlag("isTutorialLoging", true);
  LifeCycleManager::SetEventLog("start_loging_tutorial");
}

}  // namespace marl
