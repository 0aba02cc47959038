/*
 * Turns the presses, moves, releases and frame ticks passed on by GestureRouter into gesture
 * events. Taps, long presses and drags keep some state until they recognise themselves, then call
 * Claim so that the router can make rivals give way; the other kinds raise their events without
 * claiming. Claim and the events run listeners that may cancel or destroy the gesture, so code
 * after either has to allow for that.
 */
#include "engine/input/gestures.h"

#include "engine/input/pointer_core.h"

namespace marl {
namespace {

float Direction(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }

}  // namespace

void Gesture::Cancel() { GestureRouter::Withdraw(*this); }
bool Gesture::IsBlocked() const { return GestureRouter::IsBlocked(*this); }

bool Gesture::Claim() {
  const Ref<Gesture> self(this);
  if (!shares_pointers) GestureRouter::Claim(*this);
  return self && IsActiveAndEnabled();
}

void PressGesture::OnPress(const Pointer& pointer) {
  if (ActivePointers().front().id == pointer.id) pressed();
}

void ReleaseGesture::OnRelease(const Pointer& pointer) {
  if (ActivePointers().empty()) released();
}

// Tap

void TapGesture::OnPress(const Pointer& pointer) {
  if (ActivePointers().size() > 1) return Fail();
  // While the first tap is held back, the second press is the rival's alone.
  if (held_back_) return;
  possible_ = true;
  // The rival's count at the first press is the baseline for OnFrame: if it was 4 here and is 5
  // later, the rival has been recognised since.
  if (require_to_fail && taps_ == 0) rival_recognised_ = require_to_fail->times_recognised_;
}

void TapGesture::OnMove() {
  if (ActivePointers().front().HasLeftSlop()) Fail();
}

void TapGesture::OnRelease(const Pointer& pointer) {
  if (!std::exchange(possible_, false)) return;
  position_ = pointer.position;
  released_at_ = Touch::Now();
  if (++taps_ < taps_required) return;
  taps_ = 0;
  ++times_recognised_;
  if (!Claim()) return;
  held_back_ = require_to_fail && require_to_fail->IsActiveAndEnabled();
  if (!held_back_) tapped();
}

void TapGesture::OnOutbid(const Gesture& winner) {
  // A single tap is also the first half of a double tap on the same object.
  const auto* tap = dynamic_cast<const TapGesture*>(&winner);
  // When a double tap wins, a single tap fails (2 >= 1); when a single tap wins, the double tap on
  // that object goes on counting (1 >= 2 is false).
  if (!tap || &tap->object() != &object() || tap->taps_required >= taps_required) Fail();
}

void TapGesture::OnFrame() {
  // The pause ends with the next press: a finger that is down again in time may lift after the
  // interval has passed.
  if (!possible_ && Touch::Now() - released_at_ > interval) taps_ = 0;
  if (!held_back_) return;
  const TapGesture* rival = require_to_fail.get();
  // The count is checked before taps_, because taps_ is 0 both for a rival that was recognised and
  // for one that gave up.
  if (rival && rival->times_recognised_ != rival_recognised_) {
    held_back_ = false;
  } else if (!rival || rival->taps_ == 0) {
    held_back_ = false;
    tapped();
  }
}

void TapGesture::OnCopied(const CopyMap& map) {
  Cancel();
  map.Relink(require_to_fail);
}

// Leaves held_back_ alone: a tap already recognised still waits for OnFrame to settle it.
void TapGesture::Fail() {
  possible_ = false;
  taps_ = 0;
}

void TapGesture::Reset() {
  Fail();
  held_back_ = false;
}

// Long press

void LongPressGesture::OnPress(const Pointer& pointer) {
  if (ActivePointers().size() > 1) return Fail();
  possible_ = true;
  pressed_at_ = Touch::Now();
  began();
}

void LongPressGesture::OnMove() {
  if (ActivePointers().front().HasLeftSlop()) Fail();
}

void LongPressGesture::OnFrame() {
  if (!possible_ || Touch::Now() - pressed_at_ < seconds) return;
  // Cleared before Claim, so that lifting the finger afterwards raises no `failed`.
  possible_ = false;
  if (Claim()) long_pressed();
}

void LongPressGesture::Fail() {
  if (std::exchange(possible_, false)) failed();
}

// Flick

void FlickGesture::OnMove() {
  ForgetOldMoves();
  if (ActivePointers().size() == 1) moves_.emplace_back(Touch::Now(), ActivePointers().front().Delta());
}

void FlickGesture::OnRelease(const Pointer& pointer) {
  // A finger that rested before lifting has no recent moves left, so they add up to zero.
  ForgetOldMoves();
  Vec2 movement{0};
  for (const auto& [time, delta] : std::exchange(moves_, {})) movement += delta;
  if (horizontal_only) movement.y = 0;
  if (ActivePointers().empty() && Screen::ToReferencePixels(glm::length(movement)) >= min_distance) flicked(movement);
}

void FlickGesture::ForgetOldMoves() {
  std::erase_if(moves_, [this](const auto& move) { return Touch::Now() - move.first > seconds; });
}

// Drag

void DragGesture::OnMove() {
  if (ActivePointers().size() > 1 || IsBlocked()) {
    // Movement made meanwhile is dropped, so that the drag does not jump when it goes on.
    unreported_ = Vec2(0);
    return;
  }
  // Movement inside the slop is kept: if moves of 4, 5 and 6 pixels to the right leave it on the
  // third, the first `moved` reports all 15.
  unreported_ += ActivePointers().front().Delta();
  if (!dragging_) {
    if (!ActivePointers().front().HasLeftSlop()) return;
    const Ref<DragGesture> self(this);
    dragging_ = true;
    if (Claim()) began();
    if (!self || !dragging_) return;
  }
  moved(std::exchange(unreported_, Vec2(0)));
}

void DragGesture::OnRelease(const Pointer& pointer) {
  if (ActivePointers().empty()) OnLost();
}

void DragGesture::OnLost() {
  const bool was_dragging = dragging_;
  Reset();
  if (was_dragging) ended();
}

void DragGesture::Reset() {
  dragging_ = false;
  unreported_ = Vec2(0);
}

// Two fingers

void TwoFingerGesture::OnMove() {
  const Pointers& fingers = ActivePointers();
  if (fingers.size() == 1) {
    if (follows_held_mouse && fingers[0].from_mouse) transformed({.delta = fingers[0].Delta()});
    return;
  }
  const Vec2 before = fingers[1].previous_position - fingers[0].previous_position;
  const Vec2 now = fingers[1].position - fingers[0].position;
  TwoFingerChange change{.delta = (fingers[0].Delta() + fingers[1].Delta()) / 2.f};
  // Fingers less than a pixel apart give no usable direction or ratio, so rotation stays 0 and
  // scale 1. Otherwise, with one finger still at (0, 0) and the other going from (100, 0) to (100,
  // 100), rotation is 45, scale about 1.41 and delta (0, 50).
  if (glm::length(before) >= 1 && glm::length(now) >= 1) {
    change.rotation = DeltaAngle(Direction(before), Direction(now));
    change.scale = glm::length(now) / glm::length(before);
  }
  transformed(change);
}

}  // namespace marl
