/*
 * Gives the hunt's screens their button sounds and a spotlight that closes in on one element,
 * which is passed on to TutorialFocusController, whose Instance must exist by then.
 */
#include "hunt/hunt_screen_parts.h"

#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_focus_controller.h"

namespace marl::hunt {

void GiveSounds(const std::vector<Ref<Button>>& selecting, const std::vector<Ref<Button>>& cancelling) {
  for (const auto& button : selecting) button->on_click.Add(button, [] { PlaySound(kSelectSound); });
  for (const auto& button : cancelling) button->on_click.Add(button, [] { PlaySound("cancel"); });
}

void Spotlight(Object& element, float margin, Vec2 start_size, float seconds, Vec2 offset) {
  MaskControl mask(ShapeType::Square);
  mask.Size = start_size;
  mask.UITrans = element;
  // The margin counts once per axis: 200 by 80 with 20 becomes 220 by 100.
  TutorialFocusController::Instance->GuideScale(mask, RectOf(element).Size() + margin, true, offset, {}, seconds);
}

void EndSpotlight() { TutorialFocusController::Instance->GuideEnding(); }

}  // namespace marl::hunt
