// Hands pictures to the desktop. It has no share sheet, so sharing keeps a copy among the player's pictures and says
// where.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "datastore/singleton.h"
#include "engine/scene/task.h"

namespace marl {

class PigSystem_NativeManager : public Rovo_Singleton<PigSystem_NativeManager> {
 public:
  static constexpr char kSaveError[] = "Save Error";

  static std::string ImageFileName();

  // Shares PNG bytes, or without any a picture of the whole screen, at the end of the frame.
  Task<> ShareImage(std::optional<std::string> imageData = {});

  // Where the picture went; absent when it could not be written.
  static std::optional<std::filesystem::path> SaveToGallery(const std::string& png);
};

}  // namespace marl
