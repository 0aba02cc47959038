/*
 * Drives a canvas as a player would: the fixture builds elements under one root, queues finger,
 * key and wheel input, and runs frames so that layout and widgets respond. Results are read from
 * element rectangles, hit tests, event handlers or pixels of a captured screen. Input and hit
 * tests use screen pixels with y upwards, while sizes and positions are in canvas units, two to a
 * pixel here. Captured pictures count y downwards. The last test feeds a painter directly, without
 * a canvas.
 */
#include "engine/canvas/canvas.h"

#include <gmock/gmock.h>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/devices.h"
#include "engine/render/render.h"
#include "tests/support/drawings.h"
#include "tests/support/test_support.h"

namespace marl {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

class CanvasTest : public testing::Test {
 protected:
  // Half the reference size: a pixel is two units.
  void SetUp() override {
    Screen::SetSize(960, 540);
    canvas = Object::Create("Canvas").Add<Canvas>();
  }
  void TearDown() override { Application::Shutdown(); }

  Object& Root() const { return canvas->object(); }
  static Object& AddBox(Object& parent, Vec2 position, Vec2 size, Color color = kWhite) {
    Object& box = AddElement(parent, "Box", {.position = position, .size = size});
    box.Add<Box>()->style.fill = color;
    return box;
  }
  // Presses, moves in equal steps with one frame for each, then lifts. With no frames it is a tap;
  // with release false the finger stays down and the caller must lift it. The frame before the
  // press lets newly added elements take their places.
  static void Drag(Vec2 from, Vec2 to, int frames, bool release = true) {
    RunFrame();
    input::FingerDown(1, from);
    RunFrame();
    for (int i = 1; i <= frames; ++i) {
      input::FingerMove(1, Lerp(from, to, 1.f * i / frames));
      RunFrame();
    }
    if (release) input::FingerUp(1, to);
    RunFrame();
  }
  static void Tap(Vec2 at) { Drag(at, at, 0); }
  // Runs a frame first, since the rectangle is only right once the layout is done. The element
  // must have a screen rectangle, as the result is dereferenced unchecked.
  static void Tap(Object& element) {
    RunFrame();
    Tap(ScreenRect(element)->Center());
  }
  // Builds a masked window 400 units high over a column of buttons, each 100 high, that all count
  // into `clicks`. The content spans the window's width and gets its height from its rows, so 30
  // rows leave 3000 - 400 = 2600 units to scroll.
  Ref<ScrollView> AddList(int rows) {
    Object& window = AddElement(Root(), "List", {.size = {400, 400}});
    window.Add<Mask>();
    const auto view = window.Add<ScrollView>();
    view->content = AddElement(window, "Content", {{0, 1}, {1, 1}, anchor::kTop, {0, 0}, {0, 0}});
    const auto column = view->content->Add<LayoutGroup>();
    column->kind = LayoutGroup::Kind::kColumn;
    column->stretch = column->fit_height = true;
    for (int i = 0; i < rows; ++i)
      AddBox(*view->content, {0, 0}, {0, 100}).Add<Button>()->on_click.Add(kForever, [this] { ++clicks; });
    return view;
  }

  Ref<Canvas> canvas;
  int clicks = 0;
  // The centre of the 960 by 540 screen, in pixels, where an element at position zero of the root
  // lies.
  const Vec2 middle{480, 270};
};

TEST_F(CanvasTest, FollowsTheWindowWithinItsRangeOfShapes) {
  Object& corner = AddElement(Root(), "Corner", Placement::At(anchor::kTopRight, {0, 0}, {100, 100}));
  // The canvas stays 1080 units high while its width follows the window between 1920 and 2340, and
  // what is left over becomes equal margins. At 3000 by 1080 the margins are (3000 - 2340) / 2 =
  // 330, so the right edge is at 2670. At 960 by 960 the scale is a half, the canvas 540 pixels
  // high and its top at 210 + 540 = 750.
  const struct {
    glm::ivec2 screen;
    float width;
    Vec2 corner;
  } cases[] = {{{1920, 1080}, 1920, {1920, 1080}},
               {{1080, 540}, 2160, {1080, 540}},
               {{3000, 1080}, 2340, {2670, 1080}},
               {{960, 960}, 1920, {960, 750}}};
  for (const auto& c : cases) {
    Screen::SetSize(c.screen.x, c.screen.y);
    RunFrame();
    EXPECT_EQ(RectOf(Root()).Size(), Vec2(c.width, 1080));
    EXPECT_THAT(ScreenRect(corner)->Max(), IsNear(c.corner, 0.01f));
  }
}

TEST_F(CanvasTest, AnchoredAndLocalPositionStayInStep) {
  Object& parent = AddElement(Root(), "Parent", {.size = {400, 200}});
  Object& child = AddElement(parent, "Child", Placement::At(anchor::kTopLeft, {10, -10}, {50, 50}));
  // The parent's top left corner is at (-200, 100) from its centre, and the child lies (10, -10)
  // from there.
  EXPECT_EQ(child.LocalPosition(), Vec3(-190, 90, 0));
  child.SetLocalPosition({0, 0, 3});
  // Widening the parent moves that corner to (-300, 100). The anchored position (200, -100) holds,
  // so the local one becomes (-100, 0), and z is left alone.
  RectOf(parent).SetSize({600, 200});
  EXPECT_EQ(RectOf(child).AnchoredPosition(), Vec2(200, -100));
  EXPECT_EQ(child.LocalPosition(), Vec3(-100, 0, 3));

  // A plain SetParent keeps the anchored position and lets the child move; Keep::kWorld does the
  // reverse. The size tween that follows must not shift it either.
  child.SetParent(Root());
  EXPECT_EQ(RectOf(child).AnchoredPosition(), Vec2(200, -100));
  const Vec3 world = child.Position();
  child.SetParent(parent, Keep::kWorld);
  TweenSizeDelta(child, {80, 80}, 0.1f);
  RunFor(0.2f);
  EXPECT_THAT(child.Position(), IsNear(world, 0.01f));
  EXPECT_EQ(RectOf(Instantiate(child, parent)).Size(), Vec2(80));
}

TEST_F(CanvasTest, LayoutPassesWidthsDownAndHeightsUp) {
  const auto view = AddList(1);
  Object& paragraph = AddElement(*view->content, "Text");
  paragraph.Add<Text>()->SetText("one two three four five six seven eight nine ten");
  paragraph.Add<TextFitter>();
  Object& last = AddBox(*view->content, {0, 0}, {0, 30});
  UpdateLayout(Root());
  // At 400 units wide the words wrap into three lines of 45. That height then adds to the
  // column's: 100 + 135 + 30.
  EXPECT_EQ(RectOf(paragraph).Size(), Vec2(400, 3 * 45));
  EXPECT_EQ(RectOf(view->content).Size().y, 100 + 135 + 30);
  paragraph.SetActive(false);
  RunFrame();
  // An inactive row takes no space, so the last one starts at -100, and its middle is 15 further
  // down.
  EXPECT_EQ(RectOf(last).AnchoredPosition().y, -115);
}

TEST_F(CanvasTest, TouchesHitTheTopmostUnmaskedElement) {
  Object& below = AddBox(Root(), {0, 0}, {400, 400});
  Object& above = AddBox(Root(), {0, 0}, {100, 100});
  Object& cut = AddBox(above, {100, 0}, {200, 40});
  AddElement(Root(), "Label").Add<Text>();
  // 60 pixels are 120 units: outside `above` but inside its child `cut`, which spans 0 to 200. The
  // mask added next cuts the child off there, but not at 20 units. The label, though added last,
  // takes no touches.
  EXPECT_EQ(HitTestCanvases(middle + Vec2(60, 0)), &cut);
  above.Add<Mask>();
  EXPECT_EQ(HitTestCanvases(middle + Vec2(60, 0)), &below);
  EXPECT_EQ(HitTestCanvases(middle + Vec2(10, 0)), &cut);
  // A canvas of its own with a higher sorting order lifts `below` over elements that were added
  // after it.
  const auto lifted = below.Add<Canvas>();
  lifted->sorting_order = 1;
  EXPECT_EQ(HitTestCanvases(middle + Vec2(10, 0)), &below);
  // Both ways of leaving the hit test are needed for an empty result: one box lets taps through,
  // and the other, scaled to zero, takes its child along.
  below.Add<FadeGroup>()->takes_taps = false;
  above.SetLocalScale(0);
  EXPECT_FALSE(HitTestCanvases(middle));
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenReleasedOnItWhileInteractable) {
  Object& box = AddBox(Root(), {0, 0}, {200, 200});
  AddBox(box, {0, 0}, {50, 50});
  const auto button = box.Add<Button>();
  button->on_click.Add(kForever, [this] { ++clicks; });
  // The press lands on the child box and still counts for the button around it. 30 pixels are 60
  // units, within the button's half width of 100; the 200 pixels of the next drag end outside.
  Drag(middle, middle + Vec2(30, 0), 3);
  EXPECT_EQ(clicks, 1);
  Drag(middle, middle + Vec2(200, 0), 3);
  button->interactable = false;
  Tap(box);
  EXPECT_EQ(clicks, 1);
  // Click() called from code goes through even when the button is not interactable, unlike a tap.
  button->Click();
  EXPECT_EQ(clicks, 2);

  button->interactable = true;
  // A handler may destroy the button that is calling it. The counting handler was added earlier
  // and runs first, so the click still counts.
  button->on_click.Add(kForever, [&] { DestroyImmediate(box); });
  Tap(box);
  EXPECT_EQ(clicks, 3);
}

TEST_F(CanvasTest, TogglesOfAGroupReportInOrderAndBeforeTriggers) {
  const auto group = Root().Add<ToggleGroup>();
  std::vector<std::string> heard;
  std::vector<Ref<Toggle>> toggles;
  for (const int i : {0, 1}) {
    toggles.push_back(AddBox(Root(), {i * 300, 0}, {200, 200}).Add<Toggle>());
    toggles[i]->SetGroup(group);
    toggles[i]->on_changed.Add(kForever, [&heard, i](bool on) { heard.push_back(fmt::format("{} {}", i, on)); });
  }
  toggles[1]->object().Add<PointerTrigger>()->On(PointerEvent::kClick).Add(kForever, [&](const UiPointer&) {
    heard.push_back("click");
  });
  toggles[0]->SetOn(true);
  Tap(toggles[1]->object());
  Tap(toggles[1]->object());
  // Switching reports the toggle that goes off before the one that goes on, and the trigger's
  // click comes last. The second tap leaves the toggle on, so it adds only a click.
  EXPECT_THAT(heard, ElementsAre("0 true", "0 false", "1 true", "click", "click"));
}

TEST_F(CanvasTest, AListCoastsSpringsBackAndTakesTheTouchFromItsButtons) {
  const auto view = AddList(30);
  const auto scrolled = [&] { return RectOf(view->content).AnchoredPosition().y; };
  int events = 0;
  view->on_scrolled.Add(kForever, [&](Vec2) { ++events; });
  Tap(middle);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events, 0);

  // Pulls the list 300 units past its start and holds it there, so that the overshoot can be seen
  // before the release lets it spring back to zero.
  Drag(middle, middle - Vec2(0, 150), 10, false);
  EXPECT_LT(scrolled(), -100);
  input::FingerUp(1, middle - Vec2(0, 150));
  RunFor(1.5f);
  EXPECT_NEAR(scrolled(), 0, 0.01f);

  // A flick of 40 pixels in three frames coasts on after the release. It begins on a button, but
  // the list takes the touch, so `clicks` stays at 1.
  Drag(middle - Vec2(0, 20), middle + Vec2(0, 20), 3);
  const float at_release = scrolled();
  RunFor(4);
  EXPECT_GT(scrolled(), at_release + 100);
  EXPECT_EQ(clicks, 1);
  // By now the list is at rest, and a list at rest must not report scrolling.
  events = 0;
  RunFor(0.2f);
  EXPECT_EQ(events, 0);

  Drag(middle - Vec2(0, 20), middle + Vec2(0, 20), 3);
  // A tap on a coasting list only stops it; the button under the finger gets no click.
  Tap(middle);
  EXPECT_EQ(view->Velocity(), Vec2(0));
  EXPECT_EQ(clicks, 1);

  view->ScrollToStart();
  input::MouseWheel(middle, -2);
  RunFor(1);
  // Two wheel steps scroll 320 units, 160 for each.
  EXPECT_NEAR(scrolled(), 320, 1);
  view->ScrollIntoView(view->content->Child(29));
  // The last row can only come into view at the end of the list, where the normalized position is
  // 0.
  EXPECT_NEAR(view->NormalizedPosition().y, 0, 1e-4f);
}

TEST_F(CanvasTest, AnInputFieldEditsFiltersAndEnds) {
  Object& box = AddBox(Root(), {0, 0}, {400, 100});
  const auto field = box.Add<InputField>();
  field->label = AddElement(box, "Text").Add<Text>();
  field->character_limit = 6;
  std::vector<std::string> ended;
  field->on_end_edit.Add(kForever, [&](const std::string& text) { ended.push_back(text); });

  Tap(box);
  input::TypeText("<b>\n");
  input::ComposeText("ぶ");
  RunFor(0.1f);
  // Tags are shown as typed and the line break is dropped. Text still being composed is shown by
  // the label but is not part of the value.
  EXPECT_EQ(field->label->PlainText(), "<b>ぶ");
  EXPECT_EQ(field->GetText(), "<b>");
  input::TypeText("豚");
  // Selects the 豚 to cut it, deletes the ">", and pastes at the start, which gives "豚<b". With a
  // limit of 6 only three of the next letters fit, hence "豚abc<b".
  input::PressKey(EditKey::kLeft, true);
  for (const EditKey key : {EditKey::kCut, EditKey::kBackspace, EditKey::kHome, EditKey::kPaste}) input::PressKey(key);
  input::TypeText("abcdef");
  input::PressKey(EditKey::kEnter);
  RunFor(0.3f);

  field->content = InputField::Content::kDigits;
  Tap(box);
  // Only digits get in, and the full-width one is folded to "2". Typing after a field is reopened
  // replaces its old text. A tap elsewhere ends the edit with "12".
  input::TypeText("1x２-");
  Tap({5, 5});
  Tap(box);
  input::TypeText("9");
  // Back drops the edit, so the 9 is lost, but the end is still reported, with the earlier "12".
  input::PressBack();
  RunFor(0.1f);

  // A character that no font draws is still typed, and shows as a box.
  field->content = InputField::Content::kAny;
  Tap(box);
  input::TypeText("a\U000F5678");
  input::PressKey(EditKey::kEnter);
  RunFor(0.1f);
  EXPECT_THAT(ended, ElementsAre("豚abc<b", "12", "12", "a\U000F5678"));
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(testing::HasSubstr("U+F5678")));
}

// The window learns that a tap opened a field only when the frames play the tap, up to a drawing after it handed over
// the keys typed straight after it. So a tap on the field and the keys after it, in one drawing, give the whole text
// at any rate; what is typed while no field is typing goes nowhere; and with no field to type in, the window takes
// no text.
TEST_F(CanvasTest, KeysTypedRightAfterTheTapThatOpensAFieldReachIt) {
  for (const int rate : {5, 12}) {
    EXPECT_FALSE(Keyboard::TakesText());
    Object& box = AddBox(Root(), {0, 0}, {400, 100});
    const auto field = box.Add<InputField>();
    field->label = AddElement(box, "Text").Add<Text>();
    RunFrame();
    const Vec2 on_field = ScreenRect(box)->Center();
    // The "x" comes before the tap and the "!" after Enter, so neither may show up. At 12 drawings
    // a second one lasts about 0.083 s, so all the input up to 0.075 s fits into the first.
    std::vector<TimedInput> typing{Typed(0.01, "x"),
                                   {0.02, [=](double t) { input::FingerDown(1, on_field, t); }},
                                   {0.03, [=](double t) { input::FingerUp(1, on_field, t); }}};
    const std::string keys = "oinkers";
    for (size_t key = 0; key < keys.size(); ++key) typing.push_back(Typed(0.035 + 0.004 * key, keys.substr(key, 1)));
    typing.push_back({0.07, [](double t) { input::PressKey(EditKey::kEnter, false, t); }});
    typing.push_back(Typed(0.075, "!"));
    PlayDrawings(rate, 0.5, typing);
    EXPECT_EQ(field->GetText(), "oinkers") << rate << " drawings a second";
    box.SetActive(false);
    EXPECT_FALSE(Keyboard::TakesText());
    Destroy(box);
    RunFrame();
  }
}

TEST_F(CanvasTest, ASecretIsNeitherShownNorCopied) {
  Object& box = AddBox(Root(), {0, 0}, {400, 100});
  const auto field = box.Add<InputField>();
  field->label = AddElement(box, "Text").Add<Text>();
  field->secret = true;

  Tap(box);
  input::TypeText("pig");
  RunFor(0.1f);
  // The character typed last stays readable for a moment, then turns into a dot like the others.
  EXPECT_EQ(field->label->PlainText(), "●●g");
  RunFor(1);
  EXPECT_EQ(field->label->PlainText(), "●●●");
  Clipboard::SetText("before");
  for (const EditKey key : {EditKey::kSelectAll, EditKey::kCopy}) input::PressKey(key);
  RunFor(0.1f);
  EXPECT_EQ(Clipboard::Text(), "before");
  EXPECT_EQ(field->GetText(), "pig");
}

TEST_F(CanvasTest, ADropdownOpensAboveItsNeighboursAndCloses) {
  Object& box = AddBox(Root(), {0, 200}, {400, 100});
  // This box is added later and reaches up to y = 150, the dropdown's lower edge, so it would
  // cover the options if they did not open above it.
  AddBox(Root(), {0, -100}, {800, 500});
  const auto dropdown = box.Add<Dropdown>();
  dropdown->SetOptions({"a", "b", "c"});
  Tap(box);
  Tap(*box.FindDescendant("Option2"));
  EXPECT_EQ(dropdown->Value(), 2);
  // Choosing an option removes the opened list, which leaves the box without children.
  EXPECT_EQ(box.ChildCount(), 0);
}

TEST_F(CanvasTest, OnlyTheLinkInATextIsTappable) {
  Object& element = AddElement(Root(), "Text", {.size = {1200, 100}});
  const auto text = element.Add<Text>();
  text->SetText("ぶた <b>at</b> http://pigs.example/a, soon");
  std::vector<std::string> opened;
  element.Add<TextLinks>(R"(http(s)?://([\w-]+\.)+[\w-]+(/[\w\- ./?%&=]*)?)")
      ->on_click.Add(kForever, [&](const std::string& url) { opened.push_back(url); });
  // Positions count shown characters, without tags: 1 is in "ぶた" and 10 is the colon of the link.
  // The comma after the address is not in the pattern, so it ends the link.
  for (const int character : {1, 10}) Tap(*LocalToScreen(element, text->CaretRect(character).Center()));
  EXPECT_THAT(opened, ElementsAre("http://pigs.example/a"));
}

TEST_F(CanvasTest, EachLinkOfATextOpensItsOwnAddress) {
  struct Case {
    const char* text;
    std::vector<std::string> links;  // each tapped in its middle
    std::vector<std::string> plain;  // each tapped in its middle, opening nothing
  };
  const Case cases[] = {
      {"See http://a.example/x/y and http://b.example/z/w for more",
       {"http://a.example/x/y", "http://b.example/z/w for more"},
       {"See", "and"}},
      {"Plan: http://pigs.example/big barn/plan b", {"http://pigs.example/big barn/plan b"}, {"Plan"}},
      {"Read it at http://pigs.example/a", {"http://pigs.example/a"}, {"Read", "at"}},
      {"No link here", {}, {"link"}},
      // A spaced link that runs on into another ends at its first space, as the notice that was stored for it says.
      {"Plan: http://a.example/big barn/plan and http://b.example/z",
       {"http://a.example/big", "http://b.example/z"},
       {"barn/plan", "and"}},
      {"Plan: http://a.example/big barn\nplan and http://b.example/z",
       {"http://a.example/big barn", "http://b.example/z"},
       {"plan", "and"}},
      // A link right after a letter or a slash.
      {"http://a.example/x 次はhttp://b.example/y", {"http://a.example/x", "http://b.example/y"}, {"次は"}},
      {"http://a.example/x/http://b.example/y", {"http://a.example/x/", "http://b.example/y"}, {}},
  };
  Object& element = AddElement(Root(), "Text", {.size = {1800, 200}});
  const auto text = element.Add<Text>();
  std::vector<std::string> opened;
  element.Add<TextLinks>(R"(http(s)?://([\w-]+\.)+[\w-]+(/[\w\- ./?%&=]*)?)")
      ->on_click.Add(kForever, [&](const std::string& url) { opened.push_back(url); });
  for (const Case& c : cases) {
    text->SetText(c.text);
    opened.clear();
    const std::string_view all = c.text;
    // Plain words are tapped first and must add nothing, so `opened` has to equal the links alone,
    // in order.
    for (const auto& words : {c.plain, c.links}) {
      for (const std::string& word : words) {
        const auto characters = [](std::string_view part) { return static_cast<int>(DecodeUtf8(part).size()); };
        // Carets count characters while find() counts bytes, and each character of "次は" takes
        // three, so both parts are decoded first. A word is looked up at its first occurrence, so
        // a new case must not contain it earlier.
        const int middle = characters(all.substr(0, all.find(word))) + characters(word) / 2;
        Tap(*LocalToScreen(element, text->CaretRect(middle).Center()));
      }
    }
    EXPECT_EQ(opened, c.links) << c.text;
  }
}

TEST_F(CanvasTest, DrawsInOrderThroughMasksAndFades) {
  AddBox(Root(), {0, 0}, {1920, 1080}, kWhite);
  Object& window = AddElement(Root(), "Window", {.size = {400, 400}});
  window.Add<Mask>()->radius = 100;
  AddBox(window, {0, 0}, {800, 800}, kRed).Get<Box>()->style.radius = 10;
  AddBox(window, {0, 0}, {100, 100}, kBlue).Add<FadeGroup>()->alpha = 0.5f;
  AddElement(window, "Clock", {.position = {0, 120}, .size = {100, 100}})
      .Add<Image>()
      ->SetTexture(Texture::Create(Bitmap(2, 2, kBlue)));
  window.Child(2).Get<Image>()->fill = Image::Fill::kClockwise;
  window.Child(2).Get<Image>()->fill_amount = 0.25f;
  const Bitmap picture = CaptureScreen();
  // Offsets from the centre in pixels, y upwards. The half faded blue mixes with the red at the
  // centre. The mask ends at 100 pixels, and its round corner cuts off (95, 95). The clock's
  // quarter runs from the top to the right, so (10, 70) is blue and (-10, 70) is not.
  const std::pair<glm::ivec2, Color> expected[] = {{{0, 0}, {0.5f, 0, 0.5f, 1}}, {{90, 0}, kRed},   {{110, 0}, kWhite},
                                                   {{95, 95}, kWhite},           {{10, 70}, kBlue}, {{-10, 70}, kRed}};
  for (const auto& [at, color] : expected)
    EXPECT_THAT(picture.Pixel(480 + at.x, 270 - at.y), IsNear(color, 0.02f)) << at.x << "," << at.y;
}

TEST_F(CanvasTest, ASlicedImageKeepsItsRim) {
  Bitmap art(40, 40, kRed);
  for (int i = 0; i < 20 * 20; ++i) art.SetPixel(10 + i % 20, 10 + i / 20, kBlue);
  AddElement(Root(), "Frame", {.size = {800, 400}})
      .Add<Image>()
      ->SetSprite(std::make_shared<Sprite>(Sprite{.texture = Texture::Create(art), .size = {40, 40}, .border = 10}));
  const Bitmap picture = CaptureScreen();
  // The frame starts at pixel 280. Pixel 282 is 4 units in, on the 10 unit rim; pixel 310 is 60
  // units in, past it. Were the art simply stretched 20 times, the rim would be 200 units wide and
  // 310 would be red.
  EXPECT_THAT(picture.Pixel(282, 270), IsNear(kRed, 0.02f));
  EXPECT_THAT(picture.Pixel(310, 270), IsNear(kBlue, 0.02f));
}

TEST_F(CanvasTest, ACameraCanvasFillsItsScreenOrTexture) {
  const auto camera = Camera::CreateMain({3, 8, -10}, {0, 0, 0});
  canvas->space = Canvas::Space::kCamera;
  // Fills the lower left quarter, so its upper right corner is the middle of the screen.
  Object& box = AddElement(Root(), "Box", Placement::Stretch(0, {0, 0}, {0.5f, 0.5f}));
  box.Add<Box>()->style.fill = kRed;
  RunFrame();
  EXPECT_THAT(ScreenRect(box)->Max(), IsNear(middle, 0.1f));
  EXPECT_EQ(HitTestCanvases({470, 260}), &box);
  EXPECT_THAT(CaptureScreen().Pixel(470, 280), IsNear(kRed, 0.02f));

  camera->target = RenderTexture::Create(160, 90);
  camera->Render();
  const Bitmap page = camera->target->Read();
  // The box ends at x = 80 of 160 here, so 75 is inside it and 85 shows the background.
  EXPECT_THAT(page.Pixel(75, 50), IsNear(kRed, 0.02f));
  EXPECT_THAT(page.Pixel(85, 50), IsNear(camera->background, 0.02f));
  // A canvas drawn into a texture is no longer on the screen, so no touch hits it.
  EXPECT_FALSE(HitTestCanvases({10, 10}));
}

TEST(Painter, SeparateRowsShareDrawCallsButOverlapsKeepTheirOrder) {
  const Rect viewport{0, 0, 1000, 1000};
  Painter painter;
  painter.Begin(viewport);
  painter.SetElement(ComposeMatrix({-1, -1, 0}, kNoRotation, Vec3(0.002f)), kWhite, 0, {.bounds = viewport});
  for (float y = 0; y < 1000; y += 50) {
    painter.DrawShape({0, y, 500, 40}, {.radius = 8});
    painter.DrawGlyph(Painter::MakeQuad({10, y + 10, 20, 20}), 0, kBlack, 0);
  }
  // Shapes and glyphs alternate over 20 rows that do not overlap, so each kind can be gathered
  // into one batch. The next shape covers the first row's glyph and must be drawn after it, which
  // takes a third.
  EXPECT_EQ(painter.Batches().size(), 2);
  painter.DrawShape({0, 0, 40, 40}, {.radius = 8});
  EXPECT_EQ(painter.Batches().size(), 3);
}

}  // namespace
}  // namespace marl
