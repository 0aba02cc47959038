// Moves a save to another device through the server: the old device registers it under a password, and the new one
// fetches it with the public ID and that password. Failures show in the popup's own error panel.
#pragma once

#include <filesystem>
#include <string>

#include "engine/canvas/controls.h"
#include "engine/canvas/input_field.h"
#include "gamestate/server_request.h"

namespace marl {

class Loading_Migration_PopupController : public Component {
 public:
  enum class State { Menu = 1, Regist, Load, FBAuth };

  // A message over the screens.
  struct Panel {
    Ref<Object> root;
    Ref<Text> title, text;
    Ref<Button> ok_button;
  };

  // ---- Screens and their buttons

  void Initialize();
  void ShowMigratoinMenu();
  void StateChange(State state);
  void OpenManual();
  void AskToRegister();
  void AskToSignIn();

  // ---- The old device (loading_migration_transfer.cpp)

  void RegistData();
  // Withdraws this owner's registration, if there is one.
  Task<> CheckMigrationRegist();

  // ---- The new device (loading_migration_transfer.cpp)

  void LoadData();

  // 0, or the key of the text that says what is wrong.
  static int InputProblem(const std::string& input_text, bool is_password);
  static bool isOnlyAlphaAndNumeric(const std::string& text);

  // Set by the layout
  Ref<Object> menu_obj, regist_obj, load_obj, fbauth_obj;
  Panel warning_popup, error_popup, result_popup;
  Ref<InputField> regist_password_input, load_id_input, load_password_input;
  Ref<Text> fbauth_button_text;

 private:
  // The text keys of the replies that end a step, and of every other failure.
  struct Failures {
    int otherwise;
    std::map<std::string, int> by_reply{};
  };

  void HidePanels();
  Task<> ShowPanel(Panel panel, std::string message, Action handler);
  void WarnOfRegistration(Action handler);
  void ShowError(int text_key);
  void ShowResult(int title_key, int text_key, Action handler = {});
  bool CheckInputText(const std::string& input_text, bool is_password);
  // Shows the error unless the exchange went well, its reply is none of the failures, and `is_expected`.
  bool Accepts(const ServerReply& reply, const Failures& failures, bool is_expected = true);

  Task<> CheckRegistrationState();
  Task<> ExecSubmit();
  Task<> ExecUpload();
  Task<> SendFilename(std::string filename);
  Task<bool> CheckMigration();
  Task<bool> DelMigration();

  Task<> CheckLoadState();
  Task<> ExecDownload(std::string filename, int import_owner_no);
  Task<> SendComplete();

  void StartSignIn();
  void InitFBCallback();
  Task<> FBAuth();
};

}  // namespace marl
