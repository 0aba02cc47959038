#include "gamestate/scene_names.h"
#include "progress/events/event_banner_manager.h"
#include "progress/events/event_popup_controller.h"

namespace marl {
namespace {

using namespace theme;

struct Fact {
  Ref<Text> title, value;
};

Fact FactRow(Object& column, Words title) {
  const auto row = Well(column, "Fact", Height(68));
  return {LeftLabel(row, std::move(title), LeftStrip(180, 24, 4), kSmallText, kQuiet),
          RightLabel(row, "", Fill({210, 4, 24, 4}), 34)};
}

// The shared frame of both panels. The title stays empty until the caller sets it, and the
// references that just one kind of panel uses are left for its own builder to fill.
PopupWith<EventDetailPanel> DetailPanel(Object& parent, std::string name, Vec2 size) {
  auto panel = Popup<EventDetailPanel>(parent, {.name = std::move(name), .size = size, .title = "", .tone = kInfo});
  panel->title_text = panel.title;
  panel->button = Tappable(panel.root);
  panel->button->DropFeedback();
  Blocker(panel.root);
  Label(panel.body, {"event", 1000}, BottomStrip(44, -16), {.size = kSmallText, .color = kQuiet});
  return panel;
}

}  // namespace

void BuildEventBanner(Rovo_EventBannerManager& manager, Object& parent) {
  // Placed by its middle from the top left corner; until a picture comes, the stand-in has the usual shape.
  const Placement place{anchor::kTopLeft, anchor::kTopLeft, anchor::kCenter, Vec2(0), {345.5056f, 125}};
  // In front of the title bars, which its place crosses in some scenes.
  Object& banner = Hidden(Group(parent, "Btn_EventBanner", place));
  manager.EventBannerBtn = Tappable(banner, [manager = Ref(&manager)] { manager->ControlEventBanner(); });
  manager.picture = Icon(banner, "progress/rosette");
  manager.EventScoreText = Named("EventScore", Tag(banner, "", Bottom(0, -32, 210, 48), kGo));
  // The reference is to the plate behind the text, so that switching it takes the background
  // along.
  manager.EventScoreObject = Hidden(PlateOf(manager.EventScoreText));
  manager.EventEndObject = Hidden(PlateOf(Named("EventEnded", Tag(banner, {"event", 1001}, Bottom(0, -32, 250, 48)))));
}

void PlaceEventBanner(Rovo_EventBannerManager& manager, const std::string& scene) {
  // The x values come from FitBanner and grow with the picture's width, while the y values are
  // fixed.
  const bool on_map = scene == scene_name::kMap;
  RectOf(manager.EventBannerBtn)
      .SetAnchoredPosition(on_map ? Vec2(manager.eventMapImageX, Rovo_EventBannerManager::kMapImageY)
                                  : Vec2(manager.eventOtherImageX, Rovo_EventBannerManager::kOtherImageY));
}

Ref<EventPopupController> BuildEventPopup(Object& parent) {
  auto popup = Popup<EventPopupController>(
      parent,
      {.name = "EventPopup", .size = {1780, 910}, .title = {"event", 1}, .close = &EventPopupController::ClosePopup});
  Object& about = Column(popup.body, LeftStrip(700), {.gap = 8});
  popup->event_banner = Icon(Group(about, "Banner", Height(180)), "progress/rosette");
  popup->info_title_text = Named("CountDown", Label(about, "", Height(54), {.size = 40, .color = kPink.edge}));
  popup->event_info_text = Label(about, "", Height(164), {.size = 32});
  popup->date_text = FactRow(about, {"event", 6}).value;
  popup->target_text = FactRow(about, {"event", 8}).value;
  // The title is blank because it depends on the event's type; SetEventInfo chooses it.
  const Fact score = FactRow(about, "");
  popup->score_title_text = score.title;
  popup->score_text = Named("Score", score.value);
  popup->entry_button = MainButton(popup.body, "Btn_Entry", {"event", 10}, BottomLeft(120, -6, 460, kButtonHeight));
  // Shares the lower left corner with the entry button; ShowEnded leaves just one of the two
  // active.
  popup->end_text = Hidden(Named("EndText", Label(popup.body, {"event", 25}, BottomLeft(0, 0, 700, 100))));
  // The left column is 700 wide, so starting at 724 leaves a gap of 24.
  popup->scroll_view = ScrollList(Well(popup.body, "Prizes", Fill({724, 0, -10, 0})), "List", Fill({6, 6, 4, 6}));
  return popup;
}

Ref<EventDetailPanel> BuildEventItemPanel(Object& parent) {
  const auto panel = DetailPanel(parent, "ItemPanel", {1200, 680});
  panel->image = Icon(Well(panel.body, "Picture", TopLeft(0, 0, 340, 340)), {}, Fill(40));
  Object& words = Group(panel.body, "Words", Fill({376, 200, 0, 0}));
  panel->name_text = LeftLabel(words, "", TopStrip(76), 50);
  LeftLabel(words, {"event", 21}, TopStrip(44, 84), kSmallText, kQuiet);
  // 134 keeps the text below the caption, which ends at 84 + 44 = 128.
  panel->detail_text = Label(words, "", Fill({0, 0, 0, 134}), {.size = 36, .align = anchor::kTopLeft});
  panel->note_text = Label(Well(panel.body, "Note", BottomStrip(130, 46)), "", Fill({24, 10}), {.size = 32});
  return panel;
}

Ref<EventDetailPanel> BuildEventPigPanel(Object& parent) {
  const auto panel = DetailPanel(parent, "PigPanel", {860, 700});
  panel->image = Icon(Well(panel.body, "Picture", TopStrip(400), kSand), {}, Fill(16));
  panel->stars = Stars(panel.body, Bottom(0, 52, 420, 84));
  return panel;
}

std::vector<StampSlot> BuildStampSlots(GoalRow& row, int count) {
  Object& line = Row(row, BottomStrip(kStampSlotsHeight - 20, 22, 16), {.gap = 16});
  // Slots shrink so that they fit a width of 800 with their gaps. Four would get 800 / 4 - 16 =
  // 184 and are capped at 150; eight get 84, taking 8 * 84 + 7 * 16 = 784. A count of 0 is raised
  // to 1 for the division alone, and the result is then empty.
  const float size = std::min(150.f, 800.f / std::max(count, 1) - 16);
  std::vector<StampSlot> slots;
  for (int i = 0; i < count; ++i) {
    const auto slot = Well(line, "StampSlot", Size(size, size), Rgb(0xffe9ae));
    slots.push_back({Tappable(slot), Icon(slot, "theme/question", Fill(8)),
                     Hidden(Named("PigStamp", Icon(slot, "progress/stamp", BottomRight(12, -10, 92, 92))))->object()});
  }
  return slots;
}

}  // namespace marl
