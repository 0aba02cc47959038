// The little farm behind the title and in the movie. Its pigs ship with the game, since no content is loaded yet.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace marl {

class TitlePig : public Component {
 public:
  void Play(const std::string& clip, float normalized_time = 0);
  // Plays a clip to its end, then stands.
  Task<> Perform(std::string clip);
  Task<> GoTo(Vec3 target, bool run = false);
  // Strolls and plays about the place where it stands, for good.
  Task<> Potter(float radius);
};

// The scenery, the light and the camera, which frames the title.
Ref<Camera> BuildTitleFarm();
// `look` names one of the models in "startup/pig_*".
Ref<TitlePig> AddTitlePig(const std::string& look, Vec3 position, float yaw);

}  // namespace marl
