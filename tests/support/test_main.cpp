/*
 * Runs a test program without a screen or sound, in UTC, and fails a test for errors it logged and
 * did not take. The observer set in main gathers errors under a mutex; after each test the
 * listener reports those left over and deletes the scratch folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/base/log.h"
#include "tests/support/test_support.h"

namespace marl {
namespace {

std::mutex errors_mutex;
std::vector<std::string> logged_errors;
std::filesystem::path scratch_dir;

class Janitor : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "Unexpected error: " << error;
    // Emptying the path makes the next TestScratchDir call create a new folder.
    if (!scratch_dir.empty()) std::filesystem::remove_all(std::exchange(scratch_dir, {}));
  }
};

}  // namespace

std::filesystem::path TestSourceDir() {
  // Programs lie in build/<preset>/bin/.
  return std::filesystem::canonical(std::filesystem::canonical("/proc/self/exe").parent_path() / "../../../tests");
}

std::filesystem::path TestScratchDir() {
  if (scratch_dir.empty()) {
    // mkdtemp replaces the six X's in place, so name holds the real path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "marl-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    scratch_dir = name;
  }
  return scratch_dir;
}

std::vector<std::string> TakeLoggedErrors() {
  std::lock_guard lock(errors_mutex);
  return std::exchange(logged_errors, {});
}

}  // namespace marl

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "none", 1);
  setenv("TZ", "UTC", 1);
  testing::InitGoogleTest(&argc, argv);
  marl::SetErrorObserver([](const std::string& error) {
    std::lock_guard lock(marl::errors_mutex);
    marl::logged_errors.push_back(error);
  });
  // The listener list takes ownership, so nothing here deletes the Janitor.
  testing::UnitTest::GetInstance()->listeners().Append(new marl::Janitor);
  return RUN_ALL_TESTS();
}
