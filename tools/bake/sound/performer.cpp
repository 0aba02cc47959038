/*
 * Turns a score into stereo samples in one shared buffer. Perform makes the buffer longer than the
 * score, lets Band play the voices into it through FluidSynth, and mixes the synthesised layers on
 * top. What lies beyond the score is then folded back into the start of a loop, or trimmed and
 * faded, and the whole is scaled to the wanted peak. Band overwrites samples while AddLayer adds
 * to them, so the voices have to come first.
 */
#include "tools/bake/sound/performer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

namespace marl::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kRingSeconds = 1.5, kFadeSeconds = 0.08, kAttackSeconds = 0.003;
constexpr float kSilence = 0.01f;  // Of the peak.
constexpr double kTurn = 2 * std::numbers::pi;

size_t Frames(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

float Peak(const Recording& recording) {
  // The tiny floor lets Normalise divide by the peak of a silent recording, which then stays
  // silent.
  float peak = 1e-9f;
  for (const auto& [left, right] : recording) peak = std::max({peak, std::abs(left), std::abs(right)});
  return peak;
}

void Normalise(Recording& recording, double peak) {
  const float factor = static_cast<float>(peak) / Peak(recording);
  for (auto& frame : recording) frame = {frame[0] * factor, frame[1] * factor};
}

class Band {
 public:
  explicit Band(double reverb) {
    // FluidSynth sets up its tables and its sample cache without a lock of its own.
    const std::lock_guard lock(SetUpMutex());
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    fluid_settings_setnum(settings_, "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings_, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_, "synth.reverb.level", reverb);
    synth_ = new_fluid_synth(settings_);
    // A missing font is noted here and thrown in Play, since an exception from the constructor
    // would skip the destructor and leave the synth and its settings undeleted.
    has_font_ = fluid_synth_sfload(synth_, kSoundFont, 1) != FLUID_FAILED;
  }
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;
  ~Band() {
    const std::lock_guard lock(SetUpMutex());
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
  }

  void Play(const std::vector<Score::Voice>& voices, Recording& recording) {
    if (!has_font_) throw SourceError(kSoundFont, 0, "is missing (package timgm6mb-soundfont)");
    struct Event {
      size_t frame;
      int velocity, channel, key;  // Velocity 0 ends a note, and so sorts first.
      auto operator<=>(const Event&) const = default;
    };
    std::vector<Event> events;
    for (int channel = 0; channel < std::ssize(voices); ++channel) {
      SetUp(channel, voices[channel]);
      for (const Score::Note& note : voices[channel].notes) {
        events.push_back({Frames(note.start), note.velocity, channel, note.key});
        events.push_back({Frames(note.start + note.length), 0, channel, note.key});
      }
    }
    // An event at the end of the buffer makes the loop render what rings on after the last note.
    events.push_back({recording.size()});
    // Two notes of one key may meet on a frame, say at 0.5 s, which is frame 22050. The end sorts
    // before the start there; the other way round it would cut off the new note.
    std::ranges::sort(events);
    size_t done = 0;
    for (const Event& event : events) {
      const size_t frame = std::min(event.frame, recording.size());
      if (frame > done) {
        float* to = recording[done].data();
        fluid_synth_write_float(synth_, static_cast<int>(frame - done), to, 0, 2, to, 1, 2);
      }
      done = frame;
      fluid_synth_noteon(synth_, event.channel, event.key, event.velocity);
    }
  }

 private:
  static std::mutex& SetUpMutex() {
    static std::mutex mutex;
    return mutex;
  }

  void SetUp(int channel, const Score::Voice& voice) {
    constexpr int kDrumBank = 128, kVolume = 7, kPan = 10, kReverbSend = 91;
    const bool drums = voice.program == Score::Voice::kDrums;
    const int font = fluid_sfont_get_id(fluid_synth_get_sfont(synth_, 0));
    if (fluid_synth_program_select(synth_, channel, font, drums ? kDrumBank : 0, drums ? 0 : voice.program) !=
        FLUID_OK) {
      throw std::runtime_error("there is no instrument " + std::to_string(voice.program));
    }
    fluid_synth_cc(synth_, channel, kVolume, voice.volume);
    fluid_synth_cc(synth_, channel, kPan, voice.pan);
    fluid_synth_cc(synth_, channel, kReverbSend, 100);
  }

  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  bool has_font_;
};

// Reads a curve of at least one value at a progress from 0 to 1. With {100, 200, 400} and 0.75 the
// place is 1.5, halfway from 200 to 400, so the result is 300. A curve of one value has no next
// one, so the index is capped.
double Sample(const Curve& curve, double progress) {
  const double place = progress * (curve.size() - 1);
  const auto index = static_cast<size_t>(place);
  return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - index);
}

// A state-variable band-pass filter, which stays stable while its frequency moves.
struct Resonance {
  double low = 0, band = 0;

  double Filter(double input, double hertz, double sharpness) {
    // The frequency must stay below half the sample rate, where this tangent has no bound. `low`
    // and `band` carry the filter from sample to sample, so each band of a layer needs its own
    // Resonance.
    const double g = std::tan(std::numbers::pi * hertz / kSampleRate);
    const double output = (band + g * (input - low)) / (1 + g * (g + 1 / sharpness));
    low += 2 * g * output;
    band = 2 * output - band;
    return output;
  }
};

// The layer's sound at a peak of 1, before its level is applied.
std::vector<double> Synthesise(const Score::Layer& layer, uint32_t& noise) {
  std::vector<double> samples(Frames(layer.length));
  std::vector<Resonance> resonances(layer.bands.size());
  double phase = 0, peak = 1e-9;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double progress = static_cast<double>(i) / samples.size();
    phase = std::fmod(phase + Sample(layer.pitch, progress) / kSampleRate, 1);
    // Steps on for sine and saw too, so a change to the length of any layer alters the noise of
    // those after it.
    noise = noise * 1664525 + 1013904223;
    double source = noise / 2147483648.0 - 1;
    if (layer.wave == Score::Layer::Wave::kSine) source = std::sin(kTurn * phase);
    if (layer.wave == Score::Layer::Wave::kSaw) source = 2 * phase - 1;
    samples[i] = layer.bands.empty() ? source : 0;
    for (size_t band = 0; band < resonances.size(); ++band) {
      samples[i] += resonances[band].Filter(source, Sample(layer.bands[band], progress), layer.sharpness);
    }
    // Flutter swings the loudness between 0.2 and 1 that many times a second. At 0 the cosine
    // stays 1 and so does the factor.
    samples[i] *= 0.6 + 0.4 * std::cos(kTurn * layer.flutter * i / kSampleRate);
    peak = std::max(peak, std::abs(samples[i]));
  }
  for (double& sample : samples) sample /= peak;
  return samples;
}

void AddLayer(const Score::Layer& layer, uint32_t& noise, Recording& recording) {
  for (const double start : layer.starts) {
    const auto samples = Synthesise(layer, noise);
    for (size_t i = 0; i < samples.size(); ++i) {
      // The short ramps at both ends keep a layer from clicking.
      const double ramp = std::min(i, samples.size() - i) / (kAttackSeconds * kSampleRate);
      const double level = Sample(layer.level, static_cast<double>(i) / samples.size());
      // at() throws if a layer ends beyond the buffer, which happens when it outlasts a loop's
      // bars by more than kRingSeconds.
      for (float& channel : recording.at(Frames(start) + i)) {
        channel += static_cast<float>(samples[i] * level * std::min(ramp, 1.0));
      }
    }
  }
}

void WrapAround(Recording& recording, size_t length) {
  // A tail longer than the loop wraps more than once: 1.5 s over a loop of 0.5 s is laid on it
  // three times.
  for (size_t i = length; i < recording.size(); ++i) {
    for (const int side : {0, 1}) recording[i % length][side] += recording[i][side];
  }
  recording.resize(length);
}

// Cuts what has died away, but keeps any rest that the score ends on.
void EndSoftly(Recording& recording, size_t length) {
  const float floor = Peak(recording) * kSilence;
  size_t end = recording.size();
  while (end > length && std::abs(recording[end - 1][0]) < floor) --end;
  const size_t fade = Frames(kFadeSeconds);
  recording.resize(std::min(end + fade, recording.size()));
  // Runs backwards from the last frame, which becomes 0. The buffer began with 1.5 s to spare, so
  // it still has the 3528 frames this needs.
  for (size_t i = 0; i < fade; ++i) {
    for (float& channel : recording[recording.size() - 1 - i]) channel *= static_cast<float>(i) / fade;
  }
}

}  // namespace

Recording Perform(const Score& score) {
  Recording recording(Frames(score.length + kRingSeconds));
  if (!score.voices.empty()) {
    Band(score.reverb).Play(score.voices, recording);
    Normalise(recording, 1);  // So that a layer's level is relative to the instruments.
  }
  // A fixed start makes the same score give the same noise each time.
  uint32_t noise = 1;
  for (const Score::Layer& layer : score.layers) AddLayer(layer, noise, recording);
  (score.loops ? WrapAround : EndSoftly)(recording, Frames(score.length));
  // Comes last because layers and wrapped tails add to what was there and can raise the peak.
  Normalise(recording, score.peak);
  return recording;
}

}  // namespace marl::bake
