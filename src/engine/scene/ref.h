// References that cannot dangle, and owners that end what they started.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace marl {

using LifeToken = std::shared_ptr<const bool>;  // true while its thing lives

// Base of whatever a Ref can point to or an Owner can name. Objects and components are; a plain class may be too.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }

  bool IsAlive() const { return *alive_; }
  LifeToken Token() const { return alive_; }

 protected:
  ~Tracked() { EndLife(); }
  void EndLife() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadRef(const std::type_info& ref_type, bool was_set);

// Tests false when unset or once its target is destroyed, and throws if it is used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), token_(target ? target->Token() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target, LifeToken token) : target_(target), token_(std::move(token)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target_(other.get()), token_(other.Token()) {}

  explicit operator bool() const { return target_ && *token_; }
  T* get() const { return *this ? target_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowDeadRef(typeid(Ref), target_ != nullptr);
    return target_;
  }

  // Unset when the target is of another type.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(get()), token_};
  }

  const LifeToken& Token() const { return token_; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  LifeToken token_;
};

// Names who a listener, delayed call, tween or task belongs to. Pass `this`, an object, a Ref, or kForever.
class Owner {
 public:
  constexpr Owner() = default;
  Owner(const Tracked& owner) : token_(owner.Token()) {}
  Owner(const Tracked* owner) : token_(owner ? owner->Token() : Dead()) {}
  template <class T>
  Owner(const Ref<T>& owner) : token_(owner ? owner.Token() : Dead()) {}

  bool IsAlive() const { return !token_ || *token_; }
  bool IsForever() const { return !token_; }
  bool operator==(const Owner&) const = default;

 private:
  static LifeToken Dead() { return std::make_shared<const bool>(false); }

  LifeToken token_;
};

inline const Owner kForever;

}  // namespace marl
