/*
 * Carries the player's choices into the play scene: two popup requests, the chosen ticket type,
 * the lesson's step and the ticket counts. A request is stored first and shown only if the
 * director and the screen exist, so one made in the menu waits until the director's Start calls
 * RepeatRequests. The counts here are a local copy, which LoadTickets refreshes; TakeTicket writes
 * the new count back to OtherDataManager.
 */
#include "hunt/hunt_common_script.h"

#include "datastore/numbers.h"
#include "engine/scene/scenes.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/scene_names.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_ui_manager.h"
#include "hunt/menu/hunt_menu_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/tutorial/tutorial_focus_controller.h"

namespace marl {

void HuntCommonScript::OnEnable() { Scenes::Loaded().Add(this, &HuntCommonScript::OnLevelFinishedLoading); }
void HuntCommonScript::OnDisable() { Scenes::Loaded().RemoveAll(this); }

void HuntCommonScript::OnLevelFinishedLoading() {
  // From here on the object belongs to the play scene and is unloaded with it.
  if (Scenes::ActiveName() == scene_name::kHuntPlay) MoveToActiveScene(object());
}

void HuntCommonScript::SetPracticeReward(bool shown) {
  // Stored before the check below, or a request made without a director would be lost.
  practicereward_ = shown;
  const auto director = HuntGameDirector::Instance;
  const auto screen = Hunt_UIManager::Instance;
  if (!director || !screen) return;
  director->InitUISetting(shown);
  if (!shown) return CommonAnimation::Instance().PopDown(screen->PracticePopUp);
  DelayFrames(1, [screen] { Hunt_UIManager::Open(screen->PracticePopUp); });
  director->MapListControl();
}

void HuntCommonScript::SetSelectItem(bool shown) {
  select_item_ = shown;
  const auto director = HuntGameDirector::Instance;
  const auto screen = Hunt_UIManager::Instance;
  if (!director || !screen) return;
  if (!shown) return CommonAnimation::Instance().PopDown(screen->UsingItemPopUp, true, Hunt_UIManager::ReturnToMenu);
  TutorialFocusController::Instance->GuideEnding();
  DelayFrames(1, [this, screen] {
    Hunt_UIManager::Open(screen->UsingItemPopUp, [this, screen] {
      // The step is read when this callback runs, not when the popup was requested.
      if (Tutorial == hunt_lesson::kPickTicket) screen->Tutorial3();
    });
  });
  director->MapListControl();
}

void HuntCommonScript::RepeatRequests() {
  if (practicereward_) SetPracticeReward(true);
  if (select_item_) SetSelectItem(true);
}

int HuntCommonScript::TicketItem(TicketType type) {
  // Indexed by TicketType, so the order must match the enum; None gives 0.
  constexpr int kItems[] = {0, item::kHuntTicket, item::kRareHuntTicket, item::kExchangeTicket};
  return kItems[static_cast<int>(type)];
}

void HuntCommonScript::SetTickets(TicketType type, int count) {
  tickets_[static_cast<int>(type)] = count;
  if (HuntMenuUIManager::Instance) HuntMenuUIManager::Instance->ShowTickets(type, count);
}

void HuntCommonScript::LoadTickets(TicketType type) {
  SetTickets(type, OtherDataManager::GetInstance().GetUserItemNum(TicketItem(type)));
}

bool HuntCommonScript::TakeTicket() {
  if (ticketType == TicketType::None) return true;
  // A gift may have arrived since the menu counted; storing the old count would lose it.
  LoadTickets(ticketType);
  if (Tickets(ticketType) <= 0) return false;
  // With 3 in the store, LoadTickets sets 3, this makes it 2, and the next line stores 2.
  SetTickets(ticketType, Tickets(ticketType) - 1);
  OtherDataManager::GetInstance().SetUserItemNum(TicketItem(ticketType), Tickets(ticketType));
  return true;
}

}  // namespace marl
