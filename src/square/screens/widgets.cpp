/*
 * Runs the scale and fade animations of the square's popups, fills pig views from the pig data,
 * and keeps a pool of list rows. A popup's fade stops being interactable before its panel scales,
 * and is so again once the panel has reached full size. ShowRows builds the missing rows, hides
 * the spare ones and hands the rest to its caller to fill.
 */
#include "square/screens/widgets.h"

#include "content/loaders/icons.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/layout.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/pig_information_control.h"
#include "ui/popups/common_animation.h"

namespace marl {
namespace {

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

void CentreShortRow(ScrollView& view) {
  Insets& padding = view.content->Get<LayoutGroup>()->padding;
  // Left starts again from right, so that the centring of an earlier call does not add up, and the
  // layout runs before the content is measured. A view 1000 wide with content 600 wide gets 200
  // more on the left; content wider than the view gets nothing.
  padding.left = padding.right;
  UpdateLayout(view.object());
  padding.left += std::max(0.f, RectOf(view).Size().x - RectOf(*view.content).Size().x) / 2;
}

}  // namespace

Task<> Square_Popup::PopUp() {
  object().SetActive(true);
  fade->interactable = false;
  panel->SetLocalScale(0.1f).SetActive(true);
  co_await TweenScale(*panel, Vec3(1), PopData().SetPopUp.Duration).SetEase(PopData().SetPopUp.EaseCurve);
  fade->interactable = true;
}

Task<> Square_Popup::PopUpFrom(Vec2 touch) {
  const Task<> growing = PopUp();
  const float pace = Screen::Size().x / 2436 + 0.8f;
  // The resting place must be read before the panel moves to the touch, or the flight would end
  // where it began.
  const Vec3 rest = panel->LocalPosition();
  MoveToScreenPoint(*panel, touch);
  fade->alpha = 0;
  TweenAlpha(*fade, 1, 0.05f / pace).SetEase(Ease::kLinear);
  TweenLocalMove(*panel, rest, 0.2f / pace).SetEase(Ease::kLinear);
  return growing;
}

Task<> Square_Popup::PopDown() {
  fade->interactable = false;
  co_await TweenScale(*panel, Vec3(0), PopData().SetPopDown.Duration).SetEase(PopData().SetPopDown.EaseCurve);
  panel->SetActive(false);
}

Task<> Square_Popup::Close() {
  if (panel->ActiveSelf()) co_await PopDown();
  object().SetActive(false);
}

void Square_PigView::ShowKind(int form, int kind_no) const {
  const std::optional<PigAboutData> about = Pigs().GetPigAbout(kind_no);
  Rovo_Pig2DImageData::Instance().SetPigIconImage(icon, form);
  if (kind) kind->SetText(about ? about->name : "");
  if (about) GetPigInfomation::StarSystem(stars, kind_no);
}

void Square_PigView::ShowUnlessUnknown(int kind_no, bool as_shadow) const {
  ShowKind(kind_no, kind_no);
  if (as_shadow) Rovo_Pig2DImageData::Instance().SetPigIconImage(icon, kind_no, true);
  // Comes after ShowKind, whose text it replaces; unlike there, `kind` must be set.
  if (Pigs().GetPigShipmentSum(kind_no) == 0) kind->SetText("????");
}

void Square_PigView::ShowWeight(int kind_no, int form, double stored_weight) const {
  weight->SetText(FormatFixed(Pigs().GetPigWeightByPigKind(kind_no, form, stored_weight), 1) + "kg");
}

void Square_PigView::ShowSex(int sex_no, std::string_view gender_key) const {
  sex->SetSprite(Rovo_CreateGenderData::Picture(sex_no, gender_key));
}

std::span<const Square_PigView> Square_UIPool::ShowRows(size_t count) {
  {
    const LayoutScope scope;
    while (uiObject.size() < count) uiObject.push_back(build_row(static_cast<int>(uiObject.size())));
  }
  for (size_t index = 0; index < uiObject.size(); ++index) uiObject[index].root->SetActive(index < count);
  if (empty_note) empty_note->SetActive(count == 0);
  if (scrollContent->horizontal) CentreShortRow(*scrollContent);
  scrollContent->ScrollToStart();
  // The span points into the pool's own vector. A later call that adds rows can move them, so take
  // the new span each time.
  return {uiObject.data(), count};
}

}  // namespace marl
