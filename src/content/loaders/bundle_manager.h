// Tells the player about broken content, and deletes the decoded bundles when the game closes.
#pragma once

#include "datastore/singleton.h"
#include "engine/scene/object.h"

namespace marl {

// As the `states` of a load: a failure shows no popup.
inline constexpr char kQuietLoad[] = "test";

class Rovo_LoadAssetBundleManager : public Tracked, public Rovo_Singleton<Rovo_LoadAssetBundleManager> {
 public:
  Rovo_LoadAssetBundleManager();

  // Error 108, which leads back to the loading scene. Further failures while it is open add no popups.
  void ABDataError(const std::string& states = "");
  void ShowError(int id, Action handler);
  bool IsShowingError() const { return showing_error_; }
  // For a loader's catch block: logs the exception, then ABDataError.
  void ReportFailedLoad(const std::string& states = "");

  // Whether the current catalog has this address.
  Task<bool> CheckABFile(std::string name);
  // After the basic lessons, or during a repair, the downloaded content takes the place of the packaged one.
  bool UsesFullContent() const;

  bool IsTouchFixData = false;  // the player has asked to fetch the content again
  std::string GetABVersion;     // the current catalog's file name
  Ref<Object> DataErrorMark;    // optional; shown with the popup

 private:
  void SetShowingError(bool showing);

  bool showing_error_ = false;
};

}  // namespace marl
