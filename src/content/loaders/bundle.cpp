/*
 * Reads a bundle archive: the constructor checks the header and notes where each entry lies,
 * skipping the contents. Entries are read only when asked for, and loaded models and textures are
 * kept by entry name and shared between calls.
 */
#include "content/loaders/bundle.h"

namespace marl {
namespace {

constexpr std::string_view kArchiveHeader = "MARLPAK1";

std::string Stem(const std::string& entry) { return entry.substr(0, entry.rfind('.')); }

}  // namespace

// Opening at the end lets tellg give the file's size, against which Read checks each length before
// it allocates.
Bundle::Bundle(const paths::Path& file) : file_(file, std::ios::binary | std::ios::ate), file_size_(file_.tellg()) {
  if (!file_.seekg(0)) throw std::runtime_error("Unable to load dependent bundle from location " + file.string());
  if (Read(kArchiveHeader.size()) != kArchiveHeader) throw std::runtime_error(file.string() + " is no bundle");
  // After the count, each entry is stored as name length, name, size and contents.
  for (uint32_t left = ReadNumber(); left > 0; --left) {
    const std::string name = Read(ReadNumber());
    const uint32_t size = ReadNumber();
    entries_[name] = {file_.tellg(), size};
    file_.seekg(size, std::ios::cur);
  }
}

std::string Bundle::Read(uint32_t size) {
  if (size > file_size_ - file_.tellg()) throw std::runtime_error("a bundle is cut off");
  std::string bytes(size, '\0');
  if (!file_.read(bytes.data(), size)) throw std::runtime_error("a bundle cannot be read");
  return bytes;
}

uint32_t Bundle::ReadNumber() {
  uint32_t number = 0;
  // The lowest byte comes first: 1, 2, 0, 0 gives 513.
  for (int shift = 0; unsigned char byte : Read(4)) number |= uint32_t{byte} << 8 * shift++;
  return number;
}

std::string Bundle::ReadEntry(const std::string& entry) {
  const auto found = entries_.find(entry);
  if (found == entries_.end()) throw std::runtime_error("the bundle lacks " + entry);
  file_.seekg(found->second.offset);
  return Read(found->second.size);
}

const Model& Bundle::LoadModel(const std::string& entry) {
  ModelPtr& model = models_[entry];
  // If loading throws, the empty pointer stays in the map and the next call tries again.
  if (!model) model = LoadModelFromBytes(ReadEntry(entry), Stem(entry));
  return *model;
}

TexturePtr Bundle::LoadTexture(const std::string& entry) {
  TexturePtr& texture = textures_[entry];
  if (!texture) texture = Texture::DecodeLater(ReadEntry(entry));
  if (!texture) throw std::runtime_error(entry + " is no picture");
  texture->name = Stem(entry);
  return texture;
}

}  // namespace marl
