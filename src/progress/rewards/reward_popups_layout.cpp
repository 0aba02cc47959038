/*
 * Builds the four announcement popups and hands their parts to the controllers through public
 * fields. Each builder first calls Announcement, which makes the root, the controller and the
 * hidden panel, and then fills the panel's body around a stage made by Showcase. Showcase also
 * sets the object that turns, so it has to run before code that reads the popup's frame. The two
 * gift popups share AddGift; the login bonus adds the coming days and a second button.
 */
#include "progress/rewards/reward_popups.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;

// The popup fills the screen, so that its panel can drop in from above. Until then it is unseen but catches taps:
// leaving the scene between two popups would drop the rest of their chain.
template <class T>
std::pair<Ref<T>, PopupFrame> Announcement(Object& parent, std::string name, PopupPlan plan) {
  Object& root = Group(parent, std::move(name));
  Blocker(root);
  const Ref<T> popup = root.Add<T>();
  plan.name = "Panel";
  // Appended after the buttons already in the plan, because BuildLoginBonusPopup takes the first
  // button of the frame as its ad button. Close is virtual, so this pointer to the base's member
  // still reaches the override in BonusPopupController.
  plan.buttons.push_back(Main("Btn_RewardOk", {"bonus", 4}, &AnnouncementPopup::Close));
  const PopupFrame frame = Popup(root, plan);
  popup->panel = Hidden(frame.root);
  return {popup, frame};
}

// The prize, in front of turning rays and confetti.
Ref<Image> Showcase(AnnouncementPopup& popup, Object& body, Color color, const Placement& place) {
  const auto stage = Well(body, "Showcase", place, color);
  // The mask takes the well's own radius, so the rays, 1100 square on stages no more than 380
  // high, are cut off along its rounded edge.
  stage->object().Add<Mask>()->radius = stage->style.radius;
  Rays(stage, Size(1100, 1100), WithAlpha(kWhite, 0.85f));
  Picture(stage, "progress/confetti", Size(960, 380));
  popup.frame = Group(stage, "Frame", Size(280, 280));
  return Icon(popup.frame, {});
}

void AddGift(BonusPopupController& popup, const PopupFrame& frame, const Placement& stage, const Placement& name) {
  popup.ribbon_text = frame.title;
  popup.item_image = Showcase(popup, frame.body, Rgb(0xffe59a), stage);
  // This tag and the points tag below have the same placement, so only one of them can be read at
  // a time. The count starts in view and the points start hidden; whoever shows one must hide the
  // other.
  popup.num_text = Named("Count", Tag(PlateOf(popup.frame), "", Center(150, -112, 170, 72), kMain));
  popup.item_num = PlateOf(popup.num_text);
  popup.point_text = Named("Points", Tag(PlateOf(popup.frame), "", Center(150, -112, 170, 72), kYellow));
  popup.point_num = Hidden(PlateOf(popup.point_text));
  popup.item_text = Hidden(Named("Name", Label(frame.body, "", name, {.size = kLargeText})));
}

}  // namespace

Ref<RankPopupController> BuildRankPopup(Object& parent) {
  const auto [popup, frame] =
      Announcement<RankPopupController>(parent, "RankPopup", {.size = {1060, 840}, .title = {"common", 134}});
  popup->rank_image = Showcase(*popup, frame.body, Rgb(0xaee0f5), TopStrip(350));
  popup->rankup_text = Label(frame.body, "", TopStrip(76, 364), {.size = 52});
  popup->detail_text = Label(frame.body, "", BottomStrip(118), {.size = 36, .color = kQuiet});
  return popup;
}

Ref<BadgePopupController> BuildBadgePopup(Object& parent) {
  const auto [popup, frame] = Announcement<BadgePopupController>(
      parent, "BadgePopup", {.size = {1060, 850}, .title = {"common", 138}, .tone = kPurple});
  popup->image = Showcase(*popup, frame.body, Rgb(0xdcc8f5), TopStrip(340));
  popup->name_text = Label(frame.body, "", TopStrip(76, 352), {.size = kLargeText});
  const auto how = Well(frame.body, "How", BottomStrip(132));
  Label(how, {"common", 136}, TopStrip(44, 10, 20), {.size = kSmallText, .color = kQuiet});
  popup->detail_text = Label(how, "", BottomStrip(68, 10, 20));
  return popup;
}

Ref<BonusPopupController> BuildBonusPopup(Object& parent) {
  const auto [popup, frame] =
      Announcement<BonusPopupController>(parent, "BonusPopup", {.size = {1000, 760}, .title = {"bonus", 2}});
  AddGift(*popup, frame, TopStrip(360), BottomStrip(112));
  return popup;
}

Ref<BonusPopupController> BuildLoginBonusPopup(Object& parent) {
  const auto [popup, frame] = Announcement<BonusPopupController>(
      parent, "LoginBonusPopup",
      {.size = {1300, 780},
       .title = {"bonus", 1},
       .buttons = {Go("Btn_Double", {"bonus", 1000}, &BonusPopupController::WatchAdToDouble)}});
  // The stage and the name keep to the left 760 units and the coming days take the right 410. That
  // leaves 130 of the panel's 1300 for margins and the gap, so widening one side means narrowing
  // the other.
  AddGift(*popup, frame, TopLeft(0, 0, 760, 380), BottomLeft(0, 0, 760, 112));
  popup->show_ad_button = WithIcon(frame.buttons.front(), "theme/play");

  const auto coming = Well(frame.body, "ComingDays", RightStrip(410));
  popup->next_item_list = Hidden(Column(coming, Fill(18), {.gap = 12}));
  Label(popup->next_item_list, {"bonus", 3}, Height(54), {.color = kQuiet});
  for (const int day_key : {1001, 1002, 1003}) {
    const auto day = Card(popup->next_item_list, "Day", Height(126));
    // Images are collected in card order: index 0 stands beside text 1001 and index 2 beside 1003.
    // There are three, so a longer list of days has no image to go to.
    popup->next_item_image_array.push_back(Icon(day, {}, Left(14, 2, 104, 104)));
    LeftLabel(day, {"bonus", day_key}, Fill({134, 12, 14, 8}), 34);
  }
  return popup;
}

}  // namespace marl
