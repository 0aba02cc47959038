/*
 * Turns sounds into numbered voices, on one music stream or one of a fixed set of channels. Start
 * streams or decodes a sound and records a new number at the place that plays it; Stop and
 * SetVolume look the number up there, so an old one finds nothing once its place is reused. The
 * state lives in one Device between Open and Close, and without it Start returns 0.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/scene/frame.h"

namespace marl {
namespace {

constexpr int kRate = 44100, kBufferFrames = 1024, kChannels = 32;
constexpr int kBytesPerFrame = 2 * sizeof(int16_t);
constexpr float kShortestStreamed = 8;  // seconds; decoding more at once would drop frames

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

struct Channel {
  int voice = 0;
  std::vector<uint8_t> rotated;  // for a loop that starts in its middle
  Mix_Chunk view{};
};

struct Device {
  std::map<std::string, Chunk> decoded;
  std::array<Channel, kChannels> channels;
  Mix_Music* music = nullptr;
  int music_voice = 0;
};

Device* device = nullptr;
int last_voice = 0;

int ToMixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

std::optional<int> ChannelOf(int voice) {
  for (int i = 0; device && voice && i < kChannels; ++i) {
    if (device->channels[i].voice == voice) return i;
  }
  return std::nullopt;
}

bool IsMusic(int voice) { return device && voice && device->music_voice == voice; }

void StopMusic() {
  Mix_HaltMusic();
  Mix_FreeMusic(std::exchange(device->music, nullptr));
  device->music_voice = 0;
}

int Stream(const Sound& sound, bool loop, float volume, double from_seconds) {
  StopMusic();
  device->music = Mix_LoadMUS(sound.file.c_str());
  Mix_VolumeMusic(ToMixerVolume(volume));
  // Music counts plays and channels count repeats, so 1 here and 0 in Start both mean once.
  if (!device->music || Mix_FadeInMusicPos(device->music, loop ? -1 : 1, 0, from_seconds) != 0) {
    LogError("cannot play the sound {}: {}", sound.name, Mix_GetError());
    return 0;
  }
  return device->music_voice = ++last_voice;
}

const Mix_Chunk* Decode(const Sound& sound) {
  // A failed decode stays in the map as null, so it is not tried or logged again.
  const auto [entry, is_new] = device->decoded.try_emplace(sound.file, nullptr, Mix_FreeChunk);
  if (is_new) {
    entry->second.reset(Mix_LoadWAV(sound.file.c_str()));
    if (!entry->second) LogError("cannot decode the sound {}: {}", sound.name, Mix_GetError());
  }
  return entry->second.get();
}

[[maybe_unused]] const int pause_listener = Application::PauseChanged().Add(Owner(), [](bool paused) {
  if (!device) return;
  (paused ? Mix_Pause : Mix_Resume)(-1);
  (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
});

}  // namespace

bool AudioDevice::Open() {
  if (device) return true;
  // No format changes are allowed, so decoded chunks are 16-bit stereo at kRate, as the offsets in
  // Start assume.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    LogInfo("playing without sound: {}", SDL_GetError());
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  device = new Device;
  return true;
}

void AudioDevice::Close() {
  if (!device) return;
  // Playback stops before the buffers it reads are freed, and the chunks are freed before the
  // mixer closes.
  StopMusic();
  Mix_HaltChannel(-1);
  delete std::exchange(device, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int mixer::Start(const Sound& sound, bool loop, float volume, double from_seconds) {
  if (!device) return 0;
  // A long loop replaces the music. A long sound that plays once does not interrupt it and is
  // decoded for a channel instead.
  if (sound.seconds >= kShortestStreamed && (loop || !Mix_PlayingMusic())) {
    return Stream(sound, loop, volume, from_seconds);
  }
  const Mix_Chunk* whole = Decode(sound);
  const int index = Mix_GroupAvailable(-1);
  if (!whole || index < 0) return 0;

  Channel& channel = device->channels[index];
  // Rounded to whole frames first, so left and right stay in place: 0.5 seconds is 22050 frames or
  // 88200 bytes. A start past the end is held at the length.
  const uint32_t skipped =
      std::min<uint32_t>(static_cast<uint32_t>(from_seconds * kRate) * kBytesPerFrame, whole->alen);
  channel.view = {0, whole->abuf + skipped, whole->alen - skipped, MIX_MAX_VOLUME};
  // Looping only the tail would lose the beginning, so the bytes are rotated: skipping AB of ABCDE
  // repeats CDEAB. The channel is idle, so its old buffer can be overwritten.
  if (loop && skipped > 0) {
    channel.rotated.resize(whole->alen);
    std::rotate_copy(whole->abuf, whole->abuf + skipped, whole->abuf + whole->alen, channel.rotated.begin());
    channel.view = {0, channel.rotated.data(), whole->alen, MIX_MAX_VOLUME};
  }
  Mix_Volume(index, ToMixerVolume(volume));
  Mix_PlayChannel(index, &channel.view, loop ? -1 : 0);
  return channel.voice = ++last_voice;
}

void mixer::Stop(int voice) {
  if (IsMusic(voice)) StopMusic();
  if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void mixer::SetVolume(int voice, float volume) {
  if (IsMusic(voice)) Mix_VolumeMusic(ToMixerVolume(volume));
  if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume));
}

}  // namespace marl
