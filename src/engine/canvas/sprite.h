// A picture for the interface: a region of a texture, with a size in canvas units.
#pragma once

#include <memory>
#include <string>

#include "engine/canvas/painter.h"
#include "engine/render/texture.h"

namespace marl {

struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};
  Vec2 size{0};
  Insets border;  // The rim that a sliced image does not stretch.
};
using SpritePtr = std::shared_ptr<const Sprite>;

// "folder/name", from assets/sprites. A missing one is a logged error and gives null.
SpritePtr LoadSprite(const std::string& path);
bool SpriteExists(const std::string& path);
// A whole texture, one unit to the pixel. Null for null.
SpritePtr MakeSprite(TexturePtr texture);

}  // namespace marl
