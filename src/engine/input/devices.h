// Where raw input enters, from the window or from a script. It is queued and takes effect in the next frame; a
// pointer always stays down for at least one frame. Positions are in pixels, y from the bottom.
#pragma once

#include <cstdint>
#include <string>

#include "engine/input/keyboard.h"

namespace marl::input {

// Empties the window's event queue into the functions below, Screen and Application. Call it before each frame.
void PumpSdlEvents();

// The left button is one finger. The right button is two fingers side by side, kTurnFingerGap apart. The wheel is a
// smooth pinch of two fingers that stay at least kMinPinchFingerGap apart, or scrolls when over the interface. The gaps
// are pixels of a screen 1080 high, so that a notch pinches alike in every window.
enum class MouseButton { kLeft, kRight };
inline constexpr float kTurnFingerGap = 60, kMinPinchFingerGap = 200;
inline constexpr float kPinchPerNotch = 1.15f;
void MouseDown(MouseButton button, Vec2 position);
void MouseMove(Vec2 position);
void MouseUp(MouseButton button, Vec2 position);
void MouseWheel(Vec2 position, float notches);  // positive spreads the fingers

void FingerDown(int64_t finger, Vec2 position);
void FingerMove(int64_t finger, Vec2 position);
void FingerUp(int64_t finger, Vec2 position);

void TypeText(std::string text);
void ComposeText(std::string text);
void PressKey(EditKey key, bool shift = false);
void PressBack();

// The queue stands for the next `frames` frames, as when a slow drawing is made up for with undrawn frames: the
// movement that ends it is shared out evenly among them, as a machine that kept up would have reported it.
void SpreadOver(int frames);

// False while anything is queued or the wheel's pinch is still running.
bool IsIdle();

}  // namespace marl::input
