// Rewarded, interstitial and app-open advertisements, and the newspaper's two slots. Callers grant the rewards.
#pragma once

#include <array>
#include <string>

#include "ui/ads/ad_network.h"

namespace marl {

class AdManager : public Component {
 public:
  static constexpr char NEWSPAPER_AD_UPPER_URL_KEY[] = "newspaper_ad_upper_url";
  static constexpr char NEWSPAPER_AD_LOWER_URL_KEY[] = "newspaper_ad_lower_url";
  static constexpr char NEWSPAPER_AD_UPPER_IMAGE_URL_KEY[] = "newspaper_ad_upper_image_url";
  static constexpr char NEWSPAPER_AD_LOWER_IMAGE_URL_KEY[] = "newspaper_ad_lower_image_url.png";

  static inline Ref<AdManager> mInstance;
  static AdManager& GetInstance() { return *mInstance; }

  // Nothing is loaded before this; set the unit ids first.
  void Initialize();
  std::string RewardedAdUnitId, InterstitialAdUntId, OpenAdUnitId;

  // With no advertisement loaded, error 30 shows and neither handler runs. Handlers may be absent, and may run after
  // their screen has gone: capture Refs.
  void StartAdMovie(Action success_handler, Action fail_handler = {});
  bool IsReadyAdMovie() const { return network->IsReady(AdKind::kRewarded); }
  bool IsReady() const { return true; }

  // The handler runs once, whether or not anything could be shown.
  void StartInterstitialAd(Action handler);
  bool IsInterstitialReady() const { return network->IsReady(AdKind::kInterstitial); }
  Task<> StartInterstitlalAdDummy(Action handler);

  // App-open advertisements greet a return from the background, at most once a minute.
  void ShowOpenAdManager();
  // Call it before sending the player out of the game, so that their return is left in peace.
  void SkipNextAppOpenAd() { runInBackgroundStates = 2; }
  int runInBackgroundStates = 0;
  // SkipNextAppOpenAd, then the browser. Only http and https addresses open.
  void OpenOutside(const std::string& url);

  // 1 is the upper slot, 2 the lower.
  static Task<> UpdateNewsPaperAd(int type);
  static Task<bool> GetImageData(std::string url, std::string save_file_name);

  // This platform has no advertisements inside its screens.
  void InitializeNativeAD(const std::string& ios_id, const std::string& android_id) {}
  void StartNativeAD(Image& base_image) {}
  void StartNativeADRawImage(Image& raw_image) {}
  void HideNativeAD() {}

  Ref<AdNetwork> network;

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void Load(AdKind kind);
  void OnAdEvent(AdKind kind, AdEvent event);
  Task<> onEndVideo();
  void onInterstitialAdEnd();

  Action mRewardedVideoAdSuccessHandler, mRewardedVideoAdFailedHandler, mInterstitialHandler;
  bool mStartVideoAd = false, mSuccessVideoAd = false, mStartInterstialAd = false;
  std::array<int, 3> retry_attempts_{};
};

// Short for AdManager::GetInstance().
inline AdManager& Ads() { return AdManager::GetInstance(); }

// Makes its object's button open the partner game's store page.
class AdButtonController : public Component {
 public:
  void OpenPYRAURL();

 private:
  void Start() override { Get<Button>()->on_click.Add(this, &AdButtonController::OpenPYRAURL); }
};

void BuildAdvertisements(Object& canvas);

}  // namespace marl
