#include "engine/canvas/sprite.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/paths.h"

namespace marl {
namespace {

using Atlas = std::map<std::string, SpritePtr>;

Atlas ReadAtlas(const std::string& folder) {
  const paths::Path dir = paths::Packaged() / "sprites";
  const auto index = paths::ReadFile(dir / (folder + ".json"));
  auto picture = paths::ReadFile(dir / (folder + ".png"));
  const TexturePtr texture = index && picture ? Texture::DecodeLater(std::move(*picture)) : nullptr;
  if (!texture) return {};

  Atlas atlas;
  Guarded("sprite atlas " + folder, [&] {
    const auto entries = nlohmann::json::parse(*index);
    for (const auto& [name, entry] : entries.items()) {
      const Vec2 size(entry.at("w").get<float>(), entry.at("h").get<float>());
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
  static std::map<std::string, Atlas> atlases;
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return nullptr;
  const auto [atlas, is_new] = atlases.try_emplace(path.substr(0, slash));
  if (is_new) atlas->second = ReadAtlas(atlas->first);
  const auto sprite = atlas->second.find(path.substr(slash + 1));
  return sprite == atlas->second.end() ? nullptr : sprite->second;
}

}  // namespace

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
