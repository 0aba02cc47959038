// What answers touches on a canvas: buttons, toggles, and triggers for single pointer events.
#pragma once

#include <array>

#include "engine/canvas/graphic.h"

namespace marl {

enum class PointerEvent { kEnter, kExit, kDown, kUp, kClick, kCancel, kBeginDrag, kDrag, kEndDrag, kWheel, kCount };

struct UiPointer {
  int id = 0;
  Vec2 position{0}, press_position{0};  // Screen pixels.
  Vec2 delta{0};                        // Pixels since the last event; for the wheel, notches.
  Vec2 canvas_delta{0};                 // The same movement in canvas units.
};

// An event goes to the touched object or, failing that, the nearest ancestor that wants it; there,
// to every receiver in the order in which they were added.
class PointerReceiver : public CanvasEffect {
 public:
  virtual bool Wants(PointerEvent event, const UiPointer& pointer) const = 0;
  virtual void Receive(PointerEvent event, const UiPointer& pointer) = 0;
  void Affect(CanvasState&) const override {}
};

// `object.Add<PointerTrigger>()->On(PointerEvent::kDown).Add(this, &Bow::Draw)`
class PointerTrigger : public Copyable<PointerTrigger, PointerReceiver> {
 public:
  Event<const UiPointer&>& On(PointerEvent event) { return events_[static_cast<size_t>(event)]; }

  bool Wants(PointerEvent event, const UiPointer&) const override {
    return !events_[static_cast<size_t>(event)].IsEmpty();
  }
  void Receive(PointerEvent event, const UiPointer& pointer) override { On(event)(pointer); }

 private:
  std::array<Event<const UiPointer&>, static_cast<size_t>(PointerEvent::kCount)> events_;
};

// A control: it dips, with all its children, while pressed, and is greyed while not interactable.
class Selectable : public PointerReceiver {
 public:
  bool interactable = true;
  void SetInteractable(bool value) { interactable = value; }
  bool IsInteractable() const;  // Also asks the fade groups above it.
  // A locked control does not answer, but keeps its look. Each reason is one bit.
  void SetLock(unsigned reason, bool locked) { locks_ = locked ? locks_ | reason : locks_ & ~reason; }
  bool IsPressed() const { return held_ && over_; }
  // How long it has been pressed, in the input's own time: from the press, or from the pointer that holds it coming
  // back over it, to Touch::Now(); 0 while it is not pressed. So a hold lasts as long on a machine that falls behind.
  double PressedSeconds() const;

  float pressed_scale = 0.94f;
  Color pressed_tint{0.92f, 0.92f, 0.92f, 1};
  Color disabled_tint = kWhite;
  float disabled_greyness = 0.85f;
  void DropFeedback();  // For controls whose look is driven from elsewhere.

  bool Wants(PointerEvent event, const UiPointer& pointer) const override;
  void Receive(PointerEvent event, const UiPointer& pointer) override;
  void Affect(CanvasState& state) const override;

 protected:
  void OnDisable() override;

 private:
  virtual void OnTapped(const UiPointer& pointer) = 0;
  float PressDepth() const;

  unsigned locks_ = 0;
  bool held_ = false, over_ = false;
  // Touch::FrameStart() of the frame that played the press: a control's hold adds up the frames that saw it pressed,
  // the press's own frame whole, as the map button adds each frame's time while held. A gesture's long press
  // (LongPressGesture) times from the press itself.
  double pressed_at_ = 0;
  double released_at_ = -1;  // Touch::Now() of the frame that played the release; -1: at rest
};

class Button : public Copyable<Button, Selectable> {
 public:
  Event<> on_click;
  void Click() { on_click(); }  // From code; works on a hidden or greyed button too.

 private:
  void OnTapped(const UiPointer&) override { Click(); }
};

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Copyable<ToggleGroup> {
 public:
  bool allow_switch_off = false;  // Whether tapping the one that is on switches it off.
  Ref<Toggle> Selected() const;
  void SetAllOff();

 private:
  friend Toggle;
  void OnCopied(const CopyMap& map) override;
  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Copyable<Toggle, Selectable> {
 public:
  Event<bool> on_changed;  // Also when it is set from code; a group's old toggle fires first.
  bool IsOn() const { return on_; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }
  void SetGroup(Ref<ToggleGroup> group);

  // Objects that are shown only while it is on, or off. Either may be absent.
  void SetLooks(Ref<Object> when_on, Ref<Object> when_off = nullptr);

 private:
  void Set(bool on, bool notify);
  void OnTapped(const UiPointer&) override;
  void OnCopied(const CopyMap& map) override;

  bool on_ = false;
  Ref<ToggleGroup> group_;
  Ref<Object> when_on_, when_off_;
};

// Makes the links in the object's Text tappable: `pattern` says what a link looks like, and FindLink finds them.
class TextLinks : public Copyable<TextLinks, PointerReceiver> {
 public:
  explicit TextLinks(std::string pattern = {}) : pattern(std::move(pattern)) {}
  std::string pattern;  // An ICU regular expression.
  Event<const std::string&> on_click;

  bool Wants(PointerEvent event, const UiPointer&) const override { return event == PointerEvent::kClick; }
  void Receive(PointerEvent event, const UiPointer& pointer) override;

 private:
  void LateUpdate() override;
  std::string marked_text_, marked_pattern_;
};

}  // namespace marl
