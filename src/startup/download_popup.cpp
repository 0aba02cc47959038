/*
 * Drives one popup through a question, a transfer and a preparing form. Asking opens the popup and
 * waits for an answer that a button sets; a refusal closes it, while a consent leaves it open for
 * the transfer form. ShowForm does the switching and starts the repeating tips, which run until
 * Close cancels them. Progress and file counts go straight to the bar and texts, and starting the
 * game is handed to the director.
 */
#include "startup/download_popup.h"

#include "content/text/language_manager.h"
#include "content/text/localization_manager.h"
#include "engine/base/random.h"
#include "startup/loading_game_director_controller.h"
#include "ui/ads/ad_manager.h"
#include "ui/kit/ui_animation_control.h"
#include "ui/popups/common_animation.h"

namespace marl {
namespace {

constexpr char kTexts[] = "downloadfile", kTips[] = "RandomTipManager";
constexpr int kTitle = 1, kDownloading = 2, kFirstTip = 4, kLastTip = 8, kQuestion = 10, kPreparingTitle = 14;
constexpr float kSetRandomTipTime = 5;

Task<> ShowOpenAdSoon() {
  co_await Milliseconds(1500);
  Ads().ShowOpenAdManager();
}

Task<> Scale(Object& popup, bool open) {
  const auto& motion = open ? PopData().SetPopUp : PopData().SetPopDown;
  return WhenCalled([&](Action done) {
    UIAnimationControl::UIOpenCloseScale(popup, Vec3(open ? 1 : 0), motion.Duration, motion.EaseCurve, open, done);
  });
}

}  // namespace

void DownloadPopup::Start() {
  for (const Ref<Text>& text : {DownABFIleQuantityText, DownABFIleSizeText, LoadingScrollbar->text, TitleText,
                                DownLoadStatesInfoText, DownLoadTipText, LoadingDataText}) {
    if (text) Rovo_LanguageManager::TextStyleManager(*text, 0);
  }
}

Task<bool> DownloadPopup::ShowDownLoadInfo(int file_count, float megabytes) {
  // A fresh completion before the popup opens: a button can be tapped during the opening
  // animation, and a reset after it would lose that answer.
  answer_ = {};
  ShowForm(Form::kQuestion);
  ShowDownABFIleQuantity(0, file_count);
  DownABFIleSizeText->SetText(FormatFixed(megabytes, 2) + "MB");
  co_await Open();
  // Only the question stops the status text; the preparing form leaves it as it is.
  GameDirectorController->StartLoadingTextManager(false);
  const bool accepted = co_await answer_;
  if (!accepted) co_await Close();
  co_return accepted;
}

void DownloadPopup::ShowDownloading() {
  ShowForm(Form::kTransfer);
  LoadingAnimation(0);
}

void DownloadPopup::ShowDownABFIleQuantity(int file_index, int file_count) {
  // The index counts from zero: index 0 of 12 files reads 1/12.
  DownABFIleQuantityText->SetText(fmt::format("{}/{}", file_index + 1, file_count));
}

Task<> DownloadPopup::ShowPreparing() {
  ShowForm(Form::kPreparing);
  LoadingAnimation(0);
  // After an accepted question the popup is still open, and opening it again would replay the
  // animation.
  if (!DownLoadUIObj->ActiveSelf()) co_await Open();
}

void DownloadPopup::ShowForm(Form form) {
  const bool asks = form == Form::kQuestion, prepares = form == Form::kPreparing;
  GroupButton->SetActive(asks);
  GroupInfo->SetActive(!asks);
  GroupFigures->SetActive(!prepares);
  LoadingDataText->object().SetActive(prepares);
  TitleText->SetText(Tr(kTexts, prepares ? kPreparingTitle : kTitle));
  DownLoadStatesInfoText->SetText(Tr(kTexts, asks ? kQuestion : kDownloading));
  // A running timer is left alone when the transfer form gives way to the preparing one, so the
  // tips keep their rhythm.
  if (!asks && !IsInvoking(kTips)) InvokeRepeating(kTips, 0, kSetRandomTipTime, [this] { RandomTipManager(); });
}

void DownloadPopup::RandomTipManager() {
  // The upper end is excluded, hence the + 1: keys 4 to 8 can come up.
  DownLoadTipText->SetText(Tr(kTexts, Random().Range(kFirstTip, kLastTip + 1)));
}

void DownloadPopup::LoadingAnimation(float progress) {
  progress = Clamp01(progress);
  LoadingScrollbar->SetValue(progress);
  LoadingScrollbar->text->SetText(FormatFixed(progress * 100, 0) + "%");
  RectTransform& icon = RectOf(LoadingIcon);
  // The icon is placed from the bar's middle: on a bar 600 wide, progress 0.25 gives -150 and
  // progress 1 gives 300.
  icon.SetAnchoredPosition(
      {RectOf(LoadingScrollbar->object()).Size().x * (progress - 0.5f), icon.AnchoredPosition().y});
}

Task<> DownloadPopup::Open() {
  dimmer->SetActive(true);
  DownLoadUIObj->SetActive(true);
  co_await Scale(*DownLoadUIObj, true);
}

Task<> DownloadPopup::Close() {
  LoadingDataText->object().SetActive(false);
  CancelInvoke(kTips);
  // The dimmer goes at once; the returned task ends when the popup has shrunk.
  dimmer->SetActive(false);
  return Scale(*DownLoadUIObj, false);
}

void DownloadPopup::OpenAdControl() { ShowOpenAdSoon(); }
void DownloadPopup::ResumeStatusText() { GameDirectorController->StartLoadingTextManager(true); }
void DownloadPopup::OpenFirstScene() { GameDirectorController->LoadingScene(); }

}  // namespace marl
