/*
 * Plays the film and leads back to the loading scene by two ways: the film's end leaves after a
 * short wait, and a skip fades the screen first and then waits as well.
 */
#include "startup/movie_scene_controller.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"

namespace marl {
namespace {

constexpr float kFadeSeconds = 0.75f, kLingerSeconds = 0.75f;

}  // namespace

Task<> MoviePlayer::Play() {
  do {
    co_await Film();
    // The flag is read after this event, so a listener can still end the loop, as VideoEnd does.
    loop_point_reached();
  } while (is_looping);
}

void MovieSceneController::OnEnable() {
  player->is_looping = true;
  player->loop_point_reached.Add(this, &MovieSceneController::VideoEnd);
}

void MovieSceneController::OnDisable() {
  // The player may be destroyed before this component, so the Ref is tested first.
  if (player) player->loop_point_reached.RemoveAll(this);
}

void MovieSceneController::VideoEnd() {
  player->is_looping = false;
  player->Stop();
  ChangeSceneDelay();
}

void MovieSceneController::SkipVideo() {
  fadeImage->object().SetActive(true);
  fadeImage->SetAlpha(0);
  TweenAlpha(*fadeImage, 1, kFadeSeconds).SetOwner(this).OnComplete([this] { ChangeSceneDelay(); });
}

void MovieSceneController::ChangeSceneDelay() {
  Invoke("ChangeScene", kLingerSeconds, [] { Scenes::Load(scene_name::kLoading); });
}

}  // namespace marl
