// What the data store asks of the layers above it.
#pragma once

#include <filesystem>
#include <string>

namespace marl::datastore {

// The `error_info` of a write that the disk refused.
inline constexpr char kSaveNotWritten[] = "the save cannot be written";

struct Upcalls {
  virtual ~Upcalls() = default;

  // A read failed, or the disk refused a write. Called on the main thread, in a later frame.
  virtual void ShowMasterDataError() {}  // error popup 107, then "LoadingScene"
  virtual void ShowDBErrorAndRecover(const std::string& /*error_info*/) {}

  virtual void SetPointUI(int /*points*/) {}
  virtual void SetBadgeCountUp(int /*badge_no*/) {}

  // Called while Util initialises, before an old encrypted save is converted.
  virtual void UploadBackupUserData(const std::filesystem::path& /*db_path*/, int /*owner_no*/,
                                    const std::string& /*uuid*/, bool /*is_crypt*/) {}
};

Upcalls& upcalls();
void SetUpcalls(Upcalls* upcalls);  // not owned; null restores the defaults

}  // namespace marl::datastore
