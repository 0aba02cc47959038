/*
 * Runs the title screen's data popup and the repairs offered from it. Each question hides the data
 * popup first, and a refusal brings it back; a consent removes local files or the account and ends
 * by reloading the scene, so the director starts afresh. The content size is looked up in the
 * background and kept in getAllABSize for the next delete question. The migration popup takes the
 * data popup's place while it is open.
 */
#include "content/download/bundle_system.h"
#include "content/download/rovo_asset_bundle_down_manager.h"
#include "content/loaders/bundle_manager.h"
#include "content/text/localization_manager.h"
#include "engine/platform/browser.h"
#include "engine/scene/scenes.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/sample_web_view.h"
#include "gamestate/scene_names.h"
#include "gamestate/upcalls.h"
#include "startup/loading_game_director_controller.h"
#include "startup/loading_migration_popup_controller.h"
#include "startup/startup_requests.h"
#include "ui/kit/ui_animation_control.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/popups/message_popups.h"

namespace marl {
namespace {

using Director = Loading_GameDirectorController;
using gamestate::Store;

constexpr int kQuestionFontSize = 60;
constexpr Vec2 kQuestionSize{1240, 710}, kDeleteUserQuestionSize{1240, 800};
constexpr float kDeleteLockSeconds = 5;
constexpr int kDeleteContentText = 90, kUserDeletedText = 207, kDeleteButtonText = 208;

void Reload() { Scenes::Load(scene_name::kLoading); }

// Its first parameter makes it end with the question.
Task<> LockForAWhile(Owner question, Ref<Button> button) {
  // The yes button can't be pressed for the first five seconds, which keeps a hasty tap from
  // deleting the account.
  button->SetInteractable(false);
  co_await Seconds(kDeleteLockSeconds);
  button->SetInteractable(true);
}

}  // namespace

void Director::ShowDataItem(bool states, bool ask_size) {
  DataItemMask->SetActive(states);
  // Activated on opening; on closing it is left active here, so that the shrinking can be seen.
  if (states) DataItemPopup->SetActive(true);
  // Not awaited: the popup opens at once and the size arrives later.
  if (states && ask_size) AskContentSize();
  const auto& motion = PopData().SetPopUp;
  UIAnimationControl::UIOpenCloseScale(*DataItemPopup, Vec3(states ? 1 : 0), motion.Duration, motion.EaseCurve, states);
}

// A lookup that fails answers nothing, and the size last answered stands.
Task<> Director::AskContentSize() {
  std::string size = co_await Rovo_AssetBundleDownManager::CheckAllABSize();
  if (!size.empty()) getAllABSize = std::move(size);
}

void Director::DeleteData() {
  ShowDataItem(false);
  const std::string message = fmt::format("<size=50>{}\n\n<color=#FF0000>{}</color></size>\n\n<size=50>{}</size>",
                                          Tr("loading", 11), Tr("loading", 12), Tr("loading", 13));
  Messages().ShowMessage(
      message, [this] { Repair(); }, [this] { ShowDataItem(true); }, kQuestionFontSize, kQuestionSize.x,
      kQuestionSize.y);
}

Task<> Director::Repair() {
  // A start that began meanwhile would lose its master data under its feet.
  CheckInitialize(false, "Repair");
  ControLoadingTextForceAnimation();
  co_await MigrationPopup->CheckMigrationRegist();
  Store().SetUserDefault("uuid", "");
  if (paths::FileExists(Store().DATA_DB_PATH)) {
    // A repair that fails must not keep the file from being removed below.
    IgnoreErrors(startup::RepairDatabase);
    paths::RemoveFile(Store().DATA_DB_PATH);
  }
  Reload();
}

void Director::DeleteAllAB() {
  ShowDataItem(false);
  const std::string size = getAllABSize.empty() ? "?" : getAllABSize;
  // The unit is replaced along with the placeholder: "{0}MB" becomes just "?" while no size is
  // known, and a known size is inserted as it stands.
  const std::string text = Replace(Replace(Tr("loading", kDeleteContentText), "\n", "\n\n"), "{0}MB", size);
  // Set while the question is open; a refusal takes it back, a consent leaves it set when the
  // scene reloads.
  Rovo_LoadAssetBundleManager::Instance().IsTouchFixData = true;
  const auto on_yes = [] {
    RemoveFolder(Rovo_AssetBundleSystem::Instance().NewCreatePath());
    RemoveFolder(Rovo_AssetBundleSystem::Instance().NewDecryptorPath());
    Reload();
  };
  const auto on_no = [this] {
    Rovo_LoadAssetBundleManager::Instance().IsTouchFixData = false;
    download_manager->ReSetCheckABSizeManager();
    ShowDataItem(true);
  };
  Messages().ShowMessage("<size=50>" + text + "</size>", on_yes, on_no, kQuestionFontSize, kQuestionSize.x,
                         kQuestionSize.y);
}

Task<> Director::DeleteUserDB() {
  ShowDataItem(false);
  const std::string message =
      fmt::format("{}\n\n<b><color=red>{}</color></b>\n\n{}", Tr("common", 204), Tr("common", 205), Tr("common", 206));
  co_await NextFrame();
  const auto question = Messages().ShowMessage(
      message, [this] { CallServerDeleteUserDB(); }, [this] { ShowDataItem(true); }, kQuestionFontSize,
      kDeleteUserQuestionSize.x, kDeleteUserQuestionSize.y);
  question->YesText->SetText(Tr("common", kDeleteButtonText));
  // The lock can start only once the question is up, since it works on that question's own button.
  LockForAWhile(question, question->yes_button);
}

Task<> Director::CallServerDeleteUserDB() {
  // Without the start button the chain can't be started while the account is being deleted.
  start_button->object().SetActive(false);
  ControLoadingTextForceAnimation();
  // Closing the error that Passes shows reloads the scene, which brings the start button back.
  if (!Passes(co_await startup::DeleteOwner())) co_return;
  co_await Milliseconds(100);
  StartLoadingTextManager(false);
  Messages().ShowOKMessage(Tr("common", kUserDeletedText), Reload);
}

void Director::OpenSupportWeb() {
  gamestate::upcalls().SkipNextAppOpenAd();
  OpenInBrowser(SampleWebView::SupportManager(Common::URL_SUPPORT.Url()));
  OtherDataManager::GetInstance().UpdateData();
}

void Director::ShowMigrationPopup() {
  MigrationPopup->ShowMigratoinMenu();
  CommonAnimation::Instance().PopUp(MigrationPopup->object(), true, true, {}, false, CommonAnimation::kDefaultTime,
                                    true);
  ShowDataItem(false);
}

void Director::CloseMigraionPopup() {
  // Coming back from migration asks for the size anew, unlike a refused question, which reopens
  // the popup with the size last known.
  ShowDataItem(true, true);
  CommonAnimation::Instance().PopDown(MigrationPopup->object());
}

}  // namespace marl
