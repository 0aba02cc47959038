// Where raw input enters, from the window or from a script. Every event (a pointer's, the wheel's, a key, Back, a
// minimise) goes through one queue in the order of its time, and each frame plays what happened up to its own time,
// seeing a held pointer where it was then (see PlayInto). Positions are in pixels, y from the bottom; times are seconds
// on one clock, the caller's.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/input/keyboard.h"

namespace marl::input {

// Empties the window's event queue into the functions below, Screen and Application. Call it before each drawing.
// With `window_times` the events bear the time at which the window system saw them, on the steady clock; without,
// they bear none (and the event clock, if set, stamps them).
void PumpSdlEvents(bool window_times = true);

// An event without a time takes one from the event clock, if it is set; else from the drawing that plays it (see
// PlayInto), or, when no drawing is announced, it is played in the next frame.
inline constexpr double kUntimed = -std::numeric_limits<double>::infinity();
void SetEventClock(std::function<double()> now);

// The left button is one finger. The right button is two fingers side by side, kTurnFingerGap apart. Each notch of
// the wheel is a pinch of its own: two fingers go down kPinchStartGap apart and spread by kPinchPerNotch (or close by
// it), so that N notches zoom alike however they arrive; over the interface the wheel scrolls instead. The gaps are
// pixels of a screen 1080 high, so that a notch pinches alike in every window.
enum class MouseButton { kLeft, kRight };
inline constexpr float kTurnFingerGap = 60, kPinchStartGap = 400;
inline constexpr float kPinchPerNotch = 1.15f;
void MouseDown(MouseButton button, Vec2 position, double time = kUntimed);
void MouseMove(Vec2 position, double time = kUntimed);
void MouseUp(MouseButton button, Vec2 position, double time = kUntimed);
// Positive spreads the fingers.
void MouseWheel(Vec2 position, float notches, double time = kUntimed);

void FingerDown(int64_t finger, Vec2 position, double time = kUntimed);
void FingerMove(int64_t finger, Vec2 position, double time = kUntimed);
void FingerUp(int64_t finger, Vec2 position, double time = kUntimed);

// Keys and Back, from keyboard.cpp, take their turn in the same queue.
namespace detail {
void QueueInputAction(Action action, double time);
void BeginKeyboardFrame();  // the keyboard's part of each frame, before its input is played
}  // namespace detail
void TypeText(std::string text, double time = kUntimed);
void ComposeText(std::string text, double time = kUntimed);
void PressKey(EditKey key, bool shift = false, double time = kUntimed);
void PressBack(double time = kUntimed);

// The window was minimised (pause) or restored. A minimise takes effect when the frames reach its time, after the
// input before it, and cancels all pointers; a restore at once, since a paused game plays no input. A restore before
// its minimise was played leaves it only the cancelling.
void ReportPause(bool paused, double time = kUntimed);

// The next `frames` frames stand for consecutive slices of 1/60 s that end at `end`, as when a slow drawing is made up
// for with undrawn frames; when the machine cannot keep up, they share out the time since the last drawing. The
// events of the drawing that bear no time take times over that time, in their order: a device's reports follow one
// another at the pace that its strokes have shown, the last at `end`; the rest are spaced evenly.
//
// Each frame plays the events up to its slice's time, and sees each held pointer where it was at that time, on the
// straight line between its reports around it. To know the report after, it plays a held pointer late by that
// pointer's report gap in whole slices (at least one, at most 50 ms); a pointer that has been silent for longer stands
// where it last reported, until that lag before its next report. So a pointer moves in every frame as it moved,
// however often it reports and however often the window draws, and a press and a release keep their times and their
// order against the moves.
void PlayInto(int frames, double end);

// False while anything is queued or the wheel's pinch is still running.
bool IsIdle();

}  // namespace marl::input
