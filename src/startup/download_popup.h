// The loading screen's popup for the content download: question, progress and tips.
#pragma once

#include "content/download/download_screen.h"
#include "ui/theme.h"

namespace marl {

class Loading_GameDirectorController;

class DownloadPopup : public DownloadScreen {
 public:
  // Ends with the player's answer: true leaves the popup open for ShowDownloading, false has
  // already closed it.
  Task<bool> ShowDownLoadInfo(int file_count, float megabytes) override;
  void ShowDownloading() override;
  void ShowDownABFIleQuantity(int file_index, int file_count) override;
  Task<> ShowPreparing() override;
  void LoadingAnimation(float progress) override;
  Task<> Close() override;
  void BlockTouches(bool blocked) override { CheckDownLoadEndMask->SetActive(blocked); }
  void OpenAdControl() override;
  void ResumeStatusText() override;
  void OpenFirstScene() override;

  void Start() override;

  // Either answer ends the wait in ShowDownLoadInfo.
  void Accept() { answer_.Set(true); }
  void Decline() { answer_.Set(false); }

  // Set by the layout
  Ref<Loading_GameDirectorController> GameDirectorController;
  Ref<Object> DownLoadUIObj, dimmer, CheckDownLoadEndMask, GroupButton, GroupInfo, GroupFigures, LoadingIcon;
  Ref<Text> TitleText, DownLoadStatesInfoText, DownABFIleSizeText, DownABFIleQuantityText, DownLoadTipText;
  Ref<Text> LoadingDataText;
  Ref<theme::BarView> LoadingScrollbar;

 private:
  // The question shows the buttons, the other two show the info group; the figures are hidden
  // while preparing.
  enum class Form { kQuestion, kTransfer, kPreparing };

  void ShowForm(Form form);
  Task<> Open();
  void RandomTipManager();

  // Replaced at the start of each question, so an old answer can't settle a new one.
  Completion<bool> answer_;
};

}  // namespace marl
