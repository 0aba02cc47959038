/*
 * Imitates loading and showing with frame delays and timed waits, and answers through the reported
 * event. Load marks a kind as ready, Show uses that mark up and starts Play, and Play takes the
 * panel from display to closing, with the chosen fault altering the sequence.
 */
#include "ui/ads/ad_network.h"

#include "content/text/localization_manager.h"
#include "engine/canvas/canvas_tweens.h"

namespace marl {
namespace {

constexpr int kAdSeconds = 3;
constexpr int kRewardCountdownText = 1012, kRewardEarnedText = 1013, kCountdownText = 1014;

}  // namespace

void AdNetwork::Initialize(const std::string& sdk_key, Action initialized) {
  // With an empty key the callback never runs, so the first loads in AdManager::Initialize are not
  // requested.
  if (!sdk_key.empty()) DelayFrames(1, std::move(initialized));
}

void AdNetwork::Load(AdKind kind, const std::string& unit_id) {
  LogInfo("Loading advertisement {}", unit_id);
  DelayFrames(1, [this, kind] {
    // The fault is read when the frame has passed, not when Load is called.
    const bool filled = ready_[static_cast<size_t>(kind)] = fault_ != Fault::kNoFill;
    reported(kind, filled ? AdEvent::kLoaded : AdEvent::kLoadFailed);
  });
}

void AdNetwork::SetFault(Fault fault) {
  fault_ = fault;
  if (fault != Fault::kNoFill) return;
  for (const AdKind kind : {AdKind::kRewarded, AdKind::kInterstitial}) {
    if (std::exchange(ready_[static_cast<size_t>(kind)], false)) reported(kind, AdEvent::kLoadFailed);
  }
}

void AdNetwork::Show(AdKind kind) {
  ready_[static_cast<size_t>(kind)] = false;
  Play(kind);
}

Task<> AdNetwork::Play(AdKind kind) {
  // Copied at the start, so that a SetFault during the showing does not change its course.
  const Fault fault = fault_;
  if (fault == Fault::kLateDisplay) co_await Seconds(5);
  // There is one panel, so a showing requested while another is up is reported as failed. Waiting
  // a frame makes the report arrive after Show has returned.
  if (fault == Fault::kNoDisplay || IsShowing()) {
    co_await NextFrame();
    co_return reported(kind, AdEvent::kDisplayFailed);
  }

  // With the layout's three posters, the fourth showing comes back to the first.
  const Poster& poster = posters[shown_count_++ % posters.size()];
  picture->sprite = poster.picture;
  slogan_text->SetText(Tr("common", poster.slogan_key));
  panel->SetActive(true);
  progress->fill_amount = 0;
  TweenFill(*progress, 1, kAdSeconds).SetEase(Ease::kLinear);
  reported(kind, AdEvent::kDisplayed);

  const bool rewards = kind == AdKind::kRewarded && fault != Fault::kNoReward;
  for (int left = kAdSeconds; left > 0; --left) {
    countdown_text->SetText(Tr("common", rewards ? kRewardCountdownText : kCountdownText, left));
    co_await Seconds(1);
  }
  if (rewards && fault != Fault::kLateReward) {
    countdown_text->SetText(Tr("common", kRewardEarnedText));
    reported(kind, AdEvent::kReward);
    co_await Seconds(0.4f);
  }
  panel->SetActive(false);
  reported(kind, AdEvent::kHidden);
  if (rewards && fault == Fault::kLateReward) {
    co_await Seconds(0.5f);
    reported(kind, AdEvent::kReward);
  }
}

}  // namespace marl
