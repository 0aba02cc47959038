// Sound clips, and the device that plays them.
#pragma once

#include <memory>
#include <string>

namespace marl {

struct Sound {
  std::string name;
  float seconds = 0;
  std::string file;
};
using SoundPtr = std::shared_ptr<const Sound>;

// packaged/sounds/<name>.ogg, decoded when it is first heard. A missing or broken one is logged as an error and gives
// null, which a source plays as nothing.
SoundPtr LoadSound(const std::string& name);

// Until the device is opened, or when the machine has none, everything behaves the same but is silent.
struct AudioDevice {
  static bool Open();
  static void Close();
};

}  // namespace marl
