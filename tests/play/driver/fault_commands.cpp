// `with-fault`: plays a script while the preloaded tests/play/shim/ kills the game or fills its disk.
#include <dlfcn.h>

#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "tests/play/driver/targets.h"

namespace marl::drive {
namespace {

// Looks the function up by name at run time. The caller must spell out its exact type, because the
// cast checks nothing.
template <class Function>
Function* FromShim(const char* name) {
  void* function = dlsym(RTLD_DEFAULT, name);
  if (!function) Fail("libdisk_faults.so is not preloaded");
  return reinterpret_cast<Function*>(function);
}

bool ShowsAnError() {
  return std::ranges::any_of(std::array{"ErrorPopup", "DBErrorPopup", "Error/Btn_Ok"},
                             [](const char* popup) { return !FindVisible({popup}).empty(); });
}

const Command with_fault("with-fault", 3, 3, [](Driver& driver, const Words& words) {
  const bool kills = words[0].text == "kill";
  if (!kills) driver.allowed_errors.push_back("");
  // Armed before the script runs, so that the script's own disk calls meet the fault. A first word
  // other than "kill" passes false.
  FromShim<void(const char*, bool, long)>("ArmDiskFault")(paths::PersistentData().c_str(), kills,
                                                          ParseInt(words[1].text));
  try {
    driver.RunFile(driver.script_dir / words[2].text);
  } catch (const std::exception&) {
    // A script that stops early passes only without "kill" and with an error popup on screen;
    // otherwise the exception goes on, and the count below is not printed.
    if (kills || !ShowsAnError()) throw;
    fmt::print("error shown\n");
  }
  fmt::print("disk calls {}\n", FromShim<long()>("DiskCalls")());
});

}  // namespace
}  // namespace marl::drive
