/*
 * Runs the row of pairing places: opens them up to the stored limit, finds one for the next pair,
 * and shows the beds and heart gauges. The beds and hearts that UpdateHeart shows and Reset hides
 * also tell the search which places are in use, so they are state as well as decoration. Two small
 * components follow, for outlines and for short-lived particles.
 */
#include "square/pair_place_manager.h"

#include "engine/animation/tween.h"
#include "engine/base/text.h"
#include "gamestate/other_data_manager.h"
#include "pigs/camera_controller.h"
#include "square/screens/main_ui_manager.h"

namespace marl {
namespace {

using Manager = Square_MakePairPlaceManager;

constexpr float kLeastPitch = 20;

}  // namespace

void Manager::Awake() {
  int limit = OtherDataManager::GetInstance().GetSquarePairLimit();
  // With a limit of 3, the first three places see 3, 2 and 1 and open; the rest close. Open places
  // thus form one run from the start, which lets the search stop at the first closed one.
  for (const Place& place : PairPlaceGroup) place.root->SetActive(limit-- > 0);
}

void Manager::Start() { UpdatePairPlance("Start"); }

Ref<Object> Manager::UsePairingPlace(std::string_view /*label*/) {
  const int places = static_cast<int>(PairPlaceGroup.size());
  if (canPairPlaceCount >= places) {
    canPairPlaceCount = 0;
    return nullptr;
  }
  // Pairs fill the row from its start, so the search begins after the places they hold without a gap.
  std::vector<int> taken;
  for (const StringMap& pair : gamestate::Store().GetPairs()) taken.push_back(ParseInt(pair.at("place")));
  std::ranges::sort(taken);
  canPairPlaceCount = 0;
  // Taken places 0, 1, 1, 3 give 2: the second 1 matches nothing and is passed over, and 3 shows
  // the gap. A place of -1 is passed over in the same way.
  for (const int place : taken) {
    if (place > canPairPlaceCount) break;
    if (place == canPairPlaceCount) ++canPairPlaceCount;
  }
  for (; canPairPlaceCount < places && PairPlaceGroup[canPairPlaceCount].root->ActiveSelf(); ++canPairPlaceCount) {
    const Place& place = PairPlaceGroup[canPairPlaceCount];
    // Places beyond the gap may still be held, so each is checked by its children, bed and heart.
    // If none is free, getPairPlanceId keeps its former value, so callers must test the returned
    // place first.
    if (place.root->ChildCount() <= kMostChildrenOfAFreePlace && !place.bed->ActiveSelf() &&
        !place.heart_canvas->ActiveSelf()) {
      getPairPlanceId = canPairPlaceCount;
      return place.root;
    }
  }
  return nullptr;
}

void Manager::UpdatePairPlance(std::string_view label) {
  pairPlance = UsePairingPlace(label);
  if (Square_MainUIManager::Instance) Square_MainUIManager::Instance->GetPairPlaceMain();
}

void Manager::UpdateHeart(int number, double born_minutes, double minutes_left) {
  const Place& place = PairPlaceGroup.at(number);
  place.bed->SetActive(true);
  // The camera may have turned while the heart was put away, and need not turn again before it is seen.
  if (!place.heart_canvas->ActiveSelf()) FaceCamera(place);
  place.heart_canvas->SetActive(true);
  // With 60 minutes in all and 15 left the heart is 0.75 full. An overdue birth has negative
  // minutes left and is clamped to exactly 1, which makes the equality test below reliable.
  place.heart->fill_amount = Clamp01(static_cast<float>(1 - minutes_left / born_minutes));
  const bool is_due = place.heart->fill_amount == 1;
  place.heart->SetSprite(is_due ? FullHeartSprite : FillingHeartSprite);
  place.due_effect->SetActive(is_due);
  // This method may be called again for a due heart, and without the check each call would add
  // another endless pulse.
  if (is_due && !IsTweening(place.heart->object())) {
    TweenScale(place.heart->object(), Vec3(1.22f), 0.45f).SetLoops(-1, Loop::kYoyo);
  }
}

void Manager::Reset(int number) {
  const Place& place = PairPlaceGroup.at(number);
  for (const Ref<Object>& part : {place.bed, place.heart_canvas, place.due_effect}) part->SetActive(false);
  KillTweens(place.heart->object());
  place.heart->fill_amount = 0;
}

// Only a turn of the camera changes which way the hearts must face: while it moves, is dragged or has just been reset.
void Manager::LateUpdate() {
  Rovo_CameraController& rig = *Rovo_CameraController::Instance;
  if (!rig.IsCameraMove && !rig.IsDrag() && !rig.isTouchRestCamera) return;
  for (const Place& place : PairPlaceGroup) {
    if (place.heart_canvas->ActiveSelf()) FaceCamera(place);
  }
  rig.isTouchRestCamera = false;
}

void Manager::FaceCamera(const Place& place) const {
  const Rovo_CameraController& rig = *Rovo_CameraController::Instance;
  // Cancels the root's own turn: with the root at 30 degrees and the pivot at 50, the canvas gets
  // 20 and so ends at 50.
  const float yaw = -(place.heart_canvas->Root().LocalEuler().y - rig.Pivot->LocalEuler().y);
  // std::clamp needs its lower bound not to exceed the upper: with SetXMin at -10, AngleXMax must
  // be at least 30.
  place.heart_canvas->SetLocalEuler({std::clamp(rig.GetCameraRotX(), kLeastPitch, SetXMin + rig.AngleXMax), yaw, 0});
}

void Square_OutlineEffect::StartSet(std::vector<Ref<Renderer>> renderers) {
  GetOutlines = std::move(renderers);
  std::erase_if(GetOutlines, [](const Ref<Renderer>& renderer) { return renderer->object().name == "Outline01"; });
}

void Square_OutlineEffect::OutlineControl(bool shown) {
  for (const Ref<Renderer>& renderer : GetOutlines) renderer->outline = shown ? std::optional(look) : std::nullopt;
}

void Square_PairParticleControl::OnEnable() {
  Invoke("Delete", DeleteTime, [this] {
    // The flag is read when the delay ends, so switching off at any moment before then keeps the
    // object.
    if (!stopControl && Self) Destroy(Self->object());
  });
}

}  // namespace marl
