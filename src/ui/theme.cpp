// Containers, surfaces, texts and pictures.
#include "ui/theme.h"

#include <cmath>

#include "content/text/localization_manager.h"

namespace marl::theme {
namespace {

constexpr Color kShadow = Rgb(0x54332b, 0.28f);
constexpr Color kCardLine = Rgb(0xdcc59b);
// The 18 of the bar's own thickness and 10 of clearance beside it.
constexpr float kScrollBarRoom = 28;
// Inside a scroll view's mask, so that shadows, badges and rings of the entries are not cut.
constexpr float kScrollPadding = 10;
// A negative margin: it pushes each side 4000 past the parent, so a popup 1160 wide gets a cover
// 9160 wide.
constexpr float kBeyondAnyWindow = -4000;

// While this is empty, Words::Resolve falls back to Tr.
std::function<std::string(const std::string&, int)> text_lookup;

// Snouts and daisies drifting over a plain colour, between two scalloped hems.
class BackdropPattern : public Copyable<BackdropPattern, Graphic> {
 public:
  explicit BackdropPattern(Color base) : base_(base) {}

  void Paint(Painter& painter, const Rect& rect) override {
    constexpr float kCell = 170, kMotif = 84, kSpeed = 14, kScallop = 150;
    painter.DrawQuad(Painter::MakeQuad(Inset(rect, -2)), nullptr, base_);
    // Runs from -340 up to 0 and then wraps, about every 24 seconds. Two cells are the pattern's
    // full period in both directions, as motifs alternate by row and columns shift by one in odd
    // rows, so the jump does not show. Starting two cells outside also keeps the left and top
    // covered while the motifs move in.
    const float drift = static_cast<float>(std::fmod(Time::Unscaled() * kSpeed, 2 * kCell)) - 2 * kCell;
    for (int row = 0; row * kCell + drift < rect.height; ++row) {
      const SpritePtr& motif = motifs_[row % 2];
      // Odd rows start one column later and each row fills every second cell, which gives a
      // checkerboard. A sprite that is missing leaves its rows empty.
      for (int column = row % 2; motif && column * kCell + drift < rect.width; column += 2) {
        const Vec2 corner = rect.Min() + Vec2(column, row) * kCell + drift;
        painter.DrawQuad(Painter::MakeQuad(RectBetween(corner, corner + kMotif), motif->uv), motif->texture.get(),
                         WithAlpha(kWhite, 0.24f));
      }
    }
    // Cubing darkens channels below 1, the weaker ones most, so the hem is a deeper shade of the
    // same hue: 0.5 becomes about 0.37, while 1 stays 1.
    const Color hem = glm::mix(base_, base_ * base_ * base_, 0.35f);
    // Scallops are 150 wide but 120 apart, so neighbours overlap by 30. Of their height, 63 lies
    // inside the rectangle at the top and at the bottom alike.
    for (float x = rect.x - kScallop / 2; x < rect.Max().x; x += kScallop * 0.8f) {
      painter.DrawShape({x, rect.y - kScallop * 0.58f, kScallop, kScallop}, {kScallop, hem});
      painter.DrawShape({x, rect.Max().y - kScallop * 0.42f, kScallop, kScallop}, {kScallop, hem});
    }
  }

 private:
  Color base_;
  std::array<SpritePtr, 2> motifs_{LoadSprite("theme/motif_snout"), LoadSprite("theme/motif_daisy")};
};

// Runs on unscaled time, so rays keep turning at the same speed when game time is slowed or
// stopped.
class Spinner : public Copyable<Spinner> {
  void Update() override { object().Rotate({0, 0, -20 * Time::UnscaledDelta()}); }
};

// Turns an existing element into a row, column or grid and returns that same element, so that
// callers can wrap it around Group.
Object& Arranged(Object& object, LayoutGroup::Kind kind, const Flow& flow) {
  const bool is_row = kind == LayoutGroup::Kind::kRow;
  const auto group = object.Add<LayoutGroup>();
  group->kind = kind;
  group->spacing = Vec2(flow.gap);
  group->alignment = flow.align.value_or(is_row ? anchor::kCenter : anchor::kTop);
  group->padding = flow.padding;
  // Flow asks for stretching by default, so rows and grids have to be excluded here.
  group->stretch = flow.stretch && kind == LayoutGroup::Kind::kColumn;
  (is_row ? group->fit_width : group->fit_height) = flow.fit;
  if (flow.fit) {
    // It grows away from the edge that it is anchored to.
    const Placement place = RectOf(object).GetPlacement();
    // The pivot becomes the midpoint of the anchors. TopStrip has (0, 1) and (1, 1), which gives
    // (0.5, 1), so extra height goes downwards; LeftStrip gives (0, 0.5), and extra width goes to
    // the right.
    RectOf(object).Place(place.Pivot((place.anchor_min + place.anchor_max) / 2.f));
  }
  return object;
}

// Builds a masked window holding the content and its bar. Only a row scrolls sideways; columns and
// grids scroll vertically. Entries belong in the content, not in the window, or they would neither
// be arranged nor scroll.
Ref<ScrollView> Scroller(Node parent, std::string name, const Placement& place, LayoutGroup::Kind kind, float gap) {
  const bool sideways = kind == LayoutGroup::Kind::kRow;
  Object& window = Group(parent, std::move(name), place);
  window.Add<Mask>();
  const auto view = window.Add<ScrollView>();
  view->horizontal = sideways;
  view->vertical = !sideways;

  Insets padding = kScrollPadding;
  (sideways ? padding.bottom : padding.right) = kScrollBarRoom;
  // Starts with no thickness along the scrolling direction; the fit set below makes it grow with
  // its entries.
  Object& content = Group(window, "Content", sideways ? LeftStrip(0) : TopStrip(0));
  view->content = Arranged(content, kind, {.gap = gap, .padding = padding, .fit = true});

  // A child of the window and not of the content, so it stays put while the entries move.
  const auto bar =
      Group(window, "ScrollBar", sideways ? BottomStrip(18, 0, kScrollPadding) : RightStrip(18, 0, kScrollPadding))
          .Add<ScrollBar>();
  bar->view = view;
  bar->track_color = WithAlpha(kQuiet, 0.2f);
  bar->thumb_color = Rgb(0xc9a571);
  return view;
}

// The side margin that keeps a text clear of a plate's round ends.
Placement OnPlate(const Box& plate) { return Fill({std::min(RectOf(plate).Size().y * 0.3f, 30.f), 4}); }

}  // namespace

std::string Words::Resolve() const {
  if (!key) return text;
  // An installed lookup replaces Tr altogether; there is no second try through Tr when it finds
  // nothing.
  return text_lookup ? text_lookup(text, *key) : Tr(text, *key);
}

// Passing an empty function brings Tr back.
void SetTextLookup(std::function<std::string(const std::string&, int)> lookup) { text_lookup = std::move(lookup); }

void SetWords(Text& text, Words words) {
  if (!words.key) return text.SetText(std::move(words.text));
  // The callback owns its copy of the words and resolves them when it is called, so a lookup
  // installed between this line and that moment still counts. Literals skip this and are set at
  // once.
  text.SetTextLater([words = std::move(words)] { return words.Resolve(); });
}

// ---- Containers

Object& ScreenCanvas(std::string name, int sorting_order) {
  Object& root = Object::Create(std::move(name));
  root.Add<Canvas>()->sorting_order = sorting_order;
  return root;
}

Object& Group(Node parent, std::string name, const Placement& place) {
  return AddElement(*parent, std::move(name), place);
}

Object& Row(Node parent, const Placement& place, const Flow& flow) {
  return Arranged(Group(parent, "Row", place), LayoutGroup::Kind::kRow, flow);
}

Object& Column(Node parent, const Placement& place, const Flow& flow) {
  return Arranged(Group(parent, "Column", place), LayoutGroup::Kind::kColumn, flow);
}

Object& Grid(Node parent, Vec2 cell_size, const Placement& place, const Flow& flow) {
  Object& grid = Arranged(Group(parent, "Grid", place), LayoutGroup::Kind::kGrid, flow);
  grid.Get<LayoutGroup>()->cell_size = cell_size;
  return grid;
}

Object& Grow(Node child, float share) {
  // GetOrAdd lets Grow and Unarranged be applied to the same child, in either order, and share one
  // LayoutItem.
  child->GetOrAdd<LayoutItem>()->share = share;
  return *child;
}

Object& Unarranged(Node child) {
  child->GetOrAdd<LayoutItem>()->ignored = true;
  return *child;
}

Ref<ScrollView> ScrollList(Node parent, std::string name, const Placement& place, float gap) {
  return Scroller(parent, std::move(name), place, LayoutGroup::Kind::kColumn, gap);
}

Ref<ScrollView> ScrollRow(Node parent, std::string name, const Placement& place, float gap) {
  return Scroller(parent, std::move(name), place, LayoutGroup::Kind::kRow, gap);
}

Ref<ScrollView> ScrollGrid(Node parent, std::string name, Vec2 cell_size, const Placement& place, float gap) {
  const auto view = Scroller(parent, std::move(name), place, LayoutGroup::Kind::kGrid, gap);
  // Scroller knows nothing of cells, so their size is set on the group that it put on the content.
  view->content->Get<LayoutGroup>()->cell_size = cell_size;
  return view;
}

// ---- Surfaces

Ref<Box> Shape(Node parent, std::string name, const BoxStyle& style, const Placement& place) {
  const auto box = Group(parent, std::move(name), place).Add<Box>();
  box->style = style;
  return box;
}

Ref<Box> Panel(Node parent, std::string name, const Placement& place, Color fill) {
  return Shape(
      parent, std::move(name),
      {.fill = fill, .radius = 44, .border = kLine, .border_color = kOutline, .shadow = 10, .shadow_color = kShadow},
      place);
}

Ref<Box> Card(Node parent, std::string name, const Placement& place, Color fill) {
  return Shape(parent, std::move(name),
               {.fill = fill, .radius = 28, .border = 4, .border_color = kCardLine, .edge = 5, .edge_color = kCardLine},
               place);
}

Ref<Box> Well(Node parent, std::string name, const Placement& place, Color fill) {
  return Shape(parent, std::move(name), {.fill = fill, .radius = 26}, place);
}

Ref<Box> Pill(Node parent, std::string name, const Placement& place, Color fill) {
  const auto pill = Panel(parent, std::move(name), place, fill);
  // Far more than half the height of a counter, so the ends come out fully round at whatever size
  // the pill has. Outline and colours stay those of Panel.
  pill->style.radius = 1000;
  pill->style.shadow = 6;
  return pill;
}

Ref<Box> Divider(Node parent, const Placement& place) { return Well(parent, "Divider", place, kEmpty); }

Ref<Box> Dimmer(Node parent, std::string name) {
  const auto dimmer = Shape(parent, std::move(name), {.fill = Rgb(0x2b1a26)}, Fill(kBeyondAnyWindow));
  // The fill itself is opaque and the transparency sits in the component's colour, so a fade can
  // change this one value and leave the style alone.
  dimmer->color.a = 0.55f;
  return dimmer;
}

Ref<Box> Blocker(Node parent, std::string name) {
  // Clear, yet still a Box, and boxes take taps unless told otherwise, as Tag does.
  return Shape(parent, std::move(name), {.fill = kClear}, Fill(kBeyondAnyWindow));
}

Object& Backdrop(Node parent, Color color) { return Group(parent, "Backdrop").Add<BackdropPattern>(color)->object(); }

Object& SceneCover(Node parent, std::string name) {
  Object& cover = Group(parent, std::move(name));
  // Backdrop leaves this flag alone, but a cover has to catch taps, or they would reach the scene
  // beneath it.
  cover.Add<BackdropPattern>(kPink.face)->takes_taps = true;
  const auto badge = Shape(
      cover, "Badge",
      {.fill = kPanel, .radius = 1000, .border = 8, .border_color = kPink.edge, .shadow = 12, .shadow_color = kShadow},
      Size(300, 300));
  Icon(badge, "theme/motif_snout", Size(190, 190))->color = kPink.face;
  return cover;
}

// ---- Texts

Ref<Text> Label(Node parent, Words words, const Placement& place, const Type& type) {
  const auto text = Group(parent, "Text", place).Add<Text>();
  SetWords(*text, std::move(words));
  text->font_size = type.size;
  text->color = type.color;
  text->alignment = type.align;
  text->best_fit = true;
  // Keeps the lower limit from exceeding the wanted size: a text of 38 may shrink to 16, while one
  // of 12 stays at 12.
  text->min_font_size = std::min(type.size, 16.f);
  return text;
}

Ref<Text> LeftLabel(Node parent, Words words, const Placement& place, float size, Color color) {
  return Label(parent, std::move(words), place, {size, color, anchor::kLeft});
}

Ref<Text> RightLabel(Node parent, Words words, const Placement& place, float size, Color color) {
  return Label(parent, std::move(words), place, {size, color, anchor::kRight});
}

Ref<Text> Caption(Node parent, Words words, const Placement& place, float size, Color outline) {
  const auto text = Label(parent, std::move(words), place, {size, kWhite});
  text->outline = 0.115f;
  text->outline_color = outline;
  return text;
}

Ref<Text> Paragraph(Node parent, Words words, const Type& type) {
  // A strip without height, hung by its top edge, so that the fitter makes it grow downwards.
  const auto text = Label(parent, std::move(words), TopStrip(0).Pivot(anchor::kTop), type);
  // Label turns this on. Left on, the text would shrink towards the strip's zero height instead of
  // the strip growing to the text.
  text->best_fit = false;
  text->line_spacing = 1.1f;
  text->object().Add<TextFitter>();
  return text;
}

Ref<Text> ScrollText(Node parent, std::string name, Words words, const Placement& place) {
  // The paragraph is the list's single entry. The content column gives it its width, and its
  // fitted height in turn sets how far the list scrolls.
  return Paragraph(ScrollList(parent, std::move(name), place)->content, std::move(words));
}

Ref<Text> Ribbon(Node parent, Words words, const Placement& place, Tone tone) {
  Object& ribbon = Group(parent, "Ribbon", place);
  // Tails, corners and lettering are all scaled from this height. It is read once, while building,
  // so resizing the ribbon later does not rescale them.
  const float height = RectOf(ribbon).Size().y;
  for (const float side : {-1.f, 1.f}) {
    const Vec2 size = Vec2(1.05f, 0.84f) * height;
    Object& tail =
        Group(ribbon, "Tail", At({0.5f + side / 2, 0.5f}, side * size.x * 0.62f, -height * 0.17f, size.x, size.y));
    // One drawing serves both ends: the left tail keeps a scale of 1 and the right one is mirrored
    // with -1, about its own middle.
    tail.SetLocalScale({-side, 1, 1});
    Picture(tail, "theme/ribbon_tail")->color = glm::mix(tone.face, tone.edge, 0.55f);
    Picture(tail, "theme/ribbon_tail_line");
  }
  // Added after the tails so that it covers their inner ends. At a height of 108 a tail is about
  // 113 wide and sticks out by 70, which leaves 43 behind the band.
  const auto band = Shape(ribbon, "Band",
                          {.fill = tone.face,
                           .radius = height * 0.3f,
                           .border = kLine,
                           .border_color = kOutline,
                           .edge = 7,
                           .edge_color = glm::mix(tone.face, tone.edge, 0.55f),
                           .gloss = 0.22f});
  // The caption hangs on the ribbon and not on the band, though the band supplies the margins, so
  // PlateOf(text) yields the whole ribbon, tails included.
  return Caption(ribbon, std::move(words), OnPlate(*band), height * 0.5f, tone.edge);
}

Ref<Text> Sign(Node parent, Words words, const Placement& place) {
  const auto board = Shape(parent, "Sign",
                           {.fill = kWood,
                            .radius = 26,
                            .border = kLine,
                            .border_color = kOutline,
                            .edge = 7,
                            .edge_color = Rgb(0xbf8548),
                            .shadow = 6,
                            .shadow_color = kShadow},
                           place);
  const BoxStyle grain{.fill = WithAlpha(kTimber.edge, 0.2f), .radius = 3};
  Shape(board, "Grain", grain, Placement::Stretch({0, -2}, {0.08f, 0.74f}, {0.55f, 0.74f}));
  Shape(board, "Grain", grain, Placement::Stretch({0, -2}, {0.42f, 0.3f}, {0.92f, 0.3f}));
  for (const Placement& nail : {Left(17, 3, 13, 13), Right(-17, 3, 13, 13)})
    Shape(board, "Nail", {.fill = kTimber.edge, .radius = 7}, nail);
  // Half the board's height, but no more than the title size of 56: a board 90 high gets 45, one
  // of 140 gets 56.
  return Caption(board, std::move(words), Fill({40, 10, 40, 4}), std::min(kTitleText, RectOf(board).Size().y * 0.5f),
                 Rgb(0x7d4f26));
}

Ref<Text> Tag(Node parent, Words words, const Placement& place, Tone tone) {
  const auto plate =
      Shape(parent, "Tag", {.fill = tone.face, .radius = 1000, .border = 4, .border_color = kOutline}, place);
  // A tag usually lies on a card or button, and a tap on it should reach what is underneath.
  plate->takes_taps = false;
  return Caption(plate, std::move(words), OnPlate(*plate), RectOf(plate).Size().y * 0.6f, tone.edge);
}

Ref<Text> Bubble(Node parent, Words words, const Placement& place) {
  const auto bubble =
      Shape(parent, "Bubble", {.fill = kWhite, .radius = 36, .border = kLine, .border_color = kOutline}, place);
  // The tail is 40 high and hangs 30 below the bubble, so its top 10 overlap the bubble and cover
  // the 5.5 outline where the two meet.
  Picture(bubble, "theme/bubble_tail", Bottom(0, -30, 64, 40));
  return Label(bubble, std::move(words), Fill({28, 12}));
}

Ref<Text> ValueRow(Node parent, Words title, const Placement& place) {
  const auto row = Well(parent, "ValueRow", place);
  // Title and value meet at 48% of the width, with 6 kept free on either side of that line. In a
  // row 600 wide the title runs from 30 to 282 and the value from 294 to 570.
  Named("Title", LeftLabel(row, std::move(title), Placement::Stretch({30, 4, 6, 4}, {0, 0}, {0.48f, 1}), 35, kQuiet));
  return Named("Value", RightLabel(row, {}, Placement::Stretch({6, 4, 30, 4}, {0.48f, 0}, {1, 1}), 42));
}

Ref<Text> IconValue(Node parent, Art icon, const Placement& place, Words value) {
  Object& group = Group(parent, "IconValue", place);
  // The height decides the rest, so the place must have one by now: at 50 the icon gets a square
  // of 50, the text starts at 59 and its size is 36.
  const float height = RectOf(group).Size().y;
  Icon(group, std::move(icon), LeftStrip(height));
  return LeftLabel(group, std::move(value), Fill({height * 1.18f, 0, 0, 0}), height * 0.72f);
}

Ref<Text> Price(Node parent, const Placement& place, Words amount) {
  const auto text = IconValue(parent, "theme/coin", place, std::move(amount));
  // IconValue returns the text, so the group around it is renamed through PlateOf.
  PlateOf(text).name = "Price";
  return text;
}

// ---- Pictures

Ref<Image> Picture(Node parent, Art art, const Placement& place) {
  const auto image = Group(parent, "Picture", place).Add<Image>();
  image->sprite = std::move(art.sprite);
  return image;
}

Ref<Image> Icon(Node parent, Art art, const Placement& place) {
  const auto image = Named("Icon", Picture(parent, std::move(art), place));
  image->preserve_aspect = true;
  return image;
}

Ref<Image> FramedPicture(Node parent, Art art, const Placement& place, Color background) {
  Object& frame = Group(parent, "Frame", place);
  const Vec2 size = RectOf(frame).Size();
  // 16% of the shorter side within limits: a side of 150 gives 24, one of 80 is raised to 18 and
  // one of 300 is cut to 42.
  const float radius = std::clamp(std::min(size.x, size.y) * 0.16f, 18.f, 42.f);
  const auto back = frame.Add<Box>();
  back->style = {.fill = background, .radius = radius, .border = kLine, .border_color = kOutline};
  // A Box takes taps by default, but a framed picture should let them through like the other
  // pictures.
  back->takes_taps = false;
  const auto mask = frame.Add<Mask>();
  mask->inset = kLine;
  // Reduced by as much as the mask is inset, so the picture's corners run parallel to the outline.
  // With the smallest radius of 18 this still leaves 12.5.
  mask->radius = radius - kLine;
  return Icon(frame, std::move(art), Fill(kLine));
}

Ref<Image> Rays(Node parent, const Placement& place, Color color) {
  const auto rays = Named("Rays", Icon(parent, "theme/rays", place));
  rays->color = color;
  rays->object().Add<Spinner>();
  return rays;
}

// ---- Popups

PopupFrame Popup(Node parent, const PopupPlan& plan) {
  return MakePopup(Group(parent, plan.name, Size(plan.size.x, plan.size.y)), plan);
}

// The order of the steps is also the drawing order: frame, body, buttons, ribbon and last the
// cross. A handler given as a bare method looks for its target from the button upwards when it is
// bound, so a behaviour on the root must be added before this call, as Popup<T> does.
PopupFrame MakePopup(Object& root, const PopupPlan& plan) {
  constexpr float kSide = 50, kFoot = 44, kRibbonHeight = 108;
  // An object that existed before may have another size, and the parts below are laid out for the
  // planned one.
  RectOf(root).SetSize(plan.size);
  const auto frame = Panel(root, "Frame", Fill());
  frame->style.radius = 58;
  frame->style.border = 6.5f;
  frame->style.shadow = 14;
  frame->style.edge = 10;
  frame->style.edge_color = kRow;

  // With buttons this is 44 + 112 + 24 = 180, where 24 is the gap between them and the body.
  const float bottom = plan.buttons.empty() ? kFoot : kFoot + kButtonHeight + 24;
  // The two references have to be bound here; title, close and buttons stay empty unless the plan
  // asks for them. An empty title still counts as a title, so it reserves the 96 and gets its
  // ribbon.
  PopupFrame popup{root, Group(root, "Body", Fill({kSide, bottom, kSide, plan.title ? 96 : kSide}))};
  if (!plan.buttons.empty()) popup.buttons = ButtonRow(root, plan.buttons, BottomStrip(kButtonHeight, kFoot, kSide));
  if (plan.title) {
    // The outer limit wins on narrow popups, keeping 130 free at each side for the tails. A width
    // of 1160 gives 626; a width of 700 would give 520 but is cut to 440.
    const float width = std::min(std::clamp(plan.size.x * 0.54f, 520.f, 820.f), plan.size.x - 260);
    // The ribbon's top lies 50 above the popup's, so 58 of its 108 reach inside, which leaves 38
    // before the body begins.
    popup.title =
        Named("Title", Ribbon(root, *plan.title, Top(0, kRibbonHeight / 2 - 4, width, kRibbonHeight), plan.tone));
  }
  if (plan.close) popup.close = CloseButton(root, *plan.close);
  return popup;
}

}  // namespace marl::theme
