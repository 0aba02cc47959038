/*
 * Runs the screens, message panels and sign-in of the migration popup. One of four screens is on
 * at a time, and warnings, errors and results lie over it in panels that all open through
 * ShowPanel. Typed input is checked here before a request goes out, while the requests themselves
 * are sent from loading_migration_transfer.cpp. Sign-in ends in the same two checks as the
 * password screens, and the owner number decides between them: 0 fetches a save, any other number
 * registers one.
 */
#include "startup/loading_migration_popup_controller.h"

#include "content/text/localization_manager.h"
#include "engine/platform/browser.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/owner.h"
#include "gamestate/upcalls.h"
#include "startup/sign_in_service.h"
#include "ui/popups/info_canvas_controller.h"

namespace marl {
namespace {

using Migration = Loading_Migration_PopupController;

// Both limits are allowed lengths: 8 and 16 pass, 7 and 17 do not.
constexpr int kShortestPassword = 8, kLongestPassword = 16;
constexpr int kPasswordShort = 39, kPasswordLong = 40, kPasswordCharacters = 41, kIdCharacters = 56;
constexpr int kPasswordBlank = 86, kIdBlank = 87;
constexpr int kSignInFailed = 92, kSignInToRegister = 94, kSignInToFetch = 96, kSignInButton = 98;

}  // namespace

void Migration::Initialize() {
  fbauth_button_text->SetText(Tr("loading", kSignInButton, SignInService::kNetworkName));
  HidePanels();
  object().SetActive(false);
}

void Migration::ShowMigratoinMenu() {
  // The screen is chosen while the popup may still be off, so the one left from an earlier visit
  // does not show first.
  StateChange(State::Menu);
  object().SetActive(true);
  HidePanels();
}

void Migration::StateChange(State state) {
  menu_obj->SetActive(state == State::Menu);
  regist_obj->SetActive(state == State::Regist);
  load_obj->SetActive(state == State::Load);
  fbauth_obj->SetActive(state == State::FBAuth);
}

void Migration::OpenManual() {
  gamestate::upcalls().SkipNextAppOpenAd();
  OpenInBrowser(Common::URL_MIGRATION_MANUAL.Url());
}

void Migration::AskToRegister() {
  WarnOfRegistration([this] { StateChange(State::Regist); });
}

void Migration::HidePanels() {
  for (const Panel& panel : {warning_popup, error_popup, result_popup}) panel.root->SetActive(false);
}

// The arguments are taken by value because the coroutine goes on a frame after its caller has
// returned, when a reference to the caller's temporaries would dangle.
Task<> Migration::ShowPanel(Panel panel, std::string message, Action handler) {
  co_await NextFrame();
  // Both flows put up the loading message and end in a panel, on success as on failure, so it is
  // closed here.
  Messages().CloseNoButtonInfo();
  panel.text->SetText(message);
  // The button outlives each showing. Without this, an OK press would also run the handlers of
  // earlier messages.
  panel.ok_button->on_click.RemoveAll(this);
  panel.ok_button->on_click.Add(this, [root = panel.root, handler] {
    root->SetActive(false);
    CallIfSet(handler);
  });
  panel.root->SetActive(true);
}

void Migration::WarnOfRegistration(Action handler) {
  ShowPanel(warning_popup, Join({Tr("loading", 69), Tr("loading", 68), Tr("loading", 70)}, "\n\n"), std::move(handler));
}

void Migration::ShowError(int text_key) { ShowPanel(error_popup, Tr("loading", text_key), {}); }

void Migration::ShowResult(int title_key, int text_key, Action handler) {
  result_popup.title->SetText(Tr("loading", title_key));
  ShowPanel(result_popup, Tr("loading", text_key), std::move(handler));
}

// The range from 'A' to 'z' takes in six signs as well. Passwords and file names that use them are about.
bool Migration::isOnlyAlphaAndNumeric(const std::string& text) {
  // The bytes of a non-ASCII character fall outside both ranges, whether char is signed or not, so
  // such text is refused.
  return std::ranges::all_of(text, [](char c) { return (c >= 'A' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The first failing test names the problem. As a password, "abc" gives 39 and "abcd-1234" passes
// the length tests but gives 41 for its hyphen; as an ID the latter gives 56. IDs have no length
// limit here.
int Migration::InputProblem(const std::string& input_text, bool is_password) {
  if (IsWhiteSpaceOnly(input_text)) return is_password ? kPasswordBlank : kIdBlank;
  if (is_password && Utf16Length(input_text) < kShortestPassword) return kPasswordShort;
  if (is_password && Utf16Length(input_text) > kLongestPassword) return kPasswordLong;
  if (!isOnlyAlphaAndNumeric(input_text)) return is_password ? kPasswordCharacters : kIdCharacters;
  return 0;
}

bool Migration::CheckInputText(const std::string& input_text, bool is_password) {
  const int problem = InputProblem(input_text, is_password);
  if (problem != 0) ShowError(problem);
  return problem == 0;
}

void Migration::AskToSignIn() {
  const auto ask = [](int text_key, Action yes) {
    Messages().ShowMessage(Tr("loading", text_key, SignInService::kNetworkName), std::move(yes));
  };
  if (gamestate::OwnerNo() == 0) return ask(kSignInToFetch, [this] { StartSignIn(); });
  // The handler runs after this method has returned, so it holds its own copy of the local `ask`.
  WarnOfRegistration([=, this] {
    ask(kSignInToRegister, [this] {
      gamestate::upcalls().SkipNextAppOpenAd();
      StartSignIn();
    });
  });
}

void Migration::StartSignIn() {
  if (SignInService::Instance().IsInitialized()) return void(FBAuth());
  // Initialisation may finish after the popup is gone, so the callback holds a Ref and tests it.
  const auto initialised = [self = Ref(this)] {
    if (self) self->InitFBCallback();
  };
  SignInService::Instance().Init(initialised, LifeCycleManager::OnHideGame);
}

void Migration::InitFBCallback() {
  // Being called back does not prove success, so the state is tested again before the log-in.
  if (!SignInService::Instance().IsInitialized()) return ShowError(kSignInFailed);
  LifeCycleManager::InitSocialCallback();
  FBAuth();
}

// No request carries the user's id, so the two flows go on as they do from their buttons.
Task<> Migration::FBAuth() {
  Messages().ShowLoading();
  const std::vector<std::string> permissions = {"public_profile", "email"};
  if (!co_await SignInService::Instance().LogIn(permissions)) co_return ShowError(kSignInFailed);
  gamestate::OwnerNo() != 0 ? CheckRegistrationState() : CheckLoadState();
}

}  // namespace marl
