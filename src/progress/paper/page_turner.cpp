/*
 * Moves one angle by finger or tween, and draws its distance from CurPageIndex as the curl.
 * CheckCurrentPage makes the index follow the angle, Settle pulls the angle to a whole number, and
 * LateUpdate shows the result. isFliping holds the settling off, so whatever sets it relies on a
 * later release, cancel or tween end to clear it.
 */
#include "progress/paper/page_turner.h"

#include <cmath>
#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/input/gestures.h"
#include "engine/scene/frame.h"

namespace marl {
namespace {

// How far the first page lifts backwards, and how far short of a whole turn the last one stops.
constexpr float kLowestAngle = -0.2f, kLastPageMargin = 0.9f;
constexpr float kLongestDragStep = 0.35f;
constexpr float kFlickSeconds = 0.4f, kLeastAngleToFlickBack = 0.4f;

// Two angles that differ by rounding alone.
bool IsSameAngle(float a, float b) {
  // The second term keeps the tolerance above zero when both angles are 0, where the strict
  // comparison would otherwise fail.
  return std::abs(b - a) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

float ReferencePixels(float pixels) { return pixels * 1080 / std::max(Screen::Height(), 1); }

void PageCurl::Show(float turn, bool swapped) {
  const bool is_turning = turn > 0;
  studio_->SetActive(is_turning);
  picture_->object().SetActive(is_turning);
  now->SetParent(is_turning ? now_canvas_ : Ref(object()));
  // Keeps the spread beneath the other children of its parent, such as the stage's turning
  // picture.
  now->SetAsFirstSibling();
  material_->SetFloat("_CurPageAngle", turn);
  material_->SetTexture("_MainTex", swapped ? next_texture_ : now_texture_);
  material_->SetTexture("_BackTex", swapped ? now_texture_ : next_texture_);
}

void PageTurner::BeginTurning() {
  isFliping = false;
  GoalPageMax = GoalPageMin = 0;
  StartRoutine(Settle());
  // Settling is started at each call, but the gestures stay on the stage and must not be added
  // twice.
  if (std::exchange(has_gestures_, true)) return;

  Object& stage = curl->object();
  const auto press = stage.Add<PressGesture>();
  press->pressed.Add(this, &PageTurner::BePress);
  press->cancelled.Add(this, [this] { isFliping = false; });
  stage.Add<ReleaseGesture>()->released.Add(this, &PageTurner::BeRelease);
  stage.Add<FlickGesture>()->flicked.Add(this, &PageTurner::Flick);
  stage.Add<DragGesture>()->moved.Add(this, [this](Vec2 pixels) { RemoteDrag(ReferencePixels(pixels.x)); });
}

void PageTurner::SetCurPageIndex(int index) {
  if (index < 0 || index == CurPageIndex) return;
  CurPageIndex = index;
  ShowSpread(index);
}

// An angle out of range is ignored, not clamped. With 4 spreads it accepts from -0.2 to just under
// 3.1.
void PageTurner::SetTotalPageAngle(float angle) {
  if (angle >= kLowestAngle && angle < BookPages() - kLastPageMargin) TotalPageAngle = angle;
}

bool PageTurner::IsAtRest() const { return !turn_.IsActive() && std::abs(TotalPageAngle - CurPageIndex) < 1e-5f; }

bool PageTurner::CheckBookFlip(float dx) const { return dx > 0 && TotalPageAngle < kLowestAngle; }

void PageTurner::CheckCurrentPage() {
  if (TotalPageAngle >= 0 && TotalPageAngle < CurPageIndex + 2) SetCurPageIndex(static_cast<int>(TotalPageAngle));
}

void PageTurner::FlipPageAngle(float AddPage, bool Compare, float flipspeed) {
  CheckCurrentPage();
  const float from = TotalPageAngle;
  const bool backward = AddPage < 0;
  float to = from + AddPage;
  if (Compare) {
    if (!IsSameAngle(from, CurPageIndex) || (backward ? from < 1 : !SecLastPage())) return;
    // The earlier spread is opened first, so its page starts fully turned and comes down: from 2
    // the index becomes 1 and the angle runs to 1.2, which settles on 1.
    if (backward) SetCurPageIndex(CurPageIndex - 1);
  } else {
    if (backward ? from < std::max(kLeastAngleToFlickBack, GoalPageMin)
                 : from > std::min<float>(BookPages(), GoalPageMax))
      return;
    // A flick uses only the sign of AddPage and finishes the turn begun: from 1.3 it goes on to 2
    // or back to 1.
    to = backward ? std::floor(from) : std::ceil(from);
    flipspeed = kFlickSeconds;
  }
  // Must come before the flag is set, because ending the old tween clears it.
  turn_.Kill();
  isFliping = true;
  turn_ = TweenValue<float>(this, from, to, flipspeed, [this](float angle) {
            SetTotalPageAngle(angle);
            ControlCollider(false);
          }).OnKill([this] {
    isFliping = false;
    ControlCollider(true);
  });
}

void PageTurner::CheckGoalPage() {
  CheckCurrentPage();
  GoalPageMax = CurPageIndex + 1;
  GoalPageMin = CurPageIndex - 1;
}

void PageTurner::BePress() {
  CheckGoalPage();
  isFliping = true;
}

void PageTurner::BeRelease() {
  CheckCurrentPage();
  isFliping = false;
}

void PageTurner::RemoteDrag(float dx) {
  if (BookPages() == 0 || CheckBookFlip(dx)) return;
  if ((dx < 0 && TotalPageAngle > GoalPageMax) || (dx > 0 && TotalPageAngle < GoalPageMin)) return;
  // A drag to the left is negative and turns forward: -40 pixels at 0.005 add 0.2. One step is
  // capped at 0.35, reached at 70 pixels.
  SetTotalPageAngle(TotalPageAngle - std::clamp(dx * flip_rate, -kLongestDragStep, kLongestDragStep));
  CheckCurrentPage();
}

void PageTurner::Flick(Vec2 movement) {
  if (BookPages() > 0 && movement.x != 0) FlipPageAngle(movement.x > 0 ? -kArrowStep : kArrowStep, false);
}

Task<> PageTurner::Settle() {
  constexpr float kNearEnough = 0.1f;
  for (;;) {
    if (isFliping || turn_.IsActive()) {
      co_await Frames(2);
      continue;
    }
    // Past the middle it goes on to the next spread. At speed 0.5, 1.7 moves to 1.85, then 1.925,
    // which is near enough to snap to 2.
    const int target = std::max(0, TotalPageAngle - CurPageIndex > 0.5f ? CurPageIndex + 1 : CurPageIndex);
    SetTotalPageAngle(TotalPageAngle + Clamp01(speed) * (target - TotalPageAngle));
    if (std::abs(TotalPageAngle - target) < kNearEnough) {
      SetTotalPageAngle(target);
      SetCurPageIndex(target);
      // Parks the loop once settled, until the flag is cleared again.
      isFliping = true;
    }
    co_await NextFrame();
  }
}

void PageTurner::LateUpdate() {
  // The first page lifting backwards is drawn as an almost finished turn with the spreads swapped:
  // -0.05 gives 0.95, and 0.9 is the least.
  if (TotalPageAngle < 0) return curl->Show(std::max(TotalPageAngle + 1 - CurPageIndex, 0.9f), true);
  curl->Show(CurPageIndex < 0 ? 0 : std::min(TotalPageAngle - CurPageIndex, LastPage() ? 1 - kLastPageMargin : 1));
}

}  // namespace marl
