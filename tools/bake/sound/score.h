// A sound as its ".score" file writes it: notes for General MIDI instruments, and synthesised
// layers for what no instrument can play. docs/content.md gives the syntax.
#pragma once

#include "tools/bake/job.h"

namespace marl::bake {

// Values spread evenly over a layer's length, with straight lines between them.
using Curve = std::vector<double>;

struct Score {
  struct Note {
    double start, length;  // In seconds.
    int key, velocity;
  };
  struct Voice {
    static constexpr int kDrums = -1;
    int program = 0, volume = 100, pan = 64;
    std::vector<Note> notes;
  };
  struct Layer {
    enum class Wave { kSine, kSaw, kNoise } wave = Wave::kSine;
    std::vector<double> starts = {0};  // It sounds once from each of these, in seconds.
    double length = 0.2, sharpness = 2, flutter = 0;
    Curve pitch = {440}, level = {1, 0};
    std::vector<Curve> bands;  // Resonances in Hz, side by side, like a throat's.
  };

  std::string name;
  std::string source;  // The lines it was read from.
  double length = 0;   // In seconds, without the ringing of its last notes.
  bool loops = false;
  double peak = 0.5, reverb = 0.2;
  std::vector<Voice> voices;
  std::vector<Layer> layers;
};

std::vector<Score> ReadScores(const std::filesystem::path& file);

}  // namespace marl::bake
