/*
 * Builds both faces of the card and hands their parts to PigCard, FamilyTree and PigImageControl,
 * which fill them later. The two faces hang from one panel, so turning the panel turns both. The
 * model is not drawn on the canvas itself: a camera in a separate studio renders it to a texture
 * that the front shows in a window. Texts left blank here are set when a card opens.
 */
#include "engine/render/camera.h"
#include "progress/book/pig_card.h"
#include "ui/sound/sound_controller.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;

// The window size is also the size of the camera's texture, so the model is shown unstretched.
constexpr Vec2 kCardSize{1640, 880}, kWindowSize{680, 570};
constexpr int kFoodSlots = 8, kTreeTabs = 4;

// Shared by both faces, so each closes the card and each has a turn button. The buttons are
// collected because PigCard::Open shows or hides them together.
PopupFrame Face(PigCard& card, std::string name, Tone tone, Words turn_caption, const Placement& turn_place) {
  const PopupFrame face = Popup(
      card.panel, {.name = std::move(name), .size = kCardSize, .title = "", .close = &PigCard::Close, .tone = tone});
  card.FrontAndBackBut.push_back(WithIcon(
      GoButton(face.root, "Btn_Turn", std::move(turn_caption), turn_place, &PigCard::RotateCard), "theme/refresh"));
  return face;
}

// The viewer and the touch tracker sit on the same window, so one drag both turns the model and
// blocks the reset button.
Ref<PigImageControl> BuildViewer(Object& body) {
  const auto frame = Well(body, "Viewer", TopLeft(0, 0, kWindowSize.x, kWindowSize.y), kSky);
  Object& scene = Group(frame, "Scene");
  // Clips the backdrop and the model's picture to the frame's rounded corners.
  scene.Add<Mask>()->radius = frame->style.radius;
  Picture(scene, "progress/paddock");
  const auto window = Named("PigWindow", Picture(scene, {}));
  window->takes_taps = true;
  const auto viewer = window->object().Add<PigImageControl>();
  const auto held = window->object().Add<PigBeClick>();
  // The rim lies over the window and must let touches through, or the model could not be turned or
  // tapped.
  Shape(frame, "Rim", {.fill = kClear, .radius = frame->style.radius, .border = kLine, .border_color = kOutline})
      ->takes_taps = false;
  Caption(frame, {"book", 31}, BottomStrip(52, 10, 110), kSmallText, kGo.edge);
  RoundButton(frame, "Btn_Reset", kInfo, "theme/refresh", BottomRight(-12, 12, 92, 92), [viewer, held] {
    if (held->isFliping) return;  // another finger is turning the model
    PlaySound("click");
    viewer->ResetRotation();
  });

  // Stays hidden until ShowModel switches it on, and RemoveModel hides it again, so the camera
  // works only while there is a model to show.
  Object& studio = *(viewer->studio = Hidden(Object::Create("CardStudio").SetPosition({0, -200, 0})));
  const auto camera = studio.AddChild("PigMainCamera", {0, 0.9f, -4.1f}).Add<Camera>();
  camera->object().LookAt(studio.Position());
  camera->field_of_view = 28;
  camera->far_clip = 20;
  // Sees the model layer alone, which is why ShowModel moves the whole model onto it.
  camera->culling_mask = LayerBit(PigImageControl::kModelLayer);
  // A clear background lets the paddock picture behind the window show around the model.
  camera->background = kClear;
  camera->shadows = false;
  camera->outline_scale = 3;
  camera->depth = -5;
  camera->target = RenderTexture::Create(kWindowSize.x, kWindowSize.y);
  window->SetTexture(camera->target);
  viewer->go = studio.AddChild("Pivot");
  viewer->angle = Euler(0, 142, 0);
  // Largest radius a model keeps. ShowModel shrinks a bigger one to it, so a radius of 2.2 is
  // halved.
  viewer->model_radius = 1.1f;
  return viewer;
}

// Returns the icon, not the box, because the icon is what gets tinted. The box is its parent,
// through which PigCard::Open hides the whole medal.
Ref<Image> Medal(Object& row, std::string name, const char* picture, Words caption) {
  const auto medal = Well(row, std::move(name), Size(216, 150));
  Label(medal, std::move(caption), BottomStrip(42, 4, 8), {.size = kSmallText, .color = kQuiet});
  return Icon(medal, picture, Top(0, -4, 104, 104));
}

void BuildFront(PigCard& card) {
  const PopupFrame face = Face(card, "Front", kPink, {"book", 1008}, BottomRight(-50, -36, 420, 104));
  card.front_panel = face.root;
  // The popup's title line serves as the kind's name, so the frame is created with an empty title.
  card.Name = face.title;
  card.PigImage = BuildViewer(face.body);
  card.stars = BuildStarLevel(face.body, TopLeft(0, -16, kWindowSize.x, 62));
  // Three medals of 216 and two gaps of 16 make 680, exactly the width of the window above.
  Object& medals = Row(face.body, BottomLeft(0, 0, kWindowSize.x, 150), {.gap = 16});
  card.LargeBadge = Medal(medals, "Large", "awards/medal13", {"book", 1010});
  card.SmallBadge = Medal(medals, "Small", "awards/medal14", {"book", 1011});
  card.AllPair_Badge = Medal(medals, "AllPairs", "awards/medal16", {"book", 1012});

  Object& facts = Column(face.body, Fill({kWindowSize.x + 30, 0, 0, 0}), {.gap = 10});
  card.Note = Named("Note", Label(Card(facts, "Comment", Height(206)), "", Fill({28, 16, 28, 12}), {.size = 36}));
  Object& records = Row(facts, Height(150), {.gap = 10});
  // Returns the value label under the given name; the heading is fixed and needs no reference.
  const auto record = [&](std::string name, Words title) {
    const auto box = Well(records, "Record", Size(270, 150));
    Label(box, std::move(title), TopStrip(52, 14, 10), {.size = 32, .color = kQuiet});
    return Named(std::move(name), Label(box, "", BottomStrip(72, 14, 10), {.size = 48}));
  };
  card.SellValue = record("Shipped", {"book", 12});
  card.BestMass = record("BestMass", {"book", 13});
  card.BestSell = record("BestSell", {"book", 11});
  card.LifeSpan = ValueRow(facts, {"book", 9});
  card.RaisingWay = ValueRow(facts, {"book", 6});
  card.LikeFood = ValueRow(facts, {"book", 4}, Height(120));
  // The icons share the plate with the LikeFood text. ShowFront blanks that text when there are
  // foods, so the two do not overlap.
  Object& foods = Row(PlateOf(card.LikeFood), Fill({300, 0, 20, 0}), {.gap = -4, .align = anchor::kRight});
  // Eight icons of 84 with a gap of -4 take 644 units. The number of slots also limits how many
  // foods a card can show.
  for (int i = 0; i < kFoodSlots; ++i) card.FavoriteFood_img.push_back(Named("Food", Icon(foods, {}, Size(84, 84))));
}

// A radius of half the size makes the frame a circle. The picture is inset by 8% on each side: at
// size 400 that is 32, leaving 336.
Ref<Image> Frame(Object& parent, Vec2 place, float size, Color color) {
  return Icon(Shape(parent, "Frame", {.fill = color, .radius = size / 2, .border = kLine, .border_color = kOutline},
                    Center(place.x, place.y, size, size)),
              {}, Fill(size * 0.08f));
}

FamilyTree::Portrait Portrait(Object& parent, std::string name, Vec2 place, float size, Color color) {
  Object& group = Group(parent, std::move(name), Center(place.x, place.y, size, size));
  const auto image = Frame(group, Vec2(0), size, color);
  return {image, Label(Card(group, "Plate", Bottom(0, -46, 320, 72)), "", Fill({14, 8, 14, 4}), {.size = 36})};
}

// For level or upright lines only, since the bar fills the box between its ends. The extra 14
// gives the thickness and carries each end 7 past its point, so joints overlap: {0, 205} to {0,
// -100} becomes a bar of 14 by 319 centred at 52.5.
void Branch(Object& parent, Vec2 from, Vec2 to) {
  const Vec2 middle = (from + to) / 2.f, size = glm::abs(to - from) + 14.f;
  Shape(parent, "Branch", {.fill = kWood, .radius = 7}, Center(middle.x, middle.y, size.x, size.y));
}

void BuildBack(PigCard& card) {
  const PopupFrame face = Face(card, "Back", kGo, {"book", 1009}, BottomRight(-50, -36, 420, 104));
  card.back_panel = face.root;
  const auto tree = card.tree = face.root.Add<FamilyTree>();
  tree->Diagram = face.title;
  // The tabs take a strip of 250 on the left, and the inset of 270 leaves a gap of 20.
  const auto sheet = Well(face.body, "Tree", Fill({270, 0, 0, 0}), Rgb(0xe6f2cd));
  Object& meadow = Group(sheet, "Meadow");
  meadow.Add<Mask>()->radius = sheet->style.radius;
  Picture(meadow, "progress/paddock", Center(0, 10, 1270, 1060))->color.a = 0.55f;

  Object& tabs = Column(face.body, LeftStrip(250), {.gap = 14});
  const auto group = tabs.Add<ToggleGroup>();
  for (int i = 0; i < kTreeTabs; ++i) {
    const auto toggle = Choosable(Card(tabs, fmt::format("Tab{}", i), Height(112)), group);
    toggle->object().GetInChildren<Image>()->object().SetActive(false);  // its tick would read as "complete"
    toggle->on_changed.Add(tree, [tree, i](bool on) {
      // Choosing a tab also switches the previous one off; ignoring that change keeps it to one
      // click sound and one ShowTab.
      if (!on) return;
      PlaySound("click");
      tree->ShowTab(i);
    });
    // Added in the order of i, so a tab's place in TagArray is the index its handler passes to
    // ShowTab.
    tree->TagArray.push_back({toggle, LeftLabel(toggle, "", Fill({26, 8, 84, 4})),
                              Named("Complete", Icon(toggle, "progress/stamp", Right(-14, 0, 72, 72)))->object()});
  }

  Object& alone = *(tree->alone_panel = Group(sheet, "Alone"));
  tree->alone = Portrait(alone, "Kind", {-350, 40}, 400, Rgb(0xffe9ae));
  const auto memo = Card(alone, "Memo", Center(240, 20, 660, 440));
  Label(memo, {"book", 15}, TopStrip(64, 24, 24), {.size = 40, .color = kGo.edge});
  tree->BreedingMemo = Label(memo, "", Fill({40, 36, 40, 100}));

  Object& pair = *(tree->pair_panel = Group(sheet, "Pair"));
  // The branches are added before the heart and the portraits, which sit over their ends.
  Branch(pair, {-260, 205}, {260, 205});
  Branch(pair, {0, 205}, {0, -100});
  Icon(pair, "theme/heart", Center(0, 205, 120, 120));
  for (const int i : {0, 1}) {
    // Mirrors the ancestry: parent 0 goes to the left with its grandparents at -540, parent 1 to
    // the right with them at 540.
    const float side = i == 0 ? -1 : 1;
    FamilyTree::Parent& parent = tree->parents[i];
    Object& ancestry = *(parent.ancestry = Group(pair, "Grandparents"));
    Branch(ancestry, {side * 260, 205}, {side * 540, 205});
    Branch(ancestry, {side * 540, 285}, {side * 540, 125});
    parent.grandparents = {Frame(ancestry, {side * 540, 285}, 136, kPanel),
                           Frame(ancestry, {side * 540, 125}, 136, kPanel)};
    // Assigns only the image and name that Parent inherits, so the ancestry and grandparents set
    // just above are kept.
    static_cast<FamilyTree::Portrait&>(parent) = Portrait(pair, "Parent", {side * 270, 205}, 280, kPanel);
  }
  tree->child = Portrait(pair, "Child", {0, -145}, 310, Rgb(0xffe9ae));
}

}  // namespace

StarLevel BuildStarLevel(Object& parent, const Placement& place) {
  StarLevel stars{.Pink = Rgb(0xff8fa6), .Blue = Rgb(0x6fc1d8), .Gray = WithAlpha(kWhite, 0.3f)};
  Object& row = Named("Stars", Row(parent, place, {.gap = 0}));
  // Stars are squares as high as the row, so the given placement decides their size: a row of 62
  // gives stars of 62.
  const float size = RectOf(row).Size().y;
  for (Ref<Image>& star : stars.child_image) star = Icon(row, "progress/star", Size(size, size));
  return stars;
}

Ref<PigCard> BuildPigCard(Object& canvas) {
  Object& root = Hidden(Group(canvas, "PigCard"));
  const auto card = root.Add<PigCard>();
  // Must exist before the faces are built, as Face hangs each popup on it. It is separate from the
  // root so that the turn rotates the panel and not the card object that pops up.
  card->panel = Group(root, "Panel");
  BuildFront(*card);
  BuildBack(*card);
  return card;
}

}  // namespace marl
