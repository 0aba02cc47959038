/*
 * Loads a sound as a name, a path and a length, the last taken from the first and last bytes of
 * its Ogg file. Sounds are shared through a map by path; failures are not kept, so a broken one is
 * read and logged again on each call.
 */
#include "engine/audio/sound.h"

#include <cstring>
#include <fstream>

#include "engine/base/log.h"
#include "engine/platform/paths.h"

namespace marl {
namespace {

// The length is given because a plain literal would end at its zero byte.
constexpr std::string_view kPageStart("OggS\0", 5), kVorbisHeader("\1vorbis");
constexpr std::streamoff kLongestPage = 65307;

template <class T>
T ReadAfter(const std::string& bytes, size_t found, size_t offset) {
  T value = 0;
  // A missing marker, or a value cut off by the end, gives 0, which ReadSeconds treats as broken.
  if (found != std::string::npos && found + offset + sizeof(T) <= bytes.size()) {
    std::memcpy(&value, bytes.data() + found + offset, sizeof(T));
  }
  return value;
}

// The first page gives the sample rate and the last the number of samples, so nothing needs decoding. 0 when broken.
float ReadSeconds(const paths::Path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) return 0;
  const std::streamoff size = stream.tellg();
  // A tail as long as the longest page reaches back to the start of the last one.
  std::string head(64, '\0'), tail(std::min(size, kLongestPage), '\0');
  stream.seekg(0).read(head.data(), std::ssize(head));
  stream.seekg(size - std::ssize(tail)).read(tail.data(), std::ssize(tail));
  const auto rate = ReadAfter<uint32_t>(head, head.find(kVorbisHeader), 12);
  const auto samples = ReadAfter<int64_t>(tail, tail.rfind(kPageStart), 6);
  // For example, 88200 samples at a rate of 44100 give 2 seconds.
  return rate > 0 && samples > 0 ? static_cast<float>(samples) / static_cast<float>(rate) : 0;
}

}  // namespace

SoundPtr LoadSound(const std::string& name) {
  static std::map<paths::Path, SoundPtr> loaded;
  const paths::Path file = paths::Packaged() / "sounds" / (name + ".ogg");
  if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
  const float seconds = ReadSeconds(file);
  if (seconds == 0) {
    LogError("the sound {} is missing or broken", name);
    return nullptr;
  }
  return loaded[file] = std::make_shared<const Sound>(Sound{name, seconds, file.string()});
}

}  // namespace marl
