// The inside of the audio folder: voices on SDL2_mixer. A voice's number is never reused, so one that has ended, or
// the 0 that stands for silence, may safely be passed to anything here.
#pragma once

#include "engine/audio/sound.h"

namespace marl::mixer {

int Start(const Sound& sound, bool loop, float volume, double from_seconds = 0);
void Stop(int voice);
void SetVolume(int voice, float volume);

}  // namespace marl::mixer
