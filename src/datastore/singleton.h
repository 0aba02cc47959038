// Lazily created single objects, and the one place that forgets them all.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace marl {

// Forgets every singleton, newest first, so that a test can start as a new process would.
void ResetSingletons();

// Runs `reset` at the next ResetSingletons, once. Call it when creating the thing to forget.
void OnResetSingletons(std::function<void()> reset);

// `class Foo : public Rovo_Singleton<Foo>` gives Foo::Instance() and Foo::GetInstance(). Foo needs a default
// constructor that this class can reach.
template <class T>
class Rovo_Singleton {
 public:
  static T& Instance() {
    const std::lock_guard lock(mutex_);
    if (!instance_) {
      // Never destroyed at exit: objects that end later may still use it.
      instance_ = new T();
      OnResetSingletons([] { delete std::exchange(instance_, nullptr); });
    }
    return *instance_;
  }
  static T& GetInstance() { return Instance(); }

  Rovo_Singleton(const Rovo_Singleton&) = delete;
  Rovo_Singleton& operator=(const Rovo_Singleton&) = delete;

 protected:
  Rovo_Singleton() = default;

 private:
  static inline std::mutex mutex_;
  static inline T* instance_ = nullptr;
};

// The language that the player chose.
struct GameSettings : Rovo_Singleton<GameSettings> {
  std::string lang = "jp";
};

namespace SafetyAction {
template <class... Parameters, class... Arguments>
void SafeInvoke(const std::function<void(Parameters...)>& action, Arguments&&... arguments) {
  if (action) action(std::forward<Arguments>(arguments)...);
}
}  // namespace SafetyAction

}  // namespace marl
