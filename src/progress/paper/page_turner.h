// Paper whose right page curls over under a drag, a flick or an arrow: what the pig book and the newspaper share.
// The turn is one angle, counted in spreads. It rests on whole numbers, and settles on the nearest once let go.
#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace marl {

// At rest the open spread is ordinary interface, sharp at any size. While a page is in the air, it and the next
// spread are drawn into textures, and the picture that the curl makes of them takes its place.
class PageCurl : public Component {
 public:
  Ref<Object> now, next;  // hold the two spreads

  // 0 is flat; at 1 the page has turned. `swapped` turns from the next spread to the open one.
  void Show(float turn, bool swapped = false);

 private:
  friend Ref<PageCurl> AddPageCurl(Object& stage, glm::ivec2 texture_size);

  Ref<Object> studio_, now_canvas_;
  Ref<Image> picture_;
  RenderTexturePtr now_texture_, next_texture_;
  MaterialPtr material_;
};

// `stage` is the element that the open spread covers, 16 by 9. It takes the touches that turn the pages.
Ref<PageCurl> AddPageCurl(Object& stage, glm::ivec2 texture_size);

// A drag in the pixels of a screen 1080 high, so that the paper follows a finger alike in every window.
float ReferencePixels(float pixels);

class PageTurner : public Component {
 public:
  static constexpr float kArrowStep = 0.8f;  // the settling does the rest

  Ref<PageCurl> curl;
  float speed = 0.5f;        // the share of the way that one frame of settling covers
  float flip_rate = 0.005f;  // spreads for each pixel dragged on a screen 1080 high

  virtual int BookPages() const = 0;  // the number of spreads
  int curPageIndex() const { return CurPageIndex; }
  float totalPageAngle() const { return TotalPageAngle; }
  void SetCurPageIndex(int index);
  virtual void SetTotalPageAngle(float angle);
  bool IsAtRest() const;
  bool LastPage() const { return CurPageIndex == BookPages() - 1; }
  bool SecLastPage() const { return TotalPageAngle < BookPages(); }
  bool CheckBookFlip(float dx) const;  // the drag pulls the first page further back than it lifts

  // An animated turn, backwards for a negative `AddPage`. With `Compare` (the arrows) it starts only from rest.
  void FlipPageAngle(float AddPage, bool Compare, float flipspeed = 0.25f);

  // The finger
  void CheckGoalPage();  // lets a drag or a flick reach one spread either way
  void BePress();
  void BeRelease();
  void RemoteDrag(float dx);

 protected:
  // Takes the stage's gestures and lets the pages settle, until the object is deactivated.
  void BeginTurning();
  void StopTurning() { turn_.Kill(); }
  void CheckCurrentPage();
  void LetGo() { isFliping = false; }  // lets the page settle
  // Whether what lies on the pages takes taps; not while a page is turned for the player.
  virtual void ControlCollider(bool takes_taps) {}

  int CurPageIndex = 0;
  float TotalPageAngle = 0;

 private:
  virtual void ShowSpread(int index) = 0;
  void LateUpdate() override;
  void Flick(Vec2 movement);
  Task<> Settle();

  Tween turn_;
  float GoalPageMax = 0, GoalPageMin = 0;
  bool isFliping = false;  // held, animated or already settled
  bool has_gestures_ = false;
};

}  // namespace marl
