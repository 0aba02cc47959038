/*
 * Covers the screen with a three by three grid of images whose hole shows the element a lesson is
 * about. GuideScale resets the last guide, places the hole through CommonGuide, animates its size
 * and then shows the hint. LateUpdate keeps the hole on a moving element and refits the
 * surrounding cells, so they follow the size animation as well. GuideEnding clears this state and
 * also runs at the start of each guide.
 */
#include "ui/tutorial/tutorial_focus_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/render/camera.h"

namespace marl {
namespace {

constexpr Vec2 kFullScreen{1920, 1080};

}  // namespace

void TutorialFocusController::OnEnable() {
  mWidth = static_cast<float>(Screen::Width());
  mHeight = static_cast<float>(Screen::Height());
}

void TutorialFocusController::GuideScale(const MaskControl& maskcontrol, Vec2 EndSize, bool UIPositionType, Vec2 offset,
                                         std::optional<HintClass> hinclass, float ScaleTime) {
  TweenSizeDelta(CommonGuide(maskcontrol, UIPositionType, offset), EndSize, ScaleTime).OnComplete([=, this] {
    // Until the size animation ends, the hole's own image takes the taps; from here on they can
    // reach what lies beneath.
    CenterImage->takes_taps = false;
    ShowHint(hinclass.value_or(HintClass(HintShape::Arrow)));
  });
}

Object& TutorialFocusController::CommonGuide(const MaskControl& maskcontrol, bool UIPositionType, Vec2 offset) {
  GuideEnding();
  TutorialRoot->SetActive(true);
  CenterImage->sprite = maskcontrol.MaskShapeSprite;
  CenterImage->takes_taps = true;
  // GuideEnding has just cleared followed_, so it stays empty unless an element is given. Without
  // one, Pos is either a place on the canvas already or a world point to project. The offset is
  // left out of followed_place_, because LateUpdate adds only movement.
  if (UIPositionType) followed_ = maskcontrol.UITrans;
  followed_place_ = followed_        ? PlaceOf(*followed_)
                    : UIPositionType ? Vec2(maskcontrol.Pos)
                                     : worldToUISpace(maskcontrol.Pos);
  RectOf(Hole()).Place(Placement::At(anchor::kCenter, followed_place_ + offset, maskcontrol.Size));
  return Hole();
}

void TutorialFocusController::ShowHint(const HintClass& hint) {
  constexpr Vec2 kSides[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
  // kSides is indexed by arrowDirection and must keep that enum's order. With a hole of 200 by 100
  // and a BaseOffset of 10 by 10, reach is 110 by 60, so the side {0, -1} puts the hint 60 below
  // the centre.
  const Vec2 reach = RectOf(Hole()).Size() / 2.f + hint.BaseOffset;
  Vec2 away = kSides[static_cast<int>(hint.arrowDirection)] * reach;
  float angle = hint.HintAngle;
  // An arrow that would hang off the bottom of the screen comes from above instead.
  const float bottom = RectOf(*TutorialRoot).LocalRect().y;
  // With the bottom at -540, a hole at -450 and an arrow 150 below it would end at -600, so the
  // arrow flips to 150 above.
  if (hint.arrowDirection == ArrowDirection::Default_Up && RectOf(Hole()).AnchoredPosition().y + away.y < bottom) {
    away = -away;
    angle += 180;
  }

  // Lessons may borrow the hint, so it is fetched home first.
  Object& pointer = HintImg->object();
  pointer.SetParent(Hole());
  pointer.SetActive(true);
  pointer.SetLocalEuler({0, 0, angle}).SetLocalScale(1);
  HintImg->sprite = hint.HintShapeSprite;
  HintImg->SetNativeSize();
  KillTweens(pointer);
  const Vec2 start = away + hint.VecOffset;
  RectOf(pointer).SetAnchoredPosition(start);
  TweenAnchoredPosition(pointer, start - away * hint.HintAnimationScale, hint.HintAnimationTime).SetLoops(-1);
}

void TutorialFocusController::GuideEnding() {
  followed_ = nullptr;
  CenterImage->takes_taps = false;
  // Left running, the size animation would finish later and bring the hint back.
  KillTweens(Hole());
  KillTweens(HintImg->object());
  HintImg->object().SetParent(Hole());
  HintImg->object().SetActive(false);
  TutorialRoot->SetActive(false);
}

void TutorialFocusController::LateUpdate() {
  if (!IsShowing()) return;
  RectTransform& hole = RectOf(Hole());
  if (followed_ && followed_->ActiveInHierarchy()) {
    const Vec2 place = PlaceOf(*followed_);
    // Adding the difference keeps the offset: an element that went from 280 to 300 moves the hole
    // by 20. While the element is inactive the hole waits, then catches up.
    hole.SetAnchoredPosition(hole.AnchoredPosition() + place - std::exchange(followed_place_, place));
  }

  // On a small screen the mask reaches as far as the popups' dimmer does.
  if (mWidth < kFullScreen.x || mHeight < kFullScreen.y) std::tie(mWidth, mHeight) = std::pair(2436.f, 1125.f);
  const Vec2 reach = Vec2(mWidth, mHeight) / 2.f, size = hole.Size(), middle = hole.AnchoredPosition();
  const Rect edges = hole.LocalRect();
  const float left = middle.x + edges.x, right = middle.x + edges.Max().x;
  const float bottom = middle.y + edges.y, top = middle.y + edges.Max().y;
  // Columns from the left and rows from the top; a side that the hole pokes out of gets no width.
  const float widths[] = {std::max(0.f, reach.x + left), size.x, std::max(0.f, reach.x - right)};
  const float heights[] = {std::max(0.f, reach.y - top), size.y, std::max(0.f, reach.y + bottom)};
  const float xs[] = {left - widths[0] / 2, middle.x, right + widths[2] / 2};
  const float ys[] = {top + heights[0] / 2, middle.y, bottom - heights[2] / 2};
  for (int cell = 0; cell < 9; ++cell) {
    // The hole is one of the nine cells, but its size belongs to the animation.
    if (RectImg[cell] == &Hole()) continue;
    const int column = cell % 3, row = cell / 3;
    RectOf(RectImg[cell]).Place(Placement::At(anchor::kCenter, {xs[column], ys[row]}, {widths[column], heights[row]}));
  }
}

Vec2 TutorialFocusController::worldToUISpace(Vec3 worldPos) const {
  return ScreenToUISpace(Vec2(Camera::Main()->WorldToScreenPoint(worldPos)));
}

Vec2 TutorialFocusController::PlaceOf(Object& element) const {
  return ScreenToUISpace(ScreenRect(element).value_or(Rect()).Center());
}

Vec2 TutorialFocusController::ScreenToUISpace(Vec2 screen_point) const {
  // Takes screen pixels as world units, then undoes the root's own position and scale.
  return TutorialRoot->InverseTransformPoint(Vec3(screen_point, 0));
}

}  // namespace marl
