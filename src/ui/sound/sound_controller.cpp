/*
 * Plays and stops effects through one AudioSource per name, created on first use and kept in
 * sources_. The free functions forward to the current instance, and a number turns into a name
 * such as "effect3", so requests to play or stop one effect meet in SoundPlayName.
 */
#include "ui/sound/sound_controller.h"

#include "datastore/util.h"

namespace marl {
namespace {

std::string EffectName(int index) { return fmt::format("effect{}", index); }

}  // namespace

void SoundController::SoundPlay(int index, AudioState state, bool play) {
  SoundPlayName(EffectName(index), state, play);
}

void SoundController::SoundPlayName(const std::string& name, AudioState state, bool play) {
  // Checked before the lookup, so a silenced request neither loads a sound nor creates a source.
  // Stop requests return here too.
  if (Util::GetInstance().GetUserDefaultInt("isSound") == 0) return;
  AudioSource& source = GetSoundAudio(name);
  if (!play) return source.Stop();
  if (state == AudioState::Repeat) return source.PlayOneShot();
  if (state == AudioState::OverWrite || !source.IsPlaying()) source.Play();
}

AudioSource& SoundController::GetSoundAudio(int index) { return GetSoundAudio(EffectName(index)); }

AudioSource& SoundController::GetSoundAudio(const std::string& name) {
  // A new name inserts an empty Ref, which the assignment below fills in place.
  Ref<AudioSource>& source = sources_[name];
  if (!source) {
    source = object().AddChild(name).Add<AudioSource>(LoadSound(name));
    // VoiceControl reaches only existing sources, so a later one takes the stored volume here.
    source->SetVolume(volume_);
  }
  return *source;
}

void SoundController::PlayingSoundStop() {
  for (const auto& [name, source] : sources_) source->Stop();
}

void SoundController::VoiceControl(float volume) {
  volume_ = volume;
  for (const auto& [name, source] : sources_) source->SetVolume(volume);
}

void PlaySound(const std::string& name, AudioState state) {
  if (SoundController::instance) SoundController::instance->SoundPlayName(name, state, true);
}

void PlaySound(int index, AudioState state) { PlaySound(EffectName(index), state); }

void StopSound(const std::string& name) {
  if (SoundController::instance) SoundController::instance->SoundPlayName(name, AudioState::OverWrite, false);
}

}  // namespace marl
