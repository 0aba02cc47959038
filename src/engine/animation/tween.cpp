/*
 * Runs tweens from a list of shared states that advances once per frame. UpdateTweens adds the
 * frame's time to a state and calls Seek, which derives the round and the eased progress from the
 * absolute time, calls show, and passes the time on to the steps of a sequence. A state inserted
 * into another leaves the list at the next update and is driven by its parent alone, so its own
 * clock, pause and time scale no longer count. Handles write to the state they share; the
 * functions at the end supply what to read and show.
 */
#include "engine/animation/tween.h"

#include "engine/base/random.h"

namespace marl {
namespace detail {

// Either a root in the running list or a step held by its parent, as nested tells. A completed
// root is killed; a completed step is not, so that a loop or yo-yo can play it again.
struct TweenState {
  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  Owner target, owner;
  std::string id;
  float duration = 0, delay = 0, elapsed = 0, last_step_at = 0;
  int loops = 1, cycle = 0;
  Loop loop = Loop::kRestart;
  Ease ease = Ease::kDefault;
  std::optional<Curve> curve;
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> show;
  std::vector<Step> steps;
  Action on_start, on_update, on_complete, on_kill;
  std::optional<Completion<>> ended;
  bool started = false, completed = false, killed = false, paused = false, nested = false, unscaled = false;
  bool jumping_to_end = false;

  bool HasOwners() const { return target.IsAlive() && owner.IsAlive(); }
  bool IsActive() const { return !killed && HasOwners(); }
  float Length() const { return delay + duration * std::max(loops, 1); }

  // Runs a copy, so a callback may replace itself through a handle while it runs.
  void Fire(const Action& callback) const {
    if (callback && HasOwners()) Guarded("tween callback", Action(callback));
  }

  // Shows the state at a time since its creation, or since its place in a sequence.
  void Seek(float time) {
    if (!IsActive() || (time < delay && !started)) return;
    if (!std::exchange(started, true)) {
      if (begin) show = begin();
      Fire(on_start);
    }
    const bool at_end = loops >= 0 && time >= Length() - 1e-5f;
    // A sequence keeps seeking the steps behind it; this stops them from writing and firing again
    // in every update.
    if (at_end && completed) return;
    // With duration 2, delay 1 and 3 loops, time 4 gives 1.5: round 1, halfway. The end, time 7,
    // gives 3; taking one off makes that round 2 at progress 1, not round 3 at 0.
    const float cycles = at_end ? std::max(loops, 1) : duration > 0 ? std::max(time - delay, 0.f) / duration : 0;
    const int new_cycle = static_cast<int>(cycles) - at_end;
    // A new round first finishes the steps that the frame jumped over, then puts them back to
    // unstarted. A frame that spans several rounds does this once.
    if (std::exchange(cycle, new_cycle) != new_cycle && loop == Loop::kRestart) {
      SeekSteps(duration);
      Rewind();
    }
    // Odd yo-yo rounds run back: 1.25 shows 0.75, and two full rounds end at 0, the starting
    // value.
    const float progress = loop == Loop::kYoyo && cycle % 2 ? 1 - (cycles - cycle) : cycles - cycle;
    const float eased = curve ? curve->Evaluate(progress) : Evaluate(ease, progress);
    // Callbacks may have killed the tween since the first check. In round 1 kIncremental adds 1,
    // so a move from 0 to 10 goes on from 10 to 20.
    if (show && IsActive()) show(loop == Loop::kIncremental ? eased + cycle : eased);
    SeekSteps(eased * duration);
    if (killed) return;
    Fire(on_update);
    completed = at_end;
    if (!completed || killed) return;
    // Over before the callback runs, which may ask whether it is.
    killed = !nested;
    Fire(on_complete);
    if (!nested) End();
  }

  // Brings the steps to a time within the parent's round, forwards or backwards. Those already
  // reached are sought in the order they were added, so the one added last writes last.
  void SeekSteps(float time) {
    // Steps that lie ahead again (a loop, a yo-yo) are undone last first.
    for (size_t i = steps.size(); i-- > 0;) {
      if (time < steps[i].at - 1e-5f) steps[i].tween->Undo();
    }
    for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
      if (time >= steps[i].at - 1e-5f) steps[i].tween->Seek(std::max(time - steps[i].at, 0.f));
    }
  }

  void Rewind() {
    for (size_t i = steps.size(); i-- > 0;) steps[i].tween->Undo();
  }

  // Returns a started step to its starting value and lets it start and complete again. The reverse
  // order matters when steps share a value: for moves from 0 to 5 and 5 to 8 it writes 5, then 0;
  // the other way round would leave 5.
  void Undo() {
    if (!started || !IsActive()) return;
    Rewind();
    if (show) show(0);
    completed = false;
    started = false;
    // It keeps the starting value that it read the first time.
    begin = nullptr;
    cycle = 0;
  }

  // Marks the tween dead before on_kill runs, so a Kill from inside it does nothing. Waiters are
  // released even when a dead owner silences the callback.
  void End() {
    killed = true;
    Fire(std::exchange(on_kill, nullptr));
    if (ended) ended->Set();
  }

  // An endless tween has no end to jump to and is just killed. Otherwise Seek can start, complete
  // and end a root in one call; a step still needs End afterwards.
  void Kill(bool complete) {
    if (complete && loops >= 0) {
      // The jump runs the callbacks, which may ask for it again.
      if (std::exchange(jumping_to_end, true)) return;
      Seek(Length());
    }
    if (!killed) End();
  }
};

}  // namespace detail

namespace {

using detail::TweenState;
using Tweens = std::vector<std::shared_ptr<TweenState>>;

// Made on first use and never destroyed, so code that runs before or after main can still reach
// it.
Tweens& Running() {
  static auto* running = new Tweens;
  return *running;
}

void UpdateTweens() {
  // Goes through a copy, as callbacks may start tweens and so grow the list; those wait for the
  // next update.
  for (const auto& tween : Tweens(Running())) {
    if (tween->nested || tween->killed) continue;
    // This releases whoever waits for the tween; Seek below then returns at once.
    if (!tween->HasOwners()) tween->End();
    if (tween->paused) continue;
    tween->elapsed += tween->unscaled ? Time::UnscaledDelta() : Time::Delta();
    try {
      tween->Seek(tween->elapsed);
    } catch (...) {
      LogCurrentException(LogLevel::kError, "tween");
      tween->End();
    }
  }
  std::erase_if(Running(), [](const auto& tween) { return tween->killed || tween->nested; });
}

const FrameHook update_hook(Phase::kTweens, UpdateTweens);
const FrameHook shutdown_hook(Phase::kShutdown, [] { Running().clear(); });

// Returns a separate list, so a caller can kill from it while callbacks change the running one.
// Steps are left out: a sequence is found only by its own target or id.
Tweens Matching(const std::function<bool(const TweenState&)>& matches) {
  Tweens found;
  for (const auto& tween : Running()) {
    if (!tween->nested && tween->IsActive() && matches(*tween)) found.push_back(tween);
  }
  return found;
}

Tweens Of(const Owner& target) {
  return Matching([&](const TweenState& tween) { return tween.target == target; });
}

Tweens Named(const std::string& id) {
  return Matching([&](const TweenState& tween) { return tween.id == id; });
}

using Getter = Vec3 (Object::*)() const;
using Setter = Object& (Object::*)(Vec3);

Tween TweenVector(Object& object, Getter get, Setter set, Vec3 to, float seconds) {
  return TweenProperty<Vec3>(
      object, [&object, get] { return (object.*get)(); }, to, seconds, [&object, set](Vec3 v) { (object.*set)(v); });
}

// Rereads the vector on each write and replaces one part, so tweens of different axes can run side
// by side.
Tween TweenAxis(Object& object, Getter get, Setter set, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  return TweenProperty<float>(
      object, [&object, get, index] { return (object.*get)()[index]; }, to, seconds,
      [&object, get, set, index](float value) {
        Vec3 vector = (object.*get)();
        vector[index] = value;
        (object.*set)(vector);
      });
}

Tween TweenAngles(Object& object, bool local, Vec3 degrees, float seconds, Turn turn) {
  return Tween(object, seconds, [=, &object] {
    const Quat start = local ? object.LocalRotation() : object.Rotation();
    const Vec3 from = EulerAngles(start);
    Vec3 change = degrees - from;
    // From 350 to 10, kShortest changes by 20; without this step the change would be -340.
    for (int axis = 0; axis < 3 && turn == Turn::kShortest; ++axis)
      change[axis] = DeltaAngle(from[axis], degrees[axis]);
    return [=, &object](float t) {
      const Quat rotation = turn == Turn::kAdd ? start * Euler(degrees * t) : Euler(from + change * t);
      local ? object.SetLocalRotation(rotation) : object.SetRotation(rotation);
    };
  });
}

}  // namespace

// Registers the state at once, so a tween runs even if its handle is dropped. Without begin it has
// only time and callbacks.
Tween::Tween(Owner target, float seconds, std::function<std::function<void(float)>()> begin)
    : state_(Running().emplace_back(std::make_shared<TweenState>())) {
  state_->target = std::move(target);
  state_->duration = std::max(seconds, 0.f);
  state_->begin = std::move(begin);
}

template <class Field, class Value>
Tween Tween::With(Field field, Value value) const {
  if (state_) (*state_).*field = std::move(value);
  return *this;
}

Tween Tween::SetEase(Ease ease) const { return With(&TweenState::ease, ease); }
// A curve takes precedence over an ease, whichever is set last.
Tween Tween::SetEase(Curve curve) const { return With(&TweenState::curve, std::move(curve)); }
Tween Tween::SetDelay(float seconds) const { return With(&TweenState::delay, seconds); }
Tween Tween::SetLoops(int count, Loop loop) const {
  return With(&TweenState::loops, count).With(&TweenState::loop, loop);
}
Tween Tween::SetId(std::string id) const { return With(&TweenState::id, std::move(id)); }
Tween Tween::SetOwner(Owner owner) const { return With(&TweenState::owner, std::move(owner)); }
Tween Tween::IgnoreTimeScale() const { return With(&TweenState::unscaled, true); }
Tween Tween::OnStart(Action action) const { return With(&TweenState::on_start, std::move(action)); }
Tween Tween::OnUpdate(Action action) const { return With(&TweenState::on_update, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return With(&TweenState::on_complete, std::move(action)); }
Tween Tween::OnKill(Action action) const { return With(&TweenState::on_kill, std::move(action)); }
void Tween::SetPaused(bool paused) const { With(&TweenState::paused, paused); }

// The step's length is read now, so its delay and loops must be set before it is inserted. A step
// of 1 second with delay 0.5 and 2 loops, put at 3, ends at 5.5.
Tween Tween::Insert(float at_seconds, Tween step) const {
  if (!state_ || !step.state_) return *this;
  step.state_->nested = true;
  state_->steps.push_back({at_seconds, step.state_});
  state_->duration = std::max(state_->duration, at_seconds + step.state_->Length());
  return *this;
}

// The end so far becomes the joining point: after appending 1 second and then 2, the second step
// sits at 1, a Join goes there too, and the total is 3.
Tween Tween::Append(Tween step) const {
  return state_ ? With(&TweenState::last_step_at, state_->duration).Join(step) : *this;
}

Tween Tween::Join(Tween step) const { return state_ ? Insert(state_->last_step_at, step) : *this; }
Tween Tween::AppendInterval(float seconds) const { return Append(Tween(kForever, seconds, nullptr)); }
Tween Tween::AppendCallback(Action action) const { return Append(Tween(kForever, 0, nullptr).OnComplete(action)); }

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

void Tween::Kill(bool complete) const {
  // The copy keeps the state alive if a callback drops the last handle.
  if (IsActive()) std::shared_ptr(state_)->Kill(complete);
}

Task<> Tween::operator co_await() const {
  if (!IsActive()) return {};
  if (!state_->ended) state_->ended.emplace();
  return *state_->ended;
}

// Has no length until steps are added. It is linear because Seek runs the steps on eased time.
Tween Sequence(Owner target) { return Tween(std::move(target), 0, nullptr).SetEase(Ease::kLinear); }

Tween TweenMove(Object& object, Vec3 to, float seconds) {
  return TweenVector(object, &Object::Position, &Object::SetPosition, to, seconds);
}
Tween TweenMove(Object& object, Axis axis, float to, float seconds) {
  return TweenAxis(object, &Object::Position, &Object::SetPosition, axis, to, seconds);
}
Tween TweenLocalMove(Object& object, Vec3 to, float seconds) {
  return TweenVector(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}
Tween TweenLocalMove(Object& object, Axis axis, float to, float seconds) {
  return TweenAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, axis, to, seconds);
}
Tween TweenScale(Object& object, Vec3 to, float seconds) {
  return TweenVector(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}
Tween TweenScale(Object& object, Axis axis, float to, float seconds) {
  return TweenAxis(object, &Object::LocalScale, &Object::SetLocalScale, axis, to, seconds);
}
Tween TweenRotate(Object& object, Vec3 degrees, float seconds, Turn turn) {
  return TweenAngles(object, false, degrees, seconds, turn);
}
Tween TweenLocalRotate(Object& object, Vec3 degrees, float seconds, Turn turn) {
  return TweenAngles(object, true, degrees, seconds, turn);
}

// Adds a parabola to a straight line, 0 at both ends and highest halfway: height 2 gives 1.5 at a
// quarter and 2 at a half.
Tween TweenJump(Object& object, Vec3 to, float height, float seconds) {
  const auto begin = [=, &object] {
    return [=, &object, from = object.Position()](float t) {
      object.SetPosition(from + (to - from) * t + kUp * (4 * height * t * (1 - t)));
    };
  };
  return Tween(object, seconds, begin).SetEase(Ease::kLinear);
}

Tween TweenFace(Object& object, Vec3 world_point, float seconds) {
  return Tween(object, seconds, [=, &object] {
    const Vec3 way = world_point - object.Position();
    const float from = object.Euler().y;
    // Headings go from +Z towards +X, so a point due +X gives 90. A point straight above or below
    // has no heading and leaves it unchanged.
    const float change = way.x == 0 && way.z == 0 ? 0 : DeltaAngle(from, glm::degrees(std::atan2(way.x, way.z)));
    return [=, &object](float t) { object.SetEuler({0, from + change * t, 0}); };
  });
}

// Draws the swings when the tween is made, so its loops repeat them. The first and last stay zero,
// which starts and ends the shake at rest.
Tween TweenShakeRotation(Object& object, float seconds, Vec3 strength, int vibrato, float randomness) {
  const int count = std::max(2, static_cast<int>(vibrato * seconds));
  std::vector<Vec3> swings(count + 1, Vec3(0));
  float heading = Random().Range(0.f, 360.f);
  for (int i = 1; i < count; ++i) {
    // Each swing goes roughly opposite to the last and is weaker: a count of 5 gives the factors
    // 1, 0.8, 0.6 and 0.4.
    heading += 180 + Random().Range(-randomness, randomness);
    const Vec3 direction = Euler(0, Random().Range(-randomness, randomness), heading) * kRight;
    swings[i] = direction * strength * (1 - (i - 1.f) / count);
  }
  const auto begin = [=, &object] {
    return [=, &object, start = object.LocalRotation()](float t) {
      // At t = 1 the clamp keeps the last pair, whose second swing, zero, then applies in full.
      const int i = std::clamp(static_cast<int>(t * count), 0, count - 1);
      object.SetLocalRotation(start * Euler(Lerp(swings[i], swings[i + 1], t * count - i)));
    };
  };
  return Tween(object, seconds, begin).SetEase(Ease::kLinear);
}

void KillTweens(const Owner& target, bool complete) {
  for (const auto& tween : Of(target)) tween->Kill(complete);
}

void KillTweensById(const std::string& id, bool complete) {
  for (const auto& tween : Named(id)) tween->Kill(complete);
}

bool IsTweening(const Owner& target) { return !Of(target).empty(); }
bool IsTweeningId(const std::string& id) { return !Named(id).empty(); }

}  // namespace marl
