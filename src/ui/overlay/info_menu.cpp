/*
 * Ties the Info menu's buttons and switches to the stored user settings, the music and the scene
 * changer. Awake subscribes to the overlay's events, so CommonUIManager::Instance has to be set by
 * then; after that, control comes in through clicks and those events. The store holds the
 * settings: a flip of a switch writes to it, while CheckToggleSetting and DefaultDayNight copy it
 * back into the switches with SetOnSilently. UpdateSetting folds the bar and puts one page up
 * inside SettingBg, and ClosePages hides SettingBg again.
 */
#include "ui/overlay/info_menu.h"

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/scenes.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/scene_names.h"
#include "ui/features/owner_card_controller.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"
#include "ui/sound/bgm_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;

constexpr char kMusicKey[] = "isBGM", kSoundKey[] = "isSound";
// "Auto-" or "User-", for who chose it, then 1 for on or 0 for off.
constexpr char kDayNightKey[] = "isDayNightMode";
constexpr int kRenamedText = 125, kReloadText = 202;

// Reads the digit behind the five-character prefix: "Auto-1" gives "1" and so on, "User-0" gives
// off. An unset value, or one with nothing after the prefix, counts as on.
bool IsDayNightOn() {
  constexpr size_t kPrefix = 5;
  const std::string mode = Store().GetUserDefault(kDayNightKey);
  return mode.size() <= kPrefix || TryParseInt(mode.substr(kPrefix)) == 1;
}

}  // namespace

void InfoMenu::Awake() {
  Instance = this;
  CommonUIManager& overlay = *CommonUIManager::Instance;
  overlay.InformationButton->on_click.Add(this, &InfoMenu::ToggleMenu);
  overlay.StatusButton->on_click.Add(this, [] {
    PlaySound("click");
    OwnerCardController::ShowOwnerCard();
  });
  overlay.updated.Add(this, &InfoMenu::CheckToggleSetting);
  overlay.notice_count_changed.Add(this, [this](int count) { NoticeNewBadge->SetActive(count > 0); });
  // The menu outlives the scene, so a bar or page left open would otherwise still stand over the
  // next one.
  Scenes::Unloaded().Add(this, [this](const std::string&) {
    SetMenuOpen(false, 0);
    SettingBg->SetActive(false);
  });
  WireToggles();
}

void InfoMenu::WireToggles() {
  BGM_Tog->on_changed.Add(this, [](bool on) {
    // Stored before the switch, because SwitchBGMusic is not passed the new state.
    gamestate::SetFlag(kMusicKey, on);
    BGMController::instance->SwitchBGMusic();
  });
  AudioSound_Tog->on_changed.Add(this, [](bool on) { gamestate::SetFlag(kSoundKey, on); });
  PigName_Tog->on_changed.Add(this, [](bool on) { OtherDataManager::GetInstance().SetEditPigNameAtArrival(on); });
  DayNightToggle->on_changed.Add(this, &InfoMenu::OnDayNightFlipped);
  for (const Ref<Toggle>& toggle : {BGM_Tog, AudioSound_Tog, PigName_Tog, DayNightToggle}) {
    toggle->on_changed.Add(this, [](bool) { PlaySound("click"); });
  }
}

void InfoMenu::ToggleMenu() {
  PlaySound("click");
  SetMenuOpen(!MainMenu->open, MainMenu->time);
}

// A tween still running on the bar is stopped first, or a quick second tap would leave two of them
// pulling the width opposite ways. With 0 seconds the bar folds at once, as when a page opens; a
// tap on the button takes MainMenu->time.
void InfoMenu::SetMenuOpen(bool open, float seconds) {
  KillTweens(MainMenu->UiRect);
  MainMenu->Interactive(seconds, true, open ? CollapseExpandUI::kOpen : CollapseExpandUI::kClose);
  menu_cover->SetActive(open);
}

void InfoMenu::UpdateSetting(SettingType page) {
  SetMenuOpen(false, 0);
  if (page == SettingType::Setting) ShowSettings();
  // Goes back to the tiles, in case the page was last closed with the ship list showing.
  if (page == SettingType::Else) ShowShipList(false);
  // The page's enum value is its index: Setting is 2, so SettingStateGo[2] is shown and the other
  // three are hidden.
  for (size_t i = 0; i < SettingStateGo.size(); ++i) SettingStateGo[i]->SetActive(i == static_cast<size_t>(page));
  SettingBg->SetActive(true);
}

void InfoMenu::ClosePages() {
  SettingBg->SetActive(false);
  if (Scenes::ActiveName() == scene_name::kMap) Rovo_Pig2DImageData::Instance().UnloadedAB();
}

void InfoMenu::ShowShipList(bool shown) {
  ShipList->SetActive(shown);
  ElseMenuList->SetActive(!shown);
}

// Waits a frame after the click, so the button's handler has returned before the scene change is
// requested.
Task<> InfoMenu::BackToTitle() {
  PlaySound("click");
  co_await NextFrame();
  ChangeScene::instance->Change(scene_name::kLoading);
  ClosePages();
}

// Refilled on every opening, so a name typed but not submitted gives way to the stored one.
void InfoMenu::ShowSettings() {
  User_ID->SetText("ID：" + Store().GetOwnerID());
  NameField->SetText(Store().GetUserDefault("ownerName"));
  CheckToggleSetting();
}

// Runs on the overlay's updates as well as when the settings page opens. The day and night switch
// is not read here; DefaultDayNight sets it.
void InfoMenu::CheckToggleSetting() {
  BGM_Tog->SetOnSilently(Store().GetUserDefaultInt(kMusicKey) != 0);
  BGMController::instance->SwitchBGMusic();
  AudioSound_Tog->SetOnSilently(Store().GetUserDefaultInt(kSoundKey) != 0);
  PigName_Tog->SetOnSilently(OtherDataManager::GetInstance().IsEditPigNameAtArrival());
}

// Without an owner number, or before the basic lessons are complete, the mode is forced to
// "Auto-0", whatever was stored. Afterwards "Auto-0" or an unset mode becomes "Auto-1", while
// "User-0" matches neither and stays off.
void InfoMenu::DefaultDayNight() {
  const std::string mode = Store().GetUserDefault(kDayNightKey);
  if (gamestate::OwnerNo() == 0 || !TutorialManager::IsEndTutorial(tutorial::kBasicsComplete)) {
    Store().SetUserDefault(kDayNightKey, "Auto-0");
  } else if (mode == "Auto-0" || mode.empty()) {
    Store().SetUserDefault(kDayNightKey, "Auto-1");
  }
  DayNightToggle->SetOnSilently(IsDayNightOn());
  ui::upcalls().SetDayNight(IsDayNightOn());
}

void InfoMenu::OnDayNightFlipped(bool on) {
  Messages().ShowOKMessage(Tr("common", kReloadText), [] { ChangeScene::instance->Change(scene_name::kLoading); });
  // The "User-" prefix is what makes DefaultDayNight leave a chosen "off" alone once the lessons
  // are complete.
  Store().SetUserDefault(kDayNightKey, on ? "User-1" : "User-0");
  ui::upcalls().SetDayNight(on);
}

void InfoMenu::ChangeName() {
  // Disabled until the answer arrives, so a second tap cannot send a second request. The callback
  // holds the button instead of the menu and tests it first, since it may be gone by then. A
  // failed change only makes the button usable again.
  SettingName->interactable = false;
  OtherDataManager::GetInstance().ChangeOwnerName(NameField->GetText(), [button = SettingName](bool changed) {
    if (!button) return;
    button->interactable = true;
    if (!changed) return;
    CommonUIManager::Instance->GetNameUI();
    Messages().ShowOKMessage(Tr("common", kRenamedText));
  });
}

void InfoMenu::CopyText() {
  Clipboard::SetText(Store().GetOwnerID());
  Object& note = CopyInfo->object();
  // An earlier fade has to stop here, or its end would hide the note in the middle of the new one.
  KillTweens(note);
  note.SetActive(true);
  CopyInfo->SetAlpha(1);
  TweenAlpha(*CopyInfo, 0, 2).SetEase(Ease::kInSine).OnComplete([&note] { note.SetActive(false); });
}

}  // namespace marl
