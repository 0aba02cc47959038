/*
 * Holds what a mesh needs to be drawn: its materials, its bounds and, for skinned meshes, the bone
 * matrices. A skinned renderer uses its bones only when IsBound finds them complete, and otherwise
 * falls back to the rigid path. BatchStatic gathers suitable pieces below a root, copies their
 * triangles into one mesh for each mix of material, layer, shadow setting and ground cell, and
 * switches the pieces off.
 */
#include "engine/render/renderer.h"

#include "engine/animation/animator.h"
#include "engine/render/shaders.h"

namespace marl {
namespace {

// Batches are cut into squares of this size, so that those out of view can be skipped.
constexpr float kBatchCell = 14;

void Include(std::optional<Bounds>& all, const Bounds& more) {
  all = all ? Bounds::FromMinMax(glm::min(all->Min(), more.Min()), glm::max(all->Max(), more.Max())) : more;
}

// Lets through only what looks the same once merged. Outline and ground height belong to a single
// renderer, while swaying, bouncing and grading depend on the height or place of the mesh itself,
// which merging would change.
bool CanBatch(const MeshRenderer& renderer) {
  return renderer.IsEnabled() && renderer.mesh && !renderer.SharedMaterials().empty() && !renderer.outline &&
         !renderer.ground_height && std::ranges::all_of(renderer.SharedMaterials(), [](const MaterialPtr& material) {
           return material && material->render_queue < kTransparentQueue &&
                  !(material->Shader().features & (kSwaying | kBouncing | kGraded));
         });
}

void CollectBatchable(Object& parent, std::vector<MeshRenderer*>& found) {
  for (Object* child : parent.Children()) {
    // Skips the child with everything below it, so a piece deep under an animator stays separate
    // as well.
    if (!child->ActiveSelf() || child->Get<Animator>()) continue;
    if (const auto renderer = child->Get<MeshRenderer>(); renderer && CanBatch(*renderer)) found.push_back(&*renderer);
    CollectBatchable(*child, found);
  }
}

void AppendPart(MeshData& to, const MeshData& from, SubMesh part, const Mat4& placement) {
  // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(placement)));
  const bool mirrored = glm::determinant(placement) < 0;
  std::vector<uint32_t> copies(from.vertices.size(), UINT32_MAX);
  for (uint32_t i = 0; i < part.count; ++i) {
    // Mirroring turns triangles inside out, so their corners are taken backwards: 0, 1, 2 become
    // 2, 1, 0 and 3, 4, 5 become 5, 4, 3.
    const uint32_t index = from.indices[part.first + (mirrored ? i + 2 - i % 3 * 2 : i)];
    // Corners that share a vertex share its copy too, and vertices this part does not use are left
    // behind.
    if (copies[index] == UINT32_MAX) {
      copies[index] = static_cast<uint32_t>(to.vertices.size());
      MeshVertex& vertex = to.vertices.emplace_back(from.vertices[index]);
      vertex.position = placement * Vec4(vertex.position, 1);
      vertex.normal = Normalized(normal_matrix * vertex.normal);
    }
    to.indices.push_back(copies[index]);
  }
}

}  // namespace

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) { materials_ = std::move(materials); }

void Renderer::SetMaterial(MaterialPtr material, size_t index) {
  if (index >= materials_.size()) materials_.resize(index + 1);
  materials_[index] = std::move(material);
}

// Copies only the materials that are not yet its own, so repeated calls return the same ones,
// while a shared material set in between is copied at the next call. One material in two slots
// becomes two copies.
const std::vector<MaterialPtr>& Renderer::OwnMaterials() {
  for (MaterialPtr& material : materials_) {
    if (!material || std::ranges::find(own_, material) != own_.end()) continue;
    material = material->Copy();
    material->name += " (Instance)";
  }
  own_ = materials_;
  return materials_;
}

// A copied renderer must not take its original's materials for its own; with the list empty,
// OwnMaterials copies them afresh.
void Renderer::OnCopied(const CopyMap& map) { own_.clear(); }

Bounds Renderer::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(object().WorldMatrix());
}

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material) {
  mesh = std::move(shape);
  SetMaterial(std::move(material));
}

void SkinnedMeshRenderer::OnCopied(const CopyMap& map) {
  Renderer::OnCopied(map);
  map.Relink(bones);
}

void SkinnedMeshRenderer::RebindBones(Object& skeleton) {
  bones.clear();
  if (!mesh) return;
  for (const std::string& name : mesh->Data().bone_names) {
    // A missing bone still takes its slot, which keeps later indices in step with the mesh;
    // IsBound then fails and the mesh is drawn rigid.
    bones.push_back(skeleton.name == name ? Ref<Object>(skeleton) : skeleton.FindDescendant(name));
    if (!bones.back()) LogError("'{}' has no bone '{}'", skeleton.name, name);
  }
}

bool SkinnedMeshRenderer::IsBound() const {
  return mesh && !mesh->Data().bind_poses.empty() && bones.size() >= mesh->Data().bind_poses.size() &&
         std::ranges::all_of(bones, [](const Ref<Object>& bone) { return static_cast<bool>(bone); });
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!IsBound()) return Renderer::WorldBounds();
  std::optional<Bounds> all;
  for (size_t i = 0; const Mat4& bind_pose : mesh->Data().bind_poses) {
    const Bounds& moved = mesh->BoneBounds(i);
    // A negative extent marks a box to leave out, but the index must still advance to stay level
    // with the bind poses.
    if (moved.extents.x >= 0) Include(all, moved.Transformed(bones[i]->WorldMatrix() * bind_pose));
    ++i;
  }
  return all.value_or(Renderer::WorldBounds());
}

std::vector<Vec4> SkinnedMeshRenderer::SkinRows() const {
  std::vector<Vec4> rows;
  if (!IsBound()) return rows;
  for (size_t i = 0; const Mat4& bind_pose : mesh->Data().bind_poses) {
    // After the transpose the first three columns hold the matrix's rows. The fourth is 0, 0, 0, 1
    // and is left out, so two bones give six rows.
    const Mat4 skin = glm::transpose(bones[i++]->WorldMatrix() * bind_pose);
    rows.insert(rows.end(), {skin[0], skin[1], skin[2]});
  }
  return rows;
}

Bounds RenderedBounds(Object& root) {
  std::optional<Bounds> all;
  for (const auto& renderer : root.GetAllInChildren<Renderer>(Search::kActive)) {
    if (renderer->IsEnabled() && renderer->mesh) Include(all, renderer->WorldBounds());
  }
  return all.value_or(Bounds{root.Position()});
}

void BatchStatic(Object& root) {
  struct Batch {
    std::tuple<MaterialPtr, int, bool, glm::ivec2> key;
    MeshData data;
  };
  std::vector<MeshRenderer*> pieces;
  CollectBatchable(root, pieces);
  std::vector<Batch> batches;
  for (MeshRenderer* piece : pieces) {
    // Not through world matrices: the root may be scaled to nothing, waiting to pop up.
    Mat4 placement(1);
    for (Object* at = &piece->object(); at != &root; at = at->ParentOrNull()) {
      placement = ComposeMatrix(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * placement;
    }
    const Vec3 center = piece->mesh->LocalBounds().Transformed(placement).center;
    // The centre decides for the whole piece, which is never cut: a centre at x 20, z -5 gives
    // 1.43 and -0.36, so cell (1, 0).
    const glm::ivec2 cell = glm::round(Vec2(center.x, center.z) / kBatchCell);
    const auto& materials = piece->SharedMaterials();
    for (size_t i = 0; SubMesh part : piece->mesh->Data().parts) {
      const std::tuple key(materials[std::min(i++, materials.size() - 1)], piece->object().layer, piece->casts_shadow,
                           cell);
      auto batch = std::ranges::find(batches, key, &Batch::key);
      if (batch == batches.end()) batch = batches.insert(batch, {key, {.name = "Batch"}});
      AppendPart(batch->data, piece->mesh->Data(), part, placement);
    }
    piece->SetEnabled(false);
  }
  for (Batch& batch : batches) {
    const auto& [material, layer, casts_shadow, cell] = batch.key;
    Object& merged = root.AddChild("Batch");
    merged.layer = layer;
    merged.Add<MeshRenderer>(Mesh::Create(std::move(batch.data)), material)->casts_shadow = casts_shadow;
  }
}

}  // namespace marl
