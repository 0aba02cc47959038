// The one source of chance. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace marl {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  int Range(int min, int max);        // min <= n < max; min when the range is empty
  float Range(float min, float max);  // min <= x <= max
  double Value();                     // 0 <= x < 1
  bool Chance(double probability) { return Value() < probability; }

  template <class List>
  const auto& Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("nothing to pick from");
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
  }

 private:
  uint64_t state_;
};

// The game's stream, for the main thread: `Random().Range(1, 101)`.
RandomStream& Random();

// Until it is set, the seed comes from the system. Other threads and pure decoration derive streams of their own
// from it, so that they never disturb the game's draws.
void SetRandomSeed(uint64_t seed);
uint64_t RandomSeed();

}  // namespace marl
