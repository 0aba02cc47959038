// The screen of the play scene: counters, sight, the lesson's hints, and the popups.
#include "content/loaders/icons.h"
#include "datastore/numbers.h"
#include "hunt/aim_control.h"
#include "hunt/do_arrow.h"
#include "hunt/hunt_game_director.h"
#include "hunt/hunt_layouts.h"
#include "hunt/hunt_ui_manager.h"
#include "hunt/ranking_owner_but_controller.h"
#include "ui/features/pig_modal_panel_controller.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;

// The arrow leaves from below the eye and sinks a little, so the sight sits where it arrives at the pigs' distance.
const Placement kSight = Center(2, -33, 140, 140);

// Shows what the hand is doing: a ring that fills while the bow is drawn, and how to shoot while it is not.
class DrawFeedback : public Component {
 public:
  Ref<AImControl> bow;
  Ref<Image> ring;
  Ref<Object> how_to, lesson;

 private:
  void LateUpdate() override {
    // At 0.4 of a PrepareMaxCountTime of 0.8 the ring is half full. Once IsDrawn holds it drops to
    // 0, so a drawn bow shows no ring, the same as a bow at rest.
    ring->fill_amount = bow->Press && !bow->IsDrawn() ? bow->PrepareCountTime / bow->PrepareMaxCountTime : 0;
    how_to->SetActive(bow->IsEnabled() && !bow->Flying && !bow->Press && HuntGameDirector::Instance->TutorialFin);
    // Hides the whole lesson while the arrow flies and leaves each hint's own state alone, so
    // whichever hints were showing come back after the flight.
    lesson->SetActive(!bow->Flying);
  }
};

// A press on what is in it draws the bow, like a press anywhere else.
Object& SeeThrough(Object& group) {
  group.Add<FadeGroup>()->takes_taps = false;
  return group;
}

void BuildCounters(Hunt_UIManager& screen, HuntGameDirector& director, Object& hud) {
  Object& info = *(director.Info = Hidden(Group(hud, "Info")));
  // From the left: the hunt's own title or, in a practice, the streak; then the time. Whichever of the first two is
  // hidden gives up its room, so the time stays left of the overlay's title, which a practice keeps.
  Object& lead = Named("Lead", Row(info, TopLeft(28, -24, 1000, 104), {.gap = 18, .align = anchor::kLeft}));
  screen.HuntBarMainText = Sign(lead, {"hunt", 49}, Size(300, 90));
  // The plate is hidden, not the text alone, so the row closes the gap. The tap on ItemSelectStart
  // shows it again through the text's parent, so the text must stay a direct child of its plate.
  Named("Title", Hidden(PlateOf(screen.HuntBarMainText)));

  const auto streak = Pill(lead, "StreakPanel", Size(480, 104));
  screen.ConsecHintUI = streak->object();
  LeftLabel(streak, {"hunt", 77}, Left(36, 0, 150, 70));
  screen.ConsecCountText = Named("Streak", Label(streak, "0", Left(186, 0, 100, 84), {.size = 60}));
  LeftLabel(streak, {"hunt", 32}, Right(-24, -6, 166, 60), 34, kQuiet);

  const auto time = Pill(lead, "Time", Size(360, 104));
  Icon(time, "theme/clock", Left(16, 0, 78, 78));
  screen.Brown = kInk;
  screen.Time_UI = Named("TimeLeft", RightLabel(time, "", Left(96, 0, 150, 84), 60));
  LeftLabel(time, {"hunt", 75}, Right(-20, -6, 84, 60), 34, kQuiet);

  const auto quiver = Pill(info, "Quiver", TopRight(-28, -24, 310, 104));
  screen.BowNormalSp = LoadSprite("hunt/bow");
  screen.BowRainBowSp = ItemIcon(item::kBow);
  screen.RemainBowImg = Icon(quiver, screen.BowNormalSp, Left(24, 0, 80, 80));
  // Matches Hunt_UIManager::kQuiver. During the lesson SetRemainArrow leaves this label alone, so
  // the figure written here stands until the first real count.
  screen.Remain_UI = Named("ArrowsLeft", RightLabel(quiver, "3", Left(108, 0, 60, 84), 60));
  LeftLabel(quiver, {"hunt", 76}, Right(-20, -6, 108, 60), 34, kQuiet);

  // The quiver's pill ends 24 + 104 = 128 below the top edge, so starting at 144 leaves 16 between
  // them. Four icons of 100 with three gaps of 10 need 430 of the 440.
  Object& items = Row(hud, TopRight(-28, -144, 440, 100), {.gap = 10, .align = anchor::kRight});
  screen.ItemInfoRoot = Named("ItemsInUse", Hidden(items));
  for (Ref<Image>* status : {&screen.MushroomImg, &screen.AppleImg, &screen.SnailImg, &screen.BowImg}) {
    *status = Hidden(Icon(items, {}, Size(100, 100)));
  }
}

// Swings without end between the place the element has now and that place plus `by`, taking
// `seconds` each way. The start is read at the call, so place the element first: the finger at y
// -210 with {0, 30} moves between -210 and -180.
Tween Sway(Object& element, Vec2 by, float seconds) {
  return TweenAnchoredPosition(element, RectOf(element).AnchoredPosition() + by, seconds)
      .SetEase(Ease::kInOutSine)
      .SetLoops(-1, Loop::kYoyo);
}

// Returns the root over the hints and the button, which DrawFeedback hides as one. The finger, the
// move hint, the guide and the button each start hidden on their own.
Object& BuildLesson(Hunt_UIManager& screen, Object& canvas) {
  Object& lesson = Group(canvas, "Lesson");
  Object& hints = SeeThrough(Group(lesson, "Hints"));
  screen.Fingger = Hidden(Icon(hints, "common/finger", Center(0, -210, 130, 160)))->object();
  Sway(*screen.Fingger, {0, 30}, 0.5f);

  Object& move = *(screen.MoveHint = Hidden(Group(hints, "MoveHint", Center(0, 250, 460, 130))));
  Object& arrows = Group(move, "Arrows");
  for (const auto& picture :
       {Icon(arrows, "theme/arrow_left", Left(0, 0, 90, 90)), Icon(arrows, "theme/arrow_right", Right(0, 0, 90, 90))}) {
    // CloseSelf is called on every step of the sway, not once at its end, so stopping the tween
    // would stop those calls too.
    Sway(picture->object(), {20, 0}, 0.8f).OnUpdate([arrow = picture->object().Add<DoArrow>()] { arrow->CloseSelf(); });
  }
  Sway(Icon(move, "hunt/mouse", Center(-70, 0, 100, 130))->object(), {140, 0}, 0.8f);

  Object& guide = *(screen.PelmoButtonGo = Hidden(Group(hints, "Guide", TopLeft(20, -20, 1400, 260))));
  Named("Figure", Icon(guide, "common/guide", TopLeft(0, 0, 218, 260)));
  const auto speech = Panel(guide, "Speech", TopLeft(260, -10, 1130, 160));
  Icon(speech, "common/speech_tail", Left(-43, -10, 51, 64));
  screen.PelmoText = Named("GuideText", Label(speech, "", Fill({36, 16}), {.size = 44}));

  // Hangs on the lesson and not on the hints, whose group takes no taps: there the button could
  // not be pressed.
  screen.PelmoButton = Hidden(GoButton(lesson, "Btn_RealHunt", {"hunt", 1010}, Bottom(0, 70, 620, 140)));
  TweenScale(screen.PelmoButton->object(), Vec3(1.06f), 0.5f).SetEase(Ease::kInOutSine).SetLoops(-1, Loop::kYoyo);
  return lesson;
}

void BuildShotPopups(Hunt_UIManager& screen, Object& popups) {
  const auto ready =
      Popup(popups, {.name = "ReadyPopUp", .size = {860, 560}, .buttons = {Main("Btn_Ready", {"hunt", 56})}});
  Icon(ready.body, "hunt/bow", Top(0, 20, 190, 190));
  Label(ready.body, {"hunt", 55}, BottomStrip(110), {.size = kLargeText});
  screen.ReadyPopUp = Hidden(ready.root);
  screen.ReadyBut = ready.buttons[0];

  // Buttons come back in the order they are listed, so index 0 is the way out and index 1 the
  // advertisement. Changing the list means changing the two lines that read it.
  const auto offer = Popup(popups, {.name = "WatchAdsPopUp",
                                    .size = {1040, 640},
                                    .title = {"hunt", 1013},
                                    .buttons = {Cancel("Btn_Close", {"common", 27}), Main("Btn_Watch", {"hunt", 45})}});
  Icon(offer.body, "hunt/bow", Top(-50, 0, 190, 190));
  Caption(offer.body, "+1", Top(110, -50, 140, 110), 84);
  Label(offer.body, {"hunt", 44}, BottomStrip(150), {.size = kLargeText});
  screen.WatchAdsPopUp = Hidden(offer.root);
  screen.CloseAdsPopUpBut = offer.buttons[0];
  screen.WatchAdsBut = offer.buttons[1];

  const auto end = Popup(popups, {.name = "NoGetPopUp",
                                  .size = {1040, 680},
                                  .title = {"hunt", 1013},
                                  .buttons = {Main("Btn_EndHunt", {"hunt", 1012})}});
  Icon(end.body, "common/oops", Top(0, 0, 230, 230));
  Label(end.body, {"hunt", 65}, BottomStrip(70, 84), {.size = kLargeText});
  Label(end.body, {"hunt", 23}, BottomStrip(70, 10));
  screen.NoGetPopUp = Hidden(end.root);
  screen.NoGetBut = end.buttons[0];
}

void AddItem(Hunt_UIManager& screen, Object& row, int item_no, bool can_buy) {
  const auto card = Card(row, "Item" + std::to_string(item_no), Size(200, 200));
  Hunt_UIManager::ItemTog tog{.ItemNum = item_no, .CanBuy = can_buy};
  tog.picture = Icon(card, ItemIcon(item_no), Center(0, 10, 144, 144));
  const auto mask = Shape(card, "Mask", {.fill = WithAlpha(kEmpty, 0.62f), .radius = 26}, Fill(3));
  // The plus is a child of the mask, so it shows only while the mask does, and only on items that
  // can be bought.
  if (can_buy) Icon(mask, "theme/plus", BottomLeft(10, 10, 54, 54));
  tog.Mask = mask->object();
  tog.CountText = Named("Count", Caption(card, "0", BottomRight(-10, 6, 84, 56)));
  tog.tog = Choosable(card);
  // Stored as a copy, so fill in every field before this line. Appending may also move the earlier
  // records, so keep no reference to one until both rows are built.
  screen.ItemtogArray.push_back(tog);
}

void BuildItemPopup(Hunt_UIManager& screen, Object& popups) {
  const auto popup =
      Popup(popups, {.name = "UsingItemPopUp",
                     .size = {1320, 900},
                     .title = {"hunt", 19},
                     .buttons = {Cancel("Btn_Return", {"common", 97}), Main("Btn_StartHunt", {"hunt", 66})}});
  Label(popup.body, {"hunt", 79}, TopStrip(44, -10), {.size = 32, .color = kQuiet});
  Object& rows = Column(popup.body, Fill({0, 116, 0, 44}), {.gap = 22, .align = anchor::kCenter, .stretch = false});
  Object& gear = Named("ItemRoot", Row(rows, Size(1140, 210), {.gap = 26}));
  for (const int item_no : {item::kGreenApple, item::kRedApple, item::kBow, item::kSnail}) {
    AddItem(screen, gear, item_no, true);
  }
  // Kept apart from the gear row because Hunt_UIManager::Awake shows or hides all the mushrooms at
  // once. Five cards of 200 with four gaps of 26 take 1104 of the 1140.
  screen.Mushroom_Root = Named("Mushroom_Root", Row(rows, Size(1140, 220), {.gap = 26}));
  for (int item_no = item::kFirstMushroom; item_no <= item::kLastMushroom; ++item_no) {
    AddItem(screen, *screen.Mushroom_Root, item_no, false);
  }
  screen.ItemDescribeText =
      Named("ItemText", Label(Well(popup.body, "About", BottomStrip(100, 4)), {"hunt", 74}, Fill({24, 8})));
  screen.UsingItemPopUp = Hidden(popup.root);
  screen.ItemSelectCancel = popup.buttons[0];
  screen.ItemSelectStart = popup.buttons[1];
}

void BuildPracticePopup(Hunt_UIManager& screen, Object& popups) {
  const auto popup =
      Popup(popups, {.name = "PracticePopUp",
                     .size = {1320, 740},
                     .title = {"hunt", 67},
                     .buttons = {Cancel("Btn_Return", {"common", 97}), Main("Btn_StartPractice", {"hunt", 66})}});
  // The streak is also part of the card's name and of the setting behind its tick: the third row
  // makes Prize10, one rare ticket marked x1, and the key success10count. Changing a streak here
  // therefore changes which setting the tick goes with.
  const struct {
    int streak, words, item_no, count;
  } prizes[] = {{3, 33, item::kHuntTicket, 1},
                {5, 34, item::kHuntTicket, 3},
                {10, 35, item::kRareHuntTicket, 1},
                {20, 36, item::kRareHuntTicket, 3}};
  Object& row = Row(popup.body, TopStrip(340, 14));
  for (const auto& prize : prizes) {
    const auto card = Card(row, fmt::format("Prize{}", prize.streak), Size(284, 330));
    Label(card, {"hunt", prize.words}, TopStrip(64, 18, 16));
    Icon(card, ItemIcon(prize.item_no), Center(0, -14, 190, 190));
    Caption(card, fmt::format("x{}", prize.count), BottomRight(-18, 14, 100, 70), kTitleText);
    screen.reward_marks.emplace_back(fmt::format("success{}count", prize.streak),
                                     Named("Received", Icon(card, "theme/tick", BottomLeft(14, 14, 96, 96)))->object());
  }
  Label(popup.body, {"hunt", 37}, BottomStrip(80, 10), {.size = 34});
  screen.PracticePopUp = Hidden(popup.root);
  screen.PracticePopUpReturnBut = popup.buttons[0];
  screen.PracticeStart = popup.buttons[1];
}

// Handed to the screen as RankOwnerBut, which makes one row for each call. The labels start empty
// and are reached through the returned controller.
Ref<RankingOwnerButController> BuildRankingRow(Object& list) {
  const auto card = Card(list, "RankRow", Height(92));
  Tappable(card);
  const auto row = card->object().Add<RankingOwnerButController>();
  row->RankingValue = RightLabel(card, "", Left(16, 0, 100, 70), kLargeText);
  row->UnitOfRankingValue = LeftLabel(card, "", Left(120, -4, 70, 56), kSmallText);
  row->UserName = LeftLabel(card, "", Fill({220, 10, 300, 10}));
  // The name is a player's own text, so markup in it has to show as plain characters and not
  // change the look of the row.
  row->UserName->rich = false;
  row->Times = RightLabel(card, "", Right(-160, 0, 130, 70), kLargeText);
  row->UnitOfTimes = LeftLabel(card, "", Right(-16, -4, 140, 56), kSmallText);
  return row;
}

void BuildResultPopups(Hunt_UIManager& screen, Object& popups) {
  const auto result = Popup(popups, {.name = "ResultPopUp",
                                     .size = {940, 700},
                                     .title = {"hunt", 52},
                                     .buttons = {Main("Btn_ResultOk", {"hunt", 1012})}});
  Rays(result.body, Top(0, 40, 300, 300));
  Icon(result.body, "common/hunt", Top(0, -20, 180, 180));
  // Its text brings small sizes of its own.
  screen.NewRecommend_Content = Named("Result", Label(result.body, "", Bottom(0, 50, 440, 104)));
  // The label is laid out at 440 by 104 and then enlarged to 792 by about 187, which still fits
  // the popup's width of 940.
  screen.NewRecommend_Content->object().SetLocalScale(1.8f);
  screen.NewRecommend = PlateOf(Tag(result.body, {"hunt", 1011}, TopRight(0, -60, 290, 72)));
  Named("NewRecord", *screen.NewRecommend).SetLocalEuler({0, 0, 8});
  screen.NewRecommend_Popup = Hidden(result.root);
  screen.NewRecommendBut = result.buttons[0];

  const auto ranking =
      Popup(popups, {.name = "RankingPopUp", .size = {1240, 900}, .title = {"hunt", 71}, .close = Handler()});
  const auto tabs = Tabs(ranking.body, "Period", {{"hunt", 69}, {"hunt", 70}});
  screen.DailyRank.toggle = tabs[0];
  screen.TotalRank.toggle = tabs[1];
  screen.RankOwnerButCountOfSearch = ScrollList(ranking.body, "Ranking", Fill({0, 104, 0, 110}))->content;
  screen.RankOwnerBut = BuildRankingRow;
  screen.UserRankingText = Named("OwnRank", Label(Well(ranking.body, "Own", BottomStrip(88)), "", Fill({24, 8})));
  screen.Ranking_Popup = Hidden(ranking.root);
  screen.Ranking_Close = ranking.close;
}

// In practice these take the place of the card's own answers, which would give the pig away.
void BuildPracticeAnswers(Hunt_UIManager& screen) {
  screen.arrival = CreatePigArrivalModalPanel();
  Object& answers = *(screen.ElseModeButRoot = screen.arrival->arrival_button->object().Parent());
  // A sibling with the same placement as the card's answers, so either root can be shown in the
  // other's stead without moving anything.
  screen.PracticeModeButRoot = Hidden(Group(answers.Parent(), "PracticeAnswers", RectOf(answers).GetPlacement()));
  const auto buttons = ButtonRow(screen.PracticeModeButRoot,
                                 {Cancel("Btn_Stop", {"common", 50}), Main("Btn_Continue", {"common", 49})}, Fill());
  screen.ContinuePracticeBut = buttons[1];
  screen.StopPracticeBut = buttons[0];

  // These would leave with a pig that was never stored, so they stay hidden: the card sends a kept pig on its way.
  screen.CatchPigArrivalFarm = Hidden(Tappable(Group(answers, "ToFarm")));
  screen.CatchPigArrivalAuction = Hidden(Tappable(Group(answers, "ToAuction")));
}

}  // namespace

// Everything has to be in place by the time Hunt_UIManager's Awake and Start run: Awake already
// needs Mushroom_Root, and Start binds the buttons made in the popups. A part added to the screen
// must be assigned here or in a helper called from here.
void hunt::BuildPlayScreen(HuntGameDirector& director, AImControl& bow) {
  Object& canvas = ScreenCanvas("HuntCanvas");
  Hunt_UIManager& screen = *canvas.Add<Hunt_UIManager>();
  Object& hud = *(screen.Canvas_firstChild = SeeThrough(Group(canvas, "Hud")));
  BuildCounters(screen, director, hud);
  bow.Aim_UI = Named("Sight", Hidden(Icon(hud, "hunt/aim", kSight)))->object();

  const auto feedback = canvas.Add<DrawFeedback>();
  feedback->bow = bow;
  // Same placement as the sight, so the ring closes around the point aimed at. Its fill is a
  // clockwise sweep, driven by the share from 0 to 1 that DrawFeedback works out.
  feedback->ring = Icon(hud, "hunt/ring", kSight);
  feedback->ring->fill = Image::Fill::kClockwise;
  feedback->lesson = BuildLesson(screen, canvas);
  // Gets a fade group of its own, though the hud has one: outside practice Hunt_UIManager::Start
  // moves it to another canvas, where the hud's group no longer covers it.
  screen.HuntStartUI = SeeThrough(Group(hud, "HuntStartUI"));
  const auto how_to = Pill(screen.HuntStartUI, "HowTo", BottomLeft(28, 28, 940, 92));
  Icon(how_to, "hunt/mouse", Left(30, 0, 50, 66));
  Label(how_to, {"hunt", 64}, Fill({92, 10, 28, 10}), {.size = 36});
  screen.ElseHintUI = Caption(how_to, {"hunt", 1009}, TopStrip(60, -66), 40)->object();
  feedback->how_to = how_to->object();

  // On the canvas and not in the hud, because the hud's group takes no taps and these popups have
  // buttons to press.
  Object& popups = Group(canvas, "Popups");
  BuildShotPopups(screen, popups);
  BuildItemPopup(screen, popups);
  BuildPracticePopup(screen, popups);
  BuildResultPopups(screen, popups);
  BuildPracticeAnswers(screen);
  // Hunt_UIManager::Start gives the first list the selecting sound and the second the cancelling
  // one. A new button that is in neither gets no sound from GiveSounds.
  screen.Music_id1_HuntBut = {screen.ItemSelectStart, screen.PracticeStart, screen.ReadyBut,
                              screen.WatchAdsBut,     screen.NoGetBut,      screen.ContinuePracticeBut};
  screen.Music_CancelBut = {screen.ItemSelectCancel, screen.PracticePopUpReturnBut, screen.CloseAdsPopUpBut,
                            screen.StopPracticeBut, screen.Ranking_Close};
}

}  // namespace marl
