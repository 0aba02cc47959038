/*
 * Keeps a seed and the stream that grows from it; each draw of any kind takes one step of Next.
 */
#include "engine/base/random.h"

#include <atomic>
#include <random>

namespace marl {
namespace {

std::atomic<uint64_t>& Seed() {
  static std::atomic<uint64_t> seed = uint64_t{std::random_device()()} << 32 | std::random_device()();
  return seed;
}

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int. The empty range above returns
  // without using up a draw.
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float RandomStream::Range(float min, float max) { return static_cast<float>(min + (max - min) * Value()); }
// The top 53 bits fill a double's precision exactly, so the result stays below 1.
double RandomStream::Value() { return (Next() >> 11) * 0x1p-53; }

RandomStream& Random() {
  static RandomStream stream(RandomSeed());
  return stream;
}

void SetRandomSeed(uint64_t seed) {
  Seed() = seed;
  Random() = RandomStream(seed);
}

uint64_t RandomSeed() { return Seed(); }

}  // namespace marl
