/*
 * Writes PNG bytes to the pictures folder under a name made from the time, and tells the player
 * where they went.
 */
#include "ui/camera/native_manager.h"

#include "content/text/localization_manager.h"
#include "engine/base/clock.h"
#include "engine/platform/paths.h"
#include "engine/render/render.h"
#include "ui/popups/info_canvas_controller.h"

namespace marl {

std::string PigSystem_NativeManager::ImageFileName() {
  return fmt::format("Marl_{}.png", Clock::UtcNow().UnixMilliseconds());
}

std::optional<std::filesystem::path> PigSystem_NativeManager::SaveToGallery(const std::string& png) {
  std::optional<std::filesystem::path> saved;
  IgnoreErrors([&] {
    const paths::Path file = paths::Pictures() / ImageFileName();
    paths::WriteFile(file, png);
    // Set only after the write has gone through, so an error on the way leaves the result empty.
    saved = file;
  });
  return saved;
}

// The picture is taken by value because the coroutine reads it after a wait, when a caller's own
// string might be gone.
Task<> PigSystem_NativeManager::ShareImage(std::optional<std::string> imageData) {
  constexpr int kReadyToShareText = 1055;
  co_await EndOfFrame();
  const auto file = SaveToGallery(imageData ? *imageData : CaptureScreen().EncodePng());
  Messages().ShowOKMessage(file ? Tr("common", kReadyToShareText, file->string()) : kSaveError);
}

}  // namespace marl
