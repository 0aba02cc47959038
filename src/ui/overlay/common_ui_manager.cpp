/*
 * Keeps the overlay in step with the scenes and the save, and decides where popups go and when the
 * back key may ask about quitting. Awake subscribes to scene and keyboard events: unloading a
 * scene clears its popups and title bars, and loading one resets the overlay's layer, visibility
 * and perspective distance. UpdateUI refreshes the status from the stored data and then notifies
 * its listeners. Scenes may register side groups for camera mode and conditions that block the
 * back key.
 */
#include "ui/overlay/common_ui_manager.h"

#include "content/text/localization_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/input/keyboard.h"
#include "engine/scene/scenes.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/owner.h"
#include "gamestate/scene_names.h"
#include "ui/overlay/canvas_order.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/popups/message_popups.h"
#include "ui/scenes/change_scene.h"
#include "ui/scenes/navigation_buttons.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/upcalls.h"

namespace marl {

using gamestate::Store;

namespace {
constexpr int kRankIcons = 7;
}  // namespace

bool HasRankIcon(int rank) { return rank >= 1 && rank <= kRankIcons; }
// Clamped so that a sprite name exists for any rank: 0 loads rank1 and 9 loads rank7.
SpritePtr RankIcon(int rank) { return LoadSprite(fmt::format("awards/rank{}", std::clamp(rank, 1, kRankIcons))); }

void CommonUIManager::Awake() {
  Instance = this;
  // Read before anything can change it through this class, because each scene load restores this
  // distance.
  perspective_init_distance_ = PerspectiveCanvas->Parent()->Get<Canvas>()->plane_distance;
  Scenes::Loaded().Add(this, &CommonUIManager::OnSceneLoaded);
  Keyboard::Back().Add(this, &CommonUIManager::AskToQuit);
  ChangeScene::instance->leaving.Add(this, [] { TutorialFocusController::Instance->GuideEnding(); });

  // What the old scene left in front goes before the new scene wakes, which may put popups of its own there.
  Scenes::Unloaded().Add(this, [this](const std::string&) {
    ButtonEvent::Instance->HideInfo(0);
    // OverlayCanvasChild is not in this list, so popups placed there outlast the scene.
    for (const Ref<Object>& holder : {FrontCanvasChild, PerspectiveCanvas}) {
      for (Object* popup : holder->Children()) DestroyImmediate(popup);
    }
    for (const Ref<Text>& bar : {BarMainText, BarSecondText, BarThirdText}) bar->object().Parent()->SetActive(false);
  });
}

void CommonUIManager::SetPerspectivePlaneDistance(float distance) {
  PerspectiveCanvas->Parent()->Get<Canvas>()->plane_distance = distance;
}

void CommonUIManager::OnSceneLoaded(const std::string& scene) {
  ResetPerspectiveCanvasPlantDistance();
  // While this is false, as in the loading scene, MostFrontCanvas ignores needRotation.
  perspective_open_ = scene != scene_name::kLoading;
  // The owner's status stays over the movie; only the intro and the title go without the overlay. A movie played
  // from the title before any start has no status to show yet, and an empty one is not shown.
  canvas->SetActive(scene != scene_name::kIntro && scene != scene_name::kLoading);
  UserStatus->SetActive(scene != scene_name::kMovie || status_filled_);
  ChildCommon->SetActive(true);
  // Undoes any other sorting order that the old scene gave the overlay.
  CommonLayerChange(canvas_order::kOverlay);
  // In the start-up scenes the Info button is left as it was. Elsewhere it appears only once the
  // basics tutorial is complete.
  if (!scene_name::IsStartUp(scene)) {
    SetInformationButtonStatus(TutorialManager::IsEndTutorial(tutorial::kBasicsComplete));
  }
}

void CommonUIManager::ShowBar(Text& bar, const std::string& text) {
  bar.object().Parent()->SetActive(true);
  bar.SetText(text);
}

// The event comes last, so listeners find the labels and the badge already refreshed.
void CommonUIManager::UpdateUI() {
  status_filled_ = true;
  GetPointUI();
  GetNameUI();
  CheckRanknig();
  CheckNotification();
  updated();
}

// Changes only the label. The stored points stay as they are, and the next GetPointUI shows them
// again.
void CommonUIManager::SetPointUI(int points) { PtText->SetText(FormatGrouped(points)); }
void CommonUIManager::GetPointUI() { SetPointUI(gamestate::OwnerPoints()); }
void CommonUIManager::GetNameUI() { NameText->SetText(Store().GetUserDefault("ownerName")); }

// Saves first, because the label is then filled from the store.
void CommonUIManager::SetNameUI(const std::string& name) {
  Store().SetUserDefault("ownerName", name);
  GetNameUI();
}

void CommonUIManager::CheckRanknig() {
  UserRankingIcon->sprite = RankIcon(gamestate::OwnerRank());
  owner_rank_kari_image->SetActive(OtherDataManager::GetInstance().IsTmpRank());
}

void CommonUIManager::CheckNotification() { SetNoticeBadge(OtherDataManager::GetInstance().GetNewNoticeCount()); }

// Listeners are told on every call, even when the count is 0 or has not changed.
void CommonUIManager::SetNoticeBadge(int new_count) {
  InfomationBadge->SetActive(new_count > 0);
  InfomationBadgeCountText->SetText(std::to_string(new_count));
  notice_count_changed(new_count);
}

void CommonUIManager::SetCommonButton(bool shown) {
  ChangeSceneController::Instance->CommonButtonChangeScene->SetActive(shown);
}

void CommonUIManager::CommonLayerChange(int sorting_order) { CommonLayerChange(*canvas, sorting_order); }

void CommonUIManager::CommonLayerChange(Object& target, int sorting_order) {
  target.Get<Canvas>()->sorting_order = sorting_order;
}

// Rotation is considered first: with the perspective open, needRotation wins over overlay. With it
// closed, the same element goes to the overlay or front holder, as overlay says.
void CommonUIManager::MostFrontCanvas(Object& element, bool overlay, bool needRotation) {
  element.SetParent(needRotation && perspective_open_ ? PerspectiveCanvas
                    : overlay                         ? OverlayCanvasChild
                                                      : FrontCanvasChild);
}

// With show set, the callback runs at once and the popup receives an empty one, so it cannot run
// twice. Otherwise the callback is handed to the popup unrun.
void CommonUIManager::LoadingPopUp(Action callback, bool show) {
  if (show) CallIfSet(std::exchange(callback, nullptr));
  Messages().ShowLoading(std::move(callback));
}

// A normal call toggles the mode and slides the groups. An immediate call does not toggle: it
// always ends camera mode and puts the groups back at rest without a slide.
void CommonUIManager::CheckCameraMode(bool immediate) {
  constexpr float kAway = 1000;
  CameraModeState = !immediate && !CameraModeState;
  // Takes the scene's groups by value, since it appends the overlay's own group and must not alter
  // LocalLeftUI or LocalRightUI.
  const auto slide = [&](const Ref<Object>& own, std::vector<Ref<Object>> groups, float away) {
    groups.push_back(own);
    for (const Ref<Object>& group : groups) {
      // A scene's group may be empty here, so it is skipped.
      if (!group) continue;
      // An earlier slide still under way would otherwise go on moving the group against the new
      // position.
      KillTweens(group);
      if (immediate) {
        RectOf(group).SetAnchoredPosition(Vec2(0));
      } else {
        TweenAnchoredPosition(*group, Axis::kX, CameraModeState ? away : 0, 0.75f).SetEase(Ease::kInSine);
      }
    }
  };
  slide(LeftUI, LocalLeftUI, -kAway);
  slide(RightUI, LocalRightUI, kAway);
  // The title bars in the middle of the screen would not be gone at the end of the slide.
  TweenAlpha(*LeftUI->GetOrAdd<FadeGroup>(), CameraModeState ? 0 : 1, immediate ? 0 : 0.75f).SetEase(Ease::kInSine);
}

// Each registration first drops the entries of dead owners, which keeps the list from growing from
// scene to scene.
void CommonUIManager::BlockBackKeyWhile(Owner owner, std::function<bool()> is_busy) {
  std::erase_if(back_key_blockers_, [](const auto& blocker) { return !blocker.first.IsAlive(); });
  back_key_blockers_.emplace_back(std::move(owner), std::move(is_busy));
}

// Asks only when nothing else has a claim on the key: no question already open, no start-up scene,
// no tutorial focus, no newspaper, and no blocker that answers true. Holding the popup in
// quit_question_ keeps repeated presses from stacking questions.
void CommonUIManager::AskToQuit() {
  if (quit_question_ || scene_name::IsStartUp(Scenes::ActiveName())) return;
  if (TutorialFocusController::Instance->IsShowing() || ui::upcalls().IsNewspaperOpen()) return;
  for (const auto& [owner, is_busy] : back_key_blockers_) {
    // An owner may have died since the last registration, so it is checked before its function,
    // which may refer to it, is called.
    if (owner.IsAlive() && is_busy()) return;
  }
  quit_question_ = Messages().ShowMessage(Tr("common", 188), Application::Quit);
}

namespace CommonPigQuantityInfo {

void BarMainControl(const std::string& text_file, int key) {
  if (CommonUIManager::Instance) CommonUIManager::Instance->BarMainControl(Tr(text_file, key));
}

// A title of "Pigs" with 12 and 30 reads "Pigs 12/30".
void CheckPigQuantity(const std::string& title, int current, int max) {
  if (CommonUIManager::Instance)
    CommonUIManager::Instance->BarSecondControl(fmt::format("{} {}/{}", title, current, max));
}

// Here the number comes first and no space is added, so any space must be part of the title.
void CheckPigHobokuQuantity(const std::string& title, int max) {
  if (CommonUIManager::Instance) CommonUIManager::Instance->BarThirdControl(fmt::format("{}{}", max, title));
}

}  // namespace CommonPigQuantityInfo
}  // namespace marl
