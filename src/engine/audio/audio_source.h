// Plays one clip. Whether it is playing follows unscaled frame time, not the device, so every run is the same.
#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace marl {

class AudioSource : public Component {
 public:
  // Music is a long looping clip: it is streamed, and only the one started last is heard.
  explicit AudioSource(SoundPtr clip = nullptr, bool loop = false) : clip_(std::move(clip)), loop_(loop) {}

  const SoundPtr& Clip() const { return clip_; }
  void SetClip(SoundPtr clip);  // stops

  // A source that is disabled or inactive stops and plays nothing.
  void Play();  // from the beginning, or on from a Pause
  void Pause();
  void Stop();  // its one-shots too
  // On top of whatever it plays; its own clip unless given another.
  void PlayOneShot(SoundPtr clip = nullptr, float volume_scale = 1);
  bool IsPlaying() const;  // also while a one-shot sounds

  bool IsLooping() const { return loop_; }
  void SetLoop(bool loop);  // switched off, the current round plays to its end
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1

 private:
  struct OneShot {
    int voice;
    double ends_at;
    float volume_scale;
  };

  void OnDisable() override { Stop(); }
  void PlayFrom(double seconds);
  bool IsClipPlaying() const;
  double Position() const;

  SoundPtr clip_;
  bool loop_;
  float volume_ = 1;
  std::optional<double> started_at_, paused_position_;
  int voice_ = 0;
  std::vector<OneShot> one_shots_;
};

}  // namespace marl
