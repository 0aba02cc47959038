#include "content/loaders/bundle_manager.h"
#include "content/loaders/model_loader.h"
#include "content/text/localization_manager.h"
#include "content/text/text_manager.h"
#include "datastore/persistent_root.h"
#include "engine/scene/scenes.h"
#include "gamestate/life_cycle_manager.h"
#include "ui/ads/ad_manager.h"
#include "ui/camera/screen_recorder.h"
#include "ui/menu/web_view_panel.h"
#include "ui/overlay/canvas_order.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/overlay/info_menu.h"
#include "ui/overlay/overlay_places.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"
#include "ui/scenes/navigation_buttons.h"
#include "ui/sound/bgm_controller.h"
#include "ui/sound/sound_controller.h"
#include "ui/theme.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

using namespace theme;

Object& AddCanvas(Object& root, std::string name, int order) {
  Object& canvas = ScreenCanvas(std::move(name), order);
  canvas.SetParent(root);
  return canvas;
}

void BuildSceneCover(Object& root) {
  Object& canvas = AddCanvas(root, "SceneChange", canvas_order::kSceneCover);
  const auto changer = canvas.Add<ChangeScene>();
  // The loading background lies over the cover, just beneath the loading popup.
  changer->CoverImg = Hidden(SceneCover(canvas, "SceneCover"));
  changer->LoadingBGImg = Hidden(Backdrop(canvas));
  // A scene with missing pieces is hidden behind the message that says so.
  Rovo_LoadAssetBundleManager::Instance().DataErrorMark = Named("DataErrorMark", Hidden(Backdrop(canvas, kSand)));
}

void BuildStatus(CommonUIManager& overlay) {
  // It ends short of where the event banner stands in the scenes that show both.
  using namespace overlay_place;
  const auto status =
      Pill(overlay.LeftUI, "UserStatus", TopLeft(kStatusLeft, -kStatusTop, kStatusWidth, kStatusHeight));
  overlay.UserStatus = status->object();
  overlay.StatusButton = Tappable(status);
  overlay.UserRankingIcon = Named("Rank", Icon(status, {}, Left(10, 0, 96, 96)));
  overlay.owner_rank_kari_image =
      Hidden(Icon(overlay.UserRankingIcon, "common/temporary", BottomRight(8, -4, 44, 44)))->object();
  overlay.NameText = Named("Name", LeftLabel(status, "", Left(114, 0, 180, 70), 40));
  overlay.NameText->rich = false;
  Icon(status, "theme/coin", Left(300, 0, 62, 62));
  overlay.PtText = Named("Points", RightLabel(status, "", Right(-28, 0, 176, 70), 44));
}

void BuildTitleBars(CommonUIManager& overlay) {
  // Right of the event banner's place, clear of the Info button; the third, which only the farm has, hangs under the
  // second.
  Object& bars = Group(overlay.LeftUI, "TitleBars");
  overlay.BarMainText = Sign(bars, "", TopLeft(976, -30, 290, 90));
  overlay.BarSecondText = Label(Pill(bars, "BarSecond", TopLeft(1282, -36, 330, 78)), "", Fill({24, 8}), {.size = 36});
  overlay.BarThirdText = Label(Pill(bars, "BarThird", TopLeft(1282, -124, 330, 78)), "", Fill({24, 8}), {.size = 34});
  PlateOf(overlay.BarMainText).name = "BarMain";
  // No scene needs a size of its own: the title shrinks to fit its sign.
  const auto title = overlay.BarMainText->object().Add<Rovo_TextManager>();
  title->SelfText = overlay.BarMainText;
  Rovo_LoadAssetBundleFBX::Instance().BarMainTitleText = title;
  for (Object* bar : bars.Children()) bar->SetActive(false);
}

CommonUIManager& BuildOverlay(Object& root) {
  CommonUIManager& overlay = *root.AddChild("Overlay").Add<CommonUIManager>();
  Object& home = overlay.object();
  overlay.BottomCanvas = AddCanvas(home, "BottomCanvas", canvas_order::kBottom);
  overlay.canvas = AddCanvas(home, "CommonCanvas", canvas_order::kOverlay);
  overlay.FrontCanvasChild = Group(AddCanvas(home, "FrontCanvas", canvas_order::kFront), "Front");
  overlay.PerspectiveCanvas = Group(AddCanvas(home, "PerspectiveCanvas", canvas_order::kPerspective), "Perspective");
  overlay.OverlayCanvasChild = Group(AddCanvas(home, "OverlayCanvas", canvas_order::kOverEverything), "Over");

  overlay.ChildCommon = Group(overlay.canvas, "Common");
  overlay.LeftUI = Group(overlay.ChildCommon, "LeftUI");
  overlay.RightUI = Group(overlay.ChildCommon, "RightUI");
  BuildStatus(overlay);
  BuildTitleBars(overlay);
  BuildNavigation(*overlay.LeftUI);

  // It waits for the first scene of play to say whether the basic lessons are over.
  using namespace overlay_place;
  overlay.InformationButton = Hidden(InfoButton(overlay.RightUI, "Btn_Info", {"overlay", 8},
                                                TopRight(-kInfoRight, -kInfoTop, kInfoWidth, kInfoHeight)));
  overlay.InfomationBadgeCountText = Named("NoticeCount", Tag(overlay.InformationButton, "", TopLeft(-18, 14, 60, 56)));
  overlay.InfomationBadge = Hidden(PlateOf(overlay.InfomationBadgeCountText));
  return overlay;
}

}  // namespace

void BuildPersistentRoot() {
  LocalizationManager::Instance();
  CommonAnimation::Instance();

  // The order here is also the order in which the services hear of a scene load; the life cycle's chain comes last.
  LayoutScope scope;
  Object& root = Object::Create("Persistent");
  KeepAcrossScenes(root);
  const auto persistent = root.Add<DontDestroyObjController>();
  root.Add<SceneOrderRecord>();
  root.AddChild("Sounds").Add<SoundController>();
  root.AddChild("Music").Add<BGMController>();
  BuildSceneCover(root);

  Object& messages = *(persistent->info_canvas = AddCanvas(root, "InfoCanvas", canvas_order::kMessages));
  messages.Add<InfoCanvasController>()->ChildSafeArea = Group(messages, "Messages");
  root.AddChild("Tutorials").Add<TutorialManager>();
  BuildSpotlight(AddCanvas(root, "SpotlightCanvas", canvas_order::kSpotlight));
  Object& common = *BuildOverlay(root).ChildCommon;
  BuildCameraMode(common, AddCanvas(root, "PhotoCanvas", canvas_order::kMenu));
  BuildInfoMenu(AddCanvas(root, "MenuCanvas", canvas_order::kMenu));
  BuildWebViewPanel(AddCanvas(root, "WebViewCanvas", canvas_order::kWebPage));
  BuildAdvertisements(AddCanvas(root, "AdCanvas", canvas_order::kAdvertisement));

  root.Add<LifeCycleManager>();
}

}  // namespace marl
