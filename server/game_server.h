// The game server, data host and message host on one HTTP address. The game embeds one;
// marl-server runs one alone. docs/protocol.md describes what it answers.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace marl {

struct GameServerOptions {
  std::filesystem::path data_dir;     // The server's own state; created when missing.
  std::filesystem::path content_dir;  // Baked content: master/, ab/, image/, web/, seed/.
  std::string language = "en";        // jp, en, zh-TW, zh or kr; what it lacks comes from en.
  std::string host = "127.0.0.1";
  int port = 0;            // 0 takes a free one.
  bool neighbours = true;  // They also need the setting server_neighbours to be 1.
};

class GameServer {
 public:
  // Serves on threads of its own from the moment it returns. Throws std::runtime_error with one
  // clear line when the folders or the address cannot be used.
  explicit GameServer(GameServerOptions options);
  ~GameServer();

  // "http://127.0.0.1:PORT", without a trailing slash.
  const std::string& Url() const;
  int Port() const;

  // Finishes the requests under way and closes the port. May be called again.
  void Stop();

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace marl
