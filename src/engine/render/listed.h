// Keeps every existing T in a list, oldest first, so that a system finds its components without walking the tree.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace marl {

template <class T>
class Listed {
 public:
  // Those that are active and enabled.
  static std::vector<T*> Running() {
    std::vector<T*> running;
    for (const auto& [number, listed] : All()) {
      if (T* component = static_cast<T*>(listed); component->IsActiveAndEnabled()) running.push_back(component);
    }
    return running;
  }

 protected:
  Listed() { All().emplace_hint(All().end(), number_, this); }
  Listed(const Listed&) : Listed() {}
  ~Listed() { All().erase(number_); }

 private:
  static std::map<uint64_t, Listed*>& All() {
    static auto* all = new std::map<uint64_t, Listed*>;
    return *all;
  }

  uint64_t number_ = All().empty() ? 0 : All().rbegin()->first + 1;
};

}  // namespace marl
