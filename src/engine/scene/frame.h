// The frame: its time, its steps, the screen, and the application's own life.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/event.h"

namespace marl {

struct Time {
  static constexpr float kFixedDelta = 0.02f;

  static float Delta();  // scaled; kFixedDelta during a fixed step
  static float UnscaledDelta();
  static double Elapsed();  // scaled seconds since the start
  static double Unscaled();
  static int64_t FrameCount();
  static float Scale();
  static void SetScale(float scale);
};

// The drawing area, in pixels.
struct Screen {
  static int Width();
  static int Height();
  static Vec2 Size() { return Vec2(Width(), Height()); }
  static void SetSize(int width, int height);
  static Event<>& Resized();

  // Gestures count the pixels of a screen 1080 high, so that a finger's movement means the same in every window.
  static constexpr float kReferenceHeight = 1080;
  static float ToReferencePixels(float pixels) { return pixels * kReferenceHeight / static_cast<float>(Height()); }
  static float FromReferencePixels(float reference) {
    return reference * static_cast<float>(Height()) / kReferenceHeight;
  }
};

struct Application {
  // Minimising and restoring. Components hear of it through OnApplicationPause.
  static void SetPaused(bool paused);
  static bool IsPaused();
  static Event<bool>& PauseChanged();

  // Asks the main loop to end after this frame.
  static void Quit();
  static bool IsQuitRequested();

  // Raises Quitting, then disables and destroys every object and drops all pending work. The engine can be used anew
  // afterwards, which is how tests start clean.
  static void Shutdown();
  static bool IsShuttingDown();
  static Event<>& Quitting();
};

// Where the engine's systems join the frame, in running order.
enum class Phase {
  kInput,     // then: starts
  kPhysics,   // in each fixed step, after FixedUpdate; then: updates
  kServices,  // network and sound; then: posted work, delayed calls, tasks
  kTweens,
  kAgents,
  kAnimators,   // then: late updates
  kBeforeDraw,  // layout, particles; runs also in frames that are not drawn
  kShutdown,    // not part of a frame: a system forgets its state
  kCount
};

// A system declares one at file scope: `const FrameHook hook(Phase::kTweens, UpdateTweens);`.
struct FrameHook {
  FrameHook(Phase phase, Action step);
};

// Runs one frame. `draw` may be absent.
void RunFrame(float delta_seconds = 1 / 60.f, const Action& draw = nullptr);
// Runs undrawn frames of 1/60 s.
void RunFor(float seconds);

}  // namespace marl
