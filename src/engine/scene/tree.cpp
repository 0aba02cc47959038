// The life cycle: who wakes, starts, updates and dies, and when.
#include <cxxabi.h>

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace marl {
namespace {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), free);
  return name ? name.get() : type.name();
}

}  // namespace

void ThrowDeadRef(const std::type_info& ref_type, bool was_set) {
  throw std::logic_error(fmt::format("{} is {}", TypeName(ref_type), was_set ? "destroyed" : "unset"));
}

namespace detail {

// Holds objects by plain pointer: roots lists the top level, children_ the rest, and a template's
// root is in neither. Dying takes two steps: Kill runs the callbacks and ends references at once,
// then RunDestruction frees the memory. Activity changes go through Refresh, which calls Awake,
// OnEnable and OnDisable, while Start waits for RunStarts.
struct Tree {
  using Home = Object::Home;

  std::vector<Object*> roots;
  std::vector<Ref<Component>> waiting_to_wake, waiting_to_start, updated, doomed_components;
  std::vector<Ref<Object>> doomed_objects;
  // The dead stay allocated until the frame ends, for their code may still be running.
  std::vector<Object*> dead_objects;
  std::vector<std::unique_ptr<Component>> dead_components;
  int layout_depth = 0, live_objects = 0;

  static Tree& Get() {
    static auto* tree = new Tree;
    return *tree;
  }

  static void Call(Component& component, void (Component::*callback)()) {
    try {
      (component.*callback)();
    } catch (...) {
      LogCurrentException(LogLevel::kError, TypeName(typeid(component)));
    }
  }

  // Goes by the present parent_, so take an object out of this list before changing parent_ and
  // put it in afterwards.
  std::vector<Object*>& Siblings(const Object& object) { return object.parent_ ? object.parent_->children_ : roots; }

  Object& New(std::string name, Object* parent, Home home) {
    if (parent && !parent->IsAlive()) throw std::logic_error(name + " cannot be a child of a destroyed object");
    auto* object = new Object;
    ++live_objects;
    object->name = std::move(name);
    object->parent_ = parent;
    object->home_ = home;
    object->layer = parent ? parent->layer : 0;
    object->in_hierarchy_ = ShouldBeActive(*object);
    if (home != Home::kTemplate) Siblings(*object).push_back(object);
    return *object;
  }

  // Reads the parent's stored flag, so a parent must be settled before its children. A template's
  // root is never active, which keeps its tree from waking.
  static bool ShouldBeActive(const Object& object) {
    if (!object.active_ || object.dying_) return false;
    return object.parent_ ? object.parent_->in_hierarchy_ : object.home_ != Home::kTemplate;
  }

  // Brings one component in line with its flags. Every callback may change them again.
  void Refresh(Component& component) {
    // A lambda rather than a value: Awake and the others may deactivate or destroy the object, so
    // it is asked afresh at each step.
    const auto in_play = [&] { return component.object_->in_hierarchy_ && !component.dying_; };
    // Within a layout a component that would wake is queued, yet one that must be disabled goes on
    // at once. Being queued twice is harmless, as the flags below keep a callback from repeating.
    if (layout_depth > 0 && in_play() && !component.running_) return waiting_to_wake.push_back(component);
    if (in_play() && !std::exchange(component.awake_, true)) Call(component, &Component::Awake);

    const bool run = in_play() && component.enabled_;
    // running_ changes before the callback, so a nested Refresh sees the new state and does not
    // announce it again.
    if (run != std::exchange(component.running_, run)) {
      if (run && !component.started_) waiting_to_start.push_back(component);
      Call(component, run ? &Component::OnEnable : &Component::OnDisable);
    }
    if (!in_play()) component.StopAllRoutines();
  }

  void Refresh(Object& object) {
    // The components are gathered before any callback runs, so a callback may add or remove
    // children without upsetting the walk.
    std::vector<Ref<Component>> affected;
    SpreadActivity(object, affected);
    for (const auto& component : affected) {
      if (component) Refresh(*component);
    }
  }

  static void SpreadActivity(Object& object, std::vector<Ref<Component>>& affected) {
    if (std::exchange(object.in_hierarchy_, ShouldBeActive(object)) == object.in_hierarchy_) return;
    for (const auto& component : object.components_) affected.emplace_back(*component);
    for (Object* child : object.children_) SpreadActivity(*child, affected);
  }

  void EndLayout() {
    // Clone opens a scope of its own, so inside a scene's layout the depth falls from 2 to 1 here,
    // and waking stays put off until the outer scope closes.
    if (--layout_depth > 0) return;
    for (const auto& component : std::exchange(waiting_to_wake, {})) {
      if (component) Refresh(*component);
    }
  }

  void Attach(Object& object, std::unique_ptr<Component> owned) {
    Component& component = *object.components_.emplace_back(std::move(owned));
    component.object_ = &object;
    component.OnAttached();
    Refresh(component);
  }

  void SetParent(Object& object, Object* parent) {
    if (!object.IsAlive()) throw std::logic_error(object.name + " is destroyed, and cannot get a new parent");
    if (parent && parent->IsWithin(object)) throw std::logic_error(object.name + " cannot be its own ancestor");
    // Only a root's home_ counts, so a child takes on its old root's before it is unlinked: one
    // taken out of a persistent tree stays persistent, and one taken out of a template becomes a
    // scene object.
    object.home_ = object.Root().home_ == Home::kPersistent ? Home::kPersistent : Home::kScene;
    std::erase(Siblings(object), &object);
    object.parent_ = parent;
    Siblings(object).push_back(&object);
    object.Moved();
  }

  static void TellOfNewParent(Object& object) {
    for (const auto& component : object.GetAll<Component>()) {
      if (component) Call(*component, &Component::OnParentChanged);
    }
  }

  static void SetHome(Object& object, bool persistent) {
    object.Root().home_ = persistent ? Home::kPersistent : Home::kScene;
  }

  Object& CopyTree(const Object& original, Object* parent, CopyMap& map, std::vector<Component*>& components) {
    // Copied before New adds to the tree: with original as the parent, the copy becomes one of its
    // children, and walking the live list would clone the clone without end.
    const std::vector<Object*> children = original.children_;
    Object& copy = New(original.name, parent, Home::kScene);
    map.copies_[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.position_ = original.position_;
    copy.rotation_ = original.rotation_;
    copy.scale_ = original.scale_;
    copy.active_ = original.active_;
    // New worked this out before active_ was copied.
    copy.in_hierarchy_ = ShouldBeActive(copy);
    for (const auto& source : original.components_) {
      Component& component = *copy.components_.emplace_back(source->Copy());
      component.object_ = &copy;
      map.copies_[source.get()] = &component;
      components.push_back(&component);
    }
    for (const Object* child : children) CopyTree(*child, &copy, map, components);
    return copy;
  }

  Object& Clone(const Object& original, Object* parent) {
    // Holds back Awake until the whole copy stands and OnCopied has run on each component.
    LayoutScope scope;
    CopyMap map;
    std::vector<Component*> components;
    Object& copy = CopyTree(original, parent, map, components);
    copy.name += "(Clone)";
    // Runs once the map is complete, so a component can look up the copy of another, even one
    // copied after it.
    for (Component* component : components) component->OnCopied(map);
    for (Component* component : components) Refresh(*component);
    TellOfNewParent(copy);
    Refresh(copy);
    return copy;
  }

  // All are disabled, then all hear OnDestroy, and only then do references to any of them fail.
  void Kill(const std::vector<Ref<Object>>& tops) {
    std::vector<Ref<Object>> dying;
    for (const auto& top : tops) {
      if (!top || std::exchange(top->dying_, true)) continue;
      dying.push_back(top);
      Refresh(*top);
    }
    for (const auto& top : dying) {
      if (!top) continue;
      for (const auto& component : top->GetAllInChildren<Component>()) {
        if (component) SayGoodbye(*component);
      }
    }
    // If a parent and its child are both listed, burying the parent first ends the child too, and
    // the child's Ref then tests false.
    for (const auto& top : dying) {
      if (top) Bury(*top);
    }
  }

  void SayGoodbye(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    // With dying_ set, this calls OnDisable if the component was running. One that never woke
    // hears no OnDestroy either.
    Refresh(component);
    if (component.awake_) Call(component, &Component::OnDestroy);
  }

  void Bury(Object& top) {
    // Only the top is unlinked; its descendants keep their links to one another, since the memory
    // lives until RunDestruction.
    std::erase(Siblings(top), &top);
    top.parent_ = nullptr;
    for (Object* object : top.SelfAndDescendants()) {
      object->EndLife();
      for (const auto& component : object->components_) component->EndLife();
      dead_objects.push_back(object);
      --live_objects;
    }
  }

  void Kill(Component& component) {
    SayGoodbye(component);
    component.EndLife();
    auto& siblings = component.object_->components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    dead_components.push_back(std::move(*place));
    siblings.erase(place);
  }

  void RunDestruction() {
    // Repeats because callbacks and destructors may doom more; what they add lands in the emptied
    // lists and is taken in the next round.
    while (!doomed_objects.empty() || !doomed_components.empty() || !dead_objects.empty() || !dead_components.empty()) {
      for (const auto& component : std::exchange(doomed_components, {})) {
        if (component) Kill(*component);
      }
      Kill(std::exchange(doomed_objects, {}));
      // The locals of a suspended task may still touch its owner as they are destroyed.
      SweepTasks();
      // Components go first, so that their destructors may still look at any of the objects.
      std::exchange(dead_components, {}).clear();
      const auto objects = std::exchange(dead_objects, {});
      for (Object* object : objects) std::exchange(object->components_, {}).clear();
      for (Object* object : objects) delete object;
    }
  }

  void DestroyScenes(bool persistent_too) {
    // Scene objects go first, and again afterwards: a dying object may make new ones.
    for (int round = 0; round < 3; ++round) {
      std::vector<Ref<Object>> leaving;
      for (Object* root : roots) {
        // Persistent objects stay out of the first round, so OnDestroy of the scene objects still
        // finds them alive.
        if (root->home_ == Home::kScene || (persistent_too && round > 0)) leaving.emplace_back(root);
      }
      Kill(leaving);
    }
    RunDestruction();
  }

  void RunStarts() {
    // Start may bring in new components, whose Start then follows within the same call.
    while (!waiting_to_start.empty()) {
      for (const auto& component : std::exchange(waiting_to_start, {})) {
        // One disabled before its turn is dropped with started_ still false, so enabling it later
        // queues it again.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        updated.push_back(component);
        Call(*component, &Component::Start);
      }
    }
  }

  void RunPass(bool Component::* wanted, void (Component::*callback)()) {
    for (size_t i = 0; i < updated.size(); ++i) {
      Component* component = updated[i].get();
      if (component && component->running_ && component->*wanted) Call(*component, callback);
    }
  }

  void RunFixedUpdates() { RunPass(&Component::wants_fixed_update_, &Component::FixedUpdate); }
  void RunUpdates() { RunPass(&Component::wants_update_, &Component::Update); }
  void RunLateUpdates() {
    RunPass(&Component::wants_late_update_, &Component::LateUpdate);
    // Done after the passes, so that none skips an element. A component with none of the three
    // flags is dropped for good, since RunStarts adds each only once.
    std::erase_if(updated, [](const Ref<Component>& c) {
      return !c || !(c->wants_fixed_update_ || c->wants_update_ || c->wants_late_update_);
    });
  }

  void RunPauseCallbacks(bool paused) {
    std::vector<Ref<Component>> listeners;
    for (Object* root : roots) {
      for (auto& component : root->GetAllInChildren<Component>(Search::kActive)) listeners.push_back(component);
    }
    for (const auto& component : listeners) {
      if (component) Guarded("pause", [&] { component->OnApplicationPause(paused); });
    }
  }
};

void RunStarts() { Tree::Get().RunStarts(); }
void RunFixedUpdates() { Tree::Get().RunFixedUpdates(); }
void RunUpdates() { Tree::Get().RunUpdates(); }
void RunLateUpdates() { Tree::Get().RunLateUpdates(); }
void RunPauseCallbacks(bool paused) { Tree::Get().RunPauseCallbacks(paused); }
void RunDestruction() { Tree::Get().RunDestruction(); }
void DestroyScenes(bool persistent_too) { Tree::Get().DestroyScenes(persistent_too); }

}  // namespace detail

using detail::Tree;

void Component::SetEnabled(bool enabled) {
  // Before Attach, object_ is null and only the flag is kept; the Refresh in Attach acts on it.
  if (std::exchange(enabled_, enabled) != enabled && object_) Tree::Get().Refresh(*this);
}

std::unique_ptr<Component> Component::Copy() const {
  throw std::logic_error(TypeName(typeid(*this)) + " is not Copyable, yet sits on a tree that is cloned");
}

Object& Object::Create(std::string name, Object* parent) {
  return Tree::Get().New(std::move(name), parent, Home::kScene);
}

std::shared_ptr<Object> Object::CreateTemplate(std::string name) {
  Object& root = Tree::Get().New(std::move(name), nullptr, Home::kTemplate);
  // The deleter kills the tree but frees nothing; that is left to RunDestruction. Through the Ref
  // it does nothing if the template is already dead.
  return {&root, [ref = Ref<Object>(root)](Object*) { DestroyImmediate(ref); }};
}

void Object::SetActive(bool active) {
  if (std::exchange(active_, active) != active) Tree::Get().Refresh(*this);
}

void Object::Attach(std::unique_ptr<Component> component) { Tree::Get().Attach(*this, std::move(component)); }

void Object::SetParent(Ref<Object> parent, Keep keep) {
  if (parent.get() == parent_) return;
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  Tree::Get().SetParent(*this, parent.get());
  Tree::TellOfNewParent(*this);
  if (keep == Keep::kWorld) {
    SetPosition(position).SetRotation(rotation);
    const Vec3 outer = parent_ ? parent_->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent scaled by 2 gives a local 3. An axis where the parent's
      // scale is 0 keeps its old local value.
      if (outer[axis] != 0) scale_[axis] = scale[axis] / outer[axis];
    }
    Moved();
  }
  Tree::Get().Refresh(*this);
}

int Object::SiblingIndex() const {
  const auto& siblings = Tree::Get().Siblings(*this);
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = Tree::Get().Siblings(*this);
  // Clamped after the removal: in [a, b, c], moving a to 5 gives index 2 and [b, c, a]. A
  // template's root is in no list, so it is not inserted.
  if (std::erase(siblings, this)) siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

LayoutScope::LayoutScope() { ++Tree::Get().layout_depth; }
LayoutScope::~LayoutScope() { Tree::Get().EndLayout(); }

Object& Instantiate(const Object& original, Ref<Object> parent) { return Tree::Get().Clone(original, parent.get()); }

void Destroy(Ref<Object> object, float after_seconds) {
  if (after_seconds <= 0) return Tree::Get().doomed_objects.push_back(std::move(object));
  // The object owns the call, so if it dies sooner the call lapses.
  detail::Schedule({.owner = object, .seconds = after_seconds, .action = [object] { Destroy(object); }});
}

void DestroyComponent(Ref<Component> component) { Tree::Get().doomed_components.push_back(std::move(component)); }
// Callbacks run and references fail before this returns, but the memory stays until
// RunDestruction.
void DestroyImmediate(Ref<Object> object) { Tree::Get().Kill(std::vector{object}); }
std::vector<Object*> RootObjects() { return Tree::Get().roots; }
int LiveObjectCount() { return Tree::Get().live_objects; }
void KeepAcrossScenes(Object& object) { Tree::SetHome(object, true); }
void MoveToActiveScene(Object& object) { Tree::SetHome(object, false); }

}  // namespace marl
