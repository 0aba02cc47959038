// Support panel: replaces this device's save with the one that the server holds for a player's public ID, keeping this
// device's own identity. The layout writes `owner_id_input`, binds ConfirmImport and shows the log.
#pragma once

#include <filesystem>
#include <string>

#include "gamestate/other_data_manager.h"
#include "gamestate/support_panel.h"

namespace marl {

class UsingUserDBController : public SupportPanel {
 public:
  std::string owner_id_input;

  void ConfirmImport();

  // The steps of an import
  void DoImport(std::string owner_id);
  Task<> CheckLoadState(std::string owner_id);
  Task<> ExecDownload(std::string filename, int import_owner_no);
  static bool OverWriteDBFile(const std::filesystem::path& download_filepath);
  static bool isOnlyAlphaAndNumeric(const std::string& text);
  static Task<bool> Http_SendOwnerName(std::string owner_name) {
    return OtherDataManager::RequestRename(std::move(owner_name));
  }

  void ShowLog(const std::string& text) { AppendLog(text); }
  static void ShowError(const std::string& message);
  static void ShowError(int code, Action handler) { PostErrorPopup(code, std::move(handler)); }

 private:
  void Install(const std::string& dump, int import_owner_no);
};

}  // namespace marl
