// marl: the game in a window.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/audio/sound.h"
#include "engine/base/clock.h"
#include "engine/canvas/atlases.h"
#include "engine/canvas/sprite.h"
#include "engine/input/devices.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/render.h"
#include "engine/scene/frame.h"
#include "engine/scene/frame_schedule.h"

namespace marl {
namespace {

constexpr int kBadUsage = 2;

// While they look for a device, the system's libraries print about each one that is not there.
class MutedErrorStream {
 public:
  MutedErrorStream() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedErrorStream() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

void OpenDevices(bool fullscreen, bool verbose) {
  std::optional<MutedErrorStream> muted;
  if (!verbose) muted.emplace();
  Window::Open("Marl", {Screen::Width(), Screen::Height()}, fullscreen);
  AudioDevice::Open();
}

// Each drawing runs the frames that stand for the time since the last (see FrameSchedule).
void RunMainLoop() {
  FrameSchedule schedule;
  double counted_since = Clock::SteadySeconds();
  int drawings = 0;
  while (!Application::IsQuitRequested()) {
    // Under --verbose: how fast this machine draws, which is what a slow game is first asked about.
    if (const double since = Clock::SteadySeconds() - counted_since; since >= 5) {
      LogInfo("{:.1f} drawings a second", drawings / since);
      counted_since += since;
      drawings = 0;
    }
    std::this_thread::sleep_for(
        std::chrono::duration<double>(schedule.Next() - FrameSchedule::kStep / 4 - Clock::SteadySeconds()));
    input::PumpSdlEvents();
    const double now = Clock::SteadySeconds();
    const int frames = schedule.FramesAt(now);
    if (Application::IsPaused()) continue;
    // The frames stand for the last slices of 1/60 s before now, and each plays the input of its own slice. Further
    // behind, the game falls behind real time.
    input::PlayInto(frames, now);
    // A minimise played in one of them pauses the game at once.
    for (int step = frames - 1; step > 0 && !Application::IsPaused(); --step) RunFrame();
    if (!Application::IsPaused()) RunFrame(1 / 60.f, RenderFrame);
    ++drawings;
  }
}

void SetWindowIcon() {
  const SpritePtr icon = LoadSprite("app/icon");
  const auto atlas = Bitmap::Decode(paths::ReadFile(paths::Packaged() / "sprites" / "app.png").value_or(""));
  if (!icon || !atlas) return;
  const float width = atlas->Width(), height = atlas->Height();
  const Rect& uv = icon->uv;
  Window::SetIcon(atlas->Cropped({uv.x * width, uv.y * height, uv.width * width, uv.height * height}));
}

int Run(int argc, char** argv) {
  GameOptions options{.language = LanguageOfLocale()};
  bool fullscreen = false, plain_edges = false, verbose = false;
  CLI::App command_line("Marl, a pig-farming game.", "marl");
  options.AddTo(command_line);
  command_line.add_flag("--fullscreen", fullscreen, "Fill the screen");
  command_line.add_flag("--plain-edges", plain_edges, "Draw without multisampling, for a slow machine");
  command_line.add_flag("--verbose", verbose, "Log more");
  try {
    command_line.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return command_line.exit(help);
  }
  if (verbose) SetLogLevel(LogLevel::kInfo);

  {
    const Game game(options);
    OpenDevices(fullscreen, verbose);
    Window::LogFitting();
    SetWindowIcon();
    Screen::SetSize(Window::PixelSize().x, Window::PixelSize().y);
    SetSmoothEdges(!plain_edges);
    DecodeAtlasesAhead();
    RunMainLoop();
  }
  AudioDevice::Close();
  Window::Close();
  return 0;
}

}  // namespace
}  // namespace marl

int main(int argc, char** argv) {
  try {
    return marl::Run(argc, argv);
  } catch (const std::filesystem::filesystem_error& error) {
    fmt::print(stderr, "marl: cannot use {} ({})\n", error.path1().string(), error.code().message());
    return marl::kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "marl: {}\n", error.what());
    return marl::kBadUsage;
  }
}
