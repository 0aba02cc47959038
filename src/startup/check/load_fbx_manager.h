// A developer's scene: shows any kind's model, icon and animations, and walks through all kinds to find missing ones.
#pragma once

#include <map>

#include "content/loaders/pig_animation.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"

namespace marl {

void BuildCheckFBXScene();

class CheckFBX_LoadFBXManager : public Component {
 public:
  // Choosing a kind
  void CreatePig(int index);
  void InputFieldCreatePig();
  void AutoCheckFBX();

  // Handling the pig
  void TransformHandler(Vec2 pixels);
  void TapGestureEvent();

  // Set by the layout
  Ref<Dropdown> PigMenu;
  Ref<InputField> PigMenuInputField;
  Ref<Image> Pigicon;
  Ref<Object> ControlObj;  // the turntable
  Ref<Text> ErrorText, AnimationNameText, AutoCheckStatesText;
  float RotationSpeed = 100;  // degrees for a drag as long as the screen is high
  float SetY = 0.53f;         // the turntable's pivot above the pig's feet

 private:
  void Awake() override;
  void LateUpdate() override;

  void ShowKind(int kind);
  void ChooseByHand();
  void DelayGetData();

  Task<> AutoCheckFBXManager(int first_index);
  void LoadErrorManager(const std::string& problem, int kind, int resume_index);

  // Sleeping, being lifted and being stroked each have three parts, which repeat until the next tap.
  void LoopAnimationManager();
  void NextLoopAnimationManager();
  void NextLoopAnimation();
  std::optional<float> LengthOfStep(int step) const;
  void Tint(float seconds, const char* state);
  bool GlowsWhenLooking() const;

  std::vector<int> all_pigs_;
  Ref<Object> pig_;
  Ref<Animator> animator_;
  Ref<Rovo_LoadingAssetBundleFBXAnimation> animation_;
  std::vector<MaterialPtr> special_materials_;

  int step_ = -1, step_count_ = 0;
  std::map<std::string, float> clip_lengths_;

  TaskHandle walk_;
  int kind_without_icon_ = 0;
};

}  // namespace marl
