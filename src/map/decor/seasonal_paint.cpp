#include "map/decor/seasonal_paint.h"

#include "content/loaders/landscape_manager.h"
#include "content/upcalls.h"
#include "engine/render/renderer.h"

namespace marl::map {
namespace {

constexpr Vec3 kSnow{0.97f, 0.99f, 1}, kFrost{0.36f, 0.64f, 0.52f};

bool IsGreen(Vec3 color) { return color.g > color.r * 1.15f && color.g > color.b * 1.3f; }
// Firs are bluer, and keep their needles.
bool IsBroadleaf(Vec3 color) { return IsGreen(color) && color.r > color.b * 0.9f; }

Vec3 Repaint(Vec3 color, float upwards, int season, bool roofs) {
  if (season == landscape::kWinter && (roofs || IsGreen(color)))
    return glm::mix(IsBroadleaf(color) ? kFrost : color, kSnow, glm::smoothstep(0.3f, 0.7f, upwards));
  if (!IsBroadleaf(color)) return color;
  const float lightness = InverseLerp(0.62f, 0.85f, color.g);
  if (season == landscape::kAutumn) return glm::mix(Vec3(0.85f, 0.4f, 0.25f), Vec3(0.98f, 0.76f, 0.3f), lightness);
  return season == landscape::kSpring && lightness > 0.8f ? Vec3(1, 0.76f, 0.84f) : color;
}

int Season() {
  Rovo_LandscapeManager& manager = Rovo_LandscapeManager::Instance();
  return content::AreBasicsComplete() && manager.Choose() ? manager.LandscapeData.LandscapeID : landscape::kSummer;
}

}  // namespace

bool IsSnowy() { return Season() == landscape::kWinter; }

void PaintForSeason(Object& scenery, bool roofs) {
  const int season = Season();
  if (season == landscape::kSummer) return;
  for (const auto& renderer : scenery.GetAllInChildren<MeshRenderer>()) {
    MeshData data = renderer->mesh->Data();
    for (MeshVertex& vertex : data.vertices) {
      const Vec3 color = Repaint(Vec3(vertex.color) / 255.f, vertex.normal.y, season, roofs && vertex.flat == 0);
      vertex.color = glm::u8vec4(Vec4(color, 1) * 255.f);
    }
    renderer->mesh = Mesh::Create(std::move(data));
  }
}

}  // namespace marl::map
