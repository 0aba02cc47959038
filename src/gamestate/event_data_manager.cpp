#include "gamestate/event_data_manager.h"

#include <algorithm>

#include "gamestate/pig/pig_rules.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using gamestate::upcalls;

constexpr int kDaysAnnounced = 3;
constexpr int kDaysShownAfterEnd = 7;

Task<bool> SendEventRequest(Endpoint endpoint, int event_no, std::optional<int> score = {}) {
  ServerRequest request(endpoint);
  request.ReportHttpStatus().OwnerNo().Add("eno", event_no);
  if (score) request.Add("sc", *score);
  co_return (co_await request.CheckId().Cash().Send()).AcceptedOrShowError();
}

std::optional<EventAbout> RunningEvent() {
  const std::optional<EventAbout> event = Store().GetCurrentEventAbout(gamestate::UtcNowText());
  return event && Clock::UtcNow() <= event->end_date_utc ? event : std::nullopt;
}

}  // namespace

std::optional<EventAbout> EventDataManager::GetCurrentEventAbout() {
  const DateTime now = Clock::UtcNow();
  std::optional<EventAbout> event = Store().GetCurrentEventAbout(now.AddDays(kDaysAnnounced).ToString());
  if (!event) return {};
  if (!IsEventEntry(event->event_no) && now > event->end_date_utc) return {};
  if (IsEventEnd(event->event_no) && now >= event->end_date_utc.AddDays(kDaysShownAfterEnd)) return {};
  event->prize_about_array = Store().GetEventPrizeAbout(event->event_no);
  return event;
}

bool EventDataManager::IsEventOpen(int event_no) { return RunningEvent().has_value(); }

std::optional<EventAbout> EventDataManager::GetEntryEvent() {
  const std::optional<EventAbout> event = RunningEvent();
  return event && IsEventEntry(event->event_no) ? event : std::nullopt;
}

void EventDataManager::CheckEventScore(const PigData& pig_data) {
  const std::optional<EventAbout> event = GetEntryEvent();
  if (!event) return;
  if (event->type == STAMP_RALLY &&
      std::ranges::count(Store().GetEventStampRallyPigNo(event->event_no), pig_data.nType)) {
    Store().SetEventStampRallyShipmentPigNo(event->event_no, pig_data.nType);
  }
  const int tenths_of_a_kilogram = static_cast<int>((pig_data.weight + pig_rules::kAdultBaseWeight) * 10);
  AddEventScore(event->event_no, event->type == SHIP_10000KG ? tenths_of_a_kilogram : 1);
}

std::vector<int> EventDataManager::GetStampRallyShipmentPigs(int event_no) {
  return Store().GetEventStampRallyShipmentPigNo(event_no);
}

bool EventDataManager::IsStampRallyClear(int event_no) {
  const std::vector<int> shipped = GetStampRallyShipmentPigs(event_no);
  return std::ranges::all_of(Store().GetEventStampRallyPigNo(event_no),
                             [&](int kind) { return std::ranges::count(shipped, kind) > 0; });
}

Task<> EventDataManager::SetEventEntry(int event_no, Action handler) {
  if (!IsEventOpen(event_no) || IsEventEntry(event_no)) co_return;
  upcalls().ShowLoading();
  const bool accepted = co_await SendEventEntryAsync(event_no);
  upcalls().CloseLoading({});
  if (!accepted) co_return;
  Guarded("event entry", [&] { CallIfSet(handler); });
  Store().SetEventEntry(event_no);
}

Task<> EventDataManager::CheckFinalScore(int event_no, Action handler) {
  const std::optional<EventAbout> event = Store().GetEventAbout(event_no);
  if (!IsEventEntry(event_no) || !event) co_return;
  upcalls().ShowLoading();
  bool accepted = co_await CheckFinalScoreAsync(event_no);
  if (accepted && event->type == STAMP_RALLY && IsStampRallyClear(event_no)) {
    accepted = co_await CheckFinalStampRallyScoreAsync(event_no);
  }
  upcalls().CloseLoading({});
  if (!accepted) co_return;
  if (co_await SendEventPrizeGet(event_no)) CallIfSet(handler);
}

Task<bool> EventDataManager::SendEventEntryAsync(int event_no) {
  return SendEventRequest(Common::URL_SET_EVENT_ENTRY, event_no);
}

Task<bool> EventDataManager::CheckFinalScoreAsync(int event_no) {
  return SendEventRequest(Common::URL_CHECK_EVENT_SCORE, event_no, GetEventScore(event_no));
}

Task<bool> EventDataManager::CheckFinalStampRallyScoreAsync(int event_no) {
  return SendEventRequest(Common::URL_CHECK_STAMP_RALLY_EVENT_SCORE, event_no);
}

Task<bool> EventDataManager::SendEventPrizeGet(int event_no) {
  return SendEventRequest(Common::URL_SET_EVENT_PRIZE_GET, event_no);
}

Task<> EventDataManager::SetEventBanner(int event_no, Ref<Image> banner, Action call) {
  const std::optional<EventAbout> event = Store().GetEventAbout(event_no);
  if (!event) co_return;
  const http::Response response =
      co_await http::Get(Common::URL_EVENT_BANNER.Url() + http::Escape(event->banner_image_filename));
  const TexturePtr picture = response.Failed() ? nullptr : Texture::Decode(response.body);
  if (!picture || !banner) co_return;
  banner->SetTexture(picture);
  banner->SetNativeSize();
  CallIfSet(call);
}

}  // namespace marl
