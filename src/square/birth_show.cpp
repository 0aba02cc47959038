/*
 * Stages a birth in three calls, made in the order Begin, Present, End. Begin stores the place
 * number, which Present needs to find the heart and the landing spot, and the camera's view, to
 * which End returns. The blocker is on from Begin to End and is what IsRunning reads.
 */
#include "square/birth_show.h"

#include "content/loaders/model_loader.h"
#include "pigs/camera_controller.h"
#include "pigs/pig_animator.h"
#include "pigs/pig_information_control.h"
#include "square/pair_place_manager.h"
#include "square/square_layout.h"
#include "square/square_numbers.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr float kGlideSeconds = 0.7f, kLeapSeconds = 0.7f, kAdmireSeconds = 1.9f;

Rovo_CameraController& Rig() { return *Rovo_CameraController::Instance; }
const Square_MakePairPlaceManager::Place& PlaceAt(int number) {
  return Square_MakePairPlaceManager::Instance->PairPlaceGroup.at(number);
}

}  // namespace

Task<> Square_BirthShow::MoveCamera(Vec3 pivot, float field_of_view) {
  // Both tweens below belong to the pivot, so this one call stops an earlier glide that would pull
  // against the new one.
  KillTweens(Rig().Pivot);
  TweenValue<float>(Rig().Pivot, Rig().Cam->field_of_view, field_of_view, kGlideSeconds, [](float degrees) {
    Rig().SetFieldOfView(degrees);
  }).SetEase(Ease::kInOutSine);
  co_await TweenLocalMove(*Rig().Pivot, pivot, kGlideSeconds).SetEase(Ease::kInOutSine);
}

Task<> Square_BirthShow::Begin(int place) {
  place_ = place;
  blocker->SetActive(true);
  pivot_before_ = Rig().Pivot->LocalPosition();
  field_of_view_before_ = Rig().Cam->field_of_view;
  co_await MoveCamera(PlaceAt(place).root->Position() + focus, close_field_of_view);

  const Ref<Object> heart = PlaceAt(place).heart->object();
  // A full heart pulses in an endless tween started by the place manager, which would fight the
  // beats below.
  KillTweens(heart);
  for (const float size : {1.35f, 1.55f, 1.8f}) {
    PlaySound("puyon1");
    // Each beat swells in 0.1 seconds and shrinks in 0.4 divided by its size: about 0.30, 0.26 and
    // 0.22 seconds, so larger beats are also quicker.
    co_await TweenScale(*heart, Vec3(size), 0.1f);
    co_await TweenScale(*heart, Vec3(1), 0.4f / size);
  }
}

Task<> Square_BirthShow::Present(PigData piglet) {
  const Ref<Object> place = PlaceAt(place_).root;
  BuildBirthParticle(*place);
  PlaySound("levelup");
  piglet_ = SpawnPig(piglet.nType);
  piglet_->SetPosition(PlaceAt(place_).heart_canvas->Position()).SetLocalScale(0);
  TweenScale(*piglet_, Vec3(1), kLeapSeconds).SetEase(Ease::kOutBack);
  TweenLocalRotate(*piglet_, {0, 540, 0}, kLeapSeconds, Turn::kFull);
  // Growing, spinning one and a half turns and jumping share one duration, so waiting for the jump
  // alone covers all three.
  co_await TweenJump(*piglet_, place->Position() + piglet_landing, 0.9f, kLeapSeconds);

  PlaySound("pig");
  if (const auto animator = piglet_->Get<Animator>())
    animator->SetInteger("State", static_cast<int>(PigActorState::LOOK));
  banner_text->SetText(square::Line(piglet.sex == PigData::kMale ? square::Say::kBoy : square::Say::kGirl));
  banner_sex->SetSprite(Rovo_CreateGenderData::Picture(piglet.sex, "mating_no"));
  banner->SetLocalScale(0).SetActive(true);
  TweenScale(*banner, Vec3(1), 0.35f).SetEase(Ease::kOutBack);
  co_await Seconds(kAdmireSeconds);
}

void Square_BirthShow::End() {
  blocker->SetActive(false);
  banner->SetActive(false);
  // The callback holds its own reference, so it destroys this piglet even if the field has moved
  // on to another. The field is empty if Present never ran.
  if (piglet_) TweenScale(*piglet_, Vec3(0), 0.3f).OnComplete([gone = piglet_] { Destroy(gone); });
  // Not awaited: End returns while the camera is still gliding back.
  MoveCamera(pivot_before_, field_of_view_before_);
}

}  // namespace marl
