// Bases for components of which the game has one, found or created at first use.
#pragma once

#include <string>
#include <typeinfo>

#include "datastore/singleton.h"
#include "engine/scene/object.h"

namespace marl {

namespace datastore {

std::string PlainTypeName(const std::type_info& type);

// The T that is in the scene, or else one on a new object that survives scene loads.
template <class T>
Ref<T> FindOrCreate(const std::string& name_prefix) {
  if (Ref<T> found = FindComponent<T>()) return found;
  Object& object = Object::Create(name_prefix + PlainTypeName(typeid(T)));
  KeepAcrossScenes(object);
  return object.Add<T>();
}

// Sets a flag until the next ResetSingletons; not while the application shuts down.
void RaiseUntilReset(bool& flag);

}  // namespace datastore

// `class Foo : public Rovo_SingletonObject<Foo>` is a component with Foo::Instance(). It may override any of the life
// cycle's functions; there is nothing to call on. Main thread only.
template <class T>
class Rovo_SingletonObject : public Component {
 public:
  // Unset for good once any T has been destroyed, so that nothing brings one back while the game quits. A T that a
  // layout places must therefore keep itself across scenes.
  static Ref<T> Instance() {
    if (application_is_quitting_ || (!instance_ && Application::IsShuttingDown())) return nullptr;
    if (!instance_) instance_ = datastore::FindOrCreate<T>("(singleton) ");
    return instance_;
  }

 protected:
  ~Rovo_SingletonObject() override { datastore::RaiseUntilReset(application_is_quitting_); }

 private:
  static inline Ref<T> instance_;
  static inline bool application_is_quitting_ = false;
};

// The same, except that destroying any T takes the kept one with it.
template <class T>
class MonoSingleton : public Component {
 public:
  static Ref<T> Instance() {
    if (is_destroyed_ || (!instance_ && Application::IsShuttingDown())) return nullptr;
    if (!instance_) instance_ = datastore::FindOrCreate<T>("");
    return instance_;
  }
  static bool IsLive() { return !is_destroyed_; }

 private:
  void OnDestroy() override {
    if (instance_) Destroy(instance_->object());
    instance_ = nullptr;
    datastore::RaiseUntilReset(is_destroyed_);
  }

  static inline Ref<T> instance_;
  static inline bool is_destroyed_ = false;
};

}  // namespace marl
