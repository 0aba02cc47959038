// One line of a list of things to reach: a rank's requirement, a badge, a bonus quest or an event's prize.
#pragma once

#include "ui/theme.h"

namespace marl {

class GoalRow : public Component {
 public:
  void ShowProgress(float share) { bar->SetValue(share); }
  // A fresh stamp comes down a moment later; an old one is simply there.
  void ShowComplete(bool is_fresh);

  Ref<Button> button;
  Ref<Image> icon;
  Ref<Text> title_text, detail_text, rate_text;
  Ref<theme::BarView> bar;
  // These start hidden.
  Ref<Text> count_text;  // on the icon; show its parent
  Ref<Object> complete_image, check_image, new_image, tmp_image, selection;
};

// Shows a stamp after a quarter of a second, dropping it from ten times its size.
Task<> StampLater(Owner owner, Ref<Object> stamp);

struct GoalRowPlan {
  std::string name = "Row";
  bool has_icon = false, has_detail = false;
  float extra_height = 0;  // room below the line
};
Ref<GoalRow> BuildGoalRow(Object& list, const GoalRowPlan& plan);

}  // namespace marl
