// The popup stack: every popup opens and closes here, over one shared dimmer, with taps blocked while it moves.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace marl {

// How panels grow and shrink.
struct Rovo_CreatePopAnimationSetting {
  struct PopAnimationSettingData {
    Curve EaseCurve;
    float Duration;
  };
  PopAnimationSettingData SetPopUp, SetPopDown;
};
const Rovo_CreatePopAnimationSetting& PopData();

class CommonAnimation : public Component {
 public:
  static constexpr float kDefaultTime = -1;  // PopData's duration

  static CommonAnimation& Instance();

  // An absent `go` stands for the dimmer alone. `action` runs at a later tween update, also with a time of 0, and
  // never if the popup is destroyed first. The popup's parent should be centred on the screen.
  void PopUp(Ref<Object> go, bool Defend = true, bool FrontCanvas = false, Action action = {}, bool OverLay = false,
             float CustomTime = kDefaultTime, bool NeedRotation = false);
  void PopDown(Ref<Object> go, bool closeDefend = true, Action action = {}, Ref<Object> ResetTransform = nullptr,
               float CustomTime = kDefaultTime, bool DontClose = false);
  void OpenDefend(bool OverLay = false, bool CloseRotate = false);
  void CloseDefend() { PopDown(nullptr); }

  // The bookkeeping alone, for a popup that animates itself and then calls the matching Finish. FinishOutPopDown closes
  // the popup last handed to OutPopDown, again on every call.
  void OutPopUp(Object& go, bool Defend, bool FrontCanvas, bool OverLay = false, bool NeedRotation = false);
  void FinishOutPopUp() { CloseBGdefentRepaet(); }
  void OutPopDown(Object& go, bool closeDefend, Ref<Object> ResetTransform = nullptr);
  void FinishOutPopDown();

  // The dimmer and the tap blocker
  void DefendEvent();  // puts the dimmer directly beneath the top popup
  // Shows the dimmer, in the parent it is in, at the top popup's index - 1 + `num` (at least 0).
  void AdjustBGSliblingIndex(int num);
  void Defend();
  void CloseBGDefend() { Park(dimmer_); }
  void CloseBGdefentRepaet() { Park(blocker_); }
  static void RectZero(Object& element);  // makes it cover any screen

  // Small tweens that buttons and bars share
  static void ScaleExpand(Object& go, float scale, float CostTime) { TweenScale(go, Vec3(scale), CostTime); }
  static void ScaleReset(Object& go, float CostTime) { ScaleExpand(go, 1, CostTime); }
  static void Expand(float OriWidth, Object& UiRect, float time, Ease ease);
  static void Collapse(Object& UiRect, float time, Ease ease) { Expand(0, UiRect, time, ease); }

  std::vector<Ref<Object>> RecordList;  // the last is on top

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Object& OrPlaceholder(const Ref<Object>& go);
  Object& Cover(Ref<Object>& cover, const char* name, float alpha);
  void Park(const Ref<Object>& cover);
  void BlockTaps(Object& go);
  void Prune(const Object* also = nullptr);

  Ref<Object> dimmer_, blocker_, placeholder_, moving_, closing_by_itself_;
};

}  // namespace marl
