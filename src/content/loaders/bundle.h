// An open, decoded bundle. Each entry is read once, so all who load it share its objects.
#pragma once

#include <fstream>
#include <map>

#include "engine/platform/paths.h"
#include "engine/render/model.h"

namespace marl {

// Everything here throws when the file is missing or damaged.
class Bundle {
 public:
  explicit Bundle(const paths::Path& file);

  const Model& LoadModel(const std::string& entry);
  TexturePtr LoadTexture(const std::string& entry);

 private:
  struct Extent {
    std::streamoff offset;
    uint32_t size;
  };

  std::string Read(uint32_t size);
  uint32_t ReadNumber();
  std::string ReadEntry(const std::string& entry);

  std::ifstream file_;
  std::streamoff file_size_ = 0;
  std::map<std::string, Extent> entries_;
  std::map<std::string, ModelPtr> models_;
  std::map<std::string, TexturePtr> textures_;
};

}  // namespace marl
