/*
 * Shows how to pair pigs by moving a finger from a male to a female and back. Awake decides
 * whether the pigs must stand still for the lesson, and OfferPig picks the actors as pigs are
 * built. CallPairTutorial starts the demonstration; TouchPairTutorialEnd ends it, called from
 * outside or by the demonstration itself.
 */
#include "square/tutorial_animation.h"

#include "engine/canvas/canvas.h"
#include "gamestate/owner.h"
#include "pigs/camera_controller.h"
#include "pigs/pig_born_position_manager.h"
#include "square/square_pig_generate.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using Lesson = Square_TutorialAnimation;

constexpr float fingerSizeTime = 0.3f, fingerMoveTime = 1.5f, kPauseSeconds = 0.5f;

bool HasFreePig(int sex) {
  return std::ranges::any_of(Rovo_DBCheck::LivePigs(PigPlace::LAND),
                             [sex](const PigData& pig) { return pig.sex == sex && pig.isPair != 1; });
}

}  // namespace

// These are the tutorial manager's conditions too: pigs that stood waiting for a lesson that never came would be stuck.
void Lesson::Awake() {
  setAllPigStop = !TutorialManager::IsEndTutorial(tutorial::kPairing) &&
                  gamestate::Store().GetBleedingHistoryNum() == 0 && HasFreePig(PigData::kMale) &&
                  HasFreePig(PigData::kFemale);
}

void Lesson::OfferPig(Square_PigController& pig) {
  Ref<Object>& part = pig.IsMale() ? PigObjM : PigObjF;
  if (!part && pig.data.isPair != 1) part = pig.object();
}

void Lesson::CallPairTutorial() {
  PairTutorialClose->SetActive(true);
  demonstration_ = Demonstrate();
}

Task<> Lesson::Demonstrate() {
  co_await Carry(PigObjM, PigObjF);
  co_await Seconds(kPauseSeconds);
  co_await Carry(PigObjF, PigObjM);
  // Lets go of the handle first: TouchPairTutorialEnd stops whatever it holds, which would be this
  // very task.
  demonstration_ = {};
  TouchPairTutorialEnd();
}

Task<> Lesson::Carry(Ref<Object> from, Ref<Object> to) {
  // Without both actors the finger stays away, and Demonstrate goes on to its end and releases the
  // pigs.
  if (!from || !to) co_return;
  // Both positions are read once, which is enough as long as the pigs stand still.
  const Vec3 start = from->Position(), end = to->Position();
  PointAt(start);
  FingerSprite->SetLocalScale(1).SetActive(true);
  co_await TweenScale(*FingerSprite, Vec3(0.5f), fingerSizeTime);
  co_await TweenValue<Vec3>(FingerSprite, start, end, fingerMoveTime, [this](Vec3 at) { PointAt(at); });
  FingerSprite->SetActive(false);
}

void Lesson::PointAt(Vec3 pig) {
  MoveToScreenPoint(*FingerSprite, Vec2(Rovo_CameraController::Instance->Cam->WorldToScreenPoint(pig + kUp * 0.5f)));
}

void Lesson::TouchPairTutorialEnd() {
  demonstration_.Stop();
  KillTweens(FingerSprite);
  FingerSprite->SetActive(false);
  PairTutorialClose->SetActive(false);
  // The exchange lets the first call release the pigs; a later one just tidies up the finger.
  if (!std::exchange(setAllPigStop, false)) return;
  for (const auto& pig : Square_PigGenerate::Instance->Pigs<Square_PigController>()) pig->PairTutorialEnd();
}

}  // namespace marl
