/*
 * Builds the notice board scene: a green with trees behind, the board with its four notes, and
 * four popups. BuildBoardScene adds the director first, because the notes' taps call it, and then
 * stores each widget it makes in the director's fields. The director's Start uses those fields
 * without null checks, so they must all be set before it runs. Popups are built last, on the same
 * canvas as the board.
 */
#include "content/loaders/adornment_slots.h"
#include "content/loaders/landscape_information.h"
#include "progress/board/board_director.h"
#include "ui/kit/camera_crop.h"

namespace marl {
namespace {

using namespace theme;
using Director = BoardScene_GameDirector;

void BuildGreen() {
  const auto camera = Camera::CreateMain({0, 2.6f, -11}, {0, 2, 0});
  camera->field_of_view = 32;
  camera->horizon = Rgb(0xfff3d6);
  camera->object().Add<CameraCrop>();

  Object& scenery = Object::Create("Scenery");
  scenery.AddChild("Grass", {0, 0, 8})
      .Add<MeshRenderer>(Mesh::Plane({70, 34}), Material::Create(shader::kFlat, Rgb(0x94d160)));
  // Each entry is read as x, depth and scale: the second number goes to z in the call below, and
  // the third is the tree's size.
  constexpr Vec3 kTrees[] = {{-7.4f, 3.5f, 1.5f}, {-11, 7, 1.8f},   {-8.5f, 14, 1.9f}, {-15, 17, 2.2f}, {-3, 20, 2.2f},
                             {7.2f, 3, 1.4f},     {10.5f, 8, 1.9f}, {8, 15, 2},        {15, 18, 2.2f},  {2.5f, 21, 2}};
  // x times 40 gives each tree a different third argument, such as -296 for the first, without
  // another column in the table.
  for (const Vec3 tree : kTrees) SpawnEverydayTree(scenery, {tree.x, 0, tree.y}, tree.x * 40, tree.z);
  BuildFence(scenery, {{-9, 1}, {9, 1}}, {.scale = 1.2f});
  // Comes last, once the grass, trees and fence are all under the scenery object.
  BatchStatic(scenery);
}

Object& BuildBoard(Object& canvas) {
  constexpr Color kPost = Rgb(0xb9814a), kCork = Rgb(0xd9a765);
  // Posts and frame share this style and differ only in fill and corner radius.
  const auto timber = [](Color fill, float radius) {
    return BoxStyle{.fill = fill,
                    .radius = radius,
                    .border = kLine,
                    .border_color = kOutline,
                    .edge = 8,
                    .edge_color = kTimber.edge};
  };
  for (const float x : {-520.f, 520.f}) {
    Shape(canvas, "Post", timber(kPost, 16), Bottom(x, 26, 76, 300));
    Picture(canvas, "progress/tuft", Bottom(x, 8, 220, 110));
  }
  const auto frame = Shape(canvas, "NoticeBoard", timber(kPost, 36), Center(0, -18, 1500, 770));
  // The margins leave a cork of 1444 by 708 inside the 1500 by 770 frame; the notes have to fit
  // within that.
  const auto cork = Shape(frame, "Cork", {.fill = kCork, .radius = 18, .border = kLine, .border_color = kOutline},
                          Fill({28, 34, 28, 28}));
  // Four seams, at 0.2, 0.4, 0.6 and 0.8 of the height, divide the cork into five planks.
  for (int plank = 1; plank < 5; ++plank) {
    Shape(cork, "Seam", {.fill = Rgb(0xbf8b4c)}, Placement::Stretch({6, -2}, {0, plank / 5.f}, {1, plank / 5.f}));
  }
  Picture(frame, "progress/bunting", Top(0, 4, 1470, 84));
  // Returns the cork, not the frame, so the notes are placed relative to its centre.
  return cork->object();
}

// The parts of a note that differ between notices: the icon to set or decorate, and an empty group
// for the caller to fill. The group is held by reference, so a Note is only for use while
// building.
struct Note {
  Ref<Image> icon;
  Object& status;
};

// A sheet pinned to the board, a little askew.
Note PinNote(Object& board, Ref<Director> director, Director::Notice notice, std::string name, Words title, Art icon,
             Tone tone, Vec2 place, float tilt) {
  // A sheet is 660 wide, so one centred at -354 runs from -684 to -24 and stays clear of its
  // neighbour on the right.
  const auto sheet = Panel(board, std::move(name), Center(place.x, place.y, 660, 284));
  sheet->style.radius = 20;
  // The disc, caption, pin and status are children of the sheet and tilt along with it.
  sheet->object().SetLocalEuler({0, 0, tilt});
  Tappable(sheet, [director, notice] { director->ShowPopup(notice); })->pressed_scale = 0.97f;
  const auto disc =
      Shape(sheet, "Disc", {.fill = glm::mix(tone.face, kWhite, 0.6f), .radius = 110}, Left(24, -4, 210, 210));
  Caption(sheet, std::move(title), Fill({246, 160, 24, 34}), 54, tone.edge);
  Shape(sheet, "Pin",
        {.fill = tone.face, .radius = 22, .border = 5, .border_color = kOutline, .gloss = 0.5f, .shadow = 6},
        Top(0, 18, 44, 44));
  // The disc ends at 24 + 210 = 234 from the left, so the status group starts at 256. Inside the
  // sheet it measures 370 by 126.
  return {Icon(disc, std::move(icon), Fill(14)), Group(sheet, "Status", Fill({256, 30, 34, 128}))};
}

// Puts the text above the bar. Together they need 62 + 52 + 6 = 120 in height, which fits both the
// note's status group of 126 and the popup's group of 122. The order of the pair matters, as
// callers unpack it with std::tie.
std::pair<Ref<BarView>, Ref<Text>> Tally(Object& parent, Color color) {
  return {Bar(parent, BottomStrip(52, 6), color),
          Named("Tally", Label(parent, "", TopStrip(62), {.size = kLargeText}))};
}

// Shared frame of the rank and badge popups: a summary on the left and a scrolling list on the
// right. T must have the fields filled in below. The whole PopupWith is returned, so that a caller
// can add to the body before keeping the behaviour.
template <class T>
PopupWith<T> ListPopup(Object& canvas, std::string name, Words title, Tone tone, Art emblem) {
  auto popup = Popup<T>(
      canvas,
      {.name = std::move(name), .size = {1680, 860}, .title = title, .close = &BoardPopup::ClosePopup, .tone = tone});
  Hidden(popup.root);
  const auto summary = Well(popup.body, "Summary", LeftStrip(440));
  // The name is looked up by BuildBoardScene to find the rank image, so a change here needs the
  // same change there.
  Named("Emblem", Icon(summary, std::move(emblem), Top(0, -24, 230, 230)));
  popup->info_title_text = Label(summary, "", TopStrip(100, 262, 20), {.size = 40});
  // The summary is stacked by hand: title from 262 to 362, progress from 366 to 488, remaining
  // count from 494. A taller row means moving those below it.
  std::tie(popup->bar, popup->status_text) = Tally(Group(summary, "Progress", TopStrip(122, 366, 40)), tone.face);
  popup->remain_text = Label(summary, "", TopStrip(76, 494, 20), {.size = kSmallText, .color = kQuiet});
  InfoButton(summary, "Btn_OwnerCard", {"board", 7}, BottomStrip(104, 26, 40), &BoardPopup::ShowOwnerCard);
  // Starts 20 to the right of the summary, which is 440 wide.
  popup->scroll_view = ScrollList(popup.body, "List", Fill({460, 0, -14, 0}));
  return popup;
}

Ref<BoardScene_BonusQuestPopupController> BuildBonusQuestPopup(Object& canvas) {
  using Quests = BoardScene_BonusQuestPopupController;
  auto popup = Popup<Quests>(
      canvas, {.name = "BonusQuestPopup", .size = {1720, 880}, .title = {"board", 25}, .close = &Quests::ClosePopup});
  Hidden(popup.root);
  // The right margin of 520 leaves room for the 506 wide side panel and a gap of 14.
  popup->scroll_view = ScrollList(popup.body, "List", Fill({-10, 0, 520, 0}));
  const auto side = Well(popup.body, "Info", RightStrip(506));
  Label(side, {"board", 11}, TopStrip(56, 14, 20), {.size = 32, .color = kQuiet});

  popup->hint = Group(side, "Hint");
  Icon(popup->hint, "progress/gift", Center(0, 90, 280, 280));
  Label(popup->hint, {"board", 1004}, Center(0, -150, 440, 170), {.size = 36});

  // The hint and the detail share the side panel. Only the hint is visible at first; the detail
  // starts hidden, with its texts still empty.
  Object& detail = *(popup->detail = Hidden(Group(side, "Detail", Fill({24, 150, 24, 70}))));
  popup->title_text = Label(detail, "", TopStrip(70), {.size = 42});
  const auto date = Card(detail, "Date", TopStrip(156, 80));
  Label(date, {"board", 26}, TopStrip(44, 8, 16), {.size = kSmallText, .color = kQuiet});
  popup->date_text = Label(date, "", Fill({16, 12, 16, 50}), {.size = 36});
  // The date card ends at 80 + 156 = 236, and the prizes begin at 250.
  const auto prize = Card(detail, "Prizes", Fill({0, 0, 0, 250}));
  Label(prize, {"board", 27}, TopStrip(44, 8, 16), {.size = kSmallText, .color = kQuiet});
  Object& slots = Row(prize, Fill({10, 12, 10, 54}));
  // Makes exactly two slots, each stored with its group, icon and amount label, so the popup has
  // places for two prizes.
  for (int i = 0; i < 2; ++i) {
    Object& slot = Group(slots, "Prize", Size(200, 200));
    popup->prizes.push_back(
        {slot, Icon(slot, {}, Top(0, 0, 148, 148)), Label(slot, "", BottomStrip(52), {.size = 42})});
  }
  // The button and the text that replaces it lie at the same height on the panel, so both start
  // hidden and should not be shown together.
  popup->get_button =
      Hidden(MainButton(side, "Btn_Receive", {"board", 30}, BottomStrip(112, 22, 60), &Quests::Receive));
  popup->recieved_text = Hidden(Label(side, {"board", 35}, BottomStrip(112, 22, 30)));
  return popup;
}

Ref<BoardScene_EventPopupController> BuildEventNotice(Object& canvas) {
  using Notice = BoardScene_EventPopupController;
  auto popup = Popup<Notice>(canvas, {.name = "EventNotice",
                                      .size = {1240, 800},
                                      .title = {"board", 10},
                                      .close = &Notice::ClosePopup,
                                      .buttons = {Info("Btn_Details", {"board", 11}, &Notice::ShowDetails),
                                                  Main("Btn_Join", {"board", 12}, &Notice::Enter)},
                                      .tone = kInfo});
  Hidden(popup.root);
  // The indexes follow the order of the button list above: details first, join second. Reordering
  // that list would swap the two.
  popup->detail_button = popup.buttons[0];
  popup->entry_button = popup.buttons[1];
  popup->event_image = Icon(Group(popup.body, "Banner", TopStrip(210)), "progress/rosette");
  // The top margin of 224 keeps the text below the 210 high banner.
  popup->event_popup_datail_text = Label(popup.body, "", Fill({30, 100, 30, 224}));
  popup->event_popup_date_text = ValueRow(popup.body, {"board", 13}, BottomStrip(kRowHeight));
  return popup;
}

}  // namespace

void BuildBoardScene() {
  BuildGreen();
  Object& canvas = ScreenCanvas();
  const auto director = canvas.Add<Director>();
  Object& board = BuildBoard(canvas);

  // No icon is given, because Start sets the sprite from the owner's rank.
  const Note rank =
      PinNote(board, director, Director::kRank, "Btn_RankQuests", {"board", 1}, {}, kGo, {-354, 136}, 1.2f);
  director->rank_image = rank.icon;
  std::tie(director->rank_quest_bar, director->rank_quest_status_text) = Tally(rank.status, kGo.face);
  // Lies over the tally in the same group and starts hidden; Start shows it for a full legend.
  director->success_legend_text = Hidden(Label(rank.status, {"board", 44}))->object();

  const Note badges = PinNote(board, director, Director::kBadges, "Btn_Badges", {"board", 2}, "awards/medal15", kPurple,
                              {-350, -186}, -0.8f);
  std::tie(director->badge_quest_bar, director->badge_quest_status_text) = Tally(badges.status, kPurple.face);

  const Note quests = PinNote(board, director, Director::kBonusQuests, "Btn_BonusQuests", {"board", 24},
                              "progress/gift", kPink, {354, 138}, -1);
  // The status group's parent is the sheet itself, so the lesson's arrow points at the whole note
  // and not just its text.
  director->bonus_quest_button = quests.status.Parent();
  director->bonus_quest_status_text = Label(quests.status, "");
  // Both marks hang on the icon, and the director's Start decides which of them is visible.
  director->bonus_quest_status_image = PlateOf(Named("PrizeWaiting", Tag(quests.icon, "!", TopRight(-14, 14, 76, 76))));
  director->bonus_quest_all_complete_check_mark =
      Icon(quests.icon, "progress/stamp", BottomRight(22, -18, 104, 104))->object();

  const Note event = PinNote(board, director, Director::kEvent, "Btn_EventNotice", {"board", 3}, "progress/rosette",
                             kInfo, {350, -184}, 1);
  director->event_status_text = Label(event.status, "");

  WithIcon(GoButton(canvas, "Btn_OfferWall", {"board", 1005}, Bottom(0, 18, 440, 100), &Director::OpenOfferWall),
           "theme/coin");

  const auto ranks = ListPopup<BoardScene_RankupPopupController>(canvas, "RankQuestPopup", {"board", 6}, kGo, {});
  ranks->rank_image = ranks.body.FindDescendant("Emblem")->Get<Image>();
  // Replaces the list's placement from ListPopup. The bottom margin of 224 clears the 214 high
  // panel for the next rank, which the badge popup does not have.
  RectOf(ranks->scroll_view).Place(Fill({460, 224, -14, 0}));
  const auto ahead = Well(ranks.body, "NextRank", BottomRight(0, 0, 1110, 214), Rgb(0xe6f2cd));
  ranks->next_rank_image = Icon(ahead, {}, Left(26, 0, 170, 170));
  ranks->next_rank_text = LeftLabel(ahead, "", Fill({226, 140, 24, 18}), 40, kGo.edge);
  ranks->perks_text = LeftLabel(ahead, "", Fill({226, 16, 24, 76}));
  director->rank_popup = ranks.behaviour;
  director->badge_popup =
      ListPopup<BoardScene_BadgePopupController>(canvas, "BadgeListPopup", {"board", 8}, kPurple, "awards/medal15")
          .behaviour;
  director->bonus_quest_popup = BuildBonusQuestPopup(canvas);
  director->event_popup = BuildEventNotice(canvas);
}

}  // namespace marl
