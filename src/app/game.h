// One run of the game, without its window and main loop: the save folder, the server, the wiring and the first scene.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace marl {

class GameServer;

struct GameOptions {
  std::filesystem::path data_dir;  // empty: the player's own folder for the edition
  std::filesystem::path settings_file;
  std::string server_url;  // empty: the settings' server, or else one inside this process
  std::string language = "en";
  std::string size = "1280x720";
  std::optional<std::filesystem::path> backup_to_restore;  // an empty path: the last daily one

  void AddTo(CLI::App& command_line);
};

// The edition for the system's locale; English when it is none of the five.
std::string LanguageOfLocale();

class Game {
 public:
  // Throws one clear line when the options, the settings, the content or the save folder cannot be used.
  explicit Game(const GameOptions& options);
  ~Game();

 private:
  class FolderLock;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<GameServer> server_;
};

}  // namespace marl
