/*
 * Steps the running animators once a frame through a hook and turns states, parameters and direct
 * requests into poses. CrossFade leaves its wish in requested_, and the next Step takes it up
 * ahead of the controller's transitions. Step advances the layers, swaps or keeps the current
 * state, then hands samples to the pose; bones that merely bend a skin wait for FinishPoses.
 * Listeners run in the middle of this and may destroy or restart the animator, so the code after a
 * call checks a Ref and the restarts_ counter before it goes on.
 */
#include "engine/animation/animator.h"

namespace marl {
namespace {

// ApplyPose has a fixed array of this size, and Enter drops the oldest layer to stay within it.
constexpr size_t kMostLayers = 4;

// Times are divided by this, so a missing or zero-length clip counts as one second.
float LengthOf(const ClipPtr& clip) { return clip && clip->length > 0 ? clip->length : 1; }

const FrameHook hook(Phase::kAnimators, [] {
  const auto running = Animator::Running();
  // Stepping runs listeners that may add or destroy animators, so the loop walks a copy made of
  // Refs.
  for (const auto& animator : std::vector<Ref<Animator>>(running.begin(), running.end())) {
    if (animator && animator->IsActiveAndEnabled()) animator->Step(Time::Delta());
  }
});

}  // namespace

Animator::Animator(AnimatorControllerPtr controller, std::vector<ClipPtr> clips) {
  SetController(std::move(controller));
  SetClips(std::move(clips));
}

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  controller_is_implied_ = false;
  // This also drops a pending request, so a Play has to come after SetController to count.
  Restart();
}

void Animator::Restart() {
  layers_.clear();
  requested_.reset();
  pose_.Unbind();
  ++restarts_;
}

void Animator::OnDisable() {
  // The pending skin pose is written while the layers it comes from still exist.
  if (skin_is_stale_) ApplyPose(true);
  if (object().ActiveInHierarchy()) return;
  // A lone clip has no parameter to bring it back, so it simply starts over.
  const bool replay = controller_is_implied_ && (requested_ || !layers_.empty());
  // Read before Restart, which clears both the request and the layers.
  const int state = requested_ ? requested_->state : replay ? layers_.back().state : 0;
  Restart();
  parameters_.clear();
  if (replay) requested_ = Change{state};
}

void Animator::OnCopied(const CopyMap& map) {
  if (controller_is_implied_ && !requested_ && !layers_.empty()) requested_ = Change{layers_.back().state};
  layers_.clear();
  pose_.Relink(map);
}

void Animator::SetClips(std::vector<ClipPtr> clips) {
  clips_ = std::move(clips);
  std::erase(clips_, nullptr);
  // The implied states were named after the old clips, so they go too; the next CrossFade builds
  // new ones.
  if (controller_is_implied_) SetController(nullptr);
  RefreshClips();
}

void Animator::OverrideClip(const std::string& name, ClipPtr clip) {
  overrides_[name] = std::move(clip);
  RefreshClips();
}

void Animator::RefreshClips() {
  // Layer time is kept in clip lengths, so a swapped clip carries on at the same fraction.
  for (Layer& layer : layers_) layer.clip = FindClip(StateOf(layer).clip);
}

ClipPtr Animator::FindClip(const std::string& name) const {
  // A null override falls through to the clip list, which is how an override is taken back.
  if (const auto found = overrides_.find(name); found != overrides_.end() && found->second) return found->second;
  const auto found = std::ranges::find(clips_, name, &AnimationClip::name);
  return found == clips_.end() ? nullptr : *found;
}

float Animator::ClipLength(const std::string& name) const {
  const ClipPtr clip = FindClip(name);
  return clip ? clip->length : 0;
}

int Animator::GetInteger(const std::string& name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second.value;
}

int Animator::IndexOf(const std::string& state) const {
  if (!controller_) return -1;
  const auto found = std::ranges::find(controller_->states, state, &AnimatorState::name);
  return found == controller_->states.end() ? -1 : static_cast<int>(found - controller_->states.begin());
}

void Animator::CrossFade(const std::string& state, float seconds, float normalized_time) {
  if (!controller_ && FindClip(state)) {
    AnimatorController implied;
    for (const ClipPtr& clip : clips_) implied.states.push_back({.name = clip->name});
    SetController(MakeController(std::move(implied)));
    // Set last, because SetController clears the flag.
    controller_is_implied_ = true;
  }
  if (!HasState(state)) return LogError("the animator of '{}' has no state '{}'", object().name, state);
  requested_ = Change{IndexOf(state), seconds, normalized_time};
}

const std::string& Animator::StateName() const {
  static const std::string none;
  return layers_.empty() ? none : StateOf(layers_.back()).name;
}

float Animator::StateLength() const { return layers_.empty() ? 0 : LengthOf(layers_.back().clip); }

float Animator::NormalizedTime() const { return layers_.empty() ? 0 : static_cast<float>(layers_.back().time); }

bool Animator::Loops(const Layer& layer) const {
  const AnimatorState& state = StateOf(layer);
  // A state with a next never loops, whatever its loop or its clip says, or it would not reach its
  // end.
  return state.next.empty() && state.loop.value_or(layer.clip && layer.clip->loop);
}

void Animator::Step(float seconds) {
  if (!controller_ || controller_->states.empty()) return;
  // Listeners may do anything, even destroy this animator.
  const auto disturbed = [self = Ref<Animator>(this), restarts = restarts_] {
    return !self || self->restarts_ != restarts;
  };
  if (layers_.empty()) {
    // The first state is passed over when the parameters already call for another.
    if (!requested_) requested_ = TakeTransition(true);
    Enter(std::exchange(requested_, std::nullopt).value_or(Change{}));
  } else {
    // With a request pending the clock stands still, so no clip events are raised for a state
    // about to be left.
    if (!requested_) Advance(seconds * speed);
    if (disturbed()) return;
    // requested_ is looked at again because a clip event listener may just have called Play.
    if (const auto change = requested_ ? std::exchange(requested_, std::nullopt) : TakeTransition(false)) {
      Leave(*change);
    } else {
      on_update(std::string(StateName()));
    }
  }
  if (!disturbed()) ApplyPose(false);
}

void Animator::Advance(float seconds) {
  const double before = layers_.back().time;
  for (Layer& layer : layers_) {
    // Half a second at state speed 2 on a 4 second clip adds 0.25.
    layer.time += seconds * StateOf(layer).speed / LengthOf(layer.clip);
    // A fade ends even when the clips stand still.
    layer.age += speed == 0 ? Time::Delta() : std::abs(seconds);
  }
  // The newest layer whose fade is complete hides those below it, so they are dropped and it
  // becomes the base.
  for (size_t i = layers_.size() - 1; i > 0; --i) {
    if (layers_[i].age < layers_[i].fade) continue;
    layers_.erase(layers_.begin(), layers_.begin() + static_cast<ptrdiff_t>(i));
    break;
  }
  const Layer& current = layers_.back();
  if (current.clip && !current.clip->events.empty())
    RaiseClipEvents(current.clip, Loops(current), before, current.time);
}

// The clip is held by value, since a listener may clear the layer that owned it during the loop.
void Animator::RaiseClipEvents(ClipPtr clip, bool loops, double from, double to) {
  const Ref<Animator> self(this);
  const int last_lap = loops ? static_cast<int>(to) : 0;
  // Going from 0.9 to 2.1 in a loop tries laps 0 to 2, so an event at half the clip is tested at
  // 0.5, 1.5 and 2.5 and fires once, at 1.5. The range includes its start but not its end, so
  // steps that meet at an event do not raise it twice.
  for (int lap = loops ? std::max(static_cast<int>(from) - 1, 0) : 0; lap <= last_lap; ++lap) {
    for (const ClipEvent& event : clip->events) {
      // An event on the last key must come before a one-shot leaves.
      const double at = lap + std::min<double>(event.time / LengthOf(clip), 1 - 1e-6);
      if (self && at >= from && at < to) on_clip_event(event.name);
    }
  }
}

std::optional<Animator::Change> Animator::TakeTransition(bool only_from_any) {
  const AnimatorState* current = layers_.empty() ? nullptr : &StateOf(layers_.back());
  const bool ended = NormalizedTime() >= 1;
  for (const AnimatorTransition& way : controller_->transitions) {
    // Transitions are tried in order and the first fit wins. One from any state is passed over
    // when it leads to the current state, which would otherwise restart each step while its
    // condition holds.
    if (way.from.empty() ? current && way.to == current->name : only_from_any || way.from != current->name) continue;
    const auto& [parameter, value] = way.when;
    if (!parameter.empty() && GetInteger(parameter) != value) continue;
    if (!ended && (way.at_end || (current && current->plays_out && way.to == current->next))) continue;
    // A trigger is used up only here, after the other tests, so one that waits for the clip's end
    // stays set.
    if (const auto used = parameters_.find(parameter); used != parameters_.end() && used->second.is_trigger) {
      parameters_.erase(used);
    }
    return Change{IndexOf(way.to), way.fade.value_or(controller_->fade)};
  }
  // Having ended implies a layer, so current is not null when its next is read.
  if (only_from_any || !ended || current->next.empty()) return std::nullopt;
  return Change{IndexOf(current->next), controller_->fade};
}

void Animator::Leave(Change change) {
  const Ref<Animator> self(this);
  const int restarts = restarts_;
  // Taken after the chosen transition used up its trigger, so a difference below comes from an
  // exit listener. Then transitions from any state get another look, and a request made by the
  // listener beats both.
  const auto parameters = parameters_;
  // The name is copied because it lives in the controller, which a listener may replace.
  on_exit(std::string(StateName()));
  if (!self || restarts != restarts_) return;
  if (!requested_ && parameters != parameters_) requested_ = TakeTransition(true);
  Enter(std::exchange(requested_, std::nullopt).value_or(change));
}

void Animator::Enter(Change change) {
  // Without a fade the old layers go at once, so a layer above the base has a fade above zero, as
  // the smoothstep in ApplyPose needs.
  if (change.fade <= 0) layers_.clear();
  if (layers_.size() == kMostLayers) layers_.erase(layers_.begin());
  layers_.push_back({.state = change.state,
                     .clip = FindClip(controller_->states[change.state].clip),
                     .time = change.normalized_time,
                     .fade = change.fade});
  on_enter(std::string(StateName()));
}

void Animator::ApplyPose(bool with_skin) {
  std::array<Pose::Sample, kMostLayers> samples;
  for (size_t i = 0; const Layer& layer : layers_) {
    // A loop keeps the fraction, so 2.25 plays at 0.25 and, backwards, -0.25 at 0.75. A one-shot
    // runs on past its end, where its tracks hold their last key.
    const double time = Loops(layer) ? layer.time - std::floor(layer.time) : layer.time;
    const float weight = i == 0 ? 1 : glm::smoothstep(0.f, layer.fade, layer.age);
    samples[i++] = {layer.clip, static_cast<float>(time * LengthOf(layer.clip)), weight};
  }
  if (!layers_.empty()) pose_.Apply(object(), std::span(samples).first(layers_.size()), with_skin);
  skin_is_stale_ = !with_skin;
}

void Animator::FinishPoses() {
  for (Animator* animator : Running()) {
    if (animator->skin_is_stale_) animator->ApplyPose(true);
  }
}

}  // namespace marl
