// The rules of timed events: which is current, entering it, its score and stamp rally, and its settlement.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "gamestate/owner.h"
#include "gamestate/server_request.h"

namespace marl {

class EventDataManager {
 public:
  // Values of EventAbout::type. Any other scores like SHIP_COUNT.
  enum EventType { SHIP_COUNT = 1, SHIP_10000KG = 2, STAMP_RALLY = 3 };

  // The event to show, with its prizes: from three days before its start until it is over for this player.
  static std::optional<EventAbout> GetCurrentEventAbout();
  // Whether any event is running; the number is not compared.
  static bool IsEventOpen(int event_no);
  static std::optional<EventAbout> GetEntryEvent();

  // The player's record.
  static void CheckEventScore(const PigData& pig_data);
  static void AddEventScore(int event_no, int amount) { SetEventScore(event_no, GetEventScore(event_no) + amount); }
  static int GetEventScore(int event_no) { return gamestate::Store().GetEventScore(event_no); }
  static void SetEventScore(int event_no, int score) { gamestate::Store().SetEventScore(event_no, score); }
  static bool IsEventEntry(int event_no) { return gamestate::Store().IsEventEntry(event_no); }
  static bool IsEventEnd(int event_no) { return gamestate::Store().IsEventEnd(event_no); }
  static void SetEventEnd(int event_no) { gamestate::Store().SetEventEnd(event_no); }
  static std::vector<int> GetStampRallyShipmentPigs(int event_no);
  static bool IsStampRallyClear(int event_no);

  // Both call the handler on success only. The entry is recorded after its handler has run.
  static Task<> SetEventEntry(int event_no, Action handler);
  static Task<> CheckFinalScore(int event_no, Action handler);

  // Downloads the picture into `banner` at its own size, then runs `call`. Silent when it fails or `banner` is gone.
  static Task<> SetEventBanner(int event_no, Ref<Image> banner, Action call = {});

  // The requests; each shows its own error popup.
  static Task<bool> SendEventEntryAsync(int event_no);
  static Task<bool> CheckFinalScoreAsync(int event_no);
  static Task<bool> CheckFinalStampRallyScoreAsync(int event_no);
  static Task<bool> SendEventPrizeGet(int event_no);
  static void ShowError(int code, Action handler = {}) { PostErrorPopup(code, std::move(handler)); }
};

}  // namespace marl
