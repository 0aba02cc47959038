// What the hunt's two screens do alike.
#pragma once

#include "engine/canvas/controls.h"

namespace marl::hunt {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr int kSelectSound = 0;

void GiveSounds(const std::vector<Ref<Button>>& selecting, const std::vector<Ref<Button>>& cancelling);

// Closes the spotlight in on an element, leaving a margin.
void Spotlight(Object& element, float margin = 0, Vec2 start_size = {700, 700}, float seconds = 0.3f,
               Vec2 offset = Vec2(0));
void EndSpotlight();

}  // namespace marl::hunt
