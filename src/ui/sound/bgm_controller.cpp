/*
 * Picks the music when a scene has loaded and keeps one track sounding at a time. ChangeBGM
 * remembers the request even with the music off, and PlayNowBGM takes it up again when the setting
 * changes. Both play through PlayAlone.
 */
#include "ui/sound/bgm_controller.h"

#include "datastore/util.h"
#include "engine/scene/scenes.h"
#include "gamestate/scene_names.h"

namespace marl {
namespace {

constexpr float kMusicVolume = 0.6f;

bool IsMusicOn() { return Util::GetInstance().GetUserDefaultInt("isBGM") != 0; }

}  // namespace

void BGMController::OnEnable() { Scenes::Loaded().Add(this, &BGMController::OnSceneLoaded); }
void BGMController::OnDisable() { Scenes::Loaded().RemoveAll(this); }

void BGMController::OnSceneLoaded(const std::string& scene) {
  if (scene_name::IsStartUp(scene)) return StopAllBGM();
  ChangeBGM(scene == scene_name::kHuntPlay ? kHuntTrack : kMainTrack);
}

void BGMController::ChangeBGM(int track) {
  // Stored before the setting is read: with the music off, entering the hunt still notes track 1,
  // and turning it on there starts music1.
  asked_track_ = track;
  if (IsMusicOn()) PlayAlone(track);
}

void BGMController::SwitchBGMusic() { IsMusicOn() ? PlayNowBGM() : PauseAllBGM(); }

void BGMController::PlayNowBGM() {
  if (scene_name::IsStartUp(Scenes::ActiveName())) return StopAllBGM();
  // -1 means that no track has been asked for yet.
  if (IsMusicOn() && asked_track_ >= 0) PlayAlone(asked_track_);
}

void BGMController::PlayAlone(int track) {
  // at() throws for a track outside 0 to 7. A source is made on first use and kept for later
  // calls.
  Ref<AudioSource>& chosen = tracks_.at(track);
  if (!chosen) {
    const std::string name = fmt::format("music{}", track);
    chosen = object().AddChild(name).Add<AudioSource>(LoadSound(name), true);
    chosen->SetVolume(kMusicVolume);
  }
  for (const auto& other : tracks_) {
    if (other && other != chosen) other->Stop();
  }
  if (!chosen->IsPlaying()) chosen->Play();
}

void BGMController::StopAllBGM() {
  for (const auto& track : tracks_) {
    if (track) track->Stop();
  }
}

void BGMController::PauseAllBGM() {
  for (const auto& track : tracks_) {
    if (track) track->Pause();
  }
}

}  // namespace marl
