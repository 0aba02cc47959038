// Pictures for whoever works on the models: previews, contact sheets and strips of clips.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace marl::bake {

struct PreviewRequest {
  std::vector<std::filesystem::path> recipes;
  std::vector<std::string> clips;  // "all" stands for every clip.
  std::vector<float> view;         // Yaw, pitch and optionally zoom of a single large picture.
};

// One recipe from four sides, or strips of its clips; several recipes side by side.
void WritePreview(const PreviewRequest& request, const std::filesystem::path& assets, const std::filesystem::path& png);

// Contact sheets of each folder of models, and strips of every model's clips.
void WriteSheets(const std::filesystem::path& assets, const std::filesystem::path& folder);

}  // namespace marl::bake
