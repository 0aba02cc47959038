/*
 * Builds one row as a card and stores its parts in the GoalRow, leaving texts and pictures to the
 * caller.
 */
#include "progress/goal_row.h"

namespace marl {

Ref<GoalRow> BuildGoalRow(Object& list, const GoalRowPlan& plan) {
  using namespace theme;
  constexpr float kHeight = 144, kGaugeWidth = 300;
  const auto card = Card(list, plan.name, Height(kHeight + plan.extra_height));
  const auto row = card->object().Add<GoalRow>();
  row->button = Tappable(card);
  row->button->pressed_scale = 0.985f;
  row->selection =
      Hidden(Shape(card, "Selection", {.fill = Rgb(0xfff3d0), .radius = 28, .border = 7, .border_color = kMain.face}))
          ->object();

  // The line keeps the top 144 whatever the plan says; extra height lies below it, so a rally row
  // with 170 more is 314 high.
  Object& line = Group(card, "Line", TopStrip(kHeight));
  Object& picture = Group(line, "Prize", Left(18, 2, 116, 116));
  // Without an icon the group is switched off but still built, so the references into it are set
  // either way.
  picture.SetActive(plan.has_icon);
  row->icon = Icon(picture, {});
  row->count_text = Tag(picture, "", BottomRight(16, -4, 76, 46), kMain);
  Hidden(PlateOf(row->count_text));
  row->tmp_image = Hidden(Named("Temporary", Icon(picture, "common/temporary", BottomRight(8, -4, 52, 52))))->object();

  // The right margin is the gauge's 300 plus 40, and without an icon the words move left from 166
  // to 30.
  Object& words = Group(line, "Words", Fill({plan.has_icon ? 166.f : 30.f, 16, kGaugeWidth + 40, 12}));
  row->title_text = LeftLabel(words, "", plan.has_detail ? TopStrip(56) : Fill());
  row->detail_text = LeftLabel(words, "", BottomStrip(60), kSmallText, kQuiet);

  Object& gauge = Group(line, "Gauge", RightStrip(kGaugeWidth, 24, 16));
  row->rate_text = Named("Rate", Label(gauge, "", TopStrip(52), {.size = 32}));
  row->bar = Bar(gauge, BottomStrip(46, 10));
  row->complete_image = Hidden(PlateOf(Tag(gauge, {"board", 1000}, Fill({0, 8, 70, 54}), kYellow)));
  row->check_image = Hidden(Named("Stamp", Icon(gauge, "progress/stamp", BottomRight(12, -8, 76, 76))))->object();
  row->new_image = Hidden(Named("New", PlateOf(Tag(line, {"board", 1001}, TopRight(14, 8, 104, 40)))));
  return row;
}

}  // namespace marl
