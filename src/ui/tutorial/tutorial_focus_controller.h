// The spotlight: darkens the screen but for one hole, through which taps pass, and points at it.
#pragma once

#include <array>

#include "engine/canvas/graphic.h"

namespace marl {

enum class ShapeType { Square, Circle, Piglet };
enum class HintShape { Arrow, Finger };
// Default_Up is below the hole, pointing up; Down is above it; Left and Right name the side on which the hint sits.
enum class ArrowDirection { Default_Up, Down, Left, Right, UpRight, DownRight, UpLeft, DownLeft };

struct MaskControl {
  MaskControl() = default;
  explicit MaskControl(ShapeType shape);

  SpritePtr MaskShapeSprite;
  Vec2 Size{0};         // at the start
  Vec3 Pos{0};          // in the world, or in canvas units from the screen's middle
  Ref<Object> UITrans;  // an element of any canvas, in place of Pos; the hole follows it
};

struct HintClass {
  explicit HintClass(HintShape shape);

  SpritePtr HintShapeSprite;  // points up
  float HintAngle = 0;        // anticlockwise
  ArrowDirection arrowDirection = ArrowDirection::Default_Up;
  float BaseOffset = 150;
  Vec2 VecOffset{0};
  float HintAnimationScale = 0.65f, HintAnimationTime = 0.75f;
};

class TutorialFocusController : public Component {
 public:
  static inline Ref<TutorialFocusController> Instance;

  Ref<Object> TutorialRoot;
  std::array<Ref<Object>, 9> RectImg;  // row by row from the top left; the fifth is the hole
  Ref<Image> CenterImage, HintImg;

  // Shows the hole, resizes it, and then shows the hint (by default an arrow) and lets taps through.
  void GuideScale(const MaskControl& maskcontrol, Vec2 EndSize, bool UIPositionType, Vec2 offset,
                  std::optional<HintClass> hinclass, float ScaleTime);
  // Shows the hole at its starting size, catching taps, without a hint. Returns the hole.
  Object& CommonGuide(const MaskControl& maskcontrol, bool UIPositionType, Vec2 offset);
  void GuideEnding();
  bool IsShowing() const { return TutorialRoot->ActiveSelf(); }

  // Where the main camera shows a point, and where an element lies: in canvas units from the screen's middle.
  Vec2 worldToUISpace(Vec3 worldPos) const;
  Vec2 PlaceOf(Object& element) const;
  Vec2 ScreenToUISpace(Vec2 screen_point) const;

 private:
  void Awake() override { Instance = this; }
  void OnEnable() override;
  void LateUpdate() override;
  void ShowHint(const HintClass& hint);
  Object& Hole() const { return *RectImg[4]; }

  Ref<Object> followed_;
  Vec2 followed_place_{0};
  float mWidth = 0, mHeight = 0;  // in pixels when enabled; how far from the middle the mask reaches, doubled
};

void BuildSpotlight(Object& canvas);

}  // namespace marl
