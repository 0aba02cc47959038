// Components that show a mesh: rigid, or bent by bones.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace marl {

struct RendererOutline {
  Color color = kWhite;
  float width = 8;  // in units of a screen 1080 high
};

class Renderer : public Component, public Listed<Renderer> {
 public:
  // Shared materials, one for each part of the mesh (the last serves any further parts). Editing one changes every
  // renderer that uses it.
  const std::vector<MaterialPtr>& SharedMaterials() const { return materials_; }
  MaterialPtr SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetMaterials(std::vector<MaterialPtr> materials);
  void SetMaterial(MaterialPtr material, size_t index = 0);

  // This renderer's own copies, made at the first call and named "name (Instance)".
  const std::vector<MaterialPtr>& OwnMaterials();
  MaterialPtr OwnMaterial() { return OwnMaterials().at(0); }

  virtual Bounds WorldBounds() const;
  // Three matrix rows for each bone; empty when the mesh is drawn rigid.
  virtual std::vector<Vec4> SkinRows() const { return {}; }

  MeshPtr mesh;
  std::optional<RendererOutline> outline;  // replaces the materials' outline: a highlight, or none with width 0
  bool casts_shadow = true;
  std::optional<float> ground_height;        // where its shadow falls, if not on the scene's ground
  int sorting_layer = 0, sorting_order = 0;  // among transparent things

 protected:
  Renderer() = default;
  void OnCopied(const CopyMap& map) override;

 private:
  std::vector<MaterialPtr> materials_;
  std::vector<MaterialPtr> own_;
};

class MeshRenderer : public Copyable<MeshRenderer, Renderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr shape, MaterialPtr material);
};

// Follows its bones only, whatever its own object's placement. Without bones it is drawn like a MeshRenderer.
class SkinnedMeshRenderer : public Copyable<SkinnedMeshRenderer, Renderer> {
 public:
  // Finds the mesh's bones by name at or below `skeleton`: call it after swapping the mesh.
  void RebindBones(Object& skeleton);

  Bounds WorldBounds() const override;
  std::vector<Vec4> SkinRows() const override;

  std::vector<Ref<Object>> bones;

 private:
  void OnCopied(const CopyMap& map) override;
  bool IsBound() const;
};

// The box around every running renderer at or below an object.
Bounds RenderedBounds(Object& root);

// Merges the rigid meshes below `root` into a few large ones, and disables their renderers. The root can still be
// moved or hidden and shared materials edited; the pieces cannot. Whatever is inactive, under an animator,
// transparent, swaying or bouncing stays as it is.
void BatchStatic(Object& root);

}  // namespace marl
