/*
 * Fills the event popup from the current event and carries out its two actions, entering and
 * taking prizes. ShowEventPopup builds the popup, copies the event into it and calls SetEventInfo,
 * which fixes the phase and the score and picks the state of the entry button from them. The prize
 * rows are added after that, with a stamp rally's special row first. Entering and claiming finish
 * in callbacks that may outlive the popup, so these hold a reference to it and test it before use.
 */
#include "progress/events/event_popup_controller.h"

#include "content/loaders/icons.h"
#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "gamestate/event_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "progress/events/event_banner_manager.h"
#include "progress/rewards/reward_popups.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

using Events = EventDataManager;
using gamestate::Store;

bool IsByWeight(const EventAbout& event) { return event.type == Events::SHIP_10000KG; }
// Weights are kept in tenths of a kilogram: 12345 becomes 1234.5.
std::string Kilograms(int tenths) { return FormatShortest(tenths / 10.0); }

Object& Front() { return *CommonUIManager::Instance->FrontCanvasChild; }

// The object is destroyed in the animation's end callback, so it is still there while it shrinks
// away.
void PopDownAndDestroy(Ref<Object> popup) {
  CommonAnimation::Instance().PopDown(popup, true, [popup] { Destroy(popup); }, nullptr, 0);
}

void ShowDetailPanel(EventDetailPanel& panel) {
  panel.button->on_click.Add(panel, [&panel] { PopDownAndDestroy(panel.object()); });
  CommonAnimation::Instance().PopUp(panel.object(), true, true, {}, true, 0, true);
}

void ShowItemPopup(int item_no, const std::string& title) {
  // An unknown item number gives an empty record, so the panel still opens, with blank texts.
  const ItemData about = OtherDataManager::GetInstance().GetItemAbout(item_no).value_or(ItemData{});
  const bool is_mushroom = item_no >= item::kMushroomPack && item_no <= item::kLastMushroom;
  const auto panel = Instantiate(BuildEventItemPanel, Front());
  panel->image->sprite = ItemIcon(item_no);
  panel->title_text->SetText(title);
  panel->name_text->SetText(about.name);
  panel->detail_text->SetText(about.about);
  panel->note_text->SetText(Tr("event", 22) + "\n" + Tr("event", is_mushroom ? 24 : 23));
  ShowDetailPanel(*panel);
}

void ShowPigPopup(int kind) {
  const PigAboutData about = PigDataManager::GetInstance().GetPigAbout(kind).value_or(PigAboutData{});
  const auto panel = Instantiate(BuildEventPigPanel, Front());
  panel->image->sprite = PigIcon(kind);
  panel->title_text->SetText(about.name);
  panel->stars->SetCount(about.rare);
  ShowDetailPanel(*panel);
}

}  // namespace

EventPhase PhaseOf(const EventAbout& event) {
  // Read once, so that both comparisons see the same moment.
  const DateTime now = Clock::UtcNow();
  if (now < event.start_date_utc) return EventPhase::kComing;
  return now > event.end_date_utc ? EventPhase::kEnded : EventPhase::kRunning;
}

std::string EventCountDownText(const EventAbout& event) {
  const EventPhase phase = PhaseOf(event);
  if (phase == EventPhase::kEnded) return Tr("event", 13);
  const bool coming = phase == EventPhase::kComing;
  const TimeSpan left = (coming ? event.start_date_utc : event.end_date_utc) - Clock::UtcNow();
  // The started hour counts as a whole one. With 2 days, 5 hours and 10 minutes left the text gets
  // 2 and 6; with 5 hours and 10 minutes it gets 6. Below one hour this is 1, which selects the
  // texts that take no number.
  const int hours = left.Hours() + 1;
  if (left.Days() >= 1) return Tr("event", coming ? 2 : 3, left.Days(), hours);
  return hours < 2 ? Tr("event", coming ? 17 : 18) : Tr("event", coming ? 26 : 27, hours);
}

std::string EventPeriodText(const EventAbout& event) {
  const auto local = [](DateTime utc) { return Util::GetLocalTime(utc).ToString("MM/dd(HH:mm)"); };
  return fmt::format("{}  {}  {}", local(event.start_date_utc), Tr("event", 7), local(event.end_date_utc));
}

std::string FormatEventScore(const EventAbout& event, int score) {
  return IsByWeight(event) ? Kilograms(score) + Tr("event", 28) : std::to_string(score) + Tr("event", 5);
}

void LoadEventPicture(int event_no, Ref<Image> image) {
  // Drawn as large as its frame allows, in its own shape.
  Events::SetEventBanner(event_no, image, [image] {
    const Vec2 native = RectOf(image).Size(), room = RectOf(*image->object().Parent()).Size();
    // Both sides are divisors below; an image without a size keeps its placement.
    if (native.x <= 0 || native.y <= 0) return;
    // The smaller ratio wins, so neither side sticks out. An 800 by 200 picture in a frame of 700
    // by 180 is scaled by min(0.875, 0.9) and becomes 700 by 175.
    RectOf(image).Place(
        Placement::At(anchor::kCenter, Vec2(0), native * std::min(room.x / native.x, room.y / native.y)));
  });
}

Ref<EventPopupController> EventPopupController::ShowEventPopup() {
  const std::optional<EventAbout> event = Events::GetCurrentEventAbout();
  if (!event) return nullptr;
  const auto popup = Instantiate(BuildEventPopup, Front());
  // Has to be set before SetEventInfo, which takes everything it shows from this copy.
  popup->event_ = *event;
  popup->SetEventInfo();
  CommonAnimation::Instance().PopUp(popup->object(), true, true, {}, false, CommonAnimation::kDefaultTime, true);
  return popup;
}

void EventPopupController::SetEventInfo() {
  // Phase and score are read first because the methods called below depend on them. They are not
  // read again, so an open popup keeps the state it was opened in.
  phase_ = PhaseOf(event_);
  score_ = Events::GetEventScore(event_.event_no);
  LoadEventPicture(event_.event_no, event_banner);
  score_title_text->SetText(Tr("event", IsByWeight(event_) ? 29 : 4));
  event_info_text->SetText(event_.info);
  info_title_text->SetText(EventCountDownText(event_));
  date_text->SetText(EventPeriodText(event_));
  target_text->SetText(event_.target_text);

  if (phase_ == EventPhase::kComing) {
    score_text->SetText(Tr("event", 9));
    theme::CaptionOf(entry_button)->SetText(Tr("event", 9));
    entry_button->interactable = false;
  } else if (phase_ == EventPhase::kEnded) {
    ShowEnded();
  } else if (Events::IsEventEntry(event_.event_no)) {
    ShowEntered();
  } else {
    // The event runs but the player has not entered: a notice stands in place of the score, and
    // this is the one state in which the button enters.
    score_text->SetText(fmt::format("<size=35>{}</size>", Tr("event", 16)));
    entry_button->on_click.Add(this, &EventPopupController::Enter);
  }

  if (event_.type == Events::STAMP_RALLY) AddStampRallyRow();
  for (const EventPrizeAbout& prize : event_.prize_about_array) {
    const bool by_weight = IsByWeight(event_);
    const auto row = AddPrizeRow(
        prize, score_, by_weight ? Tr("event", 30, Kilograms(prize.need_count)) : Tr("event", 14, prize.need_count),
        {.name = "PrizeRow"});
    // Replaces the plain numbers that AddPrizeRow wrote, which for a weight are tenths: a need of
    // 100000 has to read 10000kg.
    if (by_weight) row->rate_text->SetText(fmt::format("{}kg/{}kg", Kilograms(score_), Kilograms(prize.need_count)));
  }
}

// Runs on opening for a player who has already entered, and from Enter's callback once an entry
// has gone through.
void EventPopupController::ShowEntered() {
  score_text->SetText(FormatEventScore(event_, score_));
  theme::CaptionOf(entry_button)->SetText(Tr("event", 11));
  entry_button->interactable = false;
}

void EventPopupController::ShowEnded() {
  const int event_no = event_.event_no;
  score_text->SetText(FormatEventScore(event_, score_));
  std::vector<EventPrizeAbout> reached;
  // A settled event skips this, which leaves the list empty and shows the end text in place of the
  // button.
  if (!Events::IsEventEnd(event_no)) {
    const std::vector<EventPrizeAbout> special = Store().GetEventSpPrizeAbout(event_no);
    if (event_.type == Events::STAMP_RALLY && !special.empty() && Events::IsStampRallyClear(event_no))
      reached.push_back(special.front());
    std::ranges::copy_if(event_.prize_about_array, std::back_inserter(reached),
                         [this](const EventPrizeAbout& prize) { return prize.need_count <= score_; });
    // With nothing to hand out there is no claim to wait for, so the event is settled at once.
    if (reached.empty()) Events::SetEventEnd(event_no);
  }
  entry_button->object().SetActive(!reached.empty());
  end_text->object().SetActive(reached.empty());
  theme::CaptionOf(entry_button)->SetText(Tr("event", 12));
  // The list is copied into the listener, as it has to last until the tap.
  entry_button->on_click.Add(this, [this, reached] { TakePrizes(reached); });
}

Ref<GoalRow> EventPopupController::AddPrizeRow(const EventPrizeAbout& prize, int reached, const std::string& condition,
                                               GoalRowPlan plan) {
  plan.has_icon = true;
  const auto row = Instantiate(BuildGoalRow, *scroll_view->content, plan);
  row->icon->sprite = ItemIcon(prize.item_no);
  row->count_text->SetText(fmt::format("x{}", prize.item_num));
  // A count of 1 is not worth a tag, so the plate stays hidden.
  theme::PlateOf(row->count_text).SetActive(prize.item_num >= 2);
  row->title_text->SetText(condition);
  row->rate_text->SetText(fmt::format("{}/{}", reached, prize.need_count));
  // Testing this first also keeps a need of 0 out of the division, as any score from 0 up
  // completes it. Below the need the bar gets the share: 3 of 12 gives 0.25.
  if (reached >= prize.need_count) {
    row->ShowComplete(true);
  } else {
    row->ShowProgress(static_cast<float>(reached) / prize.need_count);
  }
  row->button->on_click.Add(this, [item_no = prize.item_no, condition] { ShowItemPopup(item_no, condition); });
  return row;
}

void EventPopupController::AddStampRallyRow() {
  const int event_no = event_.event_no;
  const std::vector<EventPrizeAbout> special = Store().GetEventSpPrizeAbout(event_no);
  if (special.empty()) return;
  const std::vector<int> kinds = Store().GetEventStampRallyPigNo(event_no);
  const std::vector<int> shipped = Events::GetStampRallyShipmentPigs(event_no);
  // The special prize's progress is the number of wanted kinds shipped so far, not the event's
  // score.
  const auto row = AddPrizeRow(special.front(), std::ssize(shipped), Tr("event", 31),
                               {.name = "RallyRow", .extra_height = kStampSlotsHeight});
  const std::vector<StampSlot> slots = BuildStampSlots(*row, std::ssize(kinds));
  for (size_t i = 0; i < kinds.size(); ++i) {
    const int kind = kinds[i];
    slots[i].button->interactable = phase_ != EventPhase::kComing;
    // Before the start the slots keep their question marks and take no taps, so the wanted kinds
    // stay secret.
    if (phase_ == EventPhase::kComing) continue;
    slots[i].icon->sprite = PigIcon(kind);
    slots[i].button->on_click.Add(this, [kind] { ShowPigPopup(kind); });
    if (!std::ranges::count(shipped, kind)) continue;
    if (Store().IsStampedStampRallyPig(event_no, kind)) {
      slots[i].stamp->SetActive(true);
    } else {
      // Recorded as soon as the stamp is due, so its drop plays once for a kind; later openings
      // show it in place.
      Store().SetStampedStampRallyPig(event_no, kind);
      StampLater(this, slots[i].stamp);
    }
  }
}

void EventPopupController::Enter() {
  PlaySound("click");
  Events::SetEventEntry(event_.event_no, [self = Ref(this)] {
    // The banner gets its score even if the popup was closed while the request was under way.
    Rovo_EventBannerManager::Instance()->ControlScoreObject(true);
    if (self) self->ShowEntered();
  });
}

void EventPopupController::TakePrizes(const std::vector<EventPrizeAbout>& prizes) {
  const int event_no = event_.event_no;
  // Stops a tap on a popup whose prizes have already been handed out.
  if (Events::IsEventEnd(event_no)) return;
  PlaySound("click");
  std::vector<Reward> rewards;
  for (const EventPrizeAbout& prize : prizes) rewards.push_back({Common::ITEM, prize.item_no, prize.item_num});
  Events::CheckFinalScore(event_no, [self = Ref(this), event_no, rewards] {
    // The button can be tapped again while the last request is under way.
    if (Events::IsEventEnd(event_no)) return;
    // Marking the event as ended goes into the claim together with the rewards; that mark is what
    // both checks above rely on to pay once.
    ClaimRewards([&] { Events::SetEventEnd(event_no); }, rewards);
    BonusPopupController::ShowClaimed(Tr("event", 19), Tr("event", 20), rewards, [self] {
      if (self) self->ClosePopup();
    });
  });
}

void EventPopupController::ClosePopup() {
  PlaySound("cancel");
  PopDownAndDestroy(object());
}

}  // namespace marl
