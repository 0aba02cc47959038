/*
 * Runs the advertisement flow between callers and the AdNetwork component. A caller hands in
 * handlers, Show starts the network, and its reports come back through OnAdEvent, which keeps the
 * start and success flags and ends the matching run. Ending a run requests the next advertisement
 * of that kind and calls the stored handler. App-open advertisements start from OnApplicationPause
 * instead and are held back by a cooldown kept in preferences. The newspaper slots are separate:
 * their addresses come from the server and are kept in the user defaults.
 */
#include "ui/ads/ad_manager.h"

#include "content/text/localized_manager_data.h"
#include "datastore/common.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/platform/browser.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "gamestate/owner.h"
#include "gamestate/sample_web_view.h"
#include "gamestate/scene_names.h"
#include "gamestate/server_request.h"
#include "ui/overlay/common_ui_manager.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/bgm_controller.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr int kNoAdError = 30;
constexpr char kCooldownKey[] = "can_show_open_ad", kAllowed[] = "true,false", kCooling[] = "false,true";
constexpr float kCooldownSeconds = 60, kWatchdogSeconds = 3;

}  // namespace

void AdManager::Awake() {
  mInstance = this;
  // A delayed call lifts the cooldown, and it dies with the process. A kCooling value left from an
  // earlier run would otherwise block app-open advertisements for good.
  preferences::DeleteKey(kCooldownKey);
  network->reported.Add(this, &AdManager::OnAdEvent);
  // mStartVideoAd covers the stretch between Show and the panel appearing, when IsShowing is still
  // false.
  CommonUIManager::Instance->BlockBackKeyWhile(
      this, [this] { return mStartVideoAd || mStartInterstialAd || network->IsShowing(); });
}

void AdManager::Initialize() {
  OpenAdUnitId =
      Rovo_CreateLocalizedManagerData::GetLocalizedManagerData().CurrentRecord()["ADMOB_OPEN_AD_UNIT_ID_Android"];
  network->Initialize(Setting("ad_sdk_key"), [this] {
    Load(AdKind::kRewarded);
    Load(AdKind::kInterstitial);
  });
}

void AdManager::Load(AdKind kind) {
  network->Load(kind, kind == AdKind::kRewarded ? RewardedAdUnitId : InterstitialAdUntId);
}

void AdManager::OnAdEvent(AdKind kind, AdEvent event) {
  if (kind == AdKind::kAppOpen) return;
  int& attempts = retry_attempts_[static_cast<size_t>(kind)];
  const bool rewarded = kind == AdKind::kRewarded;
  switch (event) {
    case AdEvent::kLoaded: attempts = 0; break;
    // The count is raised before it is capped, so the waits run 2, 4, 8, 16, 32 and then 64
    // seconds until a load succeeds and resets it.
    case AdEvent::kLoadFailed: DelaySeconds(1 << std::min(6, ++attempts), [this, kind] { Load(kind); }); break;
    case AdEvent::kDisplayed:
      if (!rewarded) mStartInterstialAd = true;
      break;
    // Only noted here; onEndVideo reads it once the advertisement has closed.
    case AdEvent::kReward: mSuccessVideoAd = true; break;
    case AdEvent::kDisplayFailed:
      if (rewarded) {
        mSuccessVideoAd = false;
      } else {
        // Set on failure too, so that a watchdog falling within the quarter second before the
        // handler runs does not end the run again.
        mStartInterstialAd = true;
      }
      [[fallthrough]];
    case AdEvent::kHidden:
      if (rewarded) {
        onEndVideo();
      } else {
        onInterstitialAdEnd();
      }
  }
}

void AdManager::StartAdMovie(Action success_handler, Action fail_handler) {
  if (!IsReadyAdMovie()) return Messages().ShowError(kNoAdError);
  mStartVideoAd = true;
  mSuccessVideoAd = false;
  mRewardedVideoAdSuccessHandler = std::move(success_handler);
  mRewardedVideoAdFailedHandler = std::move(fail_handler);
  LogInfo("Start Reward AD");
  // Coming back from the advertisement should not bring up an app-open one.
  SkipNextAppOpenAd();
  BGMController::instance->StopAllBGM();
  network->Show(AdKind::kRewarded);
}

Task<> AdManager::onEndVideo() {
  Load(AdKind::kRewarded);
  // The exchange lets only the first ending of a run through, while the load above is requested
  // either way.
  if (!std::exchange(mStartVideoAd, false)) co_return;
  LogInfo("End Reward AD");
  BGMController::instance->ChangeBGM(BGMController::kMainTrack);

  // Moved into locals, so that a handler which starts another advertisement can store new ones
  // while it runs.
  const Action succeeded = std::exchange(mRewardedVideoAdSuccessHandler, nullptr);
  const Action failed = std::exchange(mRewardedVideoAdFailedHandler, nullptr);
  if (!mSuccessVideoAd) {
    // The reward may be reported a moment after the advertisement has closed.
    Messages().ShowLoading();
    co_await Seconds(1);
    Messages().CloseNoButtonInfo();
  }
  // The flag is read again after the wait, so a reward reported in that second, as AdNetwork's
  // kLateReward does after half a second, still picks the success handler.
  CallIfSet(mSuccessVideoAd ? succeeded : failed);
}

void AdManager::StartInterstitialAd(Action handler) {
  mStartInterstialAd = false;
  LogInfo("Start Interstitial AD");
  // Wrapped even when the handler is absent, because a set mInterstitialHandler is what tells
  // onInterstitialAdEnd that a run is open.
  mInterstitialHandler = [handler] { CallIfSet(handler); };
  // With nothing loaded the run still ends by the usual path, so the handler is called a quarter
  // second later and a new load is requested.
  if (!IsInterstitialReady()) return onInterstitialAdEnd();
  network->Show(AdKind::kInterstitial);
  // If neither a display nor a failure has been reported after 3 seconds, the run is ended so that
  // the caller is not left waiting.
  DelaySeconds(kWatchdogSeconds, [this] {
    if (!mStartInterstialAd) onInterstitialAdEnd();
  });
}

void AdManager::onInterstitialAdEnd() {
  if (!mInterstitialHandler) {
    // It appeared after the watchdog had given it up.
    mStartInterstialAd = false;
    return;
  }
  LogInfo("End Interstitial AD");
  DelaySeconds(0.25f, [this] {
    mStartInterstialAd = false;
    // The member is emptied before the handler runs, so the handler can start another interstitial
    // without its new handler being wiped.
    CallIfSet(std::exchange(mInterstitialHandler, nullptr));
  });
  Load(AdKind::kInterstitial);
}

Task<> AdManager::StartInterstitlalAdDummy(Action handler) {
  Messages().ShowNoButtonInfo("play Interstitial AD");
  co_await Seconds(5);
  Messages().CloseNoButtonInfo();
  co_await Seconds(0.75f);
  CallIfSet(handler);
}

void AdManager::OnApplicationPause(bool paused) {
  if (paused || Scenes::ActiveName() == scene_name::kIntro) return;
  if (!TutorialManager::IsEndTutorial(tutorial::kGoToBoard) || SampleWebView::Instance().IsOpen()) return;
  // The 2 set by SkipNextAppOpenAd gets past this line to the reset below, so it uses up one
  // return. The early returns above leave the mark in place.
  if (runInBackgroundStates == 0 || runInBackgroundStates == 1) return ShowOpenAdManager();
  runInBackgroundStates = 0;
}

void AdManager::ShowOpenAdManager() {
  const std::string cooldown = preferences::GetString(kCooldownKey);
  // An absent value counts as allowed; that is the state Awake leaves behind.
  if (!cooldown.empty() && cooldown != kAllowed) return;
  network->Show(AdKind::kAppOpen);
  preferences::SetString(kCooldownKey, kCooling);
  DelaySeconds(kCooldownSeconds, [] { preferences::SetString(kCooldownKey, kAllowed); });
}

void AdManager::OpenOutside(const std::string& url) {
  // The mark is set only if the browser opened; otherwise it would swallow a later, unrelated
  // return.
  if (OpenInBrowser(url)) SkipNextAppOpenAd();
}

Task<> AdManager::UpdateNewsPaperAd(int type) {
  if (type != 1 && type != 2) co_return;
  const char* link_key = type == 1 ? NEWSPAPER_AD_UPPER_URL_KEY : NEWSPAPER_AD_LOWER_URL_KEY;
  const char* picture_key = type == 1 ? NEWSPAPER_AD_UPPER_IMAGE_URL_KEY : NEWSPAPER_AD_LOWER_IMAGE_URL_KEY;
  // Cleared before the request, so the slot has an empty link until a reply has passed the checks.
  gamestate::Store().SetUserDefault(link_key, "");

  const ServerReply reply = co_await ServerRequest(Common::URL_GET_NEWSPAPER_AD).Add("t", type).Cash().Send();
  reply.Read([&] {
    const ReplyFields fields = reply.Split(',');
    // The reply reads 1, link, picture. All three are checked before anything is stored, so the
    // two addresses are replaced together.
    RequireReply(fields.Int(0) == 1 && IsHttpUrl(Trim(fields.Text(1))) && IsHttpUrl(Trim(fields.Text(2))));
    gamestate::Store().SetUserDefault(link_key, Trim(fields.Text(1)));
    gamestate::Store().SetUserDefault(picture_key, Trim(fields.Text(2)));
  });
}

Task<bool> AdManager::GetImageData(std::string url, std::string save_file_name) {
  const http::Response response =
      co_await http::Fetch({.url = fmt::format("{}?c={}", url, Random().Range(1, 101)),
                            .timeout_seconds = Common::HTTP_TIMEOUT_SEC,
                            .save_to = paths::Cache() / paths::Path(save_file_name).filename()});
  co_return response.Ok();
}

void AdButtonController::OpenPYRAURL() {
  const std::string url = Setting("partner_store_url");
  Ads().OpenOutside(url.empty() ? Common::URL_STORE.Url() : url);
}

}  // namespace marl
