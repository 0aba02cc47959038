/*
 * Switches the no-button popup between its notice and its truck, and runs the popup for a failed
 * save. ShowErrorMessage reports the error to the server first, then fills the texts and arms the
 * title button. The builders must have set the controllers' fields before these methods run, as
 * none of them tests for null.
 */
#include "ui/popups/message_popups.h"

#include <sys/stat.h>

#include "content/text/localization_manager.h"
#include "datastore/common.h"
#include "datastore/rovo_file_system.h"
#include "datastore/upcalls.h"
#include "engine/base/clock.h"
#include "engine/platform/preferences.h"
#include "gamestate/scene_names.h"
#include "gamestate/server_request.h"
#include "ui/popups/common_animation.h"
#include "ui/scenes/change_scene.h"

namespace marl {
namespace {

// The server takes url-encoded forms of 8 KB, and escaping can make a text three times as long.
constexpr size_t kLongestErrorReport = 2000;
constexpr int kNotReadText = 184, kNotWrittenText = 1200;

std::string BackupTimeText() {
  struct stat file{};
  stat(Rovo_FileSystem::PathOf(Rovo_FileSystem::kFile, Common::BACKUP_DBNAME).c_str(), &file);
  return (DateTime::FromUnixSeconds(file.st_mtime) + Clock::UtcOffset()).ToString("yyyy/MM/dd HH:mm");
}

}  // namespace

void Info_NoButton_PopupController::ShowNotice(const std::string& message) {
  normal_panel->SetActive(true);
  loading_panel->SetActive(false);
  text->SetText(message);
}

void Info_NoButton_PopupController::ShowLoading() {
  normal_panel->SetActive(false);
  loading_panel->SetActive(true);
  loading_text->SetText(Tr("common", 84));
  // The builder shows loading1 first, so the truck changes to loading2 after 0.5 s and back at 1.0
  // s.
  InvokeRepeating("Truck", 0.5f, 0.5f,
                  [this] { TruckImage->sprite = TruckImage->sprite == loading2 ? loading1 : loading2; });
}

void DBErrorAndRecoverController::ShowErrorMessage(const std::string& error_info) {
  show_error_popup->SetActive(true);
  ask_recover_popup->SetActive(false);
  start_recover_button->object().SetActive(false);
  SendDBError(error_info);

  // One exact text means that writing failed; any other error_info is shown to the player as a
  // failure to read.
  show_error_text->SetText(Tr("common", error_info == datastore::kSaveNotWritten ? kNotWrittenText : kNotReadText));
  go_title_text->SetText(Tr("common", 185));
  start_recover_text->SetText(Tr("common", 186));
  ask_recover_text->SetText(Tr("common", 187, BackupTimeText()));

  // Without the clearing, a second call would leave two handlers, and one tap would ask for the
  // change twice.
  go_title_button->on_click.Clear();
  go_title_button->on_click.Add(this, [this] {
    const auto leave = [this] {
      ChangeScene::instance->Change(scene_name::kLoading);
      Destroy(object());
    };
    CommonAnimation::Instance().PopDown(object(), true, leave, nullptr, 0);
  });
}

// 2000 bytes escaped threefold make 6000, which leaves room in the form for the other fields; a
// shorter text goes whole.
void DBErrorAndRecoverController::SendDBError(const std::string& error_info) {
  // The number comes from the preferences, for the database is what failed.
  ServerRequest(Common::URL_SET_DB_ERROR_INFO)
      .Add("uno", preferences::GetInt("ownerNo"))
      .Add("info", error_info.substr(0, kLongestErrorReport))
      .Add("os", 2)
      .Add("ver", Common::APP_VERSION)
      .SendAndForget();
}

}  // namespace marl
