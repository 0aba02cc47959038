// Plays clips on the objects below it, as its controller's states and its parameters say.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/animation/pose.h"
#include "engine/render/listed.h"
#include "engine/scene/object.h"

namespace marl {

// Changes of state happen in the frame's animator step, after the updates. Deactivating the object resets state and
// parameters; disabling the component only pauses it.
class Animator : public Copyable<Animator>, public Listed<Animator> {
 public:
  Animator() = default;
  explicit Animator(AnimatorControllerPtr controller, std::vector<ClipPtr> clips = {});

  // Starts again from the first state. Without a controller nothing plays until Play names a clip.
  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& Controller() const { return controller_; }

  // Clips. A state plays the override for its clip's name, or else the first clip of that name. A state without a
  // clip moves nothing and lasts a second.
  void SetClips(std::vector<ClipPtr> clips);
  void OverrideClip(const std::string& name, ClipPtr clip);
  const std::vector<ClipPtr>& Clips() const { return clips_; }
  ClipPtr FindClip(const std::string& name) const;
  float ClipLength(const std::string& name) const;  // 0 when there is none

  // Parameters are 0 until set. A trigger stays set until a transition uses it.
  void SetInteger(const std::string& name, int value) { parameters_[name] = {value, false}; }
  void SetBool(const std::string& name, bool value) { SetInteger(name, value); }
  void SetTrigger(const std::string& name) { parameters_[name] = {1, true}; }
  int GetInteger(const std::string& name) const;
  bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }

  // Go to a state directly; the time is in clip lengths. An unknown state is an error.
  void Play(const std::string& state, float normalized_time = 0) { CrossFade(state, 0, normalized_time); }
  void CrossFade(const std::string& state, float seconds, float normalized_time = 0);
  bool HasState(const std::string& state) const { return IndexOf(state) >= 0; }

  const std::string& StateName() const;  // empty before the first step
  float StateLength() const;             // of its clip, in seconds at speed 1
  float NormalizedTime() const;          // keeps growing past 1
  bool IsFading() const { return layers_.size() > 1; }

  // Moves on by hand; Step(0) applies a Play at once.
  void Step(float seconds);

  // Bones that only bend a skin are posed when something is drawn. The renderer calls this.
  static void FinishPoses();

  float speed = 1;

  // Each passes the state's name. A state exits, also when interrupted, before the next one is chosen, so an exit
  // listener can still steer.
  Event<const std::string&> on_enter, on_update, on_exit;
  Event<const std::string&> on_clip_event;  // passes the event's name

 private:
  struct Parameter {
    int value = 0;
    bool is_trigger = false;
    bool operator==(const Parameter&) const = default;
  };
  struct Change {
    int state = 0;
    float fade = 0, normalized_time = 0;
  };
  // A state being played. The last is the current one; those before it are fading out.
  struct Layer {
    int state = 0;
    ClipPtr clip;
    double time = 0;  // in clip lengths
    float fade = 0, age = 0;
  };

  void OnDisable() override;
  void OnCopied(const CopyMap& map) override;

  int IndexOf(const std::string& state) const;
  const AnimatorState& StateOf(const Layer& layer) const { return controller_->states[layer.state]; }
  bool Loops(const Layer& layer) const;
  void Restart();
  void RefreshClips();
  void Advance(float seconds);
  void RaiseClipEvents(ClipPtr clip, bool loops, double from, double to);
  std::optional<Change> TakeTransition(bool only_from_any);
  void Leave(Change change);
  void Enter(Change change);
  void ApplyPose(bool with_skin);

  AnimatorControllerPtr controller_;
  bool controller_is_implied_ = false;
  std::vector<ClipPtr> clips_;
  std::map<std::string, ClipPtr> overrides_;
  std::map<std::string, Parameter> parameters_;
  std::optional<Change> requested_;
  std::vector<Layer> layers_;
  int restarts_ = 0;  // tells a step that a listener pulled the states from under it
  Pose pose_;
  bool skin_is_stale_ = false;
};

}  // namespace marl
