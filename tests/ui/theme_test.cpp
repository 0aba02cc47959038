// Builds every widget and draws it. With MARL_SHOTS=<folder> the pictures are saved.
#include "ui/theme.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/devices.h"
#include "engine/render/render.h"
#include "tests/support/drawings.h"

namespace marl::theme {
namespace {

// Counts calls, so a test can tell that a button's member pointer reached the component the popup
// made.
class PigCard : public Component {
 public:
  void Close() { ++closed; }
  void Rename() { ++renamed; }
  int closed = 0, renamed = 0;
};

class ThemeTest : public testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1280, 720);
    // Answers a text key with its file and number, so {"farm", 13} reads "farm 13" without any
    // real texts.
    SetTextLookup([](const std::string& file, int key) { return fmt::format("{} {}", file, key); });
  }
  void TearDown() override {
    SetTextLookup(nullptr);
    Application::Shutdown();
  }

  // Touches the middle of the widget and holds for the given time. The first frame lets a widget
  // that was just built get its place before its rectangle is read, and the last 0.05 s gives the
  // lift time to be handled before the caller checks.
  static void Press(Node widget, float seconds = 0.05f) {
    RunFrame();
    const Vec2 middle = ScreenRect(*widget)->Center();
    input::FingerDown(1, middle);
    RunFor(seconds);
    input::FingerUp(1, middle);
    RunFor(0.05f);
  }

  // Runs 0.3 s before the capture, then fails for each visible element whose text does not fit.
  // The screen is drawn even when no picture is saved.
  static void DrawAndExpectNothingClipped(const std::string& name) {
    RunFor(0.3f);
    const Bitmap picture = CaptureScreen();
    if (const char* folder = std::getenv("MARL_SHOTS")) picture.SavePng(fmt::format("{}/{}.png", folder, name));
    for (const VisibleElement& element : VisibleElements()) EXPECT_FALSE(element.text_overflows) << element.text;
  }
};

TEST_F(ThemeTest, PopupButtonsReachTheirBehaviourAndTheDimmerCoversTheRest) {
  Object& canvas = ScreenCanvas();
  Backdrop(canvas);
  Sign(canvas, "Farm 8/10", Top(0, -24, 340, 92));
  // Built before the dimmer and so beneath it; a press that gets through fails the test.
  const auto behind = GoButton(canvas, "Btn_Map", "Map", BottomLeft(30, 30, 224, 120), [] { ADD_FAILURE(); });
  Dimmer(canvas);
  auto popup = Popup<PigCard>(canvas, {.size = {1160, 720}, .title = "Straw-hat Pig", .close = &PigCard::Close});
  FramedPicture(popup.body, "theme/heart", TopLeft(0, 0, 404, 404));
  Stars(popup.body, TopLeft(30, -424, 344, 68), 3);
  Object& rows = Column(popup.body, Fill({440, 0, 0, 0}), {.gap = 18});
  ValueRow(rows, "Weight")->SetText("134.5kg");
  const auto meals = ValueRow(rows, {"farm", 13});
  meals->SetText("7");
  ValueRow(rows, "Likes")->SetText("Corn, Acorn");
  const auto bar = BarRow(rows, "Fullness");
  bar->SetValue(0.8f);
  bar->text->SetText("80%");
  const auto buttons = ButtonRow(
      popup.body, {Cancel("Btn_Back", "Close", &PigCard::Close), Main("Btn_Rename", "Rename", &PigCard::Rename)},
      BottomRight(0, 0, 620, kButtonHeight));
  DrawAndExpectNothingClipped("popup");

  for (const auto& button : {buttons[0], buttons[1], popup.close, behind}) Press(button);
  // Btn_Back and the popup's own close button each call Close once, which makes two.
  EXPECT_EQ(popup->closed, 2);
  EXPECT_EQ(popup->renamed, 1);
  EXPECT_EQ(CaptionOf(PlateOf(meals))->GetText(), "farm 13");
}

TEST_F(ThemeTest, EveryWidgetHoldsItsText) {
  Object& canvas = ScreenCanvas();
  Backdrop(canvas, kSky);
  Sign(canvas, "Valley Shop", Top(0, -24, 480, 104));
  Price(Pill(canvas, "Points", TopLeft(30, -24, 340, 100)), Left(22, 0, 290, 62), "12,480");
  CountBadge(InfoButton(canvas, "Btn_Info", "Info", TopRight(-36, -24, 200, 104)), 12);
  RoundButton(canvas, "Btn_Help", kGo, "theme/question", TopRight(-260, -24, 104, 104));

  const auto shelf = Panel(canvas, "Shelf", TopLeft(30, -150, 860, 620));
  Tabs(shelf, "Tabs", {"Food", "Seeds", "Decorations"}, TopStrip(92, 28, 34));
  const auto list = ScrollList(shelf, "List", Fill({24, 20, 18, 130}));
  for (int i = 0; i < 8; ++i) {
    const auto row = Card(list->content, "Row", Height(130));
    FramedPicture(row, i % 2 ? "theme/clock" : "theme/lock", Left(16, 2, 98, 98));
    // Odd rows carry a much longer name than even ones, to try the label's fit.
    LeftLabel(row, i % 2 ? "A very long name for a simple thing" : "Acorns", Fill({130, 10, 400, 10}));
    Price(row, Right(-210, 0, 180, 52), "1,200");
    // The second row's button is greyed, so the picture shows that look too.
    MainButton(row, "Btn_Buy", "Buy", Right(-16, 2, 180, 94))->interactable = i != 1;
    if (i == 0) Tag(row, "NEW", TopLeft(-6, 8, 96, 42));
  }

  const auto form = Panel(canvas, "Form", TopRight(-30, -150, 970, 620));
  Object& left = Column(form, LeftStrip(440, 34, 34), {.gap = 14});
  SwitchRow(left, "Music", "Music")->SetOn(true);
  CheckBox(left, "Check", "Remember me", Height(80))->SetOn(true);
  TextInput(left, "Name", "Your name");
  Choice(left, "Kind", {"Spotted", "Plain"});
  Stepper(left, "Count", 1, 99, Height(100));
  Object& right = Column(form, RightStrip(430, 34, 34));
  // Tags for colour, weight, size and slant share one line with symbols and full-width
  // punctuation, and the next paragraph mixes Japanese, Korean and Chinese, so several scripts
  // have to fit.
  Paragraph(right, "Pigs <color=red>love</color> <b>mud</b> and <size=48>naps</size>, <i>really</i>? ∞ ★ ：？");
  Paragraph(right, "ぶたさんは、どろんこ遊びが「だいすき」です。高級 돼지 농장 养猪场");
  TextInput(right, "Typed", {})->SetText("Hazel");
  Bubble(right, "Oink!", Height(100));

  Object& bottom = Row(canvas, BottomStrip(240, 34, 30));
  TileButton(bottom, "Btn_Book", kPink, "theme/star_rank", "Ranking");
  TileButton(bottom, "Btn_Gear", kCream, "theme/gear", "Settings");
  const auto card = Card(bottom, "Prize", Size(220, 220));
  Rays(card, Fill());
  Icon(card, "theme/coin", Size(110, 110));
  Choosable(card)->SetOn(true);
  WithIcon(GoButton(bottom, "Btn_Play", "Watch", Size(300, kButtonHeight)), "theme/play");
  Switch(bottom, "Off");
  Object& icons = Grid(bottom, {68, 68}, Size(620, 230), {.gap = 8});
  for (const char* name : {"back", "home", "pencil", "camera", "menu", "search", "refresh", "male", "female", "info",
                           "exclamation", "arrow_left", "arrow_right", "arrow_up", "sparkle", "star", "star_empty"})
    Icon(icons, std::string("theme/") + name);
  DrawAndExpectNothingClipped("widgets");
}

TEST_F(ThemeTest, StepperStepsRepeatsAndStopsAtItsEnds) {
  const auto stepper = Stepper(ScreenCanvas(), "Count", 1, 20);
  // The value already stands at its lowest, so minus changes nothing.
  Press(stepper->minus);
  EXPECT_EQ(stepper->Value(), 1);
  Press(stepper->plus);
  EXPECT_EQ(stepper->Value(), 2);
  Press(stepper->plus, 0.8f);
  // A hold of 0.8 s makes four steps, from 2 to 6, where the short press above made one.
  EXPECT_EQ(stepper->Value(), 6);
  Press(stepper->plus, 3);
  // From 6 the long hold needs only 14 steps to reach 20, where it stops and the button greys
  // itself.
  EXPECT_EQ(stepper->Value(), 20);
  EXPECT_FALSE(stepper->plus->interactable);
}

// A hold counts from its press, however long the stepper was away before it: one shown again or just built, and
// pressed in its first frame, steps once for a short hold.
TEST_F(ThemeTest, AStepperPressedAsItAppearsCountsItsHoldFromThePress) {
  for (const bool built_late : {false, true}) {
    Ref<StepperView> stepper;
    if (!built_late) {
      stepper = Stepper(ScreenCanvas(), "Count", 1, 20);
      RunFrame();
      stepper->object().SetActive(false);
    }
    // The two seconds away must not count: a hold measured from before the press would start
    // repeating too early and pass 2.
    RunFor(2);
    if (built_late) stepper = Stepper(ScreenCanvas(), "Later", 1, 20);
    stepper->object().SetActive(true);
    const Vec2 middle = ScreenRect(stepper->plus->object())->Center();
    // No frame runs between showing and pressing, so the stepper meets its first frame with the
    // finger already down.
    input::FingerDown(1, middle);
    RunFor(0.2f);
    input::FingerUp(1, middle);
    RunFor(0.05f);
    EXPECT_EQ(stepper->Value(), 2) << (built_late ? "built late" : "shown again");
    // Hidden so that it does not lie in the way of the stepper built in the next pass.
    stepper->object().SetActive(false);
  }
}

// Five drawings a second of six frames each fall behind real time; a hold of 0.9 s still repeats five times.
TEST_F(ThemeTest, AStepperHeldOnAMachineThatFallsBehindRepeatsAsOften) {
  const auto stepper = Stepper(ScreenCanvas(), "Count", 1, 20);
  RunFrame();
  const Vec2 middle = ScreenRect(stepper->plus->object())->Center();
  // Each drawing covers 0.2 s of real time but runs only six frames, 0.1 s at 60 a second, so by
  // frame time the hold would last about 0.45 s. The touches carry their own times, and the steps
  // have to follow those: 1 + 5 = 6.
  PlayDrawings(0.2, 6, 1.2,
               {{0, [=](double time) { input::FingerDown(1, middle, time); }},
                {0.9, [=](double time) { input::FingerUp(1, middle, time); }}});
  EXPECT_EQ(stepper->Value(), 6);
}

}  // namespace
}  // namespace marl::theme
