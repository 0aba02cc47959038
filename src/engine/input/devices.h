// Where raw input enters, from the window or from a script. It is queued and takes effect in the frame of its time
// (see PlayInto), or in the next frame when it has none; a pointer always stays down for at least one frame. Positions
// are in pixels, y from the bottom; times are seconds on one clock, the caller's.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/input/keyboard.h"

namespace marl::input {

// Empties the window's event queue into the functions below, Screen and Application. Call it before each drawing.
// The window's events are stamped with the time at which the window system saw them, on this clock.
void PumpSdlEvents();
double SteadySeconds();

// An event without a time is played in the next frame, unless a clock is set for them.
inline constexpr double kUntimed = -std::numeric_limits<double>::infinity();
void SetEventClock(std::function<double()> now);

// The left button is one finger. The right button is two fingers side by side, kTurnFingerGap apart. The wheel is a
// smooth pinch of two fingers that stay at least kMinPinchFingerGap apart, or scrolls when over the interface. The gaps
// are pixels of a screen 1080 high, so that a notch pinches alike in every window.
enum class MouseButton { kLeft, kRight };
inline constexpr float kTurnFingerGap = 60, kMinPinchFingerGap = 200;
inline constexpr float kPinchPerNotch = 1.15f;
void MouseDown(MouseButton button, Vec2 position, double time = kUntimed);
void MouseMove(Vec2 position, double time = kUntimed);
void MouseUp(MouseButton button, Vec2 position, double time = kUntimed);
// Positive spreads the fingers. Each notch is a pinch of its own, so that N notches zoom alike however they arrive.
void MouseWheel(Vec2 position, float notches, double time = kUntimed);

void FingerDown(int64_t finger, Vec2 position, double time = kUntimed);
void FingerMove(int64_t finger, Vec2 position, double time = kUntimed);
void FingerUp(int64_t finger, Vec2 position, double time = kUntimed);

void TypeText(std::string text);
void ComposeText(std::string text);
void PressKey(EditKey key, bool shift = false);
void PressBack();

// The next `frames` frames stand for consecutive slices of 1/60 s that end at `end`, as when a slow drawing is made up
// for with undrawn frames. Each plays, in order, the events of its own slice, as a machine that kept up would have
// seen them; the first also those that are older, the last those that are later, so nothing waits for a later drawing.
void PlayInto(int frames, double end);

// False while anything is queued or the wheel's pinch is still running.
bool IsIdle();

}  // namespace marl::input
