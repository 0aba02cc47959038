/*
 * Shows one kind of pig at a time on the turntable, plays its animations step by step as it is
 * tapped, and can walk through the whole list to find what is missing. The list, the number field
 * and the walk all end in ShowKind, which replaces the pig and resets the steps. Animation is
 * driven by step_, timed with clip lengths that DelayGetData collects half a second later.
 * Three-part sequences advance through named Invoke timers, which a tap or a new pig cancels.
 */
#include "startup/check/load_fbx_manager.h"

#include "content/loaders/bundle_manager.h"
#include "content/loaders/icons.h"
#include "content/loaders/model_loader.h"
#include "datastore/util.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "pigs/pig_animator.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

// First numbers of families of four. They are not evenly spaced: 724 covers 724 to 727 and the
// next starts at 729, so 728 belongs to none.
constexpr int kYoungFamilies[] = {700, 704, 708, 712, 716, 720, 724, 729, 733, 737, 741, 745, 749, 753};
constexpr int kYoungLevels = 4;

// The steps are the viewer's "State" numbers.
constexpr int kRun = 2, kSleepIn = 5, kSleep = 6, kSleepOut = 7, kLook = 8, kAngry = 9, kTouchIn = 14, kLongTap = 18;

// 0 to 2 within a three-part sequence, 3 on the step after it, -1 elsewhere.
int PlaceInSequence(int step) {
  // Step 5 gives 0, 7 gives 2 and 8 gives 3; step 9 gives -1.
  for (int first : {kSleepIn, kTouchIn, kLongTap}) {
    if (step >= first && step <= first + 3) return step - first;
  }
  return -1;
}

// A kind with a record gets its name, with "@" turned into a space. Otherwise its place in a
// family counts: 706 lies in the family from 704 and becomes "Level 3". Anything else has an empty
// name.
std::string NameOf(int kind) {
  if (const auto about = Util::GetInstance().GetPigAbout(kind)) return Replace(about->name, "@", " ");
  for (int first : kYoungFamilies) {
    if (kind >= first && kind < first + kYoungLevels) return fmt::format("Level {}", kind - first + 1);
  }
  return "";
}

}  // namespace

void CheckFBX_LoadFBXManager::Awake() {
  for (const auto& about : Util::GetInstance().GetAllPigAbout(false)) all_pigs_.push_back(about.pig_no);
  for (int first : kYoungFamilies) {
    for (int level = 0; level < kYoungLevels; ++level) all_pigs_.push_back(first + level);
  }
  std::vector<std::string> labels;
  // The labels keep the order of all_pigs_, because CreatePig uses the menu's index to look up the
  // kind there.
  for (int kind : all_pigs_) labels.push_back(fmt::format("{}、{}", kind, NameOf(kind)));
  PigMenu->SetOptions(std::move(labels));
  PigMenu->on_changed.Add(this, &CheckFBX_LoadFBXManager::CreatePig);
  // The list already shows its first entry, which could otherwise not be chosen.
  ShowKind(all_pigs_.front());
}

void CheckFBX_LoadFBXManager::LateUpdate() {
  AnimationNameText->SetText("Animation Name : " + (animator_ ? animator_->StateName() : ""));
}

// Kept apart from ShowKind because the walk calls that too and would stop itself.
void CheckFBX_LoadFBXManager::ChooseByHand() {
  AutoCheckStatesText->object().SetActive(false);
  walk_.Stop();
}

void CheckFBX_LoadFBXManager::CreatePig(int index) {
  ChooseByHand();
  ShowKind(all_pigs_.at(index));
}

void CheckFBX_LoadFBXManager::InputFieldCreatePig() {
  ChooseByHand();
  const auto kind = TryParseInt(PigMenuInputField->GetText());
  // Text that is no number and numbers missing from the list are both refused, leaving the present
  // pig in place.
  if (!kind || std::ranges::count(all_pigs_, *kind) == 0) return ErrorText->object().SetActive(true);
  ShowKind(*kind);
  PigMenuInputField->SetText(NameOf(*kind));
}

void CheckFBX_LoadFBXManager::ShowKind(int kind) {
  ErrorText->object().SetActive(false);
  // Drops every timer of the former pig, including a DelayGetData that has not run yet.
  CancelInvoke();
  // The first tap adds one and so starts at step 0.
  step_ = -1;
  // The pivot sits at 0.53 + 1.22 = 1.75 and the pig hangs 0.53 below it, so its feet touch the
  // ground at 1.22 while it turns about its middle.
  ControlObj->SetLocalPosition({-1.4f, SetY + 1.22f, -0.5f}).SetLocalEuler(Vec3(0));
  Destroy(pig_);

  Rovo_Pig2DImageData::Instance().SetPigIconImage(Pigicon, kind, false);
  pig_ = SpawnPig(kind, ControlObj).SetLocalEuler({0, 180, 0}).SetLocalPosition({0, -SetY, 0});
  animator_ = pig_->Get<Animator>();
  animation_ = pig_->Get<Rovo_LoadingAssetBundleFBXAnimation>();
  // Emptied before the callback refills it, so that no material of the former pig is tinted in the
  // meantime.
  special_materials_.clear();
  PigSystem_AnimationEffect::GetPigAllRender(pig_->GetAllInChildren<Renderer>(), pig_->name,
                                             [this](auto materials) { special_materials_ = std::move(materials); });
  Invoke("DelayGetData", 0.5f, [this] { DelayGetData(); });
}

void CheckFBX_LoadFBXManager::DelayGetData() {
  if (!animator_) return;
  // With 10 clips step_count_ is 9, and taps run through steps 0 to 8 before starting again.
  step_count_ = static_cast<int>(animator_->Clips().size()) - 1;
  for (const ClipPtr& clip : animator_->Clips()) clip_lengths_.try_emplace(clip->name, clip->length);
}

// Turns the pig about the camera's axes rather than its own, so a drag keeps its direction on
// screen however the pig has been turned before. Half a screen height at 360 gives 180 degrees.
void CheckFBX_LoadFBXManager::TransformHandler(Vec2 pixels) {
  if (!pig_) return;
  const Object& camera = Camera::Main()->object();
  const Vec3 pivot = ControlObj->Position(), away = pivot - camera.Position();
  const Vec3 right = glm::normalize(glm::cross(camera.Up(), away));
  const Vec2 degrees = pixels / static_cast<float>(Screen::Height()) * RotationSpeed;
  ControlObj->RotateAround(pivot, glm::normalize(glm::cross(away, right)), -degrees.x);
  ControlObj->RotateAround(pivot, right, degrees.y);
}

void CheckFBX_LoadFBXManager::TapGestureEvent() {
  if (!animator_) return;
  if (++step_ >= step_count_) step_ = 0;
  CancelInvoke("NextLoopAnimation");
  CancelInvoke("LoopAnimation");
  if (pig_->name == "Pig508") animation_->ControlParticle(step_ == kRun);
  if (step_ != kLook) CancelInvoke("ParticleControl");

  float tint_seconds = 0;
  if (const int place = PlaceInSequence(step_); place < 0) {
    animator_->SetInteger("State", step_);
    if (step_ == kAngry && GlowsWhenLooking()) Tint(0.1f, "end");
  } else {
    // Read before the calls below, which move step_ on. On the step after a sequence, the closing
    // part is what will play, hence step_ - 1.
    tint_seconds = LengthOfStep(place == 3 ? step_ - 1 : step_).value_or(0);
    place < 2 ? LoopAnimationManager() : NextLoopAnimationManager();
  }
  // step_ may already name the next part here. Once clip lengths are known, a tap onto step 5
  // leaves 6 and the closing part of sleep leaves 8, so neither ends the tint at this point.
  if (step_ != kSleepIn && step_ != kSleep && step_ != kLook) Tint(tint_seconds, "end");
  PlaySound("click");
}

// Plays one part and calls itself again when that part is over. step_ then names the part to come,
// not the one playing.
void CheckFBX_LoadFBXManager::LoopAnimationManager() {
  const auto length = LengthOfStep(step_);
  if (!length) return;
  if (step_ == kSleepIn && !GlowsWhenLooking()) Tint(*length - 3, "start");
  if (step_ == kSleepOut && !GlowsWhenLooking()) Tint(*length, "end");
  animator_->SetInteger("State", step_);
  Invoke("LoopAnimation", *length, [this] { LoopAnimationManager(); });
  // Sleep runs 5, 6, 7 and goes back to 5.
  step_ += PlaceInSequence(step_) == 2 ? -2 : 1;
}

// Plays the closing part of a sequence, then the step after it. If a tap comes while 6 plays,
// step_ goes from 7 to 8 and is set back to 7 here; if it comes while 5 plays, step_ goes from 6
// to 7 and needs no change.
void CheckFBX_LoadFBXManager::NextLoopAnimationManager() {
  if (PlaceInSequence(step_) == 3) --step_;
  const auto length = LengthOfStep(step_);
  if (!length) return;
  if (step_ == kSleepOut && !GlowsWhenLooking()) Tint(*length, "end");
  animator_->SetInteger("State", step_++);
  Invoke("NextLoopAnimation", *length, [this] { NextLoopAnimation(); });
  if (step_ == kLook && pig_->name == "Pig514") {
    InvokeRepeating("ParticleControl", 1.8f, *length + 2.6f, [this] { animation_->ControlParticle(true); });
  }
}

// Leaves step_ where it is, so the next tap goes on from the step now playing.
void CheckFBX_LoadFBXManager::NextLoopAnimation() {
  const auto length = LengthOfStep(step_);
  if (length && step_ == kLook && GlowsWhenLooking()) Tint(*length - 3, "start");
  animator_->SetInteger("State", step_);
}

// Gives nothing when the clip's length has not been collected, as before DelayGetData has run; the
// two managers then return without changing the animation. A step outside the controller's states
// throws.
std::optional<float> CheckFBX_LoadFBXManager::LengthOfStep(int step) const {
  const auto found = clip_lengths_.find(animator_->Controller()->states.at(step).clip);
  return found == clip_lengths_.end() ? std::nullopt : std::optional(found->second);
}

void CheckFBX_LoadFBXManager::Tint(float seconds, const char* state) {
  PigSystem_AnimationEffect::SetPigAnimationColor(special_materials_, pig_->name, seconds, state, pig_);
}

// For these kinds the tint starts on the step after sleep instead of on falling asleep, and ends
// on step 9 instead of on waking.
bool CheckFBX_LoadFBXManager::GlowsWhenLooking() const {
  return pig_->name == "Pig043" || pig_->name == "Pig543" || pig_->name == "Pig577";
}

void CheckFBX_LoadFBXManager::AutoCheckFBX() {
  ChooseByHand();
  kind_without_icon_ = 0;
  walk_ = AutoCheckFBXManager(0);
}

// Walks the list from an index and stops at the first problem; closing the message starts a new
// walk. A missing model or animation resumes at the next kind. A missing icon resumes at the same
// one, whose model is still to be checked.
Task<> CheckFBX_LoadFBXManager::AutoCheckFBXManager(int first_index) {
  bool shows_kinds = true;
  for (int index = first_index; index < std::ssize(all_pigs_); ++index) {
    // The wait comes before the next kind is tested, so the pig shown last stays visible for half
    // a second.
    if (shows_kinds) co_await Milliseconds(500);
    const int kind = all_pigs_[index];
    if (kind == kind_without_icon_) {
      // This icon has been reported already. From here on the walk checks without showing pigs,
      // until another message starts a new one with shows_kinds true again.
      shows_kinds = false;
    } else if (!Rovo_Pig2DImageData::Instance().LoadSpriteData(kind, kQuietLoad)) {
      kind_without_icon_ = kind;
      co_return LoadErrorManager("No need to upload , or not used yet 月限定 icon.", kind, index);
    }
    // A model that could not be loaded is recognised by the name of the object returned.
    if (Rovo_LoadAssetBundleFBX::Instance().LoadPigObject(kind, kQuietLoad).name == "New Game Object") {
      co_return LoadErrorManager("No need to upload , or not used yet 月限定 FBX.", kind, index + 1);
    }
    if (!shows_kinds) continue;
    ShowKind(kind);
    if (!animator_ || animator_->Clips().empty()) co_return LoadErrorManager("Not get animation.", kind, index + 1);
  }
  AutoCheckStatesText->SetText("icon load end & FBX load end.");
  AutoCheckStatesText->object().SetActive(true);
}

void CheckFBX_LoadFBXManager::LoadErrorManager(const std::string& problem, int kind, int resume_index) {
  Messages().ShowError("Load AB Error", fmt::format("{} pigNo : {}", problem, kind),
                       [self = Ref<CheckFBX_LoadFBXManager>(this), resume_index] {
                         if (self) self->walk_ = self->AutoCheckFBXManager(resume_index);
                       });
}

}  // namespace marl
