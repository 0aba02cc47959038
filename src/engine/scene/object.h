// The one tree of 3D objects, bones and UI elements, and the components that give them behaviour.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/event.h"
#include "engine/scene/frame.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace marl {

class Object;
namespace detail {
struct Tree;
}

// Tells a copied component what became of the things that it refers to.
class CopyMap {
 public:
  // A reference into the copied tree is pointed at its counterpart; any other is left alone.
  template <class T>
  void Relink(Ref<T>& ref) const {
    if (const auto found = copies_.find(ref.get()); found != copies_.end()) ref = static_cast<T*>(found->second);
  }
  template <class T>
  void Relink(std::vector<Ref<T>>& refs) const {
    for (Ref<T>& ref : refs) Relink(ref);
  }

 private:
  friend detail::Tree;
  std::unordered_map<const Tracked*, Tracked*> copies_;
};

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Its object; not yet known inside the constructor.
  Object& object() const { return *object_; }
  template <class T>
  Ref<T> Get() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }

  // Delayed calls by name. They pile up, also fire on an inactive object, and end with the component.
  void Invoke(std::string name, float seconds, Action action);
  void InvokeRepeating(std::string name, float first_seconds, float every_seconds, Action action);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Routines are tasks that also end when the object is deactivated. The two delays are routines too;
  // DelayFrames(0, ...) runs at once.
  TaskHandle StartRoutine(TaskHandle task);
  void StopAllRoutines();
  TaskHandle DelaySeconds(float seconds, Action action);
  TaskHandle DelayFrames(int frames, Action action);

 private:
  friend detail::Tree;
  friend Object;

  // The life cycle. Override what you need; there is nothing here to call on.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { wants_fixed_update_ = false; }
  virtual void Update() { wants_update_ = false; }
  virtual void LateUpdate() { wants_late_update_ = false; }
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only after an Awake

  // For the engine's own components; these also run on inactive objects and templates.
  virtual void OnAttached() {}
  virtual void OnParentChanged() {}
  virtual std::unique_ptr<Component> Copy() const;  // see Copyable
  virtual void OnCopied(const CopyMap& map) {}

  Object* object_ = nullptr;
  std::vector<TaskHandle> routines_;
  bool enabled_ = true, awake_ = false, running_ = false, started_ = false, dying_ = false;
  bool wants_fixed_update_ = true, wants_update_ = true, wants_late_update_ = true;
};

// Base of a component that may sit on a tree that is cloned. It is copied by its copy constructor; override OnCopied
// to relink its references.
template <class Self, class Base = Component>
class Copyable : public Base {
 public:
  using Base::Base;

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

enum class Keep { kLocal, kWorld };
enum class Search { kActive, kAll };

class Object final : public Tracked {
 public:
  // A root of the active scene, or the last child of `parent`, whose layer it takes.
  static Object& Create(std::string name = "New Game Object", Object* parent = nullptr);
  // A root outside every scene, which never wakes; Instantiate makes live copies of it.
  static std::shared_ptr<Object> CreateTemplate(std::string name);
  Object& AddChild(std::string name) { return Create(std::move(name), this); }
  Object& AddChild(std::string name, Vec3 local_position);

  std::string name, tag;
  int layer = 0;
  void SetLayerRecursively(int new_layer);

  // Activity
  void SetActive(bool active);
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return in_hierarchy_; }

  // Tree. Moving to the parent that it already has changes nothing; an index is clamped.
  Ref<Object> Parent() const { return parent_; }
  Object* ParentOrNull() const { return parent_; }
  Object& Root();
  void SetParent(Ref<Object> parent, Keep keep = Keep::kLocal);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const;  // throws when there is none
  std::vector<Object*> Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  bool IsWithin(const Object& ancestor) const;  // true for itself too
  std::string Path() const;

  // Searching, inactive objects included, parents before their children.
  Ref<Object> Find(std::string_view path) const;  // "Child" or "Child/Grandchild"
  Ref<Object> FindDescendant(std::string_view descendant_name) const;
  std::vector<Object*> SelfAndDescendants(Search search = Search::kAll);

  // Placement
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return EulerAngles(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(marl::Euler(degrees)); }
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return EulerAngles(Rotation()); }
  Vec3 WorldScale() const;
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& SetEuler(Vec3 degrees) { return SetRotation(marl::Euler(degrees)); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void LookAt(Vec3 world_point, Vec3 up = kUp);
  void Rotate(Vec3 local_degrees) { SetLocalRotation(rotation_ * marl::Euler(local_degrees)); }
  void RotateAround(Vec3 world_point, Vec3 axis, float degrees);
  void Translate(Vec3 own_axes_offset) { SetPosition(Position() + Rotation() * own_axes_offset); }
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;  // an axis scaled to 0 gives 0
  const Mat4& WorldMatrix() const;
  uint32_t PlacementVersion() const;  // changes whenever WorldMatrix may have

  // Components. One added to an active object wakes at once, unless a layout is being built (LayoutScope).
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    Ref<T> added(new T(std::forward<Args>(args)...));
    Attach(std::unique_ptr<Component>(added.get()));
    return added;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  // T may be any base class or interface.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return {found, component->Token()};
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->Token());
    }
    return all;
  }
  // These three begin with the object itself.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::kAll) {
    for (Object* object : SelfAndDescendants(search)) {
      if (Ref<T> found = object->Get<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::kAll) {
    std::vector<Ref<T>> all;
    for (Object* object : SelfAndDescendants(search)) {
      for (Ref<T>& found : object->GetAll<T>()) all.push_back(std::move(found));
    }
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend detail::Tree;
  enum class Home { kScene, kPersistent, kTemplate };

  Object() = default;
  Object(const Object&) = delete;
  ~Object() = default;
  void Attach(std::unique_ptr<Component> component);
  Object& Moved();

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0}, scale_{1};
  Quat rotation_ = kNoRotation;
  mutable Mat4 world_{1};
  mutable uint32_t version_ = 0;
  mutable bool world_is_stale_ = true;
  Home home_ = Home::kScene;  // of a root
  bool active_ = true, in_hierarchy_ = false, dying_ = false;
};

template <class T>
Ref<T> Component::Get() const {
  return object_->Get<T>();
}

// While one lives, nothing wakes; when the outermost ends, components wake in the order in which they were added.
// So a layout can hand a behaviour its references first. Scene layouts and Instantiate run inside one.
class LayoutScope {
 public:
  LayoutScope();
  LayoutScope(const LayoutScope&) = delete;
  ~LayoutScope();
};

// A copy named "name(Clone)" with the original's local placement. It wakes before this returns.
Object& Instantiate(const Object& original, Ref<Object> parent = nullptr);

// Runs a layout function as a template: `Instantiate(BuildRow, list)`. The function returns its root, as an Object& or
// as a Ref to it or to one of its components; the root is named "name(Clone)".
template <class Layout, class... Args>
  requires std::invocable<Layout&, Args...>
decltype(auto) Instantiate(Layout&& layout, Args&&... args) {
  LayoutScope scope;
  decltype(auto) root = layout(std::forward<Args>(args)...);
  if constexpr (requires { root->object(); }) {
    root->object().name += "(Clone)";
  } else {
    Ref<Object>(root)->name += "(Clone)";
  }
  return root;
}

// Destruction takes effect at the end of the frame. Destroying nothing is harmless.
void Destroy(Ref<Object> object, float after_seconds = 0);
void DestroyComponent(Ref<Component> component);
void DestroyChildren(Object& parent);
void DestroyImmediate(Ref<Object> object);

// The roots of the scenes and the persistent ones, oldest first.
std::vector<Object*> RootObjects();
// These three find only active objects.
Ref<Object> FindObject(std::string_view name_or_path);
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);
template <class T>
Ref<T> FindComponent() {
  for (Object* root : RootObjects()) {
    if (Ref<T> found = root->GetInChildren<T>(Search::kActive)) return found;
  }
  return nullptr;
}
int LiveObjectCount();

// Whether the tree of an object survives scene loads.
void KeepAcrossScenes(Object& object);
void MoveToActiveScene(Object& object);

}  // namespace marl
