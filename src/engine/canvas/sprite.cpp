/*
 * Looks up sprites by folder and name in atlases, each read from a PNG and a JSON index of the
 * same name. All atlases sit in one static map, and a folder found there is not read again. The
 * first lookup of a folder reads it on the spot, while DecodeAtlasesAhead fills the map one folder
 * at a time with the decoding done on a worker.
 */
#include "engine/canvas/sprite.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/canvas/atlases.h"
#include "engine/platform/paths.h"
#include "engine/scene/task.h"

namespace marl {
namespace {

using Atlas = std::map<std::string, SpritePtr>;

paths::Path FileOf(const std::string& folder, const char* extension) {
  return paths::Packaged() / "sprites" / (folder + extension);
}

std::map<std::string, Atlas>& Atlases() {
  static std::map<std::string, Atlas> atlases;
  return atlases;
}

Atlas ReadAtlas(const std::string& folder, const TexturePtr& texture) {
  const auto index = paths::ReadFile(FileOf(folder, ".json"));
  // Without an index or a texture the atlas is empty, and each lookup in it gives null.
  if (!index || !texture) return {};

  Atlas atlas;
  Guarded("sprite atlas " + folder, [&] {
    const auto entries = nlohmann::json::parse(*index);
    for (const auto& [name, entry] : entries.items()) {
      const Vec2 size(entry.at("w").get<float>(), entry.at("h").get<float>());
      // The index counts y down from the top, the texture up from the bottom: in a texture 512
      // high, an entry at y 10 with height 50 has its lower edge at 452.
      const Vec2 corner(entry.at("x").get<float>(), texture->Size().y - entry.at("y").get<float>() - size.y);
      const auto border = entry.value("border", std::array<float, 4>{});
      atlas[name] =
          std::make_shared<Sprite>(Sprite{name,
                                          texture,
                                          RectBetween(corner / texture->Size(), (corner + size) / texture->Size()),
                                          size / entry.value("scale", 1.f),
                                          {border[0], border[1], border[2], border[3]}});
    }
  });
  return atlas;
}

SpritePtr FindSprite(const std::string& path) {
  // Splits at the last slash, so "a/b/c" is the sprite "c" of the folder "a/b".
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return nullptr;
  // The entry is made before any file is read and stays if reading fails, so a missing folder
  // costs one attempt and not one for each lookup.
  const auto [atlas, is_new] = Atlases().try_emplace(path.substr(0, slash));
  if (is_new) {
    auto picture = paths::ReadFile(FileOf(atlas->first, ".png"));
    // ReadAtlas uses the texture's size at once, so that must be known before the pixels are
    // decoded.
    if (picture) atlas->second = ReadAtlas(atlas->first, Texture::DecodeLater(std::move(*picture)));
  }
  const auto sprite = atlas->second.find(path.substr(slash + 1));
  return sprite == atlas->second.end() ? nullptr : sprite->second;
}

// One at a time, which leaves the other cores to the game.
void DecodeInTurn(std::vector<std::string> folders) {
  // Repeated on each turn, because a lookup may have loaded some of the folders since the last
  // one.
  std::erase_if(folders, [](const std::string& folder) { return Atlases().contains(folder); });
  if (folders.empty()) return;
  const std::string folder = folders.back();
  // Shared by the two functions below: the worker fills it and the second one empties it. The
  // worker does not touch the map, which has no lock.
  const auto bitmap = std::make_shared<std::optional<Bitmap>>();
  RunOnWorker([bitmap, file = FileOf(folder, ".png")] { *bitmap = Bitmap::Decode(paths::ReadFile(file).value_or("")); },
              [bitmap, folder, folders]() mutable {
                // Checked again, as a lookup during the decoding may have added the folder. A
                // failed decode is not entered, so a later lookup still tries for itself.
                if (*bitmap && !Atlases().contains(folder)) {
                  Atlases()[folder] = ReadAtlas(folder, Texture::Create(std::move(**bitmap)));
                }
                // Dropped whether or not it decoded, so a bad picture cannot hold up the rest.
                folders.pop_back();
                DecodeInTurn(std::move(folders));
              });
}

}  // namespace

void DecodeAtlasesAhead() {
  std::vector<std::string> folders;
  std::error_code missing;
  // With the error code, a missing directory gives an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(paths::Packaged() / "sprites", missing)) {
    if (entry.path().extension() == ".png") folders.push_back(entry.path().stem());
  }
  DecodeInTurn(std::move(folders));
}

SpritePtr LoadSprite(const std::string& path) {
  SpritePtr sprite = FindSprite(path);
  if (!sprite) LogError("Missing sprite \"{}\"", path);
  return sprite;
}

bool SpriteExists(const std::string& path) { return FindSprite(path) != nullptr; }

SpritePtr MakeSprite(TexturePtr texture) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Sprite{.name = texture->name, .texture = texture, .size = texture->Size()});
}

}  // namespace marl
