/*
 * Reports broken content and answers a few questions about the current catalog. A loader's failure
 * runs from ReportFailedLoad through ABDataError to ShowError. showing_error_ gates that path: it
 * is set before the popup is requested, and cleared by the popup's handler or a scene unload.
 */
#include "content/loaders/bundle_manager.h"

#include "content/download/bundle_system.h"
#include "content/loaders/sync_addressables.h"
#include "content/upcalls.h"
#include "engine/scene/scenes.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

constexpr int kContentError = 108;

}  // namespace

Rovo_LoadAssetBundleManager::Rovo_LoadAssetBundleManager() {
  // The folder's path is taken now and stored in the handler, so closing the game deletes the
  // folder that was in use when this object was made.
  Application::Quitting().Add(
      this, [decoded = Rovo_AssetBundleSystem::Instance().NewDecryptorPath()] { RemoveFolder(decoded); });
  // Popups do not survive a scene change, and their handlers are not run then.
  Scenes::Unloaded().Add(this, [this](const std::string&) { SetShowingError(false); });
}

void Rovo_LoadAssetBundleManager::ABDataError(const std::string& states) {
  if (states == kQuietLoad || showing_error_) return;
  ShowError(kContentError, [] { gamestate::upcalls().ChangeScene("LoadingScene", true); });
}

void Rovo_LoadAssetBundleManager::ReportFailedLoad(const std::string& states) {
  LogCurrentException(states == kQuietLoad ? LogLevel::kInfo : LogLevel::kError, "loading content");
  ABDataError(states);
}

void Rovo_LoadAssetBundleManager::ShowError(int id, Action handler) {
  SetShowingError(true);
  gamestate::upcalls().GuideEnding();
  gamestate::upcalls().ShowError(id, [handler] {
    // The flag is cleared before the handler runs, so an error raised by the handler itself can
    // open a new popup.
    Instance().SetShowingError(false);
    CallIfSet(handler);
  });
}

void Rovo_LoadAssetBundleManager::SetShowingError(bool showing) {
  showing_error_ = showing;
  if (DataErrorMark) DataErrorMark->SetActive(showing);
}

Task<bool> Rovo_LoadAssetBundleManager::CheckABFile(std::string name) {
  CatalogPtr catalog = Rovo_SyncAddressables::CurrentCatalog();
  if (!catalog) {
    catalog = Rovo_SyncAddressables::RegisterCatalog(Rovo_AssetBundleSystem::Instance().NewCreatePath() / GetABVersion);
  }
  co_return catalog->HasKey(name);
}

bool Rovo_LoadAssetBundleManager::UsesFullContent() const { return IsTouchFixData || content::AreBasicsComplete(); }

}  // namespace marl
