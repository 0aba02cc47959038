/*
 * Adds up frame time and, once fade_sec * fade_speed has passed, moves alpha by one fade_speed:
 * the defaults give 0.01 every 0.02 seconds, with at most one step a frame.
 */
#include "startup/fade_controller.h"

#include "engine/canvas/graphic.h"

namespace marl {

void FadeController::Awake() { SetAlpha(fade_type == FadeType::fade_in ? 1 : 0); }

void FadeController::Update() {
  count_interval_ += Time::Delta();
  if (count_interval_ < fade_sec * fade_speed) return;
  count_interval_ = 0;
  const bool uncovers = fade_type == FadeType::fade_in;
  SetAlpha(alpha_ + (uncovers ? -fade_speed : fade_speed));
  if (uncovers ? alpha_ <= 0 : alpha_ >= 1) object().SetActive(false);
}

void FadeController::SetAlpha(float alpha) {
  alpha_ = alpha;
  Get<Graphic>()->color.a = Clamp01(alpha);
}

}  // namespace marl
