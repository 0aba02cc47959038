/*
 * Builds the spotlight's nine shade pictures and its hint under a hidden root, and loads the
 * sprites that stand for a mask shape or a hint shape.
 */
#include "ui/theme.h"
#include "ui/tutorial/tutorial_focus_controller.h"

namespace marl {

MaskControl::MaskControl(ShapeType shape) {
  // Indexed by the enum's value, so the paths must keep the order of ShapeType.
  constexpr const char* kHoles[] = {"spotlight/square", "spotlight/circle", "spotlight/piglet"};
  MaskShapeSprite = LoadSprite(kHoles[static_cast<int>(shape)]);
}

HintClass::HintClass(HintShape shape)
    : HintShapeSprite(LoadSprite(shape == HintShape::Finger ? "common/finger" : "common/arrow")) {}

void BuildSpotlight(Object& canvas) {
  using namespace theme;
  const auto focus = canvas.Add<TutorialFocusController>();
  Object& root = *(focus->TutorialRoot = Hidden(Group(canvas, "Spotlight")));
  for (Ref<Object>& cell : focus->RectImg) {
    const auto shade = Named("Shade", Picture(root, "spotlight/shade", Size(0, 0)));
    // The fifth cell, the hole, catches taps at first like its neighbours.
    shade->takes_taps = true;
    cell = shade->object();
  }
  Object& hole = Named("Hole", *focus->RectImg[4]);
  hole.SetAsLastSibling();
  focus->CenterImage = hole.Get<Image>();
  focus->HintImg = Hidden(Named("Hint", Icon(hole, "common/arrow", Size(130, 150))));
}

}  // namespace marl
