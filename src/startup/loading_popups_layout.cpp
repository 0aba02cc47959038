/*
 * Builds the loading scene's guide, name, data and download popups and wires them to the director.
 * Each builder creates its objects under the canvas, adds the controllers that run them and stores
 * the references that the director or a controller needs later. The popups start hidden, and some
 * also start at scale 0, so whoever opens them has to find them through these references. Button
 * presses go straight to methods of the director, the download view or a button controller.
 */
#include "content/download/rovo_asset_bundle_down_manager.h"
#include "startup/download_popup.h"
#include "startup/first_start_popups.h"
#include "startup/loading_game_director_controller.h"
#include "startup/loading_layouts.h"
#include "ui/kit/ui_lock_control.h"

namespace marl {
namespace {

using namespace theme;
using Director = Loading_GameDirectorController;

// For a popup that scales itself open.
Object& Folded(Object& popup) {
  // Such a popup is both inactive and at scale 0, so activating it alone shows nothing: the opener
  // has to scale it up as well.
  popup.Add<UILockControl>();
  return Hidden(popup.SetLocalScale(0));
}

void Bob(Object& element, float degrees, float seconds) {
  TweenLocalRotate(element.SetLocalEuler({0, 0, -degrees}), {0, 0, degrees}, seconds)
      .SetEase(Ease::kInOutSine)
      .SetLoops(-1, Loop::kYoyo);
}

}  // namespace

void BuildGuidePopup(Object& canvas, Ref<Director> director) {
  // The group and the popup inside it are hidden separately, so both have to be activated before
  // the guide is seen.
  Object& root = Hidden(Group(canvas, "Guide"));
  const auto guide = director->pelmo_tutorial = root.Add<Loading_PelmoPopopController>();
  Object& popup = *(guide->popup = Hidden(Group(root, "GuidePopup", Size(1560, 620))));
  const auto speech = Panel(popup, "Speech", Right(0, -220, 1140, 470));
  guide->message_text = Label(speech, "", Fill({70, 170, 60, 40}), {.size = kLargeText});
  guide->button = MainButton(speech, "GuideNext", " ", Bottom(0, 36, 340, kButtonHeight));
  guide->button_text = CaptionOf(guide->button);
  Bob(Icon(popup, "common/guide", BottomLeft(0, -160, 500, 596))->object(), 2, 1.1f);
}

void BuildNamePopup(Object& canvas, Ref<Director> director) {
  Object& root = *(director->regist_popup = Hidden(Group(canvas, "Regist_Popup")));
  const auto naming = root.Add<Loading_Regist_PopupController>();
  // The press goes through two controllers: the button passes "regist" to Push_Button, and its
  // controller holds the one that owns the input field. Both sit on the hidden root.
  const auto button = root.Add<Loading_ButtonController>();
  naming->director = director;
  button->registPopupController = naming;

  Dimmer(root);
  const auto popup =
      Popup(root, {.size = {1160, 560},
                   .title = {"loading", 16},
                   .buttons = {Main("Regist_Button", {"loading", 1004}, [button] { button->Push_Button("regist"); })}});
  Icon(popup.body, "startup/runner", Left(10, 0, 250, 220));
  naming->regist_input_field = TextInput(popup.body, "NameInput", {"loading", 15}, TopRight(-20, -24, 740, 116));
  LeftLabel(popup.body, {"loading", 1005}, TopRight(-20, -156, 720, 100), kSmallText, kQuiet);
}

void BuildDataPopup(Object& canvas, Ref<Director> director) {
  // The mask is made before the popup so that it lies beneath it.
  director->DataItemMask = Hidden(Dimmer(canvas, "DataItemMask"))->object();
  // Closing goes through the director, which holds both the mask and the popup, so the two can be
  // put away together.
  const auto popup =
      Popup(canvas, {.name = "DataItemPopup", .size = {1400, 880}, .title = {"loading", 29}, .close = [director] {
                       director->ShowDataItem(false);
                     }});
  director->DataItemPopup = Folded(popup.root);

  Object& rows = Column(popup.body, Fill(), {.gap = 16});
  // Both numbers are keys of the "loading" texts: `caption` is on the button and `about` is the
  // explanation beside it. Five rows of 134 with four gaps of 16 take 734 of the popup's height of
  // 880, which the title shares.
  const auto add = [&](const char* name, Tone tone, const char* icon, int caption, int about, const Handler& handler) {
    const auto row = Well(rows, "Row", Height(134));
    Icon(row, icon, Left(20, 0, 104, 104));
    // The insets keep the text clear of its neighbours: the icon ends at 20 + 104 = 124 from the
    // left and the text starts at 146; the button reaches 16 + 420 = 436 from the right and the
    // text stops at 460.
    LeftLabel(row, {"loading", about}, Fill({146, 10, 460, 10}), 32);
    TextButton(row, name, tone, {"loading", caption}, Right(-16, 0, 420, 104), handler);
  };
  add("Btn_Migration", kGo, "common/truck1", 7, 1010, {director, &Director::ShowMigrationPopup});
  add("Btn_Support", kInfo, "common/book", 1011, 1012, {director, &Director::OpenSupportWeb});
  add("Btn_Repair", kMain, "icons/icon_item500", 1013, 1014, {director, &Director::DeleteData});
  add("Btn_DeleteContent", kMain, "startup/parcel", 1015, 1016, {director, &Director::DeleteAllAB});
  add("Btn_DeleteUser", kDanger, "common/oops", 1017, 1018, {director, &Director::DeleteUserDB});
}

void BuildDownloadPopup(Object& canvas, Ref<Director> director) {
  // Unlike the other roots here, this one is not hidden. Its blocker, dimmer and popup are, so
  // they can come and go while the object with the two components stays active.
  Object& root = Group(canvas, "Download");
  const auto view = root.Add<DownloadPopup>();
  view->GameDirectorController = director;
  director->download_manager = root.Add<Rovo_AssetBundleDownManager>();
  // The manager and the view sit on the same object; the manager reaches the view through
  // `screen`, and the director reaches the manager.
  director->download_manager->screen = view;
  view->CheckDownLoadEndMask = Hidden(Blocker(root, "CheckDownLoadEndMask"))->object();

  view->dimmer = Hidden(Dimmer(root))->object();
  const auto popup = Popup(root, {.name = "DownloadPopup", .size = {1360, 680}, .title = "", .tone = kInfo});
  view->DownLoadUIObj = Folded(popup.root);
  view->TitleText = popup.title;

  const auto heading = Well(popup.body, "Heading", TopStrip(120));
  Icon(heading, "startup/parcel", Left(24, 0, 96, 96));
  Object& figures = *(view->GroupFigures = Group(heading, "Figures"));
  // The right inset of 480 leaves room for the two pills, which reach 280 + 180 = 460 from the
  // right edge.
  view->DownLoadStatesInfoText = LeftLabel(figures, "", Fill({140, 10, 480, 10}));
  view->DownABFIleQuantityText = Named("Quantity", Label(Pill(figures, "Files", Right(-280, 0, 180, 76)), "", Fill(8)));
  view->DownABFIleSizeText = Named("Size", Label(Pill(figures, "Bytes", Right(-24, 0, 240, 76)), "", Fill(8)));
  // This text lies over the same strip as the figures, so only one of the two should be on at a
  // time.
  view->LoadingDataText = LeftLabel(heading, {"downloadfile", 1000}, Fill({140, 10, 30, 10}));

  // The question and the progress group fill the same area, 130 below the top to clear the heading
  // of 120. Neither is hidden here, so the view has to switch between them.
  Object& question = *(view->GroupButton = Group(popup.body, "Question", Fill({0, 0, 0, 130})));
  Label(question, {"downloadfile", 9}, Fill({30, 130, 30, 10}), {.size = 42});
  ButtonRow(question, {Cancel("Btn_No", {"downloadfile", 1001}, {view, &DownloadPopup::Decline}),
                       Main("Btn_Download", {"downloadfile", 1002}, {view, &DownloadPopup::Accept})});

  Object& progress = *(view->GroupInfo = Group(popup.body, "Progress", Fill({0, 0, 0, 130})));
  view->LoadingScrollbar = Bar(progress, Top(0, -140, 1080, 64));
  // The bar is 1080 wide and centred, so -540 puts the runner at its left end, where progress
  // starts.
  view->LoadingIcon = Icon(progress, "startup/runner", Top(-540, -16, 150, 132))->object();
  Bob(*view->LoadingIcon, 5, 0.18f);
  Divider(progress, TopStrip(4, 240, 40));
  view->DownLoadTipText = Named("Tip", Label(progress, "", BottomStrip(150, 0, 40), {.size = 36}));
}

}  // namespace marl
