#include "datastore/singleton.h"

#include <vector>

namespace marl {
namespace {

std::mutex resets_mutex;

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

std::function<void()> TakeNewestReset() {
  const std::lock_guard lock(resets_mutex);
  if (Resets().empty()) return nullptr;
  auto reset = std::move(Resets().back());
  Resets().pop_back();
  return reset;
}

}  // namespace

void ResetSingletons() {
  // One at a time and unlocked, because a destructor may bring another singleton back.
  while (const auto reset = TakeNewestReset()) reset();
}

void OnResetSingletons(std::function<void()> reset) {
  const std::lock_guard lock(resets_mutex);
  Resets().push_back(std::move(reset));
}

}  // namespace marl
