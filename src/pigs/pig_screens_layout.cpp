// The mini panel and the item bar.
#include "content/loaders/icons.h"
#include "pigs/pig_stage_layout.h"
#include "ui/overlay/canvas_order.h"
#include "ui/sound/button_sound_control.h"

namespace marl {

using namespace theme;

// Call this before AddMiniPage, which takes the canvas as child 0. The panel starts inactive at
// scale 0, the state PopIn grows from. At 0.0086 a unit, a page 240 wide measures about 2.06 in
// the panel's own space.
void EquipMiniPanel(PigMiniPanel& panel) {
  constexpr float kWorldPerUnit = 0.0086f;
  Object& face = panel.object().AddChild("Canvas").SetLocalScale(kWorldPerUnit);
  face.layer = kUiLayer;
  face.Add<Canvas>(Canvas::Space::kWorld)->takes_taps = false;
  RectOf(face).SetSize({0, 0});
  Hidden(panel.object()).SetLocalScale(0);
}

Object& AddMiniPage(PigMiniPanel& panel, std::string name, Vec2 size) {
  Object& page = Group(panel.object().Child(0), std::move(name), Bottom(0, 18, size.x, size.y));
  // Added before the plate, which then covers the upper part of this turned square and leaves a
  // point below.
  Shape(page, "Tail", {.fill = kOutline, .radius = 4}, Bottom(0, -11, 24, 24))->object().SetLocalEuler({0, 0, 45});
  Shape(page, "Plate", {.fill = kPanel, .radius = 24, .border = 4, .border_color = kOutline});
  // The order of these calls sets the page numbers: the first page added is ShowPage(1).
  panel.ShowInfoObject.emplace_back(page);
  return page;
}

void AddProfilePage(PigMiniPanel& panel) {
  Object& page = AddMiniPage(panel, "Profile", {240, 72});
  panel.Sex = Icon(page, {}, Left(10, 0, 44, 44));
  panel.StarBackground = Icon(page, "pigs/star", Right(-6, 2, 58, 58));
  panel.StarLevel = Named("MiniStar", Caption(panel.StarBackground, "", Center(0, -3, 40, 40), 26));
  // The insets leave 240 - 54 - 62 = 124 units for the name; 54 is where the picture on the left
  // ends, 10 + 44.
  panel.PigNameText = Named("MiniName", Label(page, "", Fill({54, 8, 62, 8}), {.size = 30}));
  // Names are shown letter for letter, with no markup read from them.
  panel.PigNameText->rich = false;
}

void AddBodyPage(PigMiniPanel& panel) {
  Object& page = AddMiniPage(panel, "Body", {230, 92});
  Icon(page, "theme/clock", TopLeft(12, -10, 34, 34));
  panel.LifeTime = Label(page, "", TopRight(-10, -8, 172, 38), {.size = 26});
  Icon(page, "pigs/scales", BottomLeft(12, 10, 34, 34));
  panel.Weight = Named("MiniWeight", Label(page, "", BottomRight(-10, 8, 172, 38), {.size = 28}));
}

Ref<PigSystem_ItemGenerateManager> BuildItemBar(Node side_group, const std::vector<ItemOffer>& items) {
  using Bar = PigSystem_ItemGenerateManager;
  Object& canvas = ScreenCanvas("ItemCanvas", canvas_order::kScenePopup);
  const auto bar = canvas.Add<Bar>();
  canvas.Add<ButtonSoundControl>();

  bar->ItemMainUI = Column(side_group, TopRight(-20, -420, 132, 300), {.gap = 14});
  for (const ItemOffer& offer : items) {
    const auto tile = Panel(bar->ItemMainUI, fmt::format("Btn_Item{}", offer.item), Height(132));
    // Each slot keeps the file and key of its question beside its tile, so one shared popup can
    // serve all the items.
    bar->slots.push_back(
        {.item = offer.item,
         .root = tile->object(),
         .image = Named(fmt::format("Image_Item{}", offer.item), Icon(tile, ItemIcon(offer.item), Fill(12))),
         .ItemQuantityText = Caption(tile, "", BottomRight(-4, 2, 70, 48), 38),
         .InquiryContentData = offer.file,
         .InquiryContent = offer.key});
  }

  // In the scene, on the layer of things in hand.
  constexpr float kWorldPerUnit = 0.006f;
  // One hidden object serves all the items, so its picture is left empty here.
  Object& item = Hidden(Object::Create("DraggedItem"));
  bar->ItemObject = item.Add<PigSystem_ItemUIControl>();
  Object& face = item.AddChild("Canvas").SetLocalScale(kWorldPerUnit);
  face.Add<Canvas>(Canvas::Space::kWorld)->takes_taps = false;
  RectOf(face).SetSize({190, 190});
  bar->ItemObject->ColliderEffect = Rays(face, Size(330, 330), kWhite)->object();
  bar->ItemObject->picture = Icon(face, {});
  // Has to follow the rays and the picture, since it reaches only children that exist by now; the
  // food camera draws this layer alone.
  item.SetLayerRecursively(pig_layer::kInHand);

  // Made before the popup so that it lies beneath the question.
  bar->MasKObj = Hidden(Dimmer(canvas))->object();
  const PopupFrame question = Popup(canvas, {.name = "Inquiry",
                                             .size = {1040, 560},
                                             .buttons = {Cancel("Btn_No", {"common", 50}, &Bar::TouchNo),
                                                         Main("Btn_Ok", {"common", 49}, &Bar::TouchOk)}});
  bar->InquiryUIObj = Hidden(question.root);
  bar->InquiryIcon = Icon(Well(question.body, "Picture", Left(0, 0, 250, 250)), {}, Fill(24));
  // The 280 on the left clears the picture, 250 wide, and leaves a gap of 30.
  bar->InquiryText = Label(question.body, "", Fill({280, 0, 0, 0}), {.size = 42});
  return bar;
}

}  // namespace marl
