/*
 * Takes the player from the start button to the first playable scene. For a known owner the chain
 * checks the version, signs in, checks the time, installs master files, syncs server data and
 * starts the content download; a new player first passes the guide and the name form, while an old
 * save is converted and the scene reloaded. A step that succeeds starts the next itself. Up to
 * CheckDataDB a failed code stops the chain through Passes; in the sync after it, has_error_
 * carries the failure to CheckComplete.
 */
#include "content/download/rovo_asset_bundle_down_manager.h"
#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "datastore/rovo_file_system.h"
#include "engine/platform/browser.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "gamestate/upcalls.h"
#include "progress/events/event_banner_manager.h"
#include "startup/first_start_popups.h"
#include "startup/loading_game_director_controller.h"
#include "startup/startup_requests.h"
#include "ui/developer/auto_change_scene.h"
#include "ui/features/popup_message_controller.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/overlay/info_menu.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"

namespace marl {
namespace {

using gamestate::Store;
using startup::MasterFile;

constexpr float kGuideDelay = 2;
constexpr int kUpdateRequiredText = 84;
constexpr size_t kMostWaitingPiglets = 3;  // with more, the game opens on the square, to find them a home

bool ConvertOldSave() {
  // The file test comes first, so no conversion is tried without an old save.
  return paths::FileExists(Rovo_FileSystem::PathOf(Rovo_FileSystem::kFile, Common::OLD_DBNAME)) &&
         Store().ConvertUserDBFromCryptToRaw();
}

void AskForUpdate() {
  // Reloading the scene behind the browser brings the start button back, so a player who returns
  // without updating meets the version check again on the next start.
  Messages().ShowOKMessage(Tr("loading", kUpdateRequiredText), [] {
    gamestate::upcalls().SkipNextAppOpenAd();
    OpenInBrowser(Common::URL_STORE.Url());
    ChangeScene::instance->Change(scene_name::kLoading);
  });
}

}  // namespace

void Loading_GameDirectorController::ButtonManager() {
  // Hiding the buttons keeps a second tap from starting the chain twice; the non-empty status
  // leaves the text to the branches below.
  CheckInitialize(false, "ButtonManager");
  if (const int owner_no = gamestate::OwnerNo(); owner_no != 0) {
    // The title screen reads this number back in Start to show the player's ID.
    preferences::SetInt(startup::kOwnerNoPreference, owner_no);
    ControLoadingTextForceAnimation();
    // An owner without a uuid registers one first and then goes on to ReadVersion.
    gamestate::OwnerUuid().empty() ? ResetUUID() : ReadVersion();
  } else if (ConvertOldSave()) {
    ChangeScene::instance->Change(scene_name::kLoading);
  } else {
    GreetNewOwner();
  }
}

void Loading_GameDirectorController::GreetNewOwner() {
  DelayMethod(kGuideDelay, [this] {
    LifeCycleManager::SetEventLog("start_tutorial_1");
    StartLoadingTextManager(false);
    // The guide ends by opening the name form, whose button leads on to Http_RegistOwner.
    pelmo_tutorial->ShowTutorial([self = Ref(this)] { self->ShowRegistOwnerInfo(); });
  });
}

Task<> Loading_GameDirectorController::Http_RegistOwner(std::string owner_name) {
  ControLoadingTextForceAnimation();
  if (Passes(co_await startup::RegisterOwner(owner_name))) ReadVersion();
}

Task<> Loading_GameDirectorController::ResetUUID() {
  if (Passes(co_await startup::RegisterUuid())) ReadVersion();
}

Task<> Loading_GameDirectorController::ReadVersion() {
  const int result = co_await startup::CheckVersion();
  // Tested before Passes, which would show it as a plain error.
  if (result == startup::kUpdateRequired) co_return AskForUpdate();
  if (Passes(result)) OwnerAuth();
}

Task<> Loading_GameDirectorController::OwnerAuth() {
  const int result = co_await startup::Authenticate();
  // The server has given the farm to this device, but its answer was never stored.
  if (result == request_error::kUnexpectedAtStartUp && gamestate::IsFlagSet(startup::kMoveUnconfirmedKey)) {
    if (!Passes(co_await startup::RegisterUuid())) co_return;
    // Cleared once the registration has passed, so a failure leaves the flag for the next start to
    // try again.
    gamestate::SetFlag(startup::kMoveUnconfirmedKey, false);
  } else if (!Passes(result)) {
    co_return;
  }
  TimeCheck();
}

Task<> Loading_GameDirectorController::TimeCheck() {
  if (!Passes(co_await OtherDataManager::GetInstance().TimeCheckAsync())) co_return;
  Store().SetLastLogin();
  CheckDataDB();
}

Task<> Loading_GameDirectorController::CheckDataDB() {
  for (const MasterFile file : {MasterFile::kData, MasterFile::kEvent, MasterFile::kQuest}) {
    const int result = co_await startup::InstallMasterFile(file);
    // Tested before Passes, which takes any code but kNone for an error; the follow-up work for a
    // newly installed file is skipped too.
    if (result == startup::kAlreadyCurrent) continue;
    if (!Passes(result)) co_return;
    if (file == MasterFile::kEvent) Rovo_EventBannerManager::Instance()->StartEventBanner();
    if (file == MasterFile::kQuest) ControLoadingTextForceAnimation();
  }
  CheckServerData();
}

// A step that fails shows its error, and the sync goes on.
Task<> Loading_GameDirectorController::CheckServerData() {
  // From here on Update no longer offers the quit question.
  is_start_ = true;
  Passes(co_await startup::CheckOfferPigs());
  OtherDataManager::GetInstance().UpdateAuctionBid(nullptr);
  OtherDataManager::GetInstance().UpdateAuctionExBid(nullptr);
  startup::UpdateNewsData();
  PopupMessageController::CheckPopupMessageData();
  Passes(co_await startup::GetInfoData());
  Passes(co_await startup::SendOwnerInfo());
  CheckLocalData();
  startup::CheckErrorData();
  startup::CheckBleedingComplete();
  download_manager->CallDownLoadAssetBundle();
}

void Loading_GameDirectorController::CheckLocalData() {
  startup::OpenFreeLands();
  OtherDataManager::GetInstance().CheckRewardKey();
  OtherDataManager::GetInstance().CheckPyraRewardEventAbout();
  CheckComplete();
}

void Loading_GameDirectorController::CheckComplete() {
  LifeCycleManager::IsStarted = true;
  // An error shown earlier in the sync will reload the scene, so the status text isn't set
  // blinking again.
  if (has_error_) return;
  StartLoadingTextManager(true);
  InfoMenu::Instance->DefaultDayNight();
  CommonUIManager::Instance->UpdateUI();
}

void Loading_GameDirectorController::LoadingScene() {
  if (const auto cycler = Rovo_AutoChangeScene::Instance(); cycler->IsOpenAutoChangeScene) {
    return cycler->OnStartUpComplete();
  }
  // Three waiting piglets still open the map; a fourth opens the square.
  const bool square_is_crowded = PigDataManager::GetInstance().GetWaitPiglet().size() > kMostWaitingPiglets;
  ChangeScene::instance->Change(square_is_crowded ? scene_name::kSquare : scene_name::kMap, true);
}

}  // namespace marl
