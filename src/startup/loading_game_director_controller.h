// Runs the title screen: its status line and buttons, the chain that leads from the start button to the first playable
// scene, and the data popup with its repairs. Every error of the chain ends in a reload of the scene.
#pragma once

#include <string>

#include "engine/canvas/controls.h"
#include "engine/canvas/text.h"

namespace marl {

class Loading_Migration_PopupController;
class Loading_PelmoPopopController;
class Rovo_AssetBundleDownManager;

class Loading_GameDirectorController : public Component {
 public:
  // ---- The screen

  // With an empty `status` the status text follows the buttons.
  void CheckInitialize(bool btnStates, const std::string& status);
  // Shows the status text blinking, or hides it.
  void StartLoadingTextManager(bool states);
  // A steady status text says that a request is running.
  void ControLoadingTextForceAnimation();
  void ShowError(int code, Action handler = {});
  void DelayMethod(float seconds, Action handler) { DelaySeconds(seconds, std::move(handler)); }
  void PlayMovie();
  void AndroidBackBtn();

  // ---- The chain (loading_chain.cpp)

  void ButtonManager();
  void ShowRegistOwnerInfo() { regist_popup->SetActive(true); }
  Task<> Http_RegistOwner(std::string owner_name);
  // Opens the first scene, once the content is ready.
  void LoadingScene();

  // ---- The data popup (loading_data_popup.cpp)

  void ShowDataItem(bool states, bool ask_size = false);
  void DeleteData();
  void DeleteAllAB();
  Task<> DeleteUserDB();
  void OpenSupportWeb();
  void ShowMigrationPopup();
  void CloseMigraionPopup();

  // Set by the layout
  Ref<Button> start_button, data_recover_button, play_movie_button;
  Ref<Text> load_status_text, version_no_text;
  Ref<Object> fade_layer, regist_popup, DataItemPopup, DataItemMask;
  Ref<Loading_PelmoPopopController> pelmo_tutorial;
  Ref<Loading_Migration_PopupController> MigrationPopup;
  Ref<Rovo_AssetBundleDownManager> download_manager;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  // Shows the error unless the code is 0.
  bool Passes(int code);

  void GreetNewOwner();
  Task<> ResetUUID();
  Task<> ReadVersion();
  Task<> OwnerAuth();
  Task<> TimeCheck();
  Task<> CheckDataDB();
  Task<> CheckServerData();
  void CheckLocalData();
  void CheckComplete();

  Task<> AskContentSize();
  Task<> Repair();
  Task<> CallServerDeleteUserDB();

  bool has_error_ = false, is_start_ = false, is_blink_text_ = false;
  double blink_next_time_ = 0;
  std::string getAllABSize;  // the size last answered; empty until one is
  Ref<Component> quit_question_;
};

// The start button and the name popup's button.
class Loading_ButtonController : public Component {
 public:
  Ref<Loading_GameDirectorController> gameDirectorController;
  Ref<class Loading_Regist_PopupController> registPopupController;

  void Push_Button(const std::string& type);
};

}  // namespace marl
