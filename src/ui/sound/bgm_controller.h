// Keeps one tune playing across scene changes. Silent while the player's setting "isBGM" is 0.
#pragma once

#include <array>

#include "engine/audio/audio_source.h"

namespace marl {

class BGMController : public Component {
 public:
  // Tracks 2 to 7 accompany shipments.
  static constexpr int kMainTrack = 0, kHuntTrack = 1, kTrackCount = 8;

  static inline Ref<BGMController> instance;

  // A track that is already playing runs on.
  void ChangeBGM(int track);
  // Applies the setting after the player has changed it.
  void SwitchBGMusic();
  void PlayNowBGM();
  void StopAllBGM();
  void PauseAllBGM();

 private:
  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnSceneLoaded(const std::string& scene);
  void PlayAlone(int track);

  std::array<Ref<AudioSource>, kTrackCount> tracks_;
  int asked_track_ = -1;
};

}  // namespace marl
