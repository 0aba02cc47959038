/*
 * Starts and ends the game. The constructor applies the options, locks the save folder, starts a
 * built-in server if no address is set, connects the modules and loads the first scene. Its steps
 * build on each other: settings come before whatever reads them, and the edition and data folder
 * before any path into the save. The destructor stops the game's own activity first, while the
 * server is still there.
 */
#include "app/game.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/wiring.h"
#include "content/text/localization_manager.h"
#include "content/text/localized_manager_data.h"
#include "datastore/singleton.h"
#include "datastore/util.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/canvas/fonts.h"
#include "engine/platform/http.h"
#include "engine/platform/paths.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"
#include "server/game_server.h"

namespace marl {
namespace {

void SetScreenSize(const std::string& size) {
  const auto sides = Split(size, 'x');
  const int width = TryParseInt(sides.front()).value_or(0), height = TryParseInt(sides.back()).value_or(0);
  // A text without an "x" gives one side that is both front and back, so the count has to be
  // checked as well. A side that is no number became 0 and fails the minimum.
  if (sides.size() != 2 || std::min(width, height) < 180 || std::max(width, height) > 8192) {
    throw std::runtime_error("--size needs WIDTHxHEIGHT, each from 180 to 8192");
  }
  Screen::SetSize(width, height);
}

void ChooseEdition(const std::string& language) {
  using fonts::Region;
  paths::SetEdition(language);
  Rovo_CreateLocalizedManagerData::GetLocalizedManagerData().LangType = language;
  LocalizationManager::Instance().language = language;
  // Editions not named here, "en" among them, use the Japanese region.
  fonts::SetRegion(language == "kr"      ? Region::kKorea
                   : language == "zh"    ? Region::kSimplifiedChinese
                   : language == "zh-TW" ? Region::kTraditionalChinese
                                         : Region::kJapan);
}

}  // namespace

void GameOptions::AddTo(CLI::App& command_line) {
  command_line.add_option("--data", data_dir, "Folder of the save, in place of your own")->type_name("DIR");
  command_line.add_option("--server", server_url, "Address of a marl-server, in place of the built-in one")
      ->type_name("URL");
  command_line.add_option("--lang", language, "Language edition; each has a save of its own")
      ->check(CLI::IsMember({"jp", "en", "zh-TW", "zh", "kr"}))
      ->capture_default_str();
  command_line.add_option("--size", size, "Size of the window")->type_name("WxH")->capture_default_str();
  command_line.add_option("--settings", settings_file, "Settings to lay over the default ones")->type_name("FILE");
  command_line
      .add_option_function<std::string>(
          "--restore-backup", [this](const std::string& file) { backup_to_restore = file; },
          "Go back to the last daily backup, or to this one; the present save is kept")
      ->expected(0, 1)
      ->type_name("[FILE]");
}

std::string LanguageOfLocale() {
  // The first matching prefix wins, so "zh" has to come last: "zh_HK.UTF-8" gives "zh-TW", while
  // "zh_CN.UTF-8" falls through to "zh".
  constexpr std::pair<const char*, const char*> kEditions[] = {
      {"ja", "jp"}, {"ko", "kr"}, {"zh_TW", "zh-TW"}, {"zh_HK", "zh-TW"}, {"zh_MO", "zh-TW"}, {"zh", "zh"}};
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    for (const auto& [prefix, edition] : kEditions) {
      if (std::string_view(locale).starts_with(prefix)) return edition;
    }
    // The first variable that is not empty decides, even if it matches nothing: LC_ALL=C gives
    // "en" whatever LANG says.
    break;
  }
  return "en";
}

// Two games on one save would overwrite each other's progress.
class Game::FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder) : file_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (file_ < 0) throw std::runtime_error("cannot open the save folder " + folder.string());
    // Only EWOULDBLOCK means that another game holds the lock. After any other failure, as on a
    // file system without locks, the game runs unlocked.
    if (flock(file_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run when the constructor throws, so the file is closed here.
    close(file_);
    throw std::runtime_error("the game is already running with the save in " + folder.string());
  }
  ~FolderLock() { close(file_); }

 private:
  int file_;
};

Game::Game(const GameOptions& options) {
  SetScreenSize(options.size);
  if (!options.settings_file.empty()) LoadSettings(options.settings_file);
  // Comes after the settings file, so the command line wins.
  if (!options.server_url.empty()) SetSetting("game_server_url", options.server_url);
  if (const std::string url = Setting("game_server_url"); !url.empty() && !IsHttpUrl(url)) {
    throw std::runtime_error("the server's address must begin with http:// or https://");
  }
  ChooseEdition(options.language);
  paths::SetDataDir(options.data_dir.empty() ? options.data_dir : std::filesystem::absolute(options.data_dir));
  // Taken before the backup is restored and before the server opens its database, as both change
  // this folder.
  lock_ = std::make_unique<FolderLock>(paths::PersistentData());
  if (options.backup_to_restore) Util::RestoreBackup(*options.backup_to_restore);

  if (Setting("game_server_url").empty()) {
    server_ = std::make_unique<GameServer>(GameServerOptions{.data_dir = paths::PersistentData() / "server",
                                                             .content_dir = paths::ServerContent(),
                                                             .language = options.language});
    // From here on the built-in server is reached through the same setting as a remote one.
    SetSetting("game_server_url", server_->Url());
  }

  WireDataStore();
  WireGameState();
  WireInterface();
  WireTrade();
  WireContent();
  RegisterScenes();
  Scenes::Load(scene_name::kIntro);
}

Game::~Game() {
  Application::Shutdown();
  http::CancelAll();
  ResetSingletons();
  // Otherwise a later Game in this process would take the old address for a remote server and
  // start none of its own.
  if (server_) SetSetting("game_server_url", "");
}

}  // namespace marl
