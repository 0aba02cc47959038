// Values that move over time: `TweenScale(popup, Vec3(1), 0.3f).SetEase(Ease::kOutBack).OnComplete(...)`.
// A tween begins at the next tween update, reads its starting value when its delay is over, and dies with its target.
// A killed tween does not complete. Where two drive one value, the later wins.
#pragma once

#include <string>

#include "engine/animation/ease.h"
#include "engine/scene/object.h"

namespace marl {
namespace detail {
struct TweenState;
}

enum class Loop { kRestart, kYoyo, kIncremental };

// A handle; an empty one ignores every call.
class Tween {
 public:
  Tween() = default;
  // `begin` runs when the tween starts and returns the function that shows a progress (0 to 1, eased).
  Tween(Owner target, float seconds, std::function<std::function<void(float)>()> begin);

  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::kRestart) const;  // -1 is endless
  Tween SetId(std::string id) const;
  Tween SetOwner(Owner owner) const;  // it also dies with this; name `this` when a callback captures it
  Tween IgnoreTimeScale() const;

  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;
  Tween OnKill(Action action) const;  // after completion or Kill; not when the target or owner has died

  // Building a Sequence. Join starts with the step before it.
  Tween Append(Tween step) const;
  Tween Join(Tween step) const;
  Tween Insert(float at_seconds, Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  bool IsActive() const;
  void Kill(bool complete = false) const;  // `complete` jumps to the end and runs OnComplete
  void SetPaused(bool paused) const;

  // `co_await tween` goes on when it completes or is killed.
  Task<> operator co_await() const;

 private:
  template <class Field, class Value>
  Tween With(Field field, Value value) const;

  std::shared_ptr<detail::TweenState> state_;
};

Tween Sequence(Owner target);

// Any value that can be added and scaled.
template <class T>
Tween TweenProperty(Owner target, std::type_identity_t<std::function<T()>> get, T to, float seconds,
                    std::type_identity_t<std::function<void(T)>> set) {
  return Tween(target, seconds, [=] {
    return [=, from = get()](float t) { set(t == 1 ? to : static_cast<T>(from + (to - from) * t)); };
  });
}
template <class T>
Tween TweenValue(Owner target, T from, std::type_identity_t<T> to, float seconds,
                 std::type_identity_t<std::function<void(T)>> set) {
  return TweenProperty<T>(target, [from] { return from; }, to, seconds, std::move(set));
}

enum class Axis { kX, kY, kZ };
enum class Turn { kShortest, kFull, kAdd };  // kFull counts angles beyond 360; kAdd turns by the angles

Tween TweenMove(Object& object, Vec3 to, float seconds);
Tween TweenMove(Object& object, Axis axis, float to, float seconds);
Tween TweenLocalMove(Object& object, Vec3 to, float seconds);
Tween TweenLocalMove(Object& object, Axis axis, float to, float seconds);
Tween TweenJump(Object& object, Vec3 to, float height, float seconds);
Tween TweenScale(Object& object, Vec3 to, float seconds);
Tween TweenScale(Object& object, Axis axis, float to, float seconds);
Tween TweenRotate(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::kShortest);
Tween TweenLocalRotate(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::kShortest);
Tween TweenFace(Object& object, Vec3 world_point, float seconds);  // turns about Y only
// `vibrato` is swings a second; `randomness` is how far, in degrees, a swing may stray from straight back.
Tween TweenShakeRotation(Object& object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);

void KillTweens(const Owner& target, bool complete = false);
void KillTweensById(const std::string& id, bool complete = false);
bool IsTweening(const Owner& target);
bool IsTweeningId(const std::string& id);

}  // namespace marl
