// marl-drive: plays the whole game from a script, without a window, or in one that the mouse may take over.
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <thread>

#include "app/game.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/input/devices.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "tests/play/driver/targets.h"

namespace marl::drive {
namespace {

// The run gives 1 when the script breaks off in a game that was already set up, and 2 for what is
// thrown before that, such as an unknown option or an unreadable script.
constexpr int kScriptFailed = 1, kBadUsage = 2;

void Report(Driver& driver, const std::string& script, const std::string& reason) {
  fmt::print(stderr, "FAILED {}\n  {}\n  scene: {}\n  texts: {}\n", driver.Where(), reason, Scenes::ActiveName(),
             Join(VisibleTexts(), " | "));
  // A script at plays/farm.play leaves farm_failed.png. The standard input has no file name, so
  // its picture is plain failed.png.
  const std::string name = std::filesystem::path(script).stem().string() + "_failed.png";
  IgnoreErrors(
      [&] { fmt::print(stderr, "  picture: {}\n", driver.SavePicture(script == "-" ? "failed.png" : name).string()); });
}

// The lengths of a window's drawings, in milliseconds, one a line; a line that begins with # says where they came from.
std::vector<double> ReadDrawingTimes(const std::string& file) {
  std::ifstream lines(file);
  if (!lines) throw std::runtime_error("--drawing-times: cannot read " + file);
  std::vector<double> seconds;
  std::string line;
  // Skipped lines are counted too, so that the number in the message is the one an editor shows.
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string_view length = Trim(line);
    if (length.empty() || length.front() == '#') continue;
    const std::optional<double> milliseconds = TryParseDouble(length);
    if (!milliseconds || *milliseconds <= 0) {
      throw std::runtime_error(
          fmt::format("--drawing-times: {}:{}: \"{}\" is not a length in milliseconds", file, number, length));
    }
    seconds.push_back(*milliseconds / 1000);
  }
  // Run takes an empty list to mean that the option was not given, so a file of nothing but
  // remarks must stop here.
  if (seconds.empty()) throw std::runtime_error("--drawing-times: " + file + " gives no drawing");
  return seconds;
}

// After the script, the game goes on at 60 frames a second with the mouse and keyboard, until the window is closed.
void HandOverToThePlayer(Driver& driver) {
  // Each frame is due a fixed time after the one before it was due, not after it ended, so the
  // work of a frame shortens the sleep and does not slow the game. After a late frame the sleeps
  // shrink until the clock is caught up.
  auto next = std::chrono::steady_clock::now();
  while (!Application::IsQuitRequested()) {
    input::PumpSdlEvents(/*window_times=*/false);  // the game runs on its own clock here
    driver.Step(true);
    next += std::chrono::nanoseconds(16'666'667);
    std::this_thread::sleep_until(next);
  }
}

int Run(int argc, char** argv) {
  GameOptions options;
  std::string script, now = "2030-03-04 09:00:00", drawing_times;
  uint64_t seed = 1;
  int frame_rate = 60;
  bool verbose = false, window = false, untimed = false;
  CLI::App command_line("Plays Marl from a script; see docs/play_scripts.md.", "marl-drive");
  options.AddTo(command_line);
  command_line.add_option("--seed", seed, "Seed of all chance")->capture_default_str();
  command_line.add_option("--now", now, "The clock at the start, in UTC")->capture_default_str();
  command_line.add_flag("--verbose", verbose, "Log more");
  CLI::Option* steady =
      command_line.add_option("--frame-rate", frame_rate, "Drawings a second, as the window makes them; divides 60")
          ->capture_default_str();
  command_line
      .add_option("--drawing-times", drawing_times,
                  "A file of the drawings' lengths in milliseconds, one a line, played in turn and again")
      ->excludes(steady);
  command_line.add_flag("--untimed", untimed, "The pointers' input bears no times, as a touch screen's");
  command_line.add_flag("--window", window, "Show the run in a window, and hand it to the mouse when the script ends");
  command_line.add_option("script", script, "A .play file, or - for the standard input")->required();
  try {
    command_line.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A call for help arrives as an exception too; exit prints the text and gives 0. Errors in the
    // options are not caught here and reach main, which gives 2.
    return command_line.exit(help);
  }
  if (verbose) SetLogLevel(LogLevel::kInfo);
  // Opened only to learn early whether it can be read: if that came up within the second try
  // block, it would count as a failed script.
  if (script != "-" && !std::ifstream(script)) throw std::runtime_error("cannot read " + script);
  const std::vector<double> drawings = drawing_times.empty() ? std::vector<double>{} : ReadDrawingTimes(drawing_times);

  // Declared before the driver and the game, and so destroyed after them, since the game may keep
  // its data there.
  const paths::TemporaryDir fresh_folder;
  if (options.data_dir.empty()) options.data_dir = fresh_folder.path();
  // Chance and the clock are set before the driver and the game are built, so that what these take
  // from them while starting repeats from run to run.
  SetRandomSeed(seed);
  Clock::Set(DateTime::Parse(now));
  Driver driver;
  driver.SetFrameRate(frame_rate);
  if (!drawings.empty()) driver.SetDrawingTimes(drawings);
  driver.SetUntimed(untimed);
  const Game game(options);
  if (window) {
    Window::Open("Marl (driven)", {Screen::Width(), Screen::Height()});
    Window::LogFitting();
  }
  // The handler stands inside the game's lifetime, because Report still needs the scene, its texts
  // and its picture.
  try {
    driver.Step();
    driver.RunFile(script);
    driver.Step();
    if (window) HandOverToThePlayer(driver);
  } catch (const std::exception& error) {
    Report(driver, script, error.what());
    return kScriptFailed;
  }
  Window::Close();
  return 0;
}

}  // namespace
}  // namespace marl::drive

int main(int argc, char** argv) {
  try {
    return marl::drive::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "marl-drive: {}\n", error.what());
    return marl::drive::kBadUsage;
  }
}
