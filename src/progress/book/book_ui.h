// Something in the book scene that slides sideways between two places, as the bookmarks do.
#pragma once

#include "engine/canvas/canvas_tweens.h"

namespace marl {

class BookUI : public Component {
 public:
  void Interaction() {
    open = !open;
    TweenAnchoredPosition(*Target, Axis::kX, open ? end_pos : start_pos, duraction);
  }

  Ref<Object> Target;
  float start_pos = 0, end_pos = 0;  // closed and open
  float duraction = 0;               // seconds
  bool open = false;
};

}  // namespace marl
