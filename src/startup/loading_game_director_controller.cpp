/*
 * Keeps the title screen running: buttons, status text, errors and the quit question. The status
 * text is blinking, steady or hidden; StartLoadingTextManager and ControLoadingTextForceAnimation
 * switch between these, and Update does the blinking. Chain steps put their result codes through
 * Passes, which shows a failure. Closing that error reloads the scene, and has_error_ stays set
 * until then.
 */
#include "startup/loading_game_director_controller.h"

#include "content/text/localization_manager.h"
#include "engine/input/keyboard.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "gamestate/owner.h"
#include "gamestate/scene_names.h"
#include "startup/first_start_popups.h"
#include "startup/loading_migration_popup_controller.h"
#include "startup/startup_requests.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/popups/message_popups.h"
#include "ui/scenes/change_scene.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr float kBlinkInterval = 0.75f;
constexpr int kConnectingText = 24, kPressStartText = 80, kQuitText = 188;

}  // namespace

void Loading_GameDirectorController::Awake() {
  fade_layer->SetActive(true);
  Util::GetInstance();
  CheckInitialize(true, "");
}

void Loading_GameDirectorController::Start() {
  // ButtonManager stores this number; 0 means there is none yet, and the ID stays blank.
  const int owner_no = preferences::GetInt(startup::kOwnerNoPreference);
  version_no_text->SetText(
      fmt::format("ver{}\nID:{}", Util::GetBuildVersion(), owner_no == 0 ? "" : Util::GetOwnerID(owner_no)));
  load_status_text->SetText(Tr("loading", kPressStartText));
  StartLoadingTextManager(true);
  MigrationPopup->Initialize();
}

void Loading_GameDirectorController::Update() {
  if (is_blink_text_ && Time::Elapsed() > blink_next_time_) {
    load_status_text->color.a = load_status_text->color.a == 1 ? 0 : 1;
    // Adding to the due time instead of the current time keeps the rhythm even: a change due at 10
    // and made at 10.02 still puts the next at 10.75.
    blink_next_time_ += kBlinkInterval;
  }
  if (!is_start_ && Keyboard::BackPressed()) AndroidBackBtn();
}

void Loading_GameDirectorController::CheckInitialize(bool btnStates, const std::string& status) {
  for (const Ref<Button>& button : {start_button, data_recover_button, play_movie_button}) {
    button->object().SetActive(btnStates);
  }
  if (status.empty()) StartLoadingTextManager(btnStates);
}

void Loading_GameDirectorController::StartLoadingTextManager(bool states) {
  // Due now, so that time spent hidden or steady isn't caught up flip by flip.
  if (states) blink_next_time_ = Time::Elapsed();
  is_blink_text_ = states;
  load_status_text->object().SetActive(states);
}

void Loading_GameDirectorController::ControLoadingTextForceAnimation() {
  load_status_text->SetText(Tr("loading", kConnectingText));
  is_blink_text_ = false;
  load_status_text->object().SetActive(true);
  // Blinking may have stopped at alpha 0, which would leave the text invisible.
  load_status_text->color.a = 1;
}

void Loading_GameDirectorController::ShowError(int code, Action handler) {
  has_error_ = true;
  Messages().ShowError(code, [handler] {
    // The caller's handler runs before the scene is left.
    CallIfSet(handler);
    ChangeScene::instance->Change(scene_name::kLoading);
  });
}

bool Loading_GameDirectorController::Passes(int code) {
  if (code != request_error::kNone) ShowError(code);
  return code == request_error::kNone;
}

void Loading_GameDirectorController::PlayMovie() { Scenes::LoadInBackground(scene_name::kMovie); }

void Loading_GameDirectorController::AndroidBackBtn() {
  // While the question is up, another back press adds no second one.
  if (quit_question_ && quit_question_->object().ActiveInHierarchy()) return;
  quit_question_ = Messages().ShowMessage(Tr("common", kQuitText), Application::Quit);
}

void Loading_ButtonController::Push_Button(const std::string& type) {
  PlaySound("click");
  if (type == "regist") registPopupController->RegistOwner();
  if (type == "start") gameDirectorController->ButtonManager();
}

}  // namespace marl
