// What the hunt menu hands to the play scene. It is born in the menu, crosses over, and ends with the play scene.
#pragma once

#include <array>

#include "engine/scene/object.h"

namespace marl {

// The steps of the first hunt's lesson.
namespace hunt_lesson {
enum Step { kNone, kPickGround, kPickTicket, kPressStart, kHold, kTurn, kLetGo, kShot, kTryAgain, kRealHunt };
}

class HuntCommonScript : public Component {
 public:
  enum class TicketType { None, Normal, Rare, Event };
  static constexpr TicketType kTickets[] = {TicketType::Normal, TicketType::Rare, TicketType::Event};

  static inline Ref<HuntCommonScript> Instance;

  TicketType ticketType = TicketType::None;
  hunt_lesson::Step Tutorial = hunt_lesson::kNone;
  bool IsRareHunt() const { return ticketType == TicketType::Rare; }

  // Requests for the play scene's first popup. They take effect at once when that scene is showing.
  void SetPracticeReward(bool shown);
  void SetSelectItem(bool shown);
  void RepeatRequests();

  // The tickets as they were last loaded. The menu's counters follow.
  static int TicketItem(TicketType type);
  int Tickets(TicketType type) const { return tickets_[static_cast<int>(type)]; }
  void SetTickets(TicketType type, int count);
  void LoadTickets(TicketType type);
  bool TakeTicket();  // of `ticketType`; false when there is none

 private:
  void Awake() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelFinishedLoading();

  bool practicereward_ = false, select_item_ = false;
  std::array<int, 4> tickets_{};
};

}  // namespace marl
