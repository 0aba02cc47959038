/*
 * Shows a kind's model in the card's window, turns it with drags and steps through its animations
 * with taps. ShowModel spawns and centres the model, and RemoveModel cancels pending steps before
 * destroying it. aniNum is the shared animation position: a tap advances it, and timed calls carry
 * the looping parts on from there. Tints and particles follow the same states for the models that
 * need them.
 */
#include "progress/book/pig_image_control.h"

#include "content/loaders/model_loader.h"
#include "engine/input/gestures.h"
#include "pigs/pig_animator.h"
#include "progress/paper/page_turner.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr int kRun = 2, kSleepIn = 5, kSleep = 6, kSleepOut = 7, kLook = 8, kAngry = 9;
// A coat that glows darkens this long before its clip ends.
constexpr float kDarkenLead = 3;

// An animation in three parts (in, main, out) on consecutive states. It repeats until the next tap.
struct LoopParts {
  int first;
  std::array<const char*, 3> clips;

  int Out() const { return first + 2; }
};
// With their first states these cover 5 to 7, 14 to 16 and 18 to 20.
constexpr LoopParts kLoops[] = {{kSleepIn, {"sleep_in", "sleep", "sleep_out"}},
                                {14, {"touch_in", "touch", "touch_out"}},
                                {18, {"long tap", "swiping", "swipe end"}}};

// The loop that a state belongs to, or directly follows.
const LoopParts* LoopOf(int state) {
  for (const LoopParts& loop : kLoops) {
    // The state after the way out is included because a tap during the main part lands there: with
    // state 6 playing, aniNum is already 7, and the tap makes it 8.
    if (state >= loop.first && state <= loop.Out() + 1) return &loop;
  }
  return nullptr;
}

}  // namespace

// isFliping spans the time from press to release or cancel. Without the cancel it would stay set
// after an interrupted touch and keep the reset button blocked.
void PigBeClick::Awake() {
  const auto press = object().Add<PressGesture>();
  press->pressed.Add(this, [this] { isFliping = true; });
  press->cancelled.Add(this, [this] { isFliping = false; });
  object().Add<ReleaseGesture>()->released.Add(this, [this] { isFliping = false; });
}

void PigImageControl::Awake() {
  const auto window = Get<Image>();
  object().Add<PressGesture>()->pressed.Add(this, [this, window] { window->color = PressColor; });
  object().Add<ReleaseGesture>()->released.Add(this, [window] { window->color = kWhite; });
  object().Add<DragGesture>()->moved.Add(this, &PigImageControl::Turn);
  object().Add<TapGesture>()->tapped.Add(this, &PigImageControl::TapGestureEvent);
}

void PigImageControl::ShowModel(int kind) {
  // Drops the previous model with its timed calls, so opening another kind leaves nothing behind.
  RemoveModel();
  studio->SetActive(true);
  model_ = SpawnPig(kind, go);
  model_->SetLayerRecursively(kModelLayer);
  PigSystem_AnimationEffect::GetPigAllRender(model_->GetAllInChildren<Renderer>(), model_->name,
                                             [this](auto materials) { SpecialMaterial = std::move(materials); });
  animationControl = model_->Get<Rovo_LoadingAssetBundleFBXAnimation>();
  if (animationControl) animationControl->LoadAnimFn();
  anim = model_->Get<Animator>();
  // A tap advances before it plays, so the first one starts state 0.
  aniNum = -1;
  if (model_->name == "Pig508" || model_->name == "Pig514")
    animationControl->ControlParticle(false);  // until their clip

  // The bounds are measured with the pivot unturned, because the offset worked out from them is
  // applied in the pivot's own space.
  go->SetLocalRotation(kNoRotation);
  const Bounds bounds = RenderedBounds(*model_);
  // Shrinks but never enlarges: a radius of 2.2 against a limit of 1.1 gives 0.5, a radius of 0.5
  // stays at 1. The floor of 0.01 avoids dividing by zero when nothing is rendered.
  const float scale = std::min(1.f, model_radius / std::max(glm::length(bounds.extents), 0.01f));
  // Moves the centre of the bounds onto the pivot, so the model turns about its middle and not its
  // feet. The offset is scaled because the model has been.
  model_->SetLocalScale(model_->LocalScale() * scale).SetLocalPosition((go->Position() - bounds.center) * scale);
  ResetRotation();
}

void PigImageControl::RemoveModel() {
  // Comes before the early return and the destruction, so no timed step can reach a model that is
  // gone.
  CancelInvoke();
  studio->SetActive(false);
  if (!model_) return;
  Rovo_LoadAssetBundleFBX::Instance().FreedAssetBundle(Rovo_LoadAssetBundleFBX::kPigCache, model_->name);
  DestroyImmediate(model_);
  SpecialMaterial.clear();
}

void PigImageControl::Turn(Vec2 pixels) {
  const Vec2 degrees = Vec2(ReferencePixels(pixels.x), ReferencePixels(pixels.y)) * flip_rate;
  Get<Image>()->color = kWhite;
  // A sideways drag turns the model about its own upright axis, an up or down drag about the fixed
  // right axis, however the model is already turned.
  go->SetRotation(AngleAxis(degrees.y, kRight) * AngleAxis(degrees.x, -go->Up()) * go->Rotation());
}

bool PigImageControl::DarkensWhenAsleep() const { return model_->name != "Pig043" && model_->name != "Pig543"; }
bool PigImageControl::DarkensWhenLooking() const { return !DarkensWhenAsleep() || model_->name == "Pig577"; }

void PigImageControl::Tint(float seconds, const char* state) {
  // A clip shorter than the darkening lead gives a negative time, which counts as 0: 2 s less 3 s
  // starts at once.
  PigSystem_AnimationEffect::SetPigAnimationColor(SpecialMaterial, model_->name, std::max(seconds, 0.f), state, model_);
}

void PigImageControl::TapGestureEvent() {
  if (!anim) return;
  animationTime = 0;
  // Wraps one short of the clip count: a model with 10 clips runs through states 0 to 8 and then
  // returns to 0.
  if (++aniNum >= std::ssize(anim->Clips()) - 1) aniNum = 0;
  // Steps still pending from the previous state would otherwise overwrite the one chosen by this
  // tap.
  CancelInvoke("NextLoopAnimation");
  CancelInvoke("LoopAnimation");
  if (model_->name == "Pig508") animationControl->ControlParticle(aniNum == kRun);
  if (model_->name == "Pig514" && aniNum != kLook) {
    CancelInvoke("ParticleControl");
    animationControl->ControlParticle(false);
  }

  if (const LoopParts* loop = LoopOf(aniNum)) {
    // Before the way out the tap starts or continues the loop; from there on it leaves it.
    aniNum < loop->Out() ? LoopAnimation() : PlayWayOut();
  } else {
    anim->SetInteger("State", aniNum);
    if (aniNum == kAngry && DarkensWhenLooking()) Tint(0.1f, "end");
  }
  // The loop calls above have already moved aniNum on: entering sleep leaves it at 6, leaving
  // sleep at 8. Both are excluded here because TimeLoopPart has set their tint.
  if (aniNum != kSleepIn && aniNum != kSleep && aniNum != kLook) Tint(animationTime, "end");
  PlaySound("click");
}

// False when the model lacks the clip of the present state.
bool PigImageControl::TimeLoopPart() {
  // The state must be one of the loop's three parts, as it indexes the clips. Both callers see to
  // that.
  const LoopParts& loop = *LoopOf(aniNum);
  const float length = anim->ClipLength(loop.clips[aniNum - loop.first]);
  // The animator keeps its present state, and the callers then schedule nothing more.
  if (length <= 0) return false;
  animationTime = length;
  if (DarkensWhenAsleep() && aniNum == kSleepIn) Tint(length - kDarkenLead, "start");
  if (DarkensWhenAsleep() && aniNum == kSleepOut) Tint(length, "end");
  anim->SetInteger("State", aniNum);
  return true;
}

void PigImageControl::LoopAnimation() {
  if (!TimeLoopPart()) return;
  // Plays one part and calls itself again when that part ends. aniNum moves on at once, so while a
  // part plays it names the next: 5 plays with aniNum at 6, and after 7 it goes back to 5.
  Invoke("LoopAnimation", animationTime, [this] { LoopAnimation(); });
  const LoopParts& loop = *LoopOf(aniNum);
  aniNum = aniNum == loop.Out() ? loop.first : aniNum + 1;
}

void PigImageControl::PlayWayOut() {
  // Jumps to the way out whichever part was playing, then queues the state that follows the loop.
  aniNum = LoopOf(aniNum)->Out();
  if (!TimeLoopPart()) return;
  Invoke("NextLoopAnimation", animationTime, [this] { NextLoopAnimation(); });
  // The increment applies to every loop, not just to this model. The particles first start after
  // 1.8 s and then repeat at the clip's length plus 2.6 s, until a tap moves on from the look
  // state.
  if (++aniNum == kLook && model_->name == "Pig514")
    InvokeRepeating("ParticleControl", 1.8f, animationTime + 2.6f, [this] { animationControl->ControlParticle(true); });
}

void PigImageControl::NextLoopAnimation() {
  const float look = anim->ClipLength("look");
  // A model without this clip gets no tint, but its state is still set below.
  if (aniNum == kLook && look > 0 && DarkensWhenLooking()) Tint(look - kDarkenLead, "start");
  anim->SetInteger("State", aniNum);
}

}  // namespace marl
