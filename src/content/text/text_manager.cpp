/*
 * Applies a font size chosen by scene name and resets a scroll view shortly after each enable.
 */
#include "content/text/text_manager.h"

#include "engine/scene/scenes.h"

namespace marl {

void Rovo_TextManager::Start() {
  if (!SelfScrollRect) return;
  for (const auto& bar : SelfScrollRect->object().Root().GetAllInChildren<ScrollBar>()) {
    if (bar->view.get() == SelfScrollRect.get()) bar->thumb_color = kClear;
  }
}

Task<> Rovo_TextManager::ResetScrollRectPosition() {
  co_await Milliseconds(200);
  // Checked after the wait, in which the view may have gone; without a fitted direction nothing
  // moves.
  if (!SelfScrollRect || (!HorizontalFit && !VerticalFit)) co_return;
  const Vec2 position = SelfScrollRect->NormalizedPosition();
  SelfScrollRect->SetNormalizedPosition({HorizontalFit ? 0 : position.x, VerticalFit ? 1 : position.y});
}

void Rovo_TextManager::AdjustTextFontSize() {
  if (!TextFontSize || !SelfText) return;
  const auto special = SetTextFontSize.find(Scenes::ActiveName());
  SelfText->font_size = static_cast<float>(special != SetTextFontSize.end() ? special->second : *TextFontSize);
  // Ties the lower bound to the chosen size, so that best fit does not shrink the text below it.
  if (SelfText->best_fit) SelfText->min_font_size = SelfText->font_size;
}

}  // namespace marl
