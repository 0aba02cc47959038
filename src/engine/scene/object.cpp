// Searching and placing objects, and the timers of components. Their life cycle is in tree.cpp.
#include "engine/scene/object.h"

#include "engine/scene/scheduler.h"

namespace marl {
namespace {

// Goes depth first, which sets which match wins in searches that take the first. An inactive
// object ends its branch, as nothing below it can be active in the hierarchy.
void Collect(Object& object, Search search, std::vector<Object*>& found) {
  if (search == Search::kActive && !object.ActiveInHierarchy()) return;
  found.push_back(&object);
  for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), search, found);
}

std::vector<Object*> ActiveObjects() {
  std::vector<Object*> all;
  for (Object* root : RootObjects()) Collect(*root, Search::kActive, all);
  return all;
}

// Takes its parameters by value so that they live in the coroutine's frame until the wait is over.
Task<> CallAfter(Owner owner, Task<> wait, Action action) {
  co_await wait;
  CallIfSet(std::move(action));
}

}  // namespace

void Component::Invoke(std::string name, float seconds, Action action) {
  // A single call takes the same path as a repeating one, marked by an interval of -1.
  InvokeRepeating(std::move(name), seconds, -1, std::move(action));
}

void Component::InvokeRepeating(std::string name, float first_seconds, float every_seconds, Action action) {
  detail::Schedule({.owner = this,
                    .name = std::move(name),
                    .seconds = first_seconds,
                    .repeat_seconds = every_seconds,
                    .action = std::move(action)});
}

void Component::CancelInvoke(const std::string& name) { detail::CancelDelayedCalls(this, &name); }
void Component::CancelInvoke() { detail::CancelDelayedCalls(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return detail::HasDelayedCall(this, name); }

TaskHandle Component::StartRoutine(TaskHandle task) {
  // Finished routines are dropped at each start, or the list would grow with every delay.
  std::erase_if(routines_, [](const TaskHandle& routine) { return !routine.IsRunning(); });
  routines_.push_back(task);
  // Comes after the push so that the new routine is stopped too; the caller then gets the handle
  // of a stopped task.
  if (!object_->ActiveInHierarchy()) StopAllRoutines();
  return task;
}

void Component::StopAllRoutines() {
  // The list is emptied before anything is stopped, so a routine that touches it while ending does
  // not disturb this loop.
  for (const TaskHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

TaskHandle Component::DelaySeconds(float seconds, Action action) {
  return StartRoutine(CallAfter(this, Seconds(seconds), std::move(action)));
}

TaskHandle Component::DelayFrames(int frames, Action action) {
  return StartRoutine(CallAfter(this, Frames(frames), std::move(action)));
}

Object& Object::AddChild(std::string child_name, Vec3 local_position) {
  return AddChild(std::move(child_name)).SetLocalPosition(local_position);
}

void Object::SetLayerRecursively(int new_layer) {
  for (Object* object : SelfAndDescendants()) object->layer = new_layer;
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *children_[index];
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

// Siblings may share a name, and a dead end under one leads on to the next: with two children "A"
// of which only the second holds "B", "A/B" is still found.
Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (Ref<Object> found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view descendant_name) const {
  for (Object* child : children_) {
    // Depth first: a match below the first child wins over a second child with that name.
    if (Ref<Object> found = child->name == descendant_name ? child : child->FindDescendant(descendant_name))
      return found;
  }
  return nullptr;
}

std::vector<Object*> Object::SelfAndDescendants(Search search) {
  std::vector<Object*> found;
  Collect(*this, search, found);
  return found;
}

Object& Object::Moved() {
  // Below a stale object all are stale already.
  if (std::exchange(world_is_stale_, true)) return *this;
  for (Object* child : children_) child->Moved();
  return *this;
}

Object& Object::SetLocalPosition(Vec3 position) {
  // Stores and compares in one step. Setting the same value again leaves the cached matrices below
  // valid and the version unchanged.
  return std::exchange(position_, position) == position ? *this : Moved();
}
Object& Object::SetLocalRotation(Quat rotation) {
  return std::exchange(rotation_, rotation) == rotation ? *this : Moved();
}
Object& Object::SetLocalScale(Vec3 scale) { return std::exchange(scale_, scale) == scale ? *this : Moved(); }

const Mat4& Object::WorldMatrix() const {
  // Refreshing an object refreshes its stale ancestors as well, so a fresh object never sits below
  // a stale one. Moved relies on this when it stops early.
  if (std::exchange(world_is_stale_, false)) {
    world_ = ComposeMatrix(position_, rotation_, scale_);
    if (parent_) world_ = parent_->WorldMatrix() * world_;
    // Counts recalculations, not moves: three moves between two reads raise it by one.
    ++version_;
  }
  return world_;
}

uint32_t Object::PlacementVersion() const {
  // The version only rises in WorldMatrix, so without this call a moved object would still report
  // its old number.
  WorldMatrix();
  return version_;
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
// Multiplies axis by axis and leaves rotation out: (2, 1, 1) above (3, 1, 1) gives (6, 1, 1)
// however the child is turned.
Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Object& Object::SetPosition(Vec3 position) {
  return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  // The conjugate is the inverse of a unit quaternion, and normalising keeps rounding errors from
  // building up when rotations are set from earlier ones.
  return SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  // Undoes the placement in reverse, ancestors first, then position, rotation and scale. For an
  // unrotated root at x = 10 with scale 2, world x = 14 becomes (14 - 10) / 2 = 2.
  Vec3 local = glm::conjugate(rotation_) * ((parent_ ? parent_->InverseTransformPoint(world) : world) - position_);
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
  return local;
}

void Object::LookAt(Vec3 world_point, Vec3 up) {
  // When the target coincides with the object there is no direction to face, and the rotation
  // stays.
  if (const Vec3 direction = Normalized(world_point - Position()); direction != Vec3(0)) {
    SetRotation(LookRotation(direction, up));
  }
}

void Object::RotateAround(Vec3 world_point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // The turn multiplies from the left, so it acts about the world's axes and not the object's own.
  SetPosition(world_point + turn * (Position() - world_point)).SetRotation(turn * Rotation());
}

void DestroyChildren(Object& parent) {
  // Children returns a copy, so the loop does not depend on what happens to the parent's list
  // meanwhile.
  for (Object* child : parent.Children()) Destroy(child);
}

// The first name may match an active object at any depth; the rest of the path must then follow
// direct children.
Ref<Object> FindObject(std::string_view name_or_path) {
  const size_t slash = name_or_path.find('/');
  for (Object* object : ActiveObjects()) {
    if (object->name != name_or_path.substr(0, slash)) continue;
    const Ref<Object> found = slash == name_or_path.npos ? object : object->Find(name_or_path.substr(slash + 1));
    // Find also returns inactive objects, so the result is checked again, and the search goes on
    // with the next object of the first name.
    if (found && found->ActiveInHierarchy()) return found;
  }
  return nullptr;
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  for (Object* object : ActiveObjects()) {
    if (object->tag == tag) found.emplace_back(object);
  }
  return found;
}

}  // namespace marl
