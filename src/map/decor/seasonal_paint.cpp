/*
 * Recolours mesh vertices for the season, judging what a surface is by its summer colour, slope
 * and height. PaintForSeason copies the data of each mesh, sends low flat ground through
 * RepaintLawn and the rest through Repaint, and installs a new mesh. LawnForSeason applies the
 * lawn rule to a single colour. Input must still wear its summer colours, since a second pass
 * would judge colours already changed.
 */
#include "map/decor/seasonal_paint.h"

#include "content/loaders/landscape_manager.h"
#include "content/upcalls.h"
#include "engine/render/renderer.h"

namespace marl::map {
namespace {

constexpr Vec3 kSnow{0.97f, 0.99f, 1}, kFrost{0.36f, 0.64f, 0.52f}, kHay{0.86f, 0.78f, 0.42f};
constexpr float kGroundHeight = 0.1f;

// Green must beat red by 15% and blue by 30%: (0.5, 0.7, 0.5) passes, as 0.575 and 0.65 are both
// below 0.7.
bool IsGreen(Vec3 color) { return color.g > color.r * 1.15f && color.g > color.b * 1.3f; }
// Firs are bluer, and keep their needles.
bool IsBroadleaf(Vec3 color) { return IsGreen(color) && color.r > color.b * 0.9f; }

// Lawns keep a little of their own colour, so that stripes and markings show through.
Vec3 RepaintLawn(Vec3 color, int season) {
  if (color.g <= color.r || color.g <= color.b * 1.3f) return color;
  if (season == landscape::kWinter)
    return kSnow * glm::mix(Vec3(0.72f, 0.8f, 0.9f), Vec3(1), InverseLerp(0.7f, 0.92f, color.g));
  return season == landscape::kAutumn ? glm::mix(color, kHay, 0.5f) : color;
}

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
  // Before the basics are complete, or when Choose() yields nothing, it is summer.
  return content::AreBasicsComplete() && manager.Choose() ? manager.LandscapeData.LandscapeID : landscape::kSummer;
}

}  // namespace

bool IsSnowy() { return Season() == landscape::kWinter; }

Color LawnForSeason(Color summer) { return {RepaintLawn(Vec3(summer), Season()), summer.a}; }

void PaintForSeason(Object& scenery, bool roofs) {
  const int season = Season();
  if (season == landscape::kSummer) return;
  for (const auto& renderer : scenery.GetAllInChildren<MeshRenderer>()) {
    MeshData data = renderer->mesh->Data();
    for (MeshVertex& vertex : data.vertices) {
      const Vec3 summer = Vec3(vertex.color) / 255.f;
      // A normal above 0.99 is within about 8 degrees of straight up.
      const bool is_ground = vertex.normal.y > 0.99f && vertex.position.y < kGroundHeight;
      const Vec3 color =
          is_ground ? RepaintLawn(summer, season) : Repaint(summer, vertex.normal.y, season, roofs && vertex.flat == 0);
      vertex.color = glm::u8vec4(Vec4(color, 1) * 255.f);
    }
    renderer->mesh = Mesh::Create(std::move(data));
  }
}

}  // namespace marl::map
