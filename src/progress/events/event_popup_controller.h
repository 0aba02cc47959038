// The popup of the current event: it announces it, takes the entry, shows the way to each prize, and hands the prizes
// out after the end. It destroys itself when it closes.
#pragma once

#include "datastore/records.h"
#include "progress/goal_row.h"

namespace marl {

enum class EventPhase { kComing, kRunning, kEnded };
EventPhase PhaseOf(const EventAbout& event);  // the moments of its start and end count as running

std::string EventCountDownText(const EventAbout& event);  // to the start, or to the end
std::string EventPeriodText(const EventAbout& event);
std::string FormatEventScore(const EventAbout& event, int score);  // with its unit
// Downloads the event's picture into an image that fills its parent.
void LoadEventPicture(int event_no, Ref<Image> image);

class EventPopupController : public Component {
 public:
  // Absent, and nothing shows, when there is no current event.
  static Ref<EventPopupController> ShowEventPopup();

  void Enter();
  void ClosePopup();

  Ref<ScrollView> scroll_view;
  Ref<Image> event_banner;
  Ref<Text> info_title_text, score_title_text, score_text, event_info_text, date_text, target_text, end_text;
  Ref<Button> entry_button;

 private:
  void SetEventInfo();
  void ShowEntered();
  void ShowEnded();
  void AddStampRallyRow();
  Ref<GoalRow> AddPrizeRow(const EventPrizeAbout& prize, int reached, const std::string& condition, GoalRowPlan plan);
  void TakePrizes(const std::vector<EventPrizeAbout>& prizes);

  EventAbout event_;
  EventPhase phase_ = EventPhase::kComing;
  int score_ = 0;
};

// A closer look at a prize or at a wanted pig. A tap anywhere on it closes it.
struct EventDetailPanel : Component {
  Ref<Button> button;
  Ref<Image> image;
  Ref<Text> title_text, name_text, detail_text, note_text;  // the last three: items only
  Ref<theme::StarsView> stars;                              // pigs only
};

struct StampSlot {
  Ref<Button> button;
  Ref<Image> icon;  // a question mark at first
  Ref<Object> stamp;
};
inline constexpr float kStampSlotsHeight = 170;

Ref<EventPopupController> BuildEventPopup(Object& parent);
Ref<EventDetailPanel> BuildEventItemPanel(Object& parent);
Ref<EventDetailPanel> BuildEventPigPanel(Object& parent);
std::vector<StampSlot> BuildStampSlots(GoalRow& row, int count);

}  // namespace marl
