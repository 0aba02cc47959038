// Short effects, by name or number. Silent while the player's setting "isSound" is 0.
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_source.h"

namespace marl {

// How a request treats an effect that is already playing: leave it, restart it, or play once more on top.
enum class AudioState { DefendOverwrite, OverWrite, Repeat };

class SoundController : public Component {
 public:
  static inline Ref<SoundController> instance;

  // With `play` false the effect stops.
  void SoundPlay(int index, AudioState state, bool play);
  void SoundPlayName(const std::string& name, AudioState state, bool play);
  AudioSource& GetSoundAudio(int index);
  AudioSource& GetSoundAudio(const std::string& name);
  void PlayingSoundStop();
  void VoiceControl(float volume);

 private:
  void Awake() override { instance = this; }

  std::map<std::string, Ref<AudioSource>> sources_;
  float volume_ = 1;
};

// `PlaySound("click")`. These do nothing while there is no sound controller.
void PlaySound(const std::string& name, AudioState state = AudioState::OverWrite);
void PlaySound(int index, AudioState state = AudioState::OverWrite);
void StopSound(const std::string& name);

}  // namespace marl
