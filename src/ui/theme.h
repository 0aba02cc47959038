// The game's one look, and the widgets that layouts are written with. docs/theme.md shows them at work.
// Every builder takes its parent first and its place last, and returns what a behaviour needs to keep.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"

namespace marl::theme {

// ---- Colours and measures

inline constexpr Color kPanel = Rgb(0xfff8e7), kRow = Rgb(0xf6e8c8), kEmpty = Rgb(0xe9dcc3);
inline constexpr Color kInk = Rgb(0x6e4a21), kQuiet = Rgb(0xa5825a), kOutline = Rgb(0x54332b), kAlert = Rgb(0xe5484d);
inline constexpr Color kWood = Rgb(0xe0ad70), kGold = Rgb(0xffd23f), kSand = Rgb(0xe9c991), kSky = Rgb(0xbfe6f5);

// A face colour with the darker one of its lower edge and caption outline.
struct Tone {
  Color face, edge;
};
inline constexpr Tone kMain{Rgb(0xff9f43), Rgb(0xcf6f1a)}, kGo{Rgb(0x7fcb52), Rgb(0x4c9434)};
inline constexpr Tone kInfo{Rgb(0x58b7e0), Rgb(0x3382ad)}, kCancel{Rgb(0xbfb2a3), Rgb(0x8a7c6e)};
inline constexpr Tone kPink{Rgb(0xf58a9b), Rgb(0xc9566d)}, kDanger{Rgb(0xf2665e), Rgb(0xb93c3a)};
inline constexpr Tone kTimber{kWood, Rgb(0x9a6635)}, kYellow{kGold, Rgb(0xc98a12)},
    kPurple{Rgb(0xb48be0), Rgb(0x7f58ad)};
inline constexpr Tone kCream{kPanel, Rgb(0xdcc59b)};  // Its captions are in ink.

inline constexpr float kSmallText = 30, kBodyText = 38, kLargeText = 46, kTitleText = 56;
inline constexpr float kLine = 5.5f, kGap = 20, kButtonHeight = 112, kRowHeight = 82;

// ---- Places. (x, y) is the offset from the named point of the parent to the same point of the element; y counts
// upwards, so `TopLeft(30, -30, ...)` lies inside. Whatever the anchor, elements scale and turn about their middle;
// Placement::At keeps the pivot on the anchor instead.

inline Placement At(Vec2 point, float x, float y, float width, float height) {
  return Placement::At(point, {x, y}, {width, height}).Pivot(anchor::kCenter);
}
inline Placement Center(float x, float y, float w, float h) { return At(anchor::kCenter, x, y, w, h); }
inline Placement Top(float x, float y, float w, float h) { return At(anchor::kTop, x, y, w, h); }
inline Placement Bottom(float x, float y, float w, float h) { return At(anchor::kBottom, x, y, w, h); }
inline Placement Left(float x, float y, float w, float h) { return At(anchor::kLeft, x, y, w, h); }
inline Placement Right(float x, float y, float w, float h) { return At(anchor::kRight, x, y, w, h); }
inline Placement TopLeft(float x, float y, float w, float h) { return At(anchor::kTopLeft, x, y, w, h); }
inline Placement TopRight(float x, float y, float w, float h) { return At(anchor::kTopRight, x, y, w, h); }
inline Placement BottomLeft(float x, float y, float w, float h) { return At(anchor::kBottomLeft, x, y, w, h); }
inline Placement BottomRight(float x, float y, float w, float h) { return At(anchor::kBottomRight, x, y, w, h); }
// Centred, or wherever its row, column or grid puts it.
inline Placement Size(float w, float h) { return Center(0, 0, w, h); }
// All of the parent less a margin: Fill(20), Fill({sides, top_and_bottom}), Fill({left, bottom, right, top}).
inline Placement Fill(Insets margin = {}) { return Placement::Stretch(margin); }
// As wide as the parent less `sides`, `away` from its top or bottom. In a column, Height is all that is needed.
inline Placement TopStrip(float height, float away = 0, float sides = 0) {
  return Placement::Stretch({sides, -away - height, sides, away}, {0, 1}, {1, 1});
}
inline Placement BottomStrip(float height, float away = 0, float sides = 0) {
  return Placement::Stretch({sides, away, sides, -away - height}, {0, 0}, {1, 0});
}
inline Placement Height(float height) { return TopStrip(height); }
// As high as the parent less `ends`, `away` from its left or right side.
inline Placement LeftStrip(float width, float away = 0, float ends = 0) {
  return Placement::Stretch({away, ends, -away - width, ends}, {0, 0}, {0, 1});
}
inline Placement RightStrip(float width, float away = 0, float ends = 0) {
  return Placement::Stretch({-away - width, ends, away, ends}, {1, 0}, {1, 1});
}

// ---- Arguments

// An object, one of its components, or a Ref to either: so any widget can be the parent of the next.
class Node {
 public:
  Node(Object& object) : object_(&object) {}
  Node(const Component& component) : object_(&component.object()) {}
  template <class T>
  Node(const Ref<T>& ref) : Node(*ref) {}

  Object& operator*() const { return *object_; }
  Object* operator->() const { return object_; }

 private:
  Object* object_;
};

// A literal, or a reference into the text files: "kg", {"farm", 12}. A reference is looked up when first shown.
struct Words {
  Words() = default;
  Words(const char* text) : text(text) {}
  Words(std::string text) : text(std::move(text)) {}
  Words(const char* file, int key) : text(file), key(key) {}

  bool IsEmpty() const { return text.empty(); }
  std::string Resolve() const;

  std::string text;  // The file's name when there is a key.
  std::optional<int> key;
};
void SetTextLookup(std::function<std::string(const std::string& file, int key)> lookup);
void SetWords(Text& text, Words words);

// A sprite or its path: "theme/coin".
struct Art {
  Art() = default;
  Art(const char* path) : sprite(LoadSprite(path)) {}
  Art(const std::string& path) : sprite(LoadSprite(path)) {}
  Art(SpritePtr sprite) : sprite(std::move(sprite)) {}

  SpritePtr sprite;
};

// What a tap does: `&Shop::Close` (of the nearest Shop at or above the button), `{shop, &Shop::Close}`, or a lambda.
class Handler {
 public:
  Handler() = default;
  template <std::invocable F>
  Handler(F action) : bind_([action](Button& button) { button.on_click.Add(button, action); }) {}
  template <class T, class Method>
  Handler(Ref<T> target, Method method) : bind_([=](Button& button) { button.on_click.Add(target, method); }) {}
  template <class T, class Result>
  Handler(Result (T::*method)())
      : bind_([method](Button& button) { button.on_click.Add(button.object().GetInParents<T>(), method); }) {}

  void BindTo(Button& button) const {
    if (bind_) bind_(button);
  }

 private:
  std::function<void(Button&)> bind_;
};

// ---- Canvases and containers

// A root canvas over the whole screen.
Object& ScreenCanvas(std::string name = "Canvas", int sorting_order = 0);
Object& Group(Node parent, std::string name, const Placement& place = Fill());

struct Flow {
  float gap = kGap;
  std::optional<Vec2> align;  // Rows gather in the middle, columns and grids at the top.
  Insets padding;
  bool stretch = true;  // Columns only: children take the column's width.
  bool fit = false;     // It grows to hold its children: rows in width, the others in height.
};
Object& Row(Node parent, const Placement& place = Fill(), const Flow& flow = {});
Object& Column(Node parent, const Placement& place = Fill(), const Flow& flow = {});
Object& Grid(Node parent, Vec2 cell_size, const Placement& place = Fill(), const Flow& flow = {});
// Lets a child of a row or column take a share of the room that is left. An empty Group so marked is a spring.
Object& Grow(Node child, float share = 1);
// Exempts a child from its parent's row, column or grid.
Object& Unarranged(Node child);
// Both return their argument, so that they can wrap a builder.
template <class T>
T Named(std::string name, T&& widget) {
  Node(widget)->name = std::move(name);
  return std::forward<T>(widget);
}
template <class T>
T Hidden(T&& widget) {
  Node(widget)->SetActive(false);
  return std::forward<T>(widget);
}

// Add the entries to `*view->content`.
Ref<ScrollView> ScrollList(Node parent, std::string name, const Placement& place = Fill(), float gap = 14);
Ref<ScrollView> ScrollRow(Node parent, std::string name, const Placement& place = Fill(), float gap = kGap);
Ref<ScrollView> ScrollGrid(Node parent, std::string name, Vec2 cell_size, const Placement& place = Fill(),
                           float gap = kGap);

// ---- Surfaces. They stop touches.

Ref<Box> Shape(Node parent, std::string name, const BoxStyle& style, const Placement& place = Fill());
Ref<Box> Panel(Node parent, std::string name, const Placement& place, Color fill = kPanel);  // Outlined, with a shadow.
Ref<Box> Card(Node parent, std::string name, const Placement& place,
              Color fill = kWhite);                                                       // A list entry or grid cell.
Ref<Box> Well(Node parent, std::string name, const Placement& place, Color fill = kRow);  // A flat, quiet patch.
Ref<Box> Pill(Node parent, std::string name, const Placement& place,
              Color fill = kPanel);  // For counters on the world.
Ref<Box> Divider(Node parent, const Placement& place = Height(4));
// These two cover the whole window. A blocker is unseen.
Ref<Box> Dimmer(Node parent, std::string name = "Dimmer");
Ref<Box> Blocker(Node parent, std::string name = "Blocker");
// The drifting pattern behind a menu scene. It hides 3D objects unless its canvas is a camera's and lies beyond them.
Object& Backdrop(Node parent, Color color = Rgb(0xa9dd7c));
// The full-window picture that hides a change of scene, and catches every touch meanwhile.
Object& SceneCover(Node parent, std::string name);

// ---- Texts. All shrink to fit their place.

struct Type {
  float size = kBodyText;
  Color color = kInk;
  Vec2 align = anchor::kCenter;
};
Ref<Text> Label(Node parent, Words words, const Placement& place = Fill(), const Type& type = {});
Ref<Text> LeftLabel(Node parent, Words words, const Placement& place = Fill(), float size = kBodyText,
                    Color color = kInk);
Ref<Text> RightLabel(Node parent, Words words, const Placement& place = Fill(), float size = kBodyText,
                     Color color = kInk);
// White with an outline: for text on pictures, colours or the world.
Ref<Text> Caption(Node parent, Words words, const Placement& place = Fill(), float size = kLargeText,
                  Color outline = kOutline);
// Keeps its size and grows in height instead: for columns and scroll lists.
Ref<Text> Paragraph(Node parent, Words words, const Type& type = {.size = 34, .align = anchor::kTopLeft});
// A long text in a scroll list of its own.
Ref<Text> ScrollText(Node parent, std::string name, Words words, const Placement& place = Fill());

// These return their text, whose parent is the plate: PlateOf(text) shows, hides or moves the whole.
Ref<Text> Ribbon(Node parent, Words words, const Placement& place, Tone tone = kPink);
Ref<Text> Sign(Node parent, Words words, const Placement& place);                      // Wooden.
Ref<Text> Tag(Node parent, Words words, const Placement& place, Tone tone = kDanger);  // "NEW", "Sold out".
Ref<Text> Bubble(Node parent, Words words, const Placement& place);                    // Speech; its tail points down.
Ref<Text> ValueRow(Node parent, Words title, const Placement& place = Height(kRowHeight));  // Returns the value.
Ref<Text> IconValue(Node parent, Art icon, const Placement& place, Words value = {});       // An icon, then a text.
Ref<Text> Price(Node parent, const Placement& place, Words amount = {});                    // The icon is a coin.
inline Object& PlateOf(Node widget) { return *widget->Parent(); }

// ---- Pictures. They let touches through.

// Keeps the sprite's shape. Without art it is empty until SetSprite.
Ref<Image> Icon(Node parent, Art art, const Placement& place = Fill());
Ref<Image> Picture(Node parent, Art art, const Placement& place = Fill());  // Stretched, or sliced.
// A picture in an outlined frame with round corners; PlateOf gives the frame.
Ref<Image> FramedPicture(Node parent, Art art, const Placement& place, Color background = kSand);
// Slowly turning rays, to go behind a prize.
Ref<Image> Rays(Node parent, const Placement& place, Color color = kGold);

// ---- Buttons. Names are what play scripts tap: "Btn_Close".

Ref<Button> TextButton(Node parent, std::string name, Tone tone, Words words,
                       const Placement& place = Size(340, kButtonHeight), const Handler& handler = {});
inline Ref<Button> MainButton(Node parent, std::string name, Words words,
                              const Placement& place = Size(340, kButtonHeight), const Handler& handler = {}) {
  return TextButton(parent, std::move(name), kMain, std::move(words), place, handler);
}
inline Ref<Button> GoButton(Node parent, std::string name, Words words,
                            const Placement& place = Size(340, kButtonHeight), const Handler& handler = {}) {
  return TextButton(parent, std::move(name), kGo, std::move(words), place, handler);
}
inline Ref<Button> InfoButton(Node parent, std::string name, Words words,
                              const Placement& place = Size(340, kButtonHeight), const Handler& handler = {}) {
  return TextButton(parent, std::move(name), kInfo, std::move(words), place, handler);
}
inline Ref<Button> CancelButton(Node parent, std::string name, Words words,
                                const Placement& place = Size(340, kButtonHeight), const Handler& handler = {}) {
  return TextButton(parent, std::move(name), kCancel, std::move(words), place, handler);
}
Ref<Button> RoundButton(Node parent, std::string name, Tone tone, Art icon, const Placement& place = Size(104, 104),
                        const Handler& handler = {});
// A large icon above a caption: for menus.
Ref<Button> TileButton(Node parent, std::string name, Tone tone, Art icon, Words words,
                       const Placement& place = Size(220, 220), const Handler& handler = {});
// The red cross, by default astride its parent's top right corner.
Ref<Button> CloseButton(Node parent, const Handler& handler = {}, const Placement& place = TopRight(28, 28, 104, 104));
// Makes anything a button: a card, a picture, an empty group.
Ref<Button> Tappable(Node widget, const Handler& handler = {});

Ref<Text> CaptionOf(Node button);
Ref<Image> IconOf(Node button);
Ref<Button> WithIcon(Ref<Button> text_button, Art icon);  // Left of the caption.
void SetTone(Node button, Tone tone);

struct ButtonPlan {
  std::string name;
  Tone tone = kMain;
  Words words;
  Handler handler;
};
inline ButtonPlan Main(std::string name, Words words, Handler handler = {}) {
  return {std::move(name), kMain, std::move(words), std::move(handler)};
}
inline ButtonPlan Go(std::string name, Words words, Handler handler = {}) {
  return {std::move(name), kGo, std::move(words), std::move(handler)};
}
inline ButtonPlan Info(std::string name, Words words, Handler handler = {}) {
  return {std::move(name), kInfo, std::move(words), std::move(handler)};
}
inline ButtonPlan Cancel(std::string name, Words words, Handler handler = {}) {
  return {std::move(name), kCancel, std::move(words), std::move(handler)};
}
// Side by side in the middle; hiding one closes the gap.
std::vector<Ref<Button>> ButtonRow(Node parent, const std::vector<ButtonPlan>& buttons,
                                   const Placement& place = BottomStrip(kButtonHeight));

// ---- Choices and typing

// One group, sharing the width; the first is on. Named "<name>/Tab0", "Tab1", ...
std::vector<Ref<Toggle>> Tabs(Node parent, std::string name, const std::vector<Words>& titles,
                              const Placement& place = TopStrip(92), Tone tone = kMain);
Ref<Toggle> Tab(Node parent, std::string name, Words title, const Placement& place, Tone tone = kMain);
Ref<Toggle> Switch(Node parent, std::string name, const Placement& place = Size(150, 80));
Ref<Toggle> SwitchRow(Node parent, std::string name, Words title, const Placement& place = Height(104));
Ref<Toggle> CheckBox(Node parent, std::string name, Words title, const Placement& place);
// Makes a card a toggle that wears an orange ring and a tick while it is on.
Ref<Toggle> Choosable(Node card, Ref<ToggleGroup> group = nullptr);
Ref<InputField> TextInput(Node parent, std::string name, Words placeholder, const Placement& place = Height(96));
Ref<InputField> NumberInput(Node parent, std::string name, Words placeholder, const Placement& place = Height(96));
Ref<Dropdown> Choice(Node parent, std::string name, std::vector<std::string> options,
                     const Placement& place = Height(96));

// ---- Gauges

class BarView : public Copyable<BarView> {
 public:
  void SetValue(float share) { fill->fill_amount = Clamp01(share); }
  float Value() const { return fill->fill_amount; }

  Ref<Box> fill;   // For TweenFill, or another `style.fill`.
  Ref<Text> text;  // On top of it; empty at first.

 private:
  void OnCopied(const CopyMap& map) override;
};
Ref<BarView> Bar(Node parent, const Placement& place, Color color = kGo.face);
Ref<BarView> BarRow(Node parent, Words title, const Placement& place = Height(kRowHeight), Color color = kGo.face);

class StarsView : public Copyable<StarsView> {
 public:
  void SetCount(int lit);
  std::vector<Ref<Image>> stars;

 private:
  void OnCopied(const CopyMap& map) override { map.Relink(stars); }
};
Ref<StarsView> Stars(Node parent, const Placement& place, int lit = 0, int total = 5);

// A red dot with a number, astride its parent's top right corner; hidden at 0.
class BadgeView : public Copyable<BadgeView> {
 public:
  void SetCount(int count);
};
Ref<BadgeView> CountBadge(Node parent, int count = 0, const Placement& place = TopRight(16, 16, 58, 58));

// Minus, a number, plus. Holding a button repeats it.
class StepperView : public Component {
 public:
  void SetRange(int min, int max);
  void SetValue(int value);  // Clamped; raises on_changed if it differs.
  int Value() const { return value_; }
  void Step(int direction);  // A tap; the release that ends a hold is none.
  Event<int> on_changed;

  Ref<Button> minus, plus;
  Ref<Text> text;

 private:
  void Update() override;
  void Show();

  int value_ = 0, min_ = 0, max_ = 0;
  float held_seconds_ = 0;
  bool has_repeated_ = false;
};
Ref<StepperView> Stepper(Node parent, std::string name, int min, int max, const Placement& place = Size(460, 100));

// ---- Popups. Only the frame: dimming, opening and closing are the popup stack's.

// Words that may be absent, written in the same ways.
struct MaybeWords : std::optional<Words> {
  using optional::optional;
  MaybeWords(std::optional<Words> words) : optional(std::move(words)) {}
  MaybeWords(const char* file, int key) : optional(Words(file, key)) {}
};

struct PopupPlan {
  std::string name = "Popup";
  Vec2 size{1160, 690};             // At most 1800 x 920.
  MaybeWords title;                 // On a ribbon; give "" to fill it in later.
  std::optional<Handler> close;     // Adds the cross, "Btn_Close".
  std::vector<ButtonPlan> buttons;  // Along the bottom.
  Tone tone = kPink;
};
struct PopupFrame {
  Object& root;
  Object& body;  // What the title and the buttons leave: 50 less at each side, 96 at the top, 44 or 180 below.
  Ref<Text> title;
  Ref<Button> close;
  std::vector<Ref<Button>> buttons;
};
PopupFrame Popup(Node parent, const PopupPlan& plan);
// Builds the frame on an object that exists already.
PopupFrame MakePopup(Object& root, const PopupPlan& plan);

// A frame with a behaviour on its root: `popup->field` reaches the behaviour, and it converts to its Ref.
template <class T>
struct PopupWith : PopupFrame {
  Ref<T> behaviour;
  T* operator->() const { return &*behaviour; }
  operator Ref<T>() const { return behaviour; }
};
template <class T>
PopupWith<T> Popup(Node parent, const PopupPlan& plan) {
  Object& root = Group(parent, plan.name, Size(plan.size.x, plan.size.y));
  const Ref<T> behaviour = root.Add<T>();
  return {MakePopup(root, plan), behaviour};
}

}  // namespace marl::theme
