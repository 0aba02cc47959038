/*
 * Centres the camera's viewport within the screen, on waking and again after each resize.
 */
#include "ui/kit/camera_crop.h"

#include "engine/render/camera.h"

namespace marl {

void CameraCrop::Awake() {
  Screen::Resized().Add(this, &CameraCrop::UpdateCrop);
  UpdateCrop();
}

void CameraCrop::UpdateCrop() {
  const float screen = Screen::Size().x / Screen::Size().y, target = std::clamp(screen, RangeMin, RangeMax);
  // On a 4:3 screen the target is 16:9: x would be 1.33 and is cut to 1, y is 0.75, which leaves
  // bars of 0.125 above and below.
  test = glm::min(Vec2(target / screen, screen / target), 1.f);
  Get<Camera>()->viewport = {(1 - test.x) / 2, (1 - test.y) / 2, test.x, test.y};
}

}  // namespace marl
