// Support panel: downloads the save that a player has sent in and shows whose it is; also dumps and rebuilds this
// device's own save. The layout writes the two inputs and shows `filename_text` and the log.
#pragma once

#include <filesystem>
#include <string>

#include "datastore/data_table.h"
#include "gamestate/support_panel.h"

namespace marl {

class DBConverter : public SupportPanel {
 public:
  std::string user_id_input;
  std::string date_input;
  std::string filename_text;

  // For the inputs and buttons
  void check_filename();
  void DoGetDatabase() { ExecDBDownload(); }
  void DoDump();
  void DoImport();

  // The downloaded file
  Task<> ExecDBDownload();
  void DoTest();
  std::string GetUserDefault(const std::string& key);
  // Logs a failure and throws it on.
  DataRows SelectSQL(const std::string& src_query, const SqlValues& values);

  void ShowMessage(const std::string& text) { AppendLog(text); }
  void ShowError(const std::string& text) { AppendLog("<color=#FF0000>" + text + "</color>"); }

 private:
  std::string target_filename;
  std::filesystem::path TARGET_USER_DB_PATH;
};

}  // namespace marl
