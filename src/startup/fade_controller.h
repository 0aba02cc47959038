// Fades the graphic on its object in or out in small steps, then hides the object.
#pragma once

#include "engine/scene/object.h"

namespace marl {

class FadeController : public Component {
 public:
  // Of the scene: fading in uncovers it.
  enum class FadeType { fade_in, fade_out };

  FadeType fade_type = FadeType::fade_in;
  float fade_speed = 0.01f;  // alpha a step
  float fade_sec = 2;        // for all steps, were frames short enough

 private:
  void Awake() override;
  void Update() override;
  void SetAlpha(float alpha);

  float alpha_ = 0, count_interval_ = 0;
};

}  // namespace marl
