/*
 * Holds a material's shader and its values and textures by name; unset values fall back on a table
 * of defaults, then on zero, and unset textures on null.
 */
#include "engine/render/material.h"

#include "engine/base/log.h"
#include "engine/render/shaders.h"

namespace marl {
namespace {

constexpr std::pair<std::string_view, Vec4> kDefaults[] = {
    {"_Color", kWhite},
    {"_HColor", {1, 0.99f, 0.95f, 1}},
    {"_TopColor", kWhite},
    {"_BottomColor", kWhite},
    {"_Tiling", Vec4(1)},
    {"_Outline", Vec4(3)},
    {"_OutlineColor", Rgb(0x54332b)},
    {"_Shadow", Vec4(1)},
    {"_Scenelighting", Vec4(1)},
    {"_Bounce", Vec4(0.14f)},
};

}  // namespace

MaterialPtr Material::Create(std::string_view shader_name, Color color, TexturePtr texture) {
  auto material = std::make_shared<Material>(shader_name);
  material->SetColor(color);
  if (texture) material->SetMainTexture(std::move(texture));
  return material;
}

void Material::SetShader(std::string_view shader_name) {
  shader_ = FindShader(shader_name);
  if (!shader_) {
    LogError("there is no shader '{}'", shader_name);
    // The fallback keeps shader_ usable for code that reads it without a check, such as
    // ShaderName.
    shader_ = FindShader(shader::kToon);
  }
  // Setting a shader resets the queue, so a queue of one's own has to be set afterwards.
  render_queue = shader_->transparent ? kTransparentQueue : kOpaqueQueue;
}

std::string_view Material::ShaderName() const { return shader_->name; }

Vec4 Material::GetVector(std::string_view key) const {
  if (const auto found = values_.find(key); found != values_.end()) return found->second;
  for (const auto& [known, value] : kDefaults) {
    if (known == key) return value;
  }
  // Unset keys outside the table read as zero, which leaves such features off: a material without
  // _DoubleSided has its back faces culled.
  return Vec4(0);
}

TexturePtr Material::GetTexture(std::string_view key) const {
  const auto found = textures_.find(key);
  return found == textures_.end() ? nullptr : found->second;
}

}  // namespace marl
