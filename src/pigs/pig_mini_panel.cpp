/*
 * Pops a pig's panel in and out, fills its pages and turns it with the camera. ShowPage animates
 * only when the page number goes from or to 0, so a change between two open pages swaps the
 * content without a pop. FillBody calls itself again after a second, and the end of PopOut stops
 * that timer before it switches the object off.
 */
#include "pigs/pig_mini_panel.h"

#include "engine/animation/tween.h"
#include "engine/canvas/text_layout.h"
#include "pigs/camera_controller.h"

namespace marl {
namespace {

constexpr float kPopSeconds = 0.3f, kLeastPitch = 20;
constexpr size_t kNameLetters = 5;

}  // namespace

void PigMiniPanel::ShowPage(int id) {
  const int before = std::exchange(page_, id);
  if (id == 0) {
    if (before != 0) PopOut();
    return;
  }
  ShowOnly(id - 1);
  if (before == 0) PopIn();
}

void PigMiniPanel::ShowOnly(int index) {
  for (int page = 0; const Ref<Object>& content : ShowInfoObject) content->SetActive(page++ == index);
}

void PigMiniPanel::PopIn() {
  // Ends a shrink still under way, whose completion would switch the panel off again.
  KillTweens(object());
  object().SetActive(true);
  TweenLocalMove(object(), DefaultPos, kPopSeconds).SetEase(Ease::kOutBack);
  TweenScale(object(), Vec3(1), kPopSeconds).SetEase(Ease::kOutBack);
}

void PigMiniPanel::PopOut(std::function<void()> done) {
  KillTweens(object());
  TweenLocalMove(object(), Vec3(0), kPopSeconds).SetEase(Ease::kInBack);
  TweenScale(object(), Vec3(0), kPopSeconds).SetEase(Ease::kInBack).OnComplete([this, done = std::move(done)] {
    CancelInvoke();
    object().SetActive(false);
    if (done) done();
  });
}

void PigMiniPanel::FillProfile(const PigData& pig, std::string_view gender_key, bool hides_legend_rarity) {
  const int kind = KindClass(pig.bType);
  Sex->SetSprite(Rovo_CreateGenderData::Picture(pig.sex, gender_key));
  StarBackground->SetColor(StarColor(kind == kind_class::kLegend || kind == kind_class::kEvent));
  StarLevel->SetText(hides_legend_rarity && kind == kind_class::kLegend ? "？" : std::to_string(PigLevelStar(pig)));
  // Decoded first so that the cut counts code points and cannot split a UTF-8 sequence: seven
  // letters become five and "...", five stay whole.
  const std::u32string name = DecodeUtf8(GetPigNameData(pig));
  PigNameText->SetText(EncodeUtf8(name.substr(0, kNameLetters)) + (name.size() > kNameLetters ? "..." : ""));
}

void PigMiniPanel::FillBody(const PigData& pig) {
  LifeTime->SetText(PigBodyInfo(pig, "Life"));
  Weight->SetText(PigBodyInfo(pig, "Weight"));
  // Leaves one pending timer however often this is called; the timer holds its own copy of the
  // pig.
  CancelInvoke("FillBody");
  Invoke("FillBody", 1, [this, pig] { FillBody(pig); });
}

void PigMiniPanel::LateUpdate() {
  const Rovo_CameraController& rig = *Rovo_CameraController::Instance;
  // std::clamp needs an upper bound of at least 20, so with SetXMin at -10 the rig's AngleXMax
  // must be 30 or more.
  const float pitch = std::clamp(rig.GetCameraRotX(), kLeastPitch, SetXMin + rig.AngleXMax);
  object().SetEuler({pitch, rig.Pivot->LocalEuler().y, 0});
}

}  // namespace marl
