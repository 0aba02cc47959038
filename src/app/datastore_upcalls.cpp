/*
 * Connects the data store to the interface and game state above it, by filling in its upcalls with
 * error popups, the point display, badges and backup uploads. Calls that need an interface object
 * do nothing while that object does not exist.
 */
#include "app/wiring.h"
#include "datastore/upcalls.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/scene_names.h"
#include "gamestate/server_request.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/common_animation.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/scenes/change_scene.h"

namespace marl {
namespace {

struct DataStoreUpcalls : datastore::Upcalls {
  void ShowMasterDataError() override {
    // Every read of a lost file fails, and one popup is enough.
    if (!InfoCanvasController::mInstance || master_error_) return;
    Messages().ShowError(request_error::kNoOwnerOrMasterData,
                         [] { ChangeScene::instance->Change(scene_name::kLoading); });
    // Has to follow ShowError directly, since it takes the last entry of the popup list to be the
    // one just opened.
    master_error_ = NewestMessage();
  }

  void ShowDBErrorAndRecover(const std::string& error_info) override {
    // The open popup is found by its name, so further errors are dropped while it shows.
    if (!InfoCanvasController::mInstance || Messages().ChildSafeArea->Find("DBErrorPopup(Clone)")) return;
    Messages().ShowDBErrorAndRecover(error_info);
  }

  void SetPointUI(int points) override {
    if (CommonUIManager::Instance) CommonUIManager::Instance->SetPointUI(points);
  }

  void SetBadgeCountUp(int badge_no) override { OtherDataManager::GetInstance().SetBadgeCountUp(badge_no); }

  void UploadBackupUserData(const std::filesystem::path& db_path, int owner_no, const std::string& uuid,
                            bool is_crypt) override {
    LifeCycleManager::UploadBackupUserData(db_path, owner_no, uuid, is_crypt);
  }

 private:
  static Ref<Object> NewestMessage() { return CommonAnimation::Instance().RecordList.back(); }

  Ref<Object> master_error_;
};

}  // namespace

void WireDataStore() {
  // Static, because the data store is given only a pointer to it.
  static DataStoreUpcalls upcalls;
  datastore::SetUpcalls(&upcalls);
}

}  // namespace marl
