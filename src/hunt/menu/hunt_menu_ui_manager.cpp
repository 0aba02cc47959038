/*
 * Runs the menu from the choice of a ground to the change of scene. Tapping a ground stores it in
 * HuntGameDirector::huntmode and opens one shared popup, whose content is derived from that value.
 * A ticket button then passes through the checks in TicketButEvent, while practice goes straight
 * to Enter. Enter records the choice in HuntCommonScript, which is carried into the hunt scene.
 * During the first hunt, the lesson adds its own listeners to the same buttons.
 */
#include "hunt/menu/hunt_menu_ui_manager.h"

#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_screen_parts.h"
#include "hunt/hunt_texts.h"
#include "ui/features/buy_item_popup_controller.h"
#include "ui/features/level_up_hint.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr int kEventRank = 3, kWorldRank = 4, kKindsForEventRank = 25;
constexpr int kFarmFullError = 20, kNoEventTicketError = 32;

// World grounds open at rank 4, the event at rank 3, and the rest at once. At rank 3 the event is
// therefore open while the world is still locked.
bool IsLocked(HuntMode mode, int rank) {
  return rank < (IsWorldGround(mode) ? kWorldRank : mode == HuntMode::Event ? kEventRank : 0);
}

// The keys of a ground's title and description.
std::pair<int, int> TextsOf(HuntMode mode) {
  using namespace hunt_text;
  switch (mode) {
    case HuntMode::Grass: return {kGrass, kAboutGrass};
    case HuntMode::Mountain: return {kMountain, kAboutMountain};
    case HuntMode::Practice: return {kPractice, kAboutPractice};
    case HuntMode::Event: return {kEvent, kAboutEvent};
    // The world grounds share one title and one description, so a new mode without a case of its
    // own would get these too.
    default: return {kWorld, kAboutWorld};
  }
}

}  // namespace

void HuntMenuUIManager::Start() {
  // The lesson only adds listeners beside the usual ones, so tapping the meadow still opens its
  // popup.
  if (!TutorialManager::IsEndTutorial(tutorial::kHuntEnd)) Tutorial();
  ShowWorld(false);
  hunt::GiveSounds(Music_id1_HuntBut, Music_CancelBut);
  ButtonAddListenerEvent();
  DatabaseCatchEvent();
}

void HuntMenuUIManager::ButtonAddListenerEvent() {
  // Kept for the event's check in TicketButEvent, so it must be read before a ticket can be
  // tapped.
  rank_at_start_ = gamestate::OwnerRank();
  WorldHunt->on_click.Add(this, [this] {
    ShowWorld(true);
    UpdatePopUp();
  });
  ReturnBut->on_click.Add(this, [this] { ShowWorld(false); });
  for (const auto& [mode, button] : ground_buttons) button->on_click.Add(this, [this, mode] { PopUpEvent(mode); });
  for (const auto& button : {Close, Cancel}) {
    button->on_click.Add(this, [this] { CommonAnimation::Instance().PopDown(InfoPopUp); });
  }
  YesBut->on_click.Add(this, [this] { Enter(TicketType::None); });
  for (const auto& [type, ticket] : tickets) {
    ticket.button->on_click.Add(this, hunt::OneFinger([this, type] { TicketButEvent(type); }));
  }
}

void HuntMenuUIManager::DatabaseCatchEvent() {
  for (const TicketType type : HuntCommonScript::kTickets) HuntCommonScript::Instance->LoadTickets(type);
}

void HuntMenuUIManager::ShowTickets(TicketType type, int count) {
  for (const Ref<Text>& counter : tickets.at(type).counters) counter->SetText(std::to_string(count));
}

void HuntMenuUIManager::ShowWorld(bool shown) {
  CommonUIManager::Instance->BarMainControl(Tr("hunt", shown ? hunt_text::kWorld : hunt_text::kHunt));
  WorldGoRoot->SetActive(shown);
}

void HuntMenuUIManager::PopUpEvent(HuntMode mode) {
  const int rank = gamestate::OwnerRank();
  for (const auto& [type, ticket] : tickets) ticket.lock_mark->SetActive(IsLocked(mode, rank));
  CommonAnimation::Instance().PopUp(InfoPopUp, true, true);
  // The ground must be stored before UpdatePopUp, which takes no argument and reads it back from
  // here.
  HuntGameDirector::huntmode = mode;
  UpdatePopUp();
}

void HuntMenuUIManager::UpdatePopUp() {
  const HuntMode mode = HuntGameDirector::huntmode;
  const bool practice = mode == HuntMode::Practice, event = mode == HuntMode::Event;
  UsingWillStartHuntText->SetText(practice ? Tr("hunt", hunt_text::kStartPractice)
                                           : fmt::format("<size=48>{}</size>\n<size=35>{}</size>",
                                                         Tr("hunt", hunt_text::kWhichTicket),
                                                         Tr("hunt", hunt_text::kWhenTicketIsUsed)));
  TicketModePractice->SetActive(practice);
  TicketModeEvent->SetActive(event);
  TicketModeElse->SetActive(!practice && !event);
  const auto [title, about] = TextsOf(mode);
  PopUpTitle->SetText(Tr("hunt", title));
  EnterDescript->SetText(Tr("hunt", about));
  // One card stays on. The index relies on the layout having pushed the cards in the order of the
  // grounds.
  for (int i = 0; i < kHuntGroundCount; ++i) HuntSceneIcon_Text[i]->SetActive(i == GroundIndex(mode));
}

// The checks run in a fixed order, and the first that fails gives the only message: rank, room on
// the farm, then tickets. The popup goes down before any of them, so a refused player has to pick
// the ground again.
void HuntMenuUIManager::TicketButEvent(TicketType type) {
  CommonAnimation::Instance().PopDown(InfoPopUp);
  // The event's gate keeps the rank that the menu opened with; the others look again.
  const int rank = type == TicketType::Event ? rank_at_start_ : gamestate::OwnerRank();
  if (IsLocked(HuntGameDirector::huntmode, rank)) return ShowRankHint();
  if (PigDataManager::GetInstance().IsFarmFull()) return Messages().ShowError(kFarmFullError);
  if (HuntCommonScript::Instance->Tickets(type) <= 0) return NoTicketEvent(type);
  Enter(type);
}

void HuntMenuUIManager::ShowRankHint() {
  if (IsWorldGround(HuntGameDirector::huntmode)) return TapInfoLevelUpHint(Tr("error", 41), Tr("error", 42), "", true);
  // The hint counts down to 25 kinds: with 18 shipped it says 7. From 25 on it stays at 0 and does
  // not turn negative.
  const int kinds_to_go = std::max(0, kKindsForEventRank - PigDataManager::GetInstance().GetPigShipmentKindNum());
  TapInfoLevelUpHint(Tr("error", 29), Tr("error", 30), Tr("common", 132, kinds_to_go), false);
}

void HuntMenuUIManager::NoTicketEvent(TicketType type) {
  // Event tickets are not offered for sale here, so the player only gets a message.
  if (type == TicketType::Event) return Messages().ShowError(kNoEventTicketError);
  // Both answers reload the counts, since a ticket was bought either way. Choosing to use it
  // enters at once, without looking at Tickets again.
  const auto bought = [type, self = Ref<HuntMenuUIManager>(this)](bool use) {
    if (!self) return;
    self->DatabaseCatchEvent();
    if (use) self->Enter(type);
  };
  BuyItemPopupController::ShowItemPopup(
      Common::ITEM, HuntCommonScript::TicketItem(type), [bought] { bought(false); }, [bought] { bought(true); }, 1);
}

// TicketType::None stands for practice, which asks for its reward and skips the choice of items.
// Any other type turns that choice on.
void HuntMenuUIManager::Enter(TicketType type) {
  HuntCommonScript& common = *HuntCommonScript::Instance;
  common.ticketType = type;
  if (type == TicketType::None) {
    common.SetPracticeReward(true);
    hunt::EndSpotlight();
  } else {
    common.SetSelectItem(true);
  }
  // The hunt scene reads the ticket and the flags from this object, so it must be marked to
  // survive before the scene changes.
  KeepAcrossScenes(common.object());
  ChangeScene::instance->Change(scene_name::kHuntPlay);
}

void HuntMenuUIManager::Tutorial() {
  HuntCommonScript::Instance->Tutorial = hunt_lesson::kPickGround;
  Button& meadow = *ground_buttons.at(HuntMode::Grass);
  hunt::Spotlight(meadow.object());
  meadow.on_click.Add(this, &HuntMenuUIManager::Tutorial2);
  // Tapping the ticket ends the spotlight that Tutorial2 put on it; the usual listener goes on to
  // enter the hunt.
  tickets.at(TicketType::Normal).button->on_click.Add(this, hunt::EndSpotlight);
}

void HuntMenuUIManager::Tutorial2() {
  HuntCommonScript::Instance->Tutorial = hunt_lesson::kPickTicket;
  hunt::Spotlight(tickets.at(TicketType::Normal).button->object(), 50);
}

}  // namespace marl
