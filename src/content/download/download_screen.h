// What the content download asks of the loading screen. Its one popup has three forms: the question, the transfer, and
// the preparation while bundles are decoded.
#pragma once

#include "engine/scene/object.h"

namespace marl {

class DownloadScreen : public Component {
 public:
  // Opens the question. A no closes the popup before it is given.
  virtual Task<bool> ShowDownLoadInfo(int file_count, float megabytes) = 0;
  virtual void ShowDownloading() = 0;
  virtual void ShowDownABFIleQuantity(int file_index, int file_count) = 0;
  // Opens the popup if need be, and is done once it is open.
  virtual Task<> ShowPreparing() = 0;
  virtual void LoadingAnimation(float progress) = 0;
  virtual Task<> Close() = 0;

  virtual void BlockTouches(bool blocked) = 0;
  virtual void OpenAdControl() = 0;
  // The run starts again after an error.
  virtual void ResumeStatusText() = 0;
  virtual void OpenFirstScene() = 0;
};

}  // namespace marl
