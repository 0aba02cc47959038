// Buttons, choices, typing and gauges.
#include <algorithm>

#include "ui/theme.h"

namespace marl::theme {
namespace {

constexpr float kEdge = 10;
constexpr float kRound = 1000;
// StepperView::Update reads these together: the first repeat comes at 0.45 + 0.08 = 0.53 seconds
// of holding, and the step grows from 1 to 5 once the hold passes 2.2 seconds.
constexpr float kRepeatDelay = 0.45f, kRepeatEvery = 0.08f, kFastRepeatAfter = 2.2f;

BoxStyle Raised(Tone tone, float radius) {
  return {.fill = tone.face,
          .radius = radius,
          .border = kLine,
          .border_color = kOutline,
          .edge = kEdge,
          .edge_color = tone.edge,
          .gloss = 0.3f};
}

// A grid or a stretching column may not have sized the element yet.
float HeightOf(Node widget) {
  const float height = RectOf(*widget).Size().y;
  return height > 0 ? height : kButtonHeight;
}

// Cream is the one face treated as pale: its text is dark and has no outline. On other tones the
// text is white, outlined in the colour of the button's edge.
void PaintCaption(Text& caption, Tone tone) {
  const bool pale = tone.face == kCream.face;
  caption.color = pale ? kInk : kWhite;
  caption.outline_color = pale ? kClear : tone.edge;
}

// The corner radius is a third of the height, up to 42, which is reached at a height of 126. The
// box is made without a style first, because its height can be read only once it exists.
Ref<Button> RaisedButton(Node parent, std::string name, Tone tone, const Placement& place, const Handler& handler) {
  const auto box = Shape(parent, std::move(name), {}, place);
  box->style = Raised(tone, std::min(HeightOf(box) / 3, 42.f));
  return Tappable(box, handler);
}

Ref<Box> Field(Node parent, std::string name, const Placement& place) {
  return Shape(parent, std::move(name), {.fill = kWhite, .radius = 26, .border = 4.5f, .border_color = kQuiet}, place);
}

Placement RowTitle() { return Placement::Stretch({30, 4, 10, 4}, {0, 0}, {0.35f, 1}); }

}  // namespace

// ---- Buttons

Ref<Button> Tappable(Node widget, const Handler& handler) {
  // An existing Button is reused, so tapping can be set up again without adding a second one. The
  // pressed scale is 1 - 22 / width but at least 0.92, a floor that applies up to a width of 275.
  // A card 1100 wide shrinks to 0.98, which is 22 units in all. A width of zero counts as 1 and
  // ends at the floor.
  const auto button = widget->GetOrAdd<Button>();
  if (const auto graphic = widget->Get<Graphic>()) graphic->takes_taps = true;
  // The edge of a wide card should travel no further than a button's.
  button->pressed_scale = std::max(0.92f, 1 - 22 / std::max(RectOf(*widget).Size().x, 1.f));
  handler.BindTo(*button);
  return button;
}

Ref<Button> TextButton(Node parent, std::string name, Tone tone, Words words, const Placement& place,
                       const Handler& handler) {
  const auto button = RaisedButton(parent, std::move(name), tone, place, handler);
  // A button 100 high gets text of size 42; growth stops at 60, from a height of about 143. The
  // caption's insets include kEdge to keep the words off the raised edge.
  const float size = std::clamp(HeightOf(button) * 0.42f, kSmallText, 60.f);
  PaintCaption(*Caption(button, std::move(words), Fill({22, kEdge + 4, 22, 4}), size), tone);
  return button;
}

Ref<Button> RoundButton(Node parent, std::string name, Tone tone, Art icon, const Placement& place,
                        const Handler& handler) {
  constexpr float kRoundEdge = 7;
  const auto button = RaisedButton(parent, std::move(name), tone, place, handler);
  // Replaces the radius, edge and gloss that RaisedButton chose, so this has to come after it.
  BoxStyle& style = button->Get<Box>()->style;
  style.radius = kRound;
  style.edge = kRoundEdge;
  style.gloss = 0;
  // The insets of 3.5 and -3.5 cancel out in size: the icon keeps 62% of the button each way and
  // is only shifted by half the edge, to sit centred on the face.
  Icon(button, std::move(icon), Placement::Stretch({0, kRoundEdge / 2, 0, -kRoundEdge / 2}, Vec2(0.19f), Vec2(0.81f)));
  return button;
}

Ref<Button> TileButton(Node parent, std::string name, Tone tone, Art icon, Words words, const Placement& place,
                       const Handler& handler) {
  const auto button = RaisedButton(parent, std::move(name), tone, place, handler);
  // The anchors split the tile at a third of its height, with the caption below and the icon
  // above. The caption's inset of -6 lets it reach slightly into the icon's part.
  Icon(button, std::move(icon), Placement::Stretch({14, 4, 14, 16}, {0, 0.33f}, {1, 1}));
  PaintCaption(*Caption(button, std::move(words), Placement::Stretch({14, kEdge + 6, 14, -6}, {0, 0}, {1, 0.33f}), 36),
               tone);
  return button;
}

Ref<Button> CloseButton(Node parent, const Handler& handler, const Placement& place) {
  return RoundButton(parent, "Btn_Close", kDanger, "theme/close", place, handler);
}

// Gives the first text under the button. RoundButton adds no caption of its own, so code that
// takes any button must allow for an empty result, as SetTone does.
Ref<Text> CaptionOf(Node button) { return button->GetInChildren<Text>(); }
Ref<Image> IconOf(Node button) { return button->GetInChildren<Image>(); }

// The button must already have a caption, as one from TextButton does. At a height of 100 the icon
// is 60 wide and spans 22 to 82, and the caption is moved to start at 90.
Ref<Button> WithIcon(Ref<Button> text_button, Art icon) {
  const float size = HeightOf(text_button) * 0.6f;
  Icon(text_button, std::move(icon), Left(22, kEdge / 2, size, size));
  RectOf(CaptionOf(text_button)).Place(Fill({size + 30, kEdge + 4, 26, 4}));
  return text_button;
}

// Only colours change; radius, edge height and gloss stay, so this suits round buttons as well as
// plain ones.
void SetTone(Node button, Tone tone) {
  BoxStyle& style = button->Get<Box>()->style;
  style.fill = tone.face;
  style.edge_color = tone.edge;
  if (const auto caption = CaptionOf(button)) PaintCaption(*caption, tone);
}

std::vector<Ref<Button>> ButtonRow(Node parent, const std::vector<ButtonPlan>& buttons, const Placement& place) {
  constexpr float kSpace = 36, kWidest = 380;
  Object& row = Named("Buttons", Row(parent, place, {.gap = kSpace}));
  const Vec2 room = RectOf(row).Size();
  // Counting one gap with each button makes the division even, hence the extra kSpace. In a room
  // of 1000, three buttons get 1036 / 3 - 36, about 309 each, while two would get 482 and are held
  // to 380. A row not yet sized uses 380 too.
  const float width = room.x > 0 ? std::min(kWidest, (room.x + kSpace) / buttons.size() - kSpace) : kWidest;
  std::vector<Ref<Button>> built;
  for (const ButtonPlan& plan : buttons)
    built.push_back(TextButton(row, plan.name, plan.tone, plan.words, Size(width, room.y), plan.handler));
  return built;
}

// ---- Choices and typing

Ref<Toggle> Tab(Node parent, std::string name, Words title, const Placement& place, Tone tone) {
  Object& tab = Group(parent, std::move(name), place);
  const float radius = HeightOf(tab) / 3;
  const auto off =
      Shape(tab, "Off", {.fill = kRow, .radius = radius, .border = 4.5f, .border_color = kQuiet}, Fill({0, 3}));
  // The title is copied here and moved into the "On" look further down, so this look has to be
  // built first.
  Label(off, title, Fill({16, 4}), {.size = 36, .color = Rgb(0x8d6a42)});
  const auto on = Shape(tab, "On", Raised(tone, radius));
  on->style.edge = 7;
  PaintCaption(*Caption(on, std::move(title), Fill({16, 10, 16, 4}), 40), tone);
  const auto toggle = tab.Add<Toggle>();
  toggle->SetLooks(on->object(), off->object());
  return toggle;
}

std::vector<Ref<Toggle>> Tabs(Node parent, std::string name, const std::vector<Words>& titles, const Placement& place,
                              Tone tone) {
  Object& row = Named(std::move(name), Row(parent, place, {.gap = 12}));
  const auto group = row.Add<ToggleGroup>();
  std::vector<Ref<Toggle>> tabs;
  for (const Words& title : titles) {
    // The name and the initial state both depend on how many tabs exist already, so the new tab is
    // added to the list last. The first is "Tab0" and starts switched on. The width of 0 is only a
    // start, since Grow lets the tabs share the row.
    const auto tab = Tab(row, fmt::format("Tab{}", tabs.size()), title, Size(0, HeightOf(row)), tone);
    Grow(tab);
    tab->SetGroup(group);
    tab->SetOnSilently(tabs.empty());
    tabs.push_back(tab);
  }
  return tabs;
}

Ref<Toggle> Switch(Node parent, std::string name, const Placement& place) {
  Object& root = Group(parent, std::move(name), place);
  const float knob = HeightOf(root);
  // Builds a whole track with its own knob. The switch has two of these, and the toggle swaps them
  // instead of sliding one knob across. The track is inset by 8% of the height: at 80 it is 67.2
  // high, and the knob stands out by 6.4 above and below.
  const auto look = [&](const char* look_name, Color color, const Placement& knob_place) {
    const auto track =
        Shape(root, look_name, {.fill = color, .radius = kRound, .border = kLine, .border_color = kOutline},
              Fill({0, knob * 0.08f}));
    Shape(
        track, "Knob",
        {.fill = kWhite, .radius = kRound, .border = kLine, .border_color = kOutline, .edge = 5, .edge_color = kEmpty},
        knob_place);
    return Ref<Object>(track->object());
  };
  const auto toggle = root.Add<Toggle>();
  const auto off = look("Off", kCancel.face, Left(-2, 0, knob, knob));
  toggle->SetLooks(look("On", kGo.face, Right(2, 0, knob, knob)), off);
  return toggle;
}

Ref<Toggle> SwitchRow(Node parent, std::string name, Words title, const Placement& place) {
  // The name is copied for the row before it is moved into the switch. The switch takes up 26 +
  // 150 = 176 units at the right, which the title's inset of 200 clears by 24.
  const auto row = Well(parent, name + "Row", place);
  LeftLabel(row, std::move(title), Fill({30, 4, 200, 4}));
  return Switch(row, std::move(name), Right(-26, 0, 150, 80));
}

Ref<Toggle> CheckBox(Node parent, std::string name, Words title, const Placement& place) {
  Object& root = Group(parent, std::move(name), place);
  const auto box =
      Shape(root, "Box", {.fill = kWhite, .radius = 16, .border = kLine, .border_color = kOutline}, Left(0, 0, 64, 64));
  LeftLabel(root, std::move(title), Fill({84, 0, 0, 0}));
  const auto toggle = root.Add<Toggle>();
  toggle->pressed_scale = 0.98f;
  // A single look is enough: the tick stands for "on" and the box stays visible in both states. At
  // 78 the tick is larger than the 64 box on purpose and overlaps its border.
  toggle->SetLooks(Icon(box, "theme/tick", Center(6, 6, 78, 78))->object());
  return toggle;
}

// The ring lies 3 units outside the card, so its radius is 3 more than the card's to keep the
// corners parallel. A card without a Box is treated as having a radius of 28, giving 31.
Ref<Toggle> Choosable(Node card, Ref<ToggleGroup> group) {
  const auto box = card->Get<Box>();
  const auto ring =
      Shape(card, "Chosen",
            {.fill = kClear, .radius = (box ? box->style.radius : 28) + 3, .border = 10, .border_color = kMain.face},
            Fill(-3));
  Icon(ring, "theme/tick", TopRight(8, 8, 68, 68));
  Unarranged(ring);
  if (box) box->takes_taps = true;
  const auto toggle = card->Add<Toggle>();
  toggle->pressed_scale = 0.97f;
  toggle->SetLooks(ring->object());
  toggle->SetGroup(group);
  return toggle;
}

Ref<InputField> TextInput(Node parent, std::string name, Words placeholder, const Placement& place) {
  const auto box = Field(parent, std::move(name), place);
  // The field component sits on the box, but both texts live in this masked window, so a long
  // entry is cut off there and does not run over the border.
  Object& window = Group(box, "Window", Fill({26, 8}));
  window.Add<Mask>()->inset = Insets(-4);
  const auto field = box->object().Add<InputField>();
  field->placeholder =
      Named("Placeholder", LeftLabel(window, std::move(placeholder), Fill(), kBodyText, Rgb(0xc9b79c)));
  field->label = LeftLabel(window, {}, Fill(), 42);
  return field;
}

// Nine digits reach at most 999,999,999, below the 2,147,483,647 limit of a 32-bit int; a tenth
// digit could pass it.
Ref<InputField> NumberInput(Node parent, std::string name, Words placeholder, const Placement& place) {
  const auto field = TextInput(parent, std::move(name), std::move(placeholder), place);
  field->content = InputField::Content::kDigits;
  field->character_limit = 9;  // Always fits an int.
  return field;
}

Ref<Dropdown> Choice(Node parent, std::string name, std::vector<std::string> options, const Placement& place) {
  const auto box = Field(parent, std::move(name), place);
  const auto dropdown = box->object().Add<Dropdown>();
  // The inset of 80 at the right keeps a long option clear of the arrow, which takes up 26 + 40 =
  // 66 units there.
  dropdown->caption = LeftLabel(box, {}, Fill({26, 6, 80, 6}));
  dropdown->highlight = kRow;
  dropdown->pressed_scale = 1;
  dropdown->SetOptions(std::move(options));
  Icon(box, "theme/unfold", Right(-26, 0, 40, 40));
  return dropdown;
}

// ---- Gauges

void BarView::OnCopied(const CopyMap& map) {
  // A copied bar must point at its own fill and text; otherwise setting its value would change the
  // bar it was copied from.
  map.Relink(fill);
  map.Relink(text);
}

Ref<BarView> Bar(Node parent, const Placement& place, Color color) {
  const auto track =
      Shape(parent, "Bar", {.fill = kEmpty, .radius = kRound, .border = 5, .border_color = kOutline}, place);
  const auto bar = track->object().Add<BarView>();
  // The fill is created across the whole track, so a starting value is set below and not left to
  // the caller. Neither track nor fill takes taps, so a bar laid over a button does not block it.
  bar->fill = Shape(track, "Fill", {.fill = color, .radius = kRound, .gloss = 0.3f}, Fill(4.5f));
  bar->text = Caption(track, {}, Fill({12, 0}), std::min(HeightOf(track) * 0.62f, kBodyText));
  track->takes_taps = bar->fill->takes_taps = false;
  bar->SetValue(0);
  return bar;
}

Ref<BarView> BarRow(Node parent, Words title, const Placement& place, Color color) {
  Object& row = Group(parent, "BarRow", place);
  Named("Title", LeftLabel(row, std::move(title), RowTitle(), 35, kQuiet));
  // Both vertical anchors are at the middle, so the inset of -27 on each side makes the bar 54
  // high whatever the height of the row.
  return Bar(row, Placement::Stretch({0, -27}, {0.35f, 0.5f}, {1, 0.5f}), color);
}

// Any count is accepted: zero or less leaves all stars empty, and a count above the number of
// stars lights them all.
void StarsView::SetCount(int lit) {
  for (int i = 0; i < std::ssize(stars); ++i)
    stars[i]->SetSprite(LoadSprite(i < lit ? "theme/star" : "theme/star_empty"));
}

Ref<StarsView> Stars(Node parent, const Placement& place, int lit, int total) {
  Object& row = Named("Stars", Row(parent, place, {.gap = 0}));
  const Vec2 room = RectOf(row).Size();
  // Stars are square and must fit both ways: five in a room of 300 by 80 are 60 each. With no
  // width known yet, the height alone decides.
  const float size = room.x > 0 ? std::min(room.y, room.x / total) : room.y;
  const auto view = row.Add<StarsView>();
  for (int i = 0; i < total; ++i) view->stars.push_back(Icon(row, {}, Size(size, size)));
  view->SetCount(lit);
  return view;
}

// Zero or less hides the badge. 99 is shown as it is, and 100 becomes "99+".
void BadgeView::SetCount(int count) {
  object().SetActive(count > 0);
  CaptionOf(*this)->SetText(count > 99 ? "99+" : std::to_string(count));
}

Ref<BadgeView> CountBadge(Node parent, int count, const Placement& place) {
  const auto text = Tag(parent, {}, place);
  RectOf(text).Place(Fill({7, 2}));
  // The component goes on the plate behind the text, so that hiding the badge hides both and
  // CaptionOf can find the text below it.
  const auto badge = Named("Badge", Unarranged(PlateOf(text))).Add<BadgeView>();
  badge->SetCount(count);
  return badge;
}

void StepperView::SetRange(int min, int max) {
  min_ = min;
  // std::clamp needs a maximum no lower than the minimum, so a range of 5 to 3 becomes 5 to 5.
  // Fitting the old value into the new range can call on_changed.
  max_ = std::max(min, max);
  SetValue(value_);
}

void StepperView::SetValue(int value) {
  // The comparison is made after clamping: with a maximum of 10 and a value of 10, asking for 15
  // reports nothing. Show runs regardless, because a new range can change which buttons are usable
  // even when the value stays.
  const int before = std::exchange(value_, std::clamp(value, min_, max_));
  Show();
  if (value_ != before) on_changed(value_);
}

void StepperView::Show() {
  // The text stands for all three widgets here: once it is set, minus and plus must be set too.
  if (!text) return;
  text->SetText(std::to_string(value_));
  minus->interactable = value_ > min_;
  plus->interactable = value_ < max_;
}

void StepperView::Update() {
  // Pressing both buttons gives 0, which counts as no hold. A step is made when the number of
  // repeats due grows between two updates: going from 0.52 to 0.54 seconds takes it from 0 to 1.
  const int direction = plus->IsPressed() - minus->IsPressed();
  const auto repeats = [this] { return static_cast<int>(std::max(0.f, held_seconds_ - kRepeatDelay) / kRepeatEvery); };
  const int before = repeats();
  // Counted in the input's own time from the press, so that a hold repeats as fast on a machine that falls behind.
  held_seconds_ = direction == 0 ? 0 : static_cast<float>((direction > 0 ? plus : minus)->PressedSeconds());
  has_repeated_ = repeats() > 0;
  if (repeats() > before) SetValue(value_ + direction * (held_seconds_ > kFastRepeatAfter ? 5 : 1));
}

void StepperView::Step(int direction) {
  // A tap that ends a repeating hold is dropped, so letting go adds no extra step. Update clears
  // the flag once no button is held, so the tap has to arrive before that.
  if (!has_repeated_) SetValue(value_ + direction);
}

Ref<StepperView> Stepper(Node parent, std::string name, int min, int max, const Placement& place) {
  Object& root = Group(parent, std::move(name), place);
  const float height = HeightOf(root);
  const auto view = root.Add<StepperView>();
  view->text = Label(Field(root, "Value", Fill({height + 14, 6})), {}, Fill({12, 4}), {.size = height * 0.52f});
  view->minus = RoundButton(root, "Btn_Minus", kInfo, "theme/minus", LeftStrip(height), [view] { view->Step(-1); });
  view->plus = RoundButton(root, "Btn_Plus", kMain, "theme/plus", RightStrip(height), [view] { view->Step(1); });
  // Comes after the three widgets are set, since it leads to Show. It keeps a value that already
  // fits the range, so the minimum is then set explicitly.
  view->SetRange(min, max);
  view->SetValue(min);
  return view;
}

}  // namespace marl::theme
