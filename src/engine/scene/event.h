// A list of listeners, called in the order in which they were added. Each ends with its owner.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/ref.h"

namespace marl {

template <class... Args>
class Event {
 public:
  Event() = default;
  // Listeners belong to the original: a copied component starts without any.
  Event(const Event&) {}
  Event& operator=(const Event&) = delete;

  // Returns a number for Remove.
  int Add(Owner owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const auto& entry) { return !entry->owner.IsAlive(); });
    listeners_.push_back(std::make_shared<Listener>(++last_id_, std::move(owner), std::move(listener)));
    return last_id_;
  }

  // `clicked.Add(this, &Shop::Close)`. The method takes the event's arguments or none.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  int Add(T* owner, Method method) {
    return Add(Owner(owner), [owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, T*, Args...>) {
        (owner->*method)(args...);
      } else {
        (owner->*method)();
      }
    });
  }
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  int Add(const Ref<T>& owner, Method method) {
    return Add(&*owner, method);
  }

  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry->id == id; });
  }
  void RemoveAll(const Owner& owner) {
    std::erase_if(listeners_, [&](const auto& entry) { return entry->owner == owner; });
  }
  void Clear() { listeners_.clear(); }

  bool IsEmpty() const {
    for (const auto& entry : listeners_) {
      if (entry->owner.IsAlive()) return false;
    }
    return true;
  }

  // Calls the listeners that exist now; they may add, remove, or destroy the event itself.
  void operator()(Args... args) const {
    for (const auto& entry : std::vector(listeners_)) {
      if (entry->owner.IsAlive() && entry->call) Guarded("listener", [&] { entry->call(args...); });
    }
  }

 private:
  struct Listener {
    int id;
    Owner owner;
    std::function<void(Args...)> call;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
  int last_id_ = 0;
};

}  // namespace marl
