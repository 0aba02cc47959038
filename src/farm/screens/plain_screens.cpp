/*
 * Shows and hides the popups of a modal canvas, refreshes the pig's values while its popup is
 * current, and slides menus in and out through an animator flag.
 */
#include "farm/screens/plain_screens.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "pigs/pig_information_control.h"

namespace marl {

// The canvas is switched on here because closePopup switches it off. `child` must name a child of
// the panel, since the result of Find is used unchecked.
Object& Farm_ModalCanvasController::Show(std::string_view child) {
  Get<Canvas>()->SetEnabled(true);
  Object& popup = *panel->Find(child);
  popup.SetActive(true);
  return popup;
}

void Farm_ModalCanvasController::showPopup(PopupKind kind, const PigData& pig) {
  currentPopup = kind;
  if (kind == PopupKind::SHUKKA_CONFIRM) Show("ShukkaConfirmPopup");
  if (kind != PopupKind::PIG_INFO) return;
  Show("PigInfoPopup");
  // The pig is copied, so later changes to the caller's record do not reach the popup.
  data = pig;
}

// `currentPopup` stays as it is, so pig information that is already open keeps refreshing.
void Farm_ModalCanvasController::showWarning(const std::string& text) {
  Show("InfoPopup").Find("Title")->Get<Text>()->SetText(text);
}

void Farm_ModalCanvasController::closePopup() {
  // All children are hidden, not just the current one, because a warning can be open without being
  // recorded.
  for (Object* popup : panel->Children()) popup->SetActive(false);
  currentPopup = PopupKind::NONE;
  Get<Canvas>()->SetEnabled(false);
}

void Farm_ModalCanvasController::Update() {
  if (currentPopup != PopupKind::PIG_INFO) return;
  const auto show = [this](const char* label, const std::string& text) {
    panel->Find("PigInfoPopup")->Find(label)->Get<Text>()->SetText(text);
  };
  show("GrowingTimeText", Replace(GetPigInfomation::PigBodyInfo(data, "Life"), " ", ""));
  show("HungryLevelText", FormatText("{0}%", GetPigInfomation::CallFullValue(data)));
  show("GrowthLevelText", fmt::format("{}  (成豚:5)", data.age));
}

void Farm_ButtonPush::Slide(std::string_view menu, bool in) { FindObject(menu)->Get<Animator>()->SetBool("IN", in); }

}  // namespace marl
