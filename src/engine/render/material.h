// How a surface is drawn: a shader, chosen by name, and its named values. docs/engine/drawing.md lists them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace marl {

namespace shader {
inline constexpr std::string_view kToon = "Toon/Basic/TwoSteps";
inline constexpr std::string_view kToonTransparent = "Toon/Basic/TwoStepsTransparent";
inline constexpr std::string_view kLightBulb = "Toon/Basic/TwoStepsLightBulb";
inline constexpr std::string_view kFlat = "Toon/Flat";
inline constexpr std::string_view kSway = "Toon/Sway";
inline constexpr std::string_view kBounce = "Toon/Bounce";
inline constexpr std::string_view kUnlit = "Unlit";
inline constexpr std::string_view kUnlitTransparent = "Unlit/Transparent";
inline constexpr std::string_view kAdditive = "Unlit/Additive";
inline constexpr std::string_view kGradient = "Unlit/Gradient";
inline constexpr std::string_view kPageCurl = "Unlit/PageCurl";
}  // namespace shader

inline constexpr int kOpaqueQueue = 2000, kTransparentQueue = 3000;

struct ShaderInfo;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  explicit Material(std::string_view shader_name = shader::kToon) { SetShader(shader_name); }
  static MaterialPtr Create(std::string_view shader_name = shader::kToon, Color color = kWhite,
                            TexturePtr texture = nullptr);
  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  // Setting a shader keeps the values and resets the queue. An unknown name is an error and gives the toon shader.
  void SetShader(std::string_view shader_name);
  std::string_view ShaderName() const;
  const ShaderInfo& Shader() const { return *shader_; }

  // "_Color" and "_MainTex". An alpha below 1 fades any surface, solid ones too.
  Color GetColor() const { return GetVector("_Color"); }
  void SetColor(Color color) { SetVector("_Color", color); }
  void SetAlpha(float alpha) { SetColor(WithAlpha(GetColor(), alpha)); }
  TexturePtr MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }
  void SetTextureScale(Vec2 scale) { SetVector("_Tiling", Vec4(scale, 0, 0)); }
  void SetTextureOffset(Vec2 offset) { SetVector("_Offset", Vec4(offset, 0, 0)); }

  // Any value by name. One that was never set reads as its default.
  bool Has(std::string_view key) const { return values_.contains(key) || textures_.contains(key); }
  float GetFloat(std::string_view key) const { return GetVector(key).x; }
  void SetFloat(std::string_view key, float value) { SetVector(key, Vec4(value)); }
  Color GetColor(std::string_view key) const { return GetVector(key); }
  void SetColor(std::string_view key, Color color) { SetVector(key, color); }
  Vec4 GetVector(std::string_view key) const;
  void SetVector(std::string_view key, Vec4 value) { values_[std::string(key)] = value; }
  TexturePtr GetTexture(std::string_view key) const;
  void SetTexture(std::string_view key, TexturePtr texture) { textures_[std::string(key)] = std::move(texture); }

  std::string name;
  int render_queue = kOpaqueQueue;  // lower is drawn earlier; above 2500 counts as transparent

 private:
  const ShaderInfo* shader_ = nullptr;
  std::map<std::string, Vec4, std::less<>> values_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace marl
