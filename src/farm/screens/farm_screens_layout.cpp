/*
 * Builds the farm's screens in code and hands the created widgets to the objects that drive them.
 * BuildFarmScreens makes the popup canvas first, because its Farm_MainUIManager receives the
 * references and is the target of the buttons, and then the HUD on a canvas of its own. The
 * tutorial object is passed through the builders and collects the elements it will later point at.
 * BuildFarmMiniPanel is separate: it runs for one pig and hangs the floating pages on it.
 */
#include "farm/screens/farm_screens_layout.h"

#include "farm/farm_layout.h"
#include "farm/food/food_generate_controller.h"
#include "farm/pig/farm_pig_controller.h"
#include "farm/screens/camera_helpers.h"
#include "farm/tutorial/tutorial_animation.h"
#include "pigs/pig_stage_layout.h"
#include "ui/overlay/canvas_order.h"
#include "ui/sound/button_sound_control.h"

namespace marl {
namespace {

using namespace theme;
using Screens = Farm_MainUIManager;

// Indexed by FullnessBar::FullBarControl: 0 for full, 1 for peckish, 2 for hungry. A change of
// order here changes what the colours say.
constexpr std::array<Color, 3> kFullnessColors = {kGo.face, kGold, kDanger.face};

void BuildFoodBar(Object& side, Farm_TutorialAnimation& lessons) {
  // Each slot takes 152 units, 144 for the well and 8 for the gap. The 44 extra units leave 26
  // free at both ends: 26 before the first well, and 44 - 26 + 8 after the last.
  constexpr float kSlot = 152, kWidth = kSlot * food_type::kCount + 44, kTravel = 1560;
  const auto bar = side.Add<Farm_FoodGenerateController>();
  const auto drawer = side.Add<CommonUI_DrawPull>();
  const auto shelf = Panel(side, "FoodBar", BottomRight(-236 + kTravel, 24, kWidth, 168));
  drawer->FoodBarBackground = shelf->object();
  // The shelf is laid out in its hidden place, so its own position gives the closed x. The open x
  // lies kTravel, 1560 units, further left.
  drawer->SetHideFoodBarPosX = RectOf(shelf).AnchoredPosition().x;
  drawer->SetShowFoodBarPosX = drawer->SetHideFoodBarPosX - kTravel;

  for (int type = 1; type <= food_type::kCount; ++type) {
    // Food types count from 1 but places from 0: type 1 sits at x 26, type 2 at 178, type 3 at
    // 330.
    Object& slot =
        Well(shelf, fmt::format("Food{}_Pos", type), Left(26 + kSlot * static_cast<float>(type - 1), 0, kSlot - 8, 136))
            ->object();
    const auto picture =
        Named(fmt::format("Image_Food{}", type), Icon(slot, Farm_CreateFoodItemData::Picture(type), Fill(4)));
    // Slots are pushed in order of type, so slot index 0 belongs to type 1.
    bar->slots.push_back({Named("Stock", Caption(slot, "", BottomRight(-4, -2, 84, 52), 40)), slot, picture});
    bar->slots.back().quantity->alignment = anchor::kRight;
  }
  // The feeding lesson points at the first food and asks the drawer how far it will travel, so it
  // needs both.
  lessons.FoodBtn = bar->slots.front().btnPos;
  lessons.FoodDrawer = drawer;
  lessons.FoodMainBtn = TileButton(side, "Btn_Food", kMain, "icons/icon_food1", {"farm", 1009},
                                   BottomRight(-28, 22, 188, 184), {drawer, &CommonUI_DrawPull::NewInteraction});
}

void BuildHud(Screens& screens, Farm_TutorialAnimation& lessons) {
  // It belongs to the camera, so that a food in hand can be drawn over it.
  Object& canvas = Object::Create("FarmHud");
  // The camera controller must exist before the HUD is built, since its camera is read here.
  canvas.Add<Canvas>(Canvas::Space::kCamera)->camera = Rovo_CameraController::Instance->Cam;
  canvas.Get<Canvas>()->sorting_order = 10;
  canvas.Add<ButtonSoundControl>();
  // Each side has two levels. The outer group goes to the common UI through MoveLeftUIObj and
  // MoveRightUIObj, while the inner "Panel" is what the camera mode slides. The two movements
  // therefore act on different objects.
  Object& left = Group(canvas, "Left");
  Object& right = Group(canvas, "Right");
  screens.MoveLeftUIObj = {left};
  screens.MoveRightUIObj = {right};

  const auto view = canvas.Add<Farm_CameraMode>();
  // The numbers are the x at rest and the x in the clear view: the left panel goes 200 units to
  // the left, the right one 1560 to the right.
  view->_moveUIControlLeft = {Group(left, "Panel"), 0, -200};
  view->_moveUIControlRight = {Group(right, "Panel"), 0, 1560};
  RoundButton(view->_moveUIControlLeft.panel, "Btn_MiniInfo", kPink, "farm/tag", TopLeft(28, -320, 108, 108),
              {Ref(&screens), &Screens::MiniInfoShow});
  // This button hangs on the outer group, not on the sliding panel. It stays on the screen in the
  // clear view, where it is the way back.
  RoundButton(left, "Btn_View", kInfo, "farm/eye", TopLeft(28, -446, 108, 108), &Farm_CameraMode::OpenCameraMode);
  lessons.CameraRestImage = CameraResetButton(right, TopRight(-28, -280, 108, 108))->object();
  BuildFoodBar(*view->_moveUIControlRight.panel, lessons);

  const auto items =
      BuildItemBar(view->_moveUIControlRight.panel, {{PigSystem_ItemGenerateManager::kVaccine, "farm", 1000}});
  // The item bar hands over the general pig type. The cast is unchecked, so this handler relies on
  // each pig on this screen being a Farm_PigController.
  items->OneTapEventForItem = [](PigSystem_PigController& pig, Vec2 touch_pos) {
    static_cast<Farm_PigController&>(pig).OneTapEventForItem(true, touch_pos);
  };
}

// The texts and pictures start empty; Farm_MainUIManager::PIG_INFO fills them for the pig that is
// shown.
void BuildPortrait(Object& body, Screens& screens) {
  Object& column = Group(body, "Portrait", LeftStrip(540));
  screens.TalkPigHintText = Named("Hint", Bubble(column, "", TopStrip(132)));
  screens.TalkPigHintText->font_size = 34;
  screens.PigIconImage = FramedPicture(column, {}, Top(0, -164, 400, 380), Rgb(0xcdeeb0));
  Object& frame = PlateOf(screens.PigIconImage);
  screens.GenderImage = Named("Gender", Icon(Pill(column, "Sex", TopLeft(40, -150, 104, 104)), {}, Fill(16)));
  const auto mark = Pill(column, "Vaccinated", TopRight(-40, -150, 104, 104), Rgb(0xd6f1ff));
  Icon(mark, "icons/icon_item2", Fill(14));
  // The whole badge is stored, not just its icon, so that hiding it for an unvaccinated pig takes
  // the pill away too.
  screens.StateImage = mark->object();
  frame.name = "Frame";
  screens.TalkFoodInfoText = Named("Appetite", Label(column, "", BottomStrip(92), {.size = 32, .color = kQuiet}));
}

void BuildFacts(Object& body, Screens& screens, Farm_TutorialAnimation& lessons) {
  // The inset of 576 keeps the rows clear of the portrait column: 540 for its width and 36 for the
  // gap.
  Object& rows = Column(body, Fill({576, 0, 0, 0}), {.gap = 12});
  Object& stars = Group(rows, "Rarity", Height(76));
  // The star row and the legend tag share one place in the column. PIG_INFO shows one and hides
  // the other, so the rows below don't move.
  screens.StarRootObj = Row(stars, Fill(), {.gap = 6});
  for (int star = 0; star < 5; ++star) screens.StarImage.push_back(Icon(screens.StarRootObj, {}, Size(76, 76)));
  screens.LegendStarObj = PlateOf(Tag(stars, {"farm", 1010}, Size(300, 68), kYellow));

  screens.Full_Bar = {Named("Fullness", BarRow(rows, {"farm", 1003})), kFullnessColors};
  screens.WeightText = Named("Weight", ValueRow(rows, {"farm", 1001}));
  screens.GrowingTimeText = Named("Age", ValueRow(rows, {"farm", 1002}));
  // This row holds how often the pig eats. The percentage is written on the fullness bar itself.
  screens.FullPercentText = Named("Meals", ValueRow(rows, {"farm", 1004}));
  screens.FoodInfo = Named("Likes", ValueRow(rows, {"farm", 1005}));
  // The liked foods lie on the plate of the FoodInfo row, so text and pictures share one line.
  screens.FoodGrouoObj = Row(PlateOf(screens.FoodInfo), RightStrip(220, 24), {.gap = 12, .align = anchor::kRight});
  for (int slot = 0; slot < 2; ++slot)
    screens.FoodImage.push_back(Named("Liked", Icon(screens.FoodGrouoObj, {}, Size(84, 84))));
  screens.GrazingInfo = Named("Exercise", ValueRow(rows, {"farm", 1006}));
  lessons.GrazingImage = PlateOf(screens.GrazingInfo);
  screens.PlainColor = kInk;
  screens.ExercisedColor = kAlert;
}

void BuildPopups(Object& canvas, Screens& screens, Farm_TutorialAnimation& lessons) {
  // One mask serves both the information popup and the question about a move. During the question
  // a tap on it does nothing, because ClosePigInfoPopup returns unless the information popup is
  // fully open.
  screens.TouchMaskUI = Hidden(Tappable(Dimmer(canvas, "TouchMask"), &Screens::ClosePigInfoPopup));
  screens.TouchMaskUI->DropFeedback();

  const PopupFrame info =
      Popup(canvas, {.name = "PigInfo", .size = {1440, 790}, .title = "", .close = &Screens::ClosePigInfoPopup});
  screens.PigInfoPopup = Hidden(info.root);
  screens.PopUI = info.root.Add<FadeGroup>();
  screens.PigNameText = Named("PigName", info.title);
  // The name is typed by the player, so it is shown as plain text and not read as markup.
  screens.PigNameText->rich = false;
  screens.EditorNameBtn =
      RoundButton(info.root, "Btn_Rename", kCream, "theme/pencil", Top(440, 40, 104, 104), &Screens::ChangePigName);
  BuildPortrait(info.body, screens);
  BuildFacts(info.body, screens, lessons);

  screens.SetNameUIMask = Hidden(Dimmer(canvas, "NameMask"))->object();
  const PopupFrame naming =
      Popup(canvas, {.name = "Naming",
                     .size = {900, 440},
                     .title = Words{"farm", 1007},
                     .close = &Screens::CloseSetPigNameUI,
                     .buttons = {Main("Btn_NameOk", {"farm", 1012}, &Screens::TouchOkSetPigName)}});
  screens.PigSetNameObj = Hidden(naming.root);
  screens.PigNameInputField = TextInput(naming.body, "PigNameInput", {"farm", 1008}, Size(680, 104));

  // It has no close button: the question ends through one of its two answers, and both lead to
  // AnswerMove.
  const PopupFrame move =
      Popup(canvas, {.name = "Move",
                     .size = {1040, 560},
                     .buttons = {Cancel("Btn_No", {"common", 50}, &Screens::ChangeFarmHobokuBtnNoControl),
                                 Go("Btn_Ok", {"common", 49}, &Screens::ChangeFarmHobokuBtnOkControl)}});
  screens.ChangeFarmHobokuObj = Hidden(move.root);
  screens.FarmHobokuIcon = Icon(Well(move.body, "Picture", Left(0, 0, 250, 250)), {}, Fill(24));
  // Indexed by the bool `to_pasture`, so the farm's picture must stay first and the pasture's
  // second.
  screens.FarmHobokuIconData = {LoadSprite("common/farm"), LoadSprite("icons/icon_item6")};
  screens.ChangeFarmHobokuText = Label(move.body, "", Fill({280, 0, 0, 0}), {.size = 44});
}

}  // namespace

void BuildFarmScreens(Farm_TutorialAnimation& lessons) {
  Object& canvas = ScreenCanvas("FarmPopups", canvas_order::kScenePopup);
  // Creating the component also sets Farm_MainUIManager::Instance, through its constructor.
  Screens& screens = *canvas.Add<Screens>();
  canvas.Add<ButtonSoundControl>();
  BuildPopups(canvas, screens, lessons);
  BuildHud(screens, lessons);
}

Ref<Farm_UIMiniPIgInfoManager> BuildFarmMiniPanel(Object& pig) {
  const auto panel = pig.AddChild("MiniInfo").Add<Farm_UIMiniPIgInfoManager>();
  EquipMiniPanel(*panel);
  // The order of the pages is a contract with ShowData, which fills page 1 with appetite, page 2
  // with the profile and page 3 with the body.
  Object& page = AddMiniPage(*panel, "Appetite", {150, 104});
  Object& foods = Row(page, TopStrip(58, 6), {.gap = 4});
  for (int slot = 0; slot < 2; ++slot) {
    // The group behind each food is kept as well as the icon, because UpdateFull passes both on.
    panel->FoodImageBG[slot] = Group(foods, "Liked", Size(58, 58));
    panel->FoodImage[slot] = Icon(panel->FoodImageBG[slot], {});
  }
  panel->FullImage = {Bar(page, BottomStrip(28, 11, 14)), kFullnessColors};
  AddProfilePage(*panel);
  AddBodyPage(*panel);
  return panel;
}

}  // namespace marl
