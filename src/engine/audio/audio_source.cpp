/*
 * Keeps the source's own clock on unscaled time and sends what follows from it to the mixer as
 * voices. Starting stores the moment at which second 0 of the clip would have played; position and
 * end are computed from that and not asked of the voice. Stopping clears the clock and the
 * one-shots.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace marl {

void AudioSource::SetClip(SoundPtr clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (clip_ && IsActiveAndEnabled()) PlayFrom(std::exchange(paused_position_, std::nullopt).value_or(0));
}

void AudioSource::PlayFrom(double seconds) {
  mixer::Stop(voice_);
  // Resumed at second 3 when the time is 10, this is 7, so Position gives 3 again.
  started_at_ = Time::Unscaled() - seconds;
  voice_ = mixer::Start(*clip_, loop_, volume_, seconds);
}

void AudioSource::Pause() {
  // Read before Stop clears both; a second Pause keeps the first position.
  const std::optional<double> position = IsClipPlaying() ? Position() : paused_position_;
  Stop();
  paused_position_ = position;
}

void AudioSource::Stop() {
  mixer::Stop(voice_);
  for (const OneShot& shot : std::exchange(one_shots_, {})) mixer::Stop(shot.voice);
  started_at_ = paused_position_ = std::nullopt;
}

void AudioSource::PlayOneShot(SoundPtr clip, float volume_scale) {
  if (!clip) clip = clip_;
  if (!clip || !IsActiveAndEnabled()) return;
  std::erase_if(one_shots_, [](const OneShot& shot) { return shot.ends_at <= Time::Unscaled(); });
  one_shots_.push_back(
      {mixer::Start(*clip, false, volume_ * volume_scale), Time::Unscaled() + clip->seconds, volume_scale});
}

bool AudioSource::IsPlaying() const {
  return IsClipPlaying() ||
         std::ranges::any_of(one_shots_, [](const OneShot& shot) { return shot.ends_at > Time::Unscaled(); });
}

bool AudioSource::IsClipPlaying() const {
  return started_at_ && (loop_ || Time::Unscaled() - *started_at_ < clip_->seconds);
}

double AudioSource::Position() const { return std::fmod(Time::Unscaled() - *started_at_, clip_->seconds); }

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  // A clip that has run out would otherwise count as playing again once loop_ is set.
  if (!IsClipPlaying()) started_at_.reset();
  loop_ = loop;
  // A voice's looping is fixed when it starts, so a new voice takes over at the same position.
  if (started_at_) PlayFrom(Position());
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  mixer::SetVolume(voice_, volume_);
  for (const OneShot& shot : one_shots_) mixer::SetVolume(shot.voice, volume_ * shot.volume_scale);
}

}  // namespace marl
