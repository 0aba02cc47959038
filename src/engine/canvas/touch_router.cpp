/*
 * Turns the presses, moves, releases and wheel notches of pointers into events for receivers on
 * canvas objects. OnPressed picks who hears of the press and the click and keeps them in
 * `presses_` under the pointer's id; OnMoved may add a drag, and End sends the closing events and
 * erases the entry. Nearest picks an object by climbing the parents, and Send delivers to its
 * receivers.
 */
#include "engine/canvas/touch_router.h"

#include <algorithm>
#include <map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/touch.h"

namespace marl {
namespace {

constexpr float kRushingSpeed = 400;

std::vector<Ref<PointerReceiver>> Receivers(const Object& object, PointerEvent event, const UiPointer& pointer) {
  auto receivers = object.GetAll<PointerReceiver>();
  std::erase_if(receivers, [&](const auto& receiver) {
    return !receiver->IsActiveAndEnabled() || !receiver->Wants(event, pointer);
  });
  return receivers;
}

// Gives null when neither the object nor a parent wants one of the events. `wanted` captures
// `object` by reference, so it tests the parent after a step up.
Ref<Object> Nearest(Ref<Object> object, std::initializer_list<PointerEvent> events, const UiPointer& pointer) {
  const auto wanted = [&](PointerEvent event) { return !Receivers(*object, event, pointer).empty(); };
  while (object && std::ranges::none_of(events, wanted)) object = object->Parent();
  return object;
}

void Send(const Ref<Object>& object, PointerEvent event, UiPointer pointer) {
  if (!object) return;
  const Ref<Canvas> canvas = object->GetInParents<Canvas>();
  // A move of 30 pixels on a canvas with 2 pixels per unit becomes 15 units.
  pointer.canvas_delta = pointer.delta / (canvas ? canvas->PixelsPerUnit() : 1);
  for (const auto& receiver : Receivers(*object, event, pointer)) {
    if (receiver) Guarded("pointer event", [&] { receiver->Receive(event, pointer); });
  }
}

UiPointer ToUi(const Pointer& pointer) {
  return {pointer.id, pointer.position, pointer.press_position, pointer.Delta()};
}

class TouchRouter final : public InterfaceLayer {
 public:
  Ref<Object> HitTest(Vec2 position, LayerMask world_layers) override {
    return HitTestCanvases(position, world_layers);
  }

  void OnPressed(const Pointer& pointer) override {
    using enum PointerEvent;
    const UiPointer ui = ToUi(pointer);
    const Ref<Object> hit = pointer.press.on_interface ? pointer.press.target : nullptr;
    const Ref<Object> pressed = Nearest(hit, {kDown, kUp, kClick, kCancel}, ui);
    // A fresh record has nothing hovered, so Hover below sends kEnter to the object hit and its
    // parents, before kDown.
    presses_[pointer.id] = {.hit = hit, .pressed = pressed, .clicked = Nearest(hit, {kClick}, ui)};
    // A touch that catches a rushing list is not meant for whatever happens to be passing.
    if (const auto list = hit ? hit->GetInParents<ScrollView>() : nullptr) {
      // The speed is read before the list is stopped. `pressed` still hears of the press; just the
      // click is dropped.
      if (glm::length(list->Velocity()) > kRushingSpeed) presses_[pointer.id].clicked = nullptr;
      list->StopMovement();
    }
    Hover(pointer.id, hit, ui);
    Send(pressed, kDown, ui);
  }

  void OnMoved(const Pointer& pointer) override {
    using enum PointerEvent;
    const UiPointer ui = ToUi(pointer);
    Hover(pointer.id, HitTestCanvases(pointer.position), ui);
    Press& press = presses_[pointer.id];
    if (!press.has_left_slop && pointer.HasLeftSlop()) {
      press.has_left_slop = true;
      // Searched from the object first hit, not from what lies under the pointer now, so the drag
      // belongs to where the touch began.
      press.dragged = Dragged(press.hit, ui);
      // Scrolling a list takes the touch from the button that it began on.
      if (press.dragged && press.dragged != press.clicked) press.clicked = nullptr;
      // `pressed` is emptied as kUp is sent, so that End does not send it again.
      if (press.dragged && press.dragged != press.pressed) Send(std::exchange(press.pressed, nullptr), kUp, ui);
      Send(presses_[pointer.id].dragged, kBeginDrag, ui);
    }
    Send(presses_[pointer.id].dragged, kDrag, ui);
  }

  void OnReleased(const Pointer& pointer) override { End(pointer, false); }
  void OnCancelled(const Pointer& pointer) override { End(pointer, true); }

  void OnWheel(Object& target, float notches) override {
    const UiPointer ui{.delta = {0, notches}};
    Send(Nearest(target, {PointerEvent::kWheel}, ui), PointerEvent::kWheel, ui);
  }

  void Forget() { presses_.clear(); }

 private:
  struct Press {
    Ref<Object> hit, pressed, clicked, dragged;
    std::vector<Ref<Object>> hovered;
    bool has_left_slop = false;
  };

  static Ref<Object> Dragged(const Ref<Object>& hit, const UiPointer& ui) {
    return Nearest(hit, {PointerEvent::kBeginDrag, PointerEvent::kDrag}, ui);
  }

  // Compares the old chain of parents with the new. Between two buttons on one panel, the first
  // gets kExit and the second kEnter, while the panel hears nothing.
  void Hover(int id, const Ref<Object>& hit, const UiPointer& ui) {
    std::vector<Ref<Object>> now;
    for (Ref<Object> object = hit; object; object = object->Parent()) now.push_back(object);
    const std::vector<Ref<Object>> before = std::exchange(presses_[id].hovered, now);
    for (const auto& object : before) {
      if (std::ranges::count(now, object) == 0) Send(object, PointerEvent::kExit, ui);
    }
    for (const auto& object : now) {
      if (std::ranges::count(before, object) == 0) Send(object, PointerEvent::kEnter, ui);
    }
  }

  void End(const Pointer& pointer, bool cancelled) {
    using enum PointerEvent;
    const UiPointer ui = ToUi(pointer);
    // A copy, so that receivers that cause the map to change do not affect the events still to be
    // sent.
    const Press press = presses_[pointer.id];
    // Decided before kUp goes out, since its receivers may move or hide the object that the
    // pointer must still be over.
    const bool clicks =
        !cancelled && press.clicked && Nearest(HitTestCanvases(pointer.position), {kClick}, ui) == press.clicked;
    Send(press.pressed, cancelled ? kCancel : kUp, ui);
    if (clicks) Send(press.clicked, kClick, ui);
    Send(press.dragged, kEndDrag, ui);
    // Has to come before the erase, as Hover would otherwise create the entry anew.
    Hover(pointer.id, nullptr, ui);
    presses_.erase(pointer.id);
  }

  std::map<int, Press> presses_;
};

TouchRouter router;
const FrameHook shutdown_hook(Phase::kShutdown, [] { router.Forget(); });

}  // namespace

void InstallTouchRouter() { InterfaceLayer::Install(&router); }

}  // namespace marl
