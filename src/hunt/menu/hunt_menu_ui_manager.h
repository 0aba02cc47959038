// The hunt menu: the player picks a ground and a ticket, if rank, room on the farm and tickets allow.
#pragma once

#include <map>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"
#include "hunt/hunt_common_script.h"
#include "hunt/hunt_mode.h"

namespace marl {

class HuntMenuUIManager : public Component {
 public:
  using TicketType = HuntCommonScript::TicketType;

  static inline Ref<HuntMenuUIManager> Instance;

  void PopUpEvent(HuntMode mode);  // makes it the chosen ground
  void ShowTickets(TicketType type, int count);

  // Set by the layout
  struct Ticket {
    Ref<Button> button;
    Ref<Object> lock_mark;
    std::vector<Ref<Text>> counters;
  };
  std::map<TicketType, Ticket> tickets;
  std::map<HuntMode, Ref<Button>> ground_buttons;
  Ref<Button> YesBut, WorldHunt, ReturnBut, Close, Cancel;
  Ref<Text> UsingWillStartHuntText, EnterDescript, PopUpTitle;
  Ref<Object> InfoPopUp, TicketModePractice, TicketModeElse, TicketModeEvent, WorldGoRoot;
  std::vector<Ref<Object>> HuntSceneIcon_Text;  // in the order of HuntMode
  std::vector<Ref<Button>> Music_id1_HuntBut, Music_CancelBut;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void ButtonAddListenerEvent();
  void DatabaseCatchEvent();
  void ShowWorld(bool shown);
  void UpdatePopUp();

  // Entering
  void TicketButEvent(TicketType type);
  void ShowRankHint();
  void NoTicketEvent(TicketType type);
  void Enter(TicketType type);

  // The first hunt's lesson
  void Tutorial();
  void Tutorial2();

  int rank_at_start_ = 0;
};

}  // namespace marl
