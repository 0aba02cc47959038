#include "ui/popups/common_animation.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/scenes.h"
#include "ui/overlay/common_ui_manager.h"

namespace marl {
namespace {

constexpr Vec2 kWholeScreen{2436, 1125};
constexpr float kDimmerAlpha = 0.392f;

Ref<CommonAnimation> instance;

}  // namespace

const Rovo_CreatePopAnimationSetting& PopData() {
  static const Rovo_CreatePopAnimationSetting data{.SetPopUp = {{{0, 0, 2.6f}, {0.66f, 1.05f}, {1, 1, 0}}, 0.28f},
                                                   .SetPopDown = {{{0, 0, 0}, {0.3f, -0.03f}, {1, 1, 2.4f}}, 0.2f}};
  return data;
}

CommonAnimation& CommonAnimation::Instance() {
  if (!instance) {
    Object& holder = Object::Create("CommonAnimation");
    KeepAcrossScenes(holder);
    instance = holder.Add<CommonAnimation>();
  }
  return *instance;
}

void CommonAnimation::OnEnable() {
  Scenes::Loaded().Add(this, [this](const std::string&) {
    DelayFrames(1, [this] {
      Prune();
      if (RecordList.empty()) CloseBGDefend();
    });
  });
}

void CommonAnimation::OnDisable() { Scenes::Loaded().RemoveAll(this); }

// A popup destroyed while it moves never reports its end, and one destroyed while open never closes.
void CommonAnimation::LateUpdate() {
  if (!moving_ && blocker_ && blocker_->ActiveSelf()) CloseBGdefentRepaet();
  if (!RecordList.empty() && !RecordList.back()) {
    CloseBGDefend();
    DefendEvent();
  }
}

void CommonAnimation::PopUp(Ref<Object> go, bool Defend, bool FrontCanvas, Action action, bool OverLay,
                            float CustomTime, bool NeedRotation) {
  Object& popup = OrPlaceholder(go);
  OutPopUp(popup, Defend, FrontCanvas, OverLay, NeedRotation);
  popup.SetLocalScale(0);
  TweenScale(popup, Vec3(1), CustomTime == kDefaultTime ? PopData().SetPopUp.Duration : CustomTime)
      .SetEase(PopData().SetPopUp.EaseCurve)
      .SetOwner(this)
      .OnComplete([this, action] {
        CloseBGdefentRepaet();
        CallIfSet(action);
      });
}

void CommonAnimation::PopDown(Ref<Object> go, bool closeDefend, Action action, Ref<Object> ResetTransform,
                              float CustomTime, bool DontClose) {
  const Ref<Object> popup = OrPlaceholder(go);
  Prune(popup.get());
  if (ResetTransform) popup->SetParent(ResetTransform);
  BlockTaps(*popup);
  if (closeDefend) CloseBGDefend();
  DefendEvent();
  TweenScale(*popup, Vec3(0), CustomTime == kDefaultTime ? PopData().SetPopDown.Duration : CustomTime)
      .SetEase(PopData().SetPopDown.EaseCurve)
      .SetOwner(this)
      .OnComplete([=, this] {
        CloseBGdefentRepaet();
        if (action) Guarded("closing a popup", action);
        // A popup opened again before its shrink ended is on the stack, over the dimmer: closing it now would leave
        // the dimmer over the screen with nothing on it to close.
        const bool reopened = std::ranges::find(RecordList, popup) != RecordList.end();
        if (popup && !DontClose && !reopened) popup->SetActive(false);
      });
}

void CommonAnimation::OpenDefend(bool OverLay, bool CloseRotate) {
  PopUp(nullptr, true, true, {}, OverLay, kDefaultTime, CloseRotate);
}

void CommonAnimation::OutPopUp(Object& go, bool Defend, bool FrontCanvas, bool OverLay, bool NeedRotation) {
  Prune();
  if (std::ranges::find(RecordList, Ref<Object>(go)) == RecordList.end()) RecordList.emplace_back(go);
  if (FrontCanvas) CommonUIManager::Instance->MostFrontCanvas(go, OverLay, NeedRotation);
  if (Defend) DefendEvent();
  BlockTaps(go);
  go.SetActive(true);
}

void CommonAnimation::OutPopDown(Object& go, bool closeDefend, Ref<Object> ResetTransform) {
  closing_by_itself_ = go;
  if (ResetTransform) go.SetParent(ResetTransform);
  BlockTaps(go);
  if (closeDefend) CloseBGDefend();
  DefendEvent();
}

// The dimmer was placed while the popup was still on the stack, so beneath the popup itself; now that it has left,
// the dimmer goes under the next popup, or away with the last.
void CommonAnimation::FinishOutPopDown() {
  CloseBGdefentRepaet();
  if (!closing_by_itself_) return;
  closing_by_itself_->SetActive(false);
  Prune(closing_by_itself_.get());
  CloseBGDefend();
  DefendEvent();
}

// Directly beneath the top, on opening as on closing. Set one place below where the top stood before it came in, a
// dimmer that comes from elsewhere would fall beneath the top's lower neighbour as well and leave that bright and
// live: the notices page, and its Close, under an open notice.
void CommonAnimation::DefendEvent() {
  Prune();
  if (RecordList.empty()) return;
  Object& top = *RecordList.back();
  Object& dimmer = Cover(dimmer_, "BGdefend", kDimmerAlpha);
  dimmer.SetParent(top.Parent());
  dimmer.SetAsLastSibling();
  dimmer.SetSiblingIndex(top.SiblingIndex());
  dimmer.layer = top.layer;
  RectZero(dimmer);
}

void CommonAnimation::AdjustBGSliblingIndex(int num) {
  Prune();
  if (RecordList.empty()) return;
  const int i = RecordList.back()->SiblingIndex();
  Cover(dimmer_, "BGdefend", kDimmerAlpha).SetSiblingIndex(std::max(0, i - 1 + num));
}

void CommonAnimation::Defend() {
  moving_ = object();
  for (const Ref<Object>& cover : {dimmer_, blocker_}) {
    if (cover) cover->SetActive(true);
  }
}

void CommonAnimation::RectZero(Object& element) {
  element.SetLocalScale(1).SetLocalPosition(Vec3(0));
  RectOf(element).Place(Placement::At(anchor::kCenter, Vec2(0), kWholeScreen));
}

void CommonAnimation::Expand(float OriWidth, Object& UiRect, float time, Ease ease) {
  TweenSizeDelta(UiRect, {OriWidth, RectOf(UiRect).SizeDelta().y}, time).SetEase(ease);
}

Object& CommonAnimation::OrPlaceholder(const Ref<Object>& go) {
  if (!go && !placeholder_) placeholder_ = AddElement(object(), "Placeholder");
  return go ? *go : *placeholder_;
}

Object& CommonAnimation::Cover(Ref<Object>& cover, const char* name, float alpha) {
  if (!cover) {
    cover = AddElement(object(), name);
    cover->Add<Box>()->style.fill = WithAlpha(kBlack, alpha);
  }
  cover->SetActive(true);
  return *cover;
}

void CommonAnimation::Park(const Ref<Object>& cover) {
  if (!cover) return;
  cover->SetActive(false);
  cover->SetParent(object());
}

// Until the popup has finished growing or shrinking, every touch and the wheel land on the blocker and are lost: for
// the tween's time, however often the window draws. The blocker lies over the popup too: set two places past its
// parent's own index, it would mostly fall beneath the popup and the dimmer and block nothing, and a second tap on a
// shrinking popup's button would do its work again (a quick double tap on Buy would buy twice).
void CommonAnimation::BlockTaps(Object& go) {
  moving_ = go;
  Object& blocker = Cover(blocker_, "BGdefentRepaetTap", 0);
  blocker.SetParent(go.Parent());
  blocker.SetAsLastSibling();
  blocker.layer = go.layer;
  RectZero(blocker);
}

void CommonAnimation::Prune(const Object* also) {
  std::erase_if(RecordList, [also](const Ref<Object>& entry) { return !entry || entry == also; });
}

}  // namespace marl
