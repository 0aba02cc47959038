// Models from glTF binaries: a template tree to clone, with its materials and clips.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace marl {

struct Model {
  MaterialPtr FindMaterial(std::string_view name) const;  // null when there is none

  // The root has an Animator, without a controller, when the model has clips or a skin.
  std::shared_ptr<Object> root;
  std::vector<MaterialPtr> materials;  // shared by all copies
  std::vector<ClipPtr> clips;
};

using ModelPtr = std::shared_ptr<Model>;

// A packaged model, "folder/name"; read once. Throws when it is missing or damaged.
ModelPtr LoadModel(const std::string& name);
// A fresh model from the bytes of a .glb file; its root is called `name`. Throws when they are damaged.
ModelPtr LoadModelFromBytes(std::string_view bytes, const std::string& name);

// A copy of a packaged model, named like its file: `SpawnModel("farm/barn", scenery, {3, 0, 8}, 180)`.
Object& SpawnModel(const std::string& name, Ref<Object> parent = nullptr, Vec3 local_position = Vec3(0), float yaw = 0,
                   float scale = 1);

}  // namespace marl
