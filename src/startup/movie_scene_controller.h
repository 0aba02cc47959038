// The movie scene: shows the film once, or until it is skipped, and returns to the title.
#pragma once

#include "engine/canvas/graphic.h"

namespace marl {

// Plays a film that the engine acts out. It starts by itself.
class MoviePlayer : public Component {
 public:
  Event<> loop_point_reached;
  bool is_looping = false;

  void Stop() { playing_.Stop(); }

 private:
  virtual Task<> Film() = 0;
  void Start() override { playing_ = Play(); }
  Task<> Play();

  TaskHandle playing_;
};

class MovieSceneController : public Component {
 public:
  Ref<MoviePlayer> player;
  Ref<Graphic> fadeImage;

  void SkipVideo();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void VideoEnd();
  void ChangeSceneDelay();
};

}  // namespace marl
