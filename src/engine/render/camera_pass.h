// One camera's share of a frame: what it sees, sorted and drawn. Only the renderer needs this.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"

namespace marl {

class CameraPass {
 public:
  explicit CameraPass(Camera& camera);

  bool HasMeshes() const { return has_meshes_; }
  void Draw();  // into the bound target

 private:
  // One part of a mesh, or a drawable.
  struct Item {
    Renderer* renderer = nullptr;
    const Material* material = nullptr;
    size_t part = 0;
    std::shared_ptr<const std::vector<Vec4>> skin;
    Drawable* drawable = nullptr;
    std::tuple<int, int, int, float, size_t> order;
  };

  void Collect(Renderer& renderer, const Frustum& frustum);
  float DistanceTo(Vec3 point) const;

  GlProgram& Prepare(const Item& item, unsigned features);
  void DrawSurface(const Item& item);
  void DrawOutline(const Item& item);
  void DrawHalo(const Item& item);
  void DrawSky();
  void DrawShadows();
  void DrawTransparent(const Item& item);

  Camera& camera_;
  DrawContext context_;
  Vec3 eye_, forward_;
  std::vector<Item> solids_, grounds_, casters_, transparents_;
  bool has_meshes_ = false;
};

// Clears depth and stencil, and the colour when one is given.
void ClearArea(Rect pixels, std::optional<Color> color);
void DrawCustom(Drawable& drawable, const DrawContext& context);

}  // namespace marl
