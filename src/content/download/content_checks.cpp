/*
 * Compares the content on the device with the server's catalog, without needing the loading scene.
 * FetchCatalog gets the version and then the catalog named after it; the download run uses it too.
 * CheckABData passes through the cases in which nothing has to be checked, and ends by testing the
 * decoded bundles or announcing a new version. Failed catalog requests all lead to one popup,
 * whose button goes back to the loading scene.
 */
#include "content/download/bundle_cache.h"
#include "content/download/rovo_asset_bundle_down_manager.h"
#include "content/loaders/catalog.h"
#include "content/settings/settings_files.h"
#include "content/text/localization_manager.h"
#include "content/upcalls.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "gamestate/server_request.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using Manager = Rovo_AssetBundleDownManager;

constexpr int kNewContentText = 9;
constexpr float kNewContentWidth = 1280, kNewContentHeight = 495;

void GoToLoadingScene() { gamestate::upcalls().ChangeScene(scene_name::kLoading, true); }

}  // namespace

void Manager::ShowConnectionError() {
  BundleCache::Instance().Reset();
  LogInfo("show error popup code: {}", request_error::kFailed);
  gamestate::upcalls().ShowError(request_error::kFailed, GoToLoadingScene);
}

Task<std::optional<Manager::ServerCatalog>> Manager::FetchCatalog() {
  const http::Response version = co_await http::Get(ContentUrl("DataVersion.txt"));
  const std::string file_name = "catalog_" + version.Text() + ".json";
  // The server's text becomes part of a URL and later of a path on the device, so the name must be
  // a plain file name. A version "12" gives "catalog_12.json".
  if (version.Ok() && IsPlainFileName(file_name)) {
    const http::Response catalog = co_await http::Get(ContentUrl(file_name));
    if (catalog.Ok()) co_return ServerCatalog{file_name, catalog.body};
  }
  ShowConnectionError();
  co_return std::nullopt;
}

Task<Manager::Check> Manager::CheckABData() {
  if (Scenes::ActiveName() == scene_name::kLoading || !content::AreBasicsComplete()) co_return Check::kUsable;
  const std::optional<ServerCatalog> catalog = co_await FetchCatalog();
  if (!catalog) co_return Check::kRequestFailed;
  // The title and its movie come before the content is decoded, and the start button leads to all checks.
  if (scene_name::IsStartUp(Scenes::ActiveName())) co_return Check::kUsable;
  const std::vector<paths::Path> local = ListCatalogs(Rovo_AssetBundleSystem::Instance().NewCreatePath());
  if (local.empty()) co_return Check::kUsable;
  // The file name carries the version, so equal names mean the same content version, and only the
  // decoded files remain to be checked.
  if (local.front().filename() == catalog->file_name) co_return ResumeAppFileCheck(local.front());
  gamestate::upcalls().ShowWideOKMessage(Tr("downloadfile", kNewContentText), kNewContentWidth, kNewContentHeight,
                                         GoToLoadingScene);
  co_return Check::kNewVersion;
}

Manager::Check Manager::ResumeAppFileCheck(const paths::Path& path) {
  std::vector<std::string> bundles;
  // A catalog that cannot be loaded leaves the list empty, which counts as incomplete below.
  IgnoreErrors([&] { bundles = Catalog::Load(path)->Bundles(); });
  const auto is_decoded = [](const std::string& name) {
    return paths::FileExists(Rovo_AssetBundleSystem::Instance().NewDecryptorPath() / name);
  };
  // The test for an empty list is needed because all_of is true for one.
  return !bundles.empty() && std::ranges::all_of(bundles, is_decoded) ? Check::kUsable : Check::kIncomplete;
}

Task<std::string> Manager::CheckAllABSize() {
  const http::Response reply = co_await http::Get(ContentUrl("ABAllSize.txt"));
  if (!SettingsFiles::Instance().CheckWWW(reply, "ABAllSize")) co_return "";
  const std::vector<std::string> sizes = Split(reply.Text(), ',');
  // The second field is the size, and its platform prefix is cut off: with "P" as the platform,
  // "x,P_350" gives "350". A reply with fewer than two fields gives "".
  co_return sizes.size() < 2 ? "" : Replace(sizes[1], Rovo_AssetBundleSystem::PlatformCheck() + "_", "");
}

}  // namespace marl
