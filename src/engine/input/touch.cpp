/*
 * Keeps the list of pointers on the screen and reports what happens to them. PointerCore and
 * CancelAll change the list, then Raise tells the interface layer, the gesture router and the
 * public events, in that order. A pointer that ends stays listed, marked as not pressed, until its
 * report is over. Listeners may call back into this code during a report, so reports work on
 * copies of the pointers, and hand-overs wait for the next BeginFrame.
 */
#include "engine/input/touch.h"

#include "engine/input/pointer_core.h"
#include "engine/input/touch_layers.h"

namespace marl {
namespace {

// last_id only grows until shutdown, so a late event for an ended pointer cannot reach a newer
// one. last_position answers PrimaryPosition while the list is empty.
struct TouchState {
  Pointers pointers;
  std::vector<std::pair<int, Ref<Object>>> hand_overs;
  Vec2 last_position{0};
  int last_id = 0;
} state;

InterfaceLayer* interface_layer = nullptr;

// The values index the event array and both tables in Raise, so all of them must keep this order.
enum Report { kPressed, kUpdated, kReleased, kCancelled, kReportCount };

PointersEvent& EventOf(Report report) {
  static auto* events = new std::array<PointersEvent, kReportCount>;
  return (*events)[report];
}

// Passes over a pointer whose end is being reported, so a listener that cancels it again causes no
// second report.
Pointer* FindPressed(int id) {
  const auto found = std::ranges::find(state.pointers, id, &Pointer::id);
  return found != state.pointers.end() && found->pressed ? &*found : nullptr;
}

void Raise(Report report, const Pointers& pointers) {
  static constexpr std::array kToInterface = {&InterfaceLayer::OnPressed, &InterfaceLayer::OnMoved,
                                              &InterfaceLayer::OnReleased, &InterfaceLayer::OnCancelled};
  static constexpr std::array kToGestures = {GestureRouter::Press, GestureRouter::Move, GestureRouter::Release,
                                             GestureRouter::Lose};
  if (pointers.empty()) return;
  state.last_position = pointers.front().position;
  for (const Pointer& pointer : pointers) {
    if (interface_layer) Guarded("interface", [&] { (interface_layer->*kToInterface[report])(pointer); });
  }
  kToGestures[report](pointers);
  EventOf(report)(pointers);
}

void End(const std::vector<int>& ids, Report report) {
  Pointers ended;
  for (int id : ids) {
    if (Pointer* pointer = FindPressed(id)) {
      pointer->pressed = false;
      ended.push_back(*pointer);
    }
  }
  Raise(report, ended);
  // Looked up again by id, because listeners may have added or removed pointers and moved the
  // elements.
  for (const Pointer& pointer : ended) {
    std::erase_if(state.pointers, [&](const Pointer& other) { return other.id == pointer.id; });
  }
}

// Returns a copy: a reference into the vector would dangle once it grows. The previous position
// equals the current one, so a new pointer starts without movement.
Pointer AddPointer(int id, const PointerCore::NewPointer& from) {
  return state.pointers.emplace_back(Pointer{.id = id,
                                             .position = from.position,
                                             .previous_position = from.position,
                                             .press_position = from.position,
                                             .press_time = Touch::Now(),
                                             .press = from.hit,
                                             .from_mouse = from.from_mouse});
}

void ForgetMovement() {
  for (Pointer& pointer : state.pointers) pointer.previous_position = pointer.position;
}

Ref<Object> HitInterface(Vec2 position) {
  LayerMask world_layers = kAllLayers;
  for (const CameraTouchLayer* layer : CameraTouchLayer::InHitOrder()) {
    world_layers = layer->hits_world_interface ? layer->mask : 0;
  }
  return interface_layer ? interface_layer->HitTest(position, world_layers) : nullptr;
}

const FrameHook shutdown_hook(Phase::kShutdown, [] { state = {}; });

}  // namespace

PointersEvent& Touch::Pressed() { return EventOf(kPressed); }
PointersEvent& Touch::Updated() { return EventOf(kUpdated); }
PointersEvent& Touch::Released() { return EventOf(kReleased); }
PointersEvent& Touch::Cancelled() { return EventOf(kCancelled); }

const Pointers& Touch::All() { return state.pointers; }
// Smaller than All().size() while an end is being reported.
int Touch::PressedCount() { return static_cast<int>(std::ranges::count(state.pointers, true, &Pointer::pressed)); }
Vec2 Touch::PrimaryPosition() { return state.pointers.empty() ? state.last_position : state.pointers.front().position; }

// The interface comes before the cameras, and the fullscreen target takes what neither of them
// hit.
PointerHit Touch::HitTest(Vec2 position) {
  if (Ref<Object> element = HitInterface(position)) return {.target = element, .on_interface = true};
  for (const CameraTouchLayer* layer : CameraTouchLayer::InHitOrder()) {
    if (PointerHit hit = layer->HitTest(position); hit.target) return hit;
  }
  return {.target = FullscreenTouchLayer::Target()};
}

void Touch::HandOver(int pointer_id, Object& target) { state.hand_overs.emplace_back(pointer_id, target); }

// The ids are collected first, since End erases from the list that this loop walks.
void Touch::CancelAll() {
  std::vector<int> ids;
  for (const Pointer& pointer : state.pointers) ids.push_back(pointer.id);
  End(ids, kCancelled);
}

InterfaceLayer* InterfaceLayer::Install(InterfaceLayer* layer) { return std::exchange(interface_layer, layer); }

bool PointerCore::BeginFrame() {
  ForgetMovement();
  bool handed_over = false;
  // The queue is emptied before it is played, so a hand-over requested by a listener here waits
  // for the next frame.
  for (const auto& [id, target] : std::exchange(state.hand_overs, {})) {
    const Pointer* pointer = FindPressed(id);
    // The pointer may have ended, or the target been destroyed, since the request.
    if (!pointer || !target) continue;
    // Copied now, because End erases the element that `pointer` points to.
    const NewPointer again{pointer->position, {.target = target, .point = target->Position()}, pointer->from_mouse};
    End({id}, kCancelled);
    // The id stays the same, so whoever moves or releases pointer 7 still reaches it after the
    // hand-over, though its press position and time start afresh. End has to come first, as it
    // erases by id and would take the new entry too.
    Raise(kPressed, {AddPointer(id, again)});
    handed_over = true;
  }
  return handed_over;
}

std::vector<int> PointerCore::Press(const std::vector<NewPointer>& pointers) {
  Pointers added;
  std::vector<int> ids;
  // The whole group is listed before anything is reported, so listeners to the first finger
  // already see the second in All().
  for (const NewPointer& pointer : pointers) {
    ids.push_back(++state.last_id);
    added.push_back(AddPointer(ids.back(), pointer));
  }
  Raise(kPressed, added);
  return ids;
}

void PointerCore::Move(const std::vector<Movement>& movements) {
  if (movements.empty()) return;
  // Movement counts from the last Move, so pointers not named here end up with none and are
  // filtered out below. If 1 rests and 2 goes from (10, 10) to (14, 10), only 2 is reported, with
  // a Delta of (4, 0).
  ForgetMovement();
  for (const Movement& movement : movements) {
    if (Pointer* pointer = FindPressed(movement.id)) pointer->position = movement.position;
  }
  Pointers moved = state.pointers;
  std::erase_if(moved, [](const Pointer& pointer) { return pointer.Delta() == Vec2(0); });
  Raise(kUpdated, moved);
}

void PointerCore::Release(const std::vector<int>& ids) { End(ids, kReleased); }

bool PointerCore::Scroll(Vec2 position, float notches) {
  const Ref<Object> element = HitInterface(position);
  // An element is found only when a layer is installed, so interface_layer is not null below.
  if (!element) return false;
  Guarded("interface", [&] { interface_layer->OnWheel(*element, notches); });
  return true;
}

}  // namespace marl
