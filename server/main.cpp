// marl-server: the game server on its own, for several players or for moving a save.
#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/base/clock.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "server/game_server.h"

namespace marl {
namespace {

// Also the exit code for failures at startup, such as an address that cannot be used.
constexpr int kBadUsage = 2;

// Splits at the last colon, so "[::1]:8470" gives the host "::1" and the port 8470. An address
// without a colon, or with nothing before it, is refused.
void ParseAddress(const std::string& address, GameServerOptions& options) {
  const size_t colon = address.rfind(':');
  const auto port = colon == address.npos ? std::nullopt : TryParseInt(address.substr(colon + 1));
  if (!port || colon == 0 || *port < 0 || *port > 65535) throw std::runtime_error("--listen needs HOST:PORT");
  options.host = Replace(Replace(address.substr(0, colon), "[", ""), "]", "");
  options.port = *port;
}

int Run(int argc, char** argv) {
  GameServerOptions options{.content_dir = ShareDir() / "server"};
  std::string address = "127.0.0.1:8470", settings, now;
  CLI::App app("The server of Marl. Start each game with --server and the address that this prints.", "marl-server");
  app.add_option("--data", options.data_dir, "Folder of the server's state")->required()->type_name("DIR");
  app.add_option("--listen", address, "Address to listen on; port 0 takes a free one")
      ->capture_default_str()
      ->type_name("HOST:PORT");
  app.add_option("--content", options.content_dir, "Folder of the baked content to serve")->type_name("DIR");
  app.add_option("--lang", options.language, "Language of master data, notices and pages")
      ->check(CLI::IsMember({"jp", "en", "zh-TW", "zh", "kr"}))
      ->capture_default_str();
  app.add_option("--settings", settings, "Settings to lay over the default ones")->type_name("FILE");
  app.add_option("--now", now, "For tests: hold the clock at this moment, in UTC")->type_name("DATE");
  try {
    // Only help and its like count as Success. Other parse errors pass on to main, which prints
    // them.
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  }
  // The clock and the settings are in place before the server is built and its threads start.
  if (!now.empty()) Clock::Set(DateTime::Parse(now));
  ParseAddress(address, options);
  if (!settings.empty()) LoadSettings(settings);

  // Blocked before any thread starts, so that only the wait below hears them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // New threads inherit this mask. In a thread without it, a signal would end the process at once
  // and skip the orderly stop.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  const GameServer server(options);
  fmt::print("Listening on {}\n", server.Url());
  // Output to a pipe is buffered, and a program waiting there for the address would not see it
  // while this one sleeps in sigwait.
  std::fflush(stdout);
  int signal = 0;
  // Returning after this destroys the server, which stops the listener and joins its thread.
  sigwait(&stop_signals, &signal);
  return 0;
}

}  // namespace
}  // namespace marl

int main(int argc, char** argv) {
  try {
    return marl::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "marl-server: {}\n", error.what());
    return marl::kBadUsage;
  }
}
