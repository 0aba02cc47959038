/*
 * RunFrame advances the clocks and then runs the engine's steps in a fixed order, mixing the
 * scene's own callbacks with the hooks that systems register for each phase. Time, Application and
 * the frame loop share one state record, which Shutdown resets, while hooks, events and the screen
 * size outlive it.
 */
#include "engine/scene/frame.h"

#include "engine/scene/scheduler.h"

namespace marl {
namespace {

struct FrameState {
  float scale = 1, delta = 0, unscaled_delta = 0;
  double elapsed = 0, unscaled = 0, unstepped = 0;
  int64_t count = 0;
  bool in_fixed_step = false, paused = false, quit_requested = false, shutting_down = false;
} frame;

int screen_width = 1280, screen_height = 720;

std::vector<Action>& Hooks(Phase phase) {
  // Made at first use because hooks register from file-scope constructors, whose order across
  // source files is not fixed. It is never deleted, so it also outlasts other statics.
  static auto* hooks = new std::array<std::vector<Action>, static_cast<int>(Phase::kCount)>;
  return (*hooks)[static_cast<int>(phase)];
}

void RunPhase(Phase phase) {
  // The index and the copied action allow a step to register another hook: the vector may
  // reallocate, and a hook added to this phase still runs in this pass.
  for (size_t i = 0; i < Hooks(phase).size(); ++i) Guarded("frame step", Action(Hooks(phase)[i]));
}

}  // namespace

float Time::Delta() { return frame.in_fixed_step ? kFixedDelta : frame.delta; }
float Time::UnscaledDelta() { return frame.unscaled_delta; }
double Time::Elapsed() { return frame.elapsed; }
double Time::Unscaled() { return frame.unscaled; }
int64_t Time::FrameCount() { return frame.count; }
float Time::Scale() { return frame.scale; }
void Time::SetScale(float scale) { frame.scale = scale; }

int Screen::Width() { return screen_width; }
int Screen::Height() { return screen_height; }

void Screen::SetSize(int width, int height) {
  // Refusing sizes below 1 also keeps the height a valid divisor for ToReferencePixels.
  if (width < 1 || height < 1 || (width == screen_width && height == screen_height)) return;
  screen_width = width;
  screen_height = height;
  Resized()();
}

Event<>& Screen::Resized() {
  static auto* event = new Event<>;
  return *event;
}

void Application::SetPaused(bool paused) {
  // The flag changes before anyone is told, so IsPaused already gives the new answer. A repeated
  // call tells nobody.
  if (std::exchange(frame.paused, paused) == paused) return;
  detail::RunPauseCallbacks(paused);
  PauseChanged()(paused);
}

bool Application::IsPaused() { return frame.paused; }
void Application::Quit() { frame.quit_requested = true; }
bool Application::IsQuitRequested() { return frame.quit_requested; }
bool Application::IsShuttingDown() { return frame.shutting_down; }

Event<bool>& Application::PauseChanged() {
  static auto* event = new Event<bool>;
  return *event;
}

Event<>& Application::Quitting() {
  static auto* event = new Event<>;
  return *event;
}

void Application::Shutdown() {
  frame.shutting_down = true;
  // Raised first, while the objects that listeners may want to save or read still exist.
  Quitting()();
  detail::DestroyScenes(true);
  detail::DropScheduledWork();
  detail::ForgetSceneLoads();
  RunPhase(Phase::kShutdown);
  detail::RunDestruction();
  // Also ends the shutting-down state and returns the time scale to 1 and the frame count to 0.
  frame = {};
}

FrameHook::FrameHook(Phase phase, Action step) { Hooks(phase).push_back(std::move(step)); }

void RunFrame(float delta_seconds, const Action& draw) {
  ++frame.count;
  frame.unscaled_delta = delta_seconds;
  frame.delta = delta_seconds * frame.scale;
  frame.unscaled += frame.unscaled_delta;
  frame.elapsed += frame.delta;

  RunPhase(Phase::kInput);
  detail::RunSceneLoads();
  detail::RunStarts();
  // Carries the remainder over. At 1/60 s a frame, the first has 0.0167 and runs no step; the
  // second has 0.0333, runs one and keeps 0.0133. A scale of 0 runs none.
  for (frame.unstepped += frame.delta; frame.unstepped >= Time::kFixedDelta; frame.unstepped -= Time::kFixedDelta) {
    frame.in_fixed_step = true;
    detail::RunFixedUpdates();
    RunPhase(Phase::kPhysics);
    frame.in_fixed_step = false;
  }
  // Fixed steps may have created components, which need their Start before the first Update.
  detail::RunStarts();
  detail::RunUpdates();
  RunPhase(Phase::kServices);
  detail::RunPostedWork();
  detail::RunDelayedCalls();
  RunPhase(Phase::kTweens);
  // What was made during this frame starts before it is first drawn.
  detail::RunStarts();
  RunPhase(Phase::kAgents);
  RunPhase(Phase::kAnimators);
  detail::RunLateUpdates();
  RunPhase(Phase::kBeforeDraw);
  if (draw) Guarded("drawing", draw);
  detail::RunEndOfFrameWaits();
  detail::RunDestruction();
  detail::SweepTasks();
}

void RunFor(float seconds) {
  // Rounds to whole frames: 0.5 s gives 30, 0.01 s gives one, and 0.005 s gives none.
  for (long left = std::lround(seconds * 60); left > 0; --left) RunFrame();
}

}  // namespace marl
