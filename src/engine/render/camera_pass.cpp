/*
 * Draws what one camera sees. The constructor culls mesh parts and drawables and sorts them into
 * solid, ground, shadow-casting and transparent lists; Draw clears the area and walks the lists,
 * opaque things first, then sky, shadows, halos and transparent things. The steps share the depth
 * and stencil buffers, so their order matters. Items hold plain pointers to renderers, materials
 * and drawables, so these must outlive the pass.
 */
#include "engine/render/camera_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/lighting.h"
#include "engine/render/shaders.h"

namespace marl {
namespace {

constexpr int kLastOpaqueQueue = 2500;
constexpr float kReferenceHeight = 1080;
constexpr float kShadowLift = 0.035f;    // clears the patches that lie on the ground
constexpr float kLowestSun = 0.2f;       // keeps shadows from growing without end
constexpr float kLeastSunTint = 0.35f;   // even what opts out of scene lighting should belong to the night
constexpr float kHighestHorizon = 0.4f;  // leaves room for a sky when the camera looks down
constexpr GLuint kShadowBit = 0x80;
constexpr unsigned kShapeFeatures = kSwaying | kBouncing;

Color Premultiplied(Color color) { return {Vec3(color) * color.a, color.a}; }

float Opacity(const Material& material) { return Clamp01(material.GetColor().a); }

Vec3 SunTint(const Material& material) {
  if (!material.Shader().sunlit) return Vec3(1);
  // With _Scenelighting at 0 the tint still goes 35% of the way to the sun's colour: a sun channel
  // of 0.4 gives 0.79, against 0.4 at a setting of 1.
  return Lerp(Vec3(1), Vec3(SceneLighting().sun_color), Lerp(kLeastSunTint, 1.f, material.GetFloat("_Scenelighting")));
}

// 0 for a lamp at rest (strength x range up to 0.1), 1 when fully lit.
float Glow(const Material& material) {
  return InverseLerp(0.1f, 0.22f, material.GetFloat("_Strength") * material.GetFloat("_GlowRange"));
}

// How far a shadow slides along x and z for each unit of height, and the height that it lies at.
Vec3 ShadowPlane(const Renderer& renderer) {
  const Vec3 sun = Normalized(SceneLighting().to_sun);
  // The default sun slides a shadow by about -0.56 in x and 0.5 in z per unit of height. The floor
  // on sun.y caps the slide at 5.
  return {Vec2(sun.x, sun.z) / -std::max(sun.y, kLowestSun),
          renderer.ground_height.value_or(SceneLighting().ground_height) + kShadowLift};
}

Bounds ShadowBounds(const Bounds& bounds, Vec3 plane) {
  Mat4 flatten(1);
  // Maps (x, y, z) to (x + plane.x * (y - h), h, z + plane.y * (y - h)), where h is plane.z, so
  // the box covers where the shadow lands.
  flatten[1] = {plane.x, 0, plane.y, 0};
  flatten[3] = {-plane.x * plane.z, plane.z, -plane.y * plane.z, 1};
  return bounds.Transformed(flatten);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Confine(Rect pixels) {
  const glm::ivec4 box(pixels.x, pixels.y, pixels.width, pixels.height);
  glViewport(box.x, box.y, box.z, box.w);
  glScissor(box.x, box.y, box.z, box.w);
  glEnable(GL_SCISSOR_TEST);
}

// The state that everything starts from, whatever a drawable left behind.
void ResetState(const DrawContext& context, bool blended) {
  Confine(context.viewport);
  Switch(GL_BLEND, blended);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, context.camera != nullptr);
  // Equal depths pass, which the second DrawSurface in DrawTransparent needs after its depth-only
  // one.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(!blended);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glStencilMask(0xff);
  glColorMask(true, true, true, true);
}

void Cull(GLenum face) {
  glEnable(GL_CULL_FACE);
  glCullFace(face);
}

void SetSurfaceValues(GlProgram& program, const Material& material, unsigned features) {
  Color tint = Premultiplied(Color(Vec3(material.GetColor()) * SunTint(material), Opacity(material)));
  // Under premultiplied blending an alpha of 0 keeps the whole background, so the colour is added
  // to it.
  if (material.Shader().additive) tint.a = 0;
  program.Set("tint", tint);
  if (features & kShaded) {
    const Lighting& light = SceneLighting();
    program.Set("to_sun", Normalized(light.to_sun));
    program.Set("highlight", Vec3(material.GetColor("_HColor")));
    program.Set("sky", Vec3(light.ambient_sky));
    program.Set("equator", Vec3(light.ambient_equator));
    program.Set("ground", Vec3(light.ambient_ground));
  }
  if (features & kGlowing) program.Set("top_color", WithAlpha(material.GetColor("_GlowColor"), Glow(material)));
  if (features & kGraded) {
    program.Set("top_color", Premultiplied(material.GetColor("_TopColor")));
    program.Set("bottom_color", Premultiplied(material.GetColor("_BottomColor")));
  }
  const auto bind = [&](std::string_view key, int unit) {
    const TexturePtr texture = material.GetTexture(key);
    (texture ? texture : Texture::White())->Bind(unit);
  };
  if (features & kCurling) {
    bind("_BackTex", 1);
    program.Set("back_texture", 1);
    program.Set("turn", material.GetFloat("_CurPageAngle"));
  }
  if (features & kTextured) {
    const Vec4 tiling(Vec2(material.GetVector("_Tiling")), Vec2(material.GetVector("_Offset")));
    if (tiling != Vec4(1, 1, 0, 0) && material.MainTexture()) material.MainTexture()->SetRepeat(true);
    bind("_MainTex", 0);
    program.Set("tiling", tiling);
  }
}

}  // namespace

void ClearArea(Rect pixels, std::optional<Color> color) {
  // glClear obeys the scissor and the write masks: the scissor spares what lies outside the area,
  // and passing false opens the depth mask so that depth is cleared.
  ResetState({.viewport = pixels}, false);
  const Color fill = Premultiplied(color.value_or(kClear));
  glClearColor(fill.r, fill.g, fill.b, fill.a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void DrawCustom(Drawable& drawable, const DrawContext& context) {
  ResetState(context, true);
  glBindVertexArray(0);
  Guarded("drawing", [&] { drawable.Draw(context); });
}

CameraPass::CameraPass(Camera& camera)
    : camera_(camera),
      context_{&camera, camera.ViewProjection(), camera.object().Right(), camera.object().Up(), camera.PixelRect()},
      eye_(camera.object().Position()),
      forward_(camera.object().Forward()) {
  const Frustum frustum(context_.view_projection);
  for (Renderer* renderer : Renderer::Running()) {
    if (renderer->mesh && camera.SeesLayer(renderer->object().layer)) Collect(*renderer, frustum);
  }
  for (Drawable* drawable : Drawable::Running()) {
    if (drawable->IsOverlay() || !drawable->DrawsIn(camera)) continue;
    // The distance is negated so that far things sort first: 12 and 5 become -12 and -5. The
    // list's size breaks ties in order of arrival, as the sort is not stable.
    transparents_.push_back({.drawable = drawable,
                             .order = {drawable->sorting_layer, drawable->sorting_order, kTransparentQueue,
                                       -DistanceTo(drawable->SortPoint()), transparents_.size()}});
  }
  for (auto* items : {&solids_, &grounds_, &transparents_}) std::ranges::sort(*items, {}, &Item::order);
}

float CameraPass::DistanceTo(Vec3 point) const { return glm::dot(point - eye_, forward_); }

void CameraPass::Collect(Renderer& renderer, const Frustum& frustum) {
  const auto& materials = renderer.SharedMaterials();
  if (materials.empty()) return;
  Bounds bounds = renderer.WorldBounds();
  if (bounds.extents == Vec3(0)) return;
  const Vec3 plane = ShadowPlane(renderer);
  // Tested apart from the body, since something outside the view can throw a shadow into it. What
  // lies wholly below the shadow plane casts none.
  const bool casts = camera_.shadows && renderer.casts_shadow && SceneLighting().shadow_color.a > 0 &&
                     bounds.Max().y > plane.z && frustum.Touches(ShadowBounds(bounds, plane));
  bounds.extents *= 1.1f;  // outlines, sway and bounce reach a little further
  const bool seen = frustum.Touches(bounds);
  if (!seen && !casts) return;

  const auto skin = std::make_shared<const std::vector<Vec4>>(renderer.SkinRows());
  const float distance = DistanceTo(bounds.center);
  for (size_t part = 0; part < renderer.mesh->Data().parts.size(); ++part) {
    // Parts beyond the last material reuse it: four parts with two materials take 0, 1, 1, 1.
    const Material* material = materials[std::min(part, materials.size() - 1)].get();
    if (!material || Opacity(*material) == 0) continue;
    Item item{&renderer, material, part, skin};
    const bool shaded = material->Shader().features & kShaded;
    if (casts && shaded && material->GetFloat("_Shadow") > 0) casters_.push_back(item);
    if (!seen) continue;
    has_meshes_ = true;
    const int queue = material->render_queue;
    // An alpha below 1 is enough to move a part here. Its opaque queue, say 2000, then gives way
    // to kTransparentQueue, so that it sorts among the transparent things.
    if (queue > kLastOpaqueQueue || material->Shader().transparent || Opacity(*material) < 1) {
      item.order = {renderer.sorting_layer, renderer.sorting_order,
                    queue > kLastOpaqueQueue ? queue : kTransparentQueue, -distance, transparents_.size()};
      transparents_.push_back(std::move(item));
    } else {
      // What hides most goes first: near things, then the ground's layers from the top down.
      auto& items = shaded ? solids_ : grounds_;
      item.order = {0, 0, queue, shaded ? distance : -bounds.center.y, items.size()};
      items.push_back(std::move(item));
    }
  }
}

// Selects the program variant for the item and sets the uniforms that depend on pose and shape.
// Callers set their own values afterwards, since Set works on the program in use.
GlProgram& CameraPass::Prepare(const Item& item, unsigned features) {
  const bool skinned = !item.skin->empty();
  GlProgram& program = SurfaceProgram(features | (skinned ? kSkinned : 0));
  program.Use();
  program.Set("view_projection", context_.view_projection);
  // A non-empty skin is taken to mean a SkinnedMeshRenderer, which the cast relies on; its first
  // bone then stands in for the object's transform.
  const Mat4& model =
      (skinned ? *static_cast<SkinnedMeshRenderer*>(item.renderer)->bones[0] : item.renderer->object()).WorldMatrix();
  const glm::mat3 axes(model);
  // A negative scale reverses the winding of triangles, so the front face is swapped to keep
  // culling the same side.
  const bool mirrored = glm::determinant(axes) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  program.Set("model", model);
  program.Set("bones", *item.skin);
  if (features & kShaded && !skinned) {
    // Cofactors, not the inverse: they also exist for something squashed flat.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    // Cofactors equal the inverse transpose times the determinant, so a mirrored model needs the
    // sign turned back: a scale of (-1, 1, 1) gives (1, -1, -1), negated to (-1, 1, 1).
    program.Set("normal_matrix", Mat4(mirrored ? -cofactors : cofactors));
  }
  if (features & (kShapeFeatures | kGraded)) {
    const Material& material = *item.material;
    const Bounds& local = item.renderer->mesh->LocalBounds();
    const double phase = Time::Elapsed() * material.GetFloat("_TimeScale") + model[3].x + model[3].z;
    // The lowest y and one over the height, which take y to 0..1 over the mesh. The floor guards a
    // flat mesh against division by zero.
    program.Set("span", Vec2(local.Min().y, 1 / std::max(local.Size().y, 1e-4f)));
    program.Set("sway", Vec3(material.GetVector("_Direction")) * static_cast<float>(std::sin(phase)));
    program.Set("bounce", material.GetFloat("_Bounce"));
    // Wrapped at pi to keep float precision over long runs; motion built on it stays smooth only
    // if it repeats every pi, as abs(sin(time)) does.
    program.Set("time", static_cast<float>(std::fmod(Time::Elapsed(), kPi)));
  }
  return program;
}

void CameraPass::DrawSurface(const Item& item) {
  const Material& material = *item.material;
  const unsigned features = material.Shader().features | (material.MainTexture() ? kTextured : 0);
  SetSurfaceValues(Prepare(item, features), material, features);
  Cull(GL_BACK);
  if (material.GetFloat("_DoubleSided") > 0) glDisable(GL_CULL_FACE);
  item.renderer->mesh->DrawPart(item.part, false);
}

void CameraPass::DrawOutline(const Item& item) {
  const Material& material = *item.material;
  const unsigned features = material.Shader().features;
  if (!(features & kShaded)) return;
  const RendererOutline outline = item.renderer->outline.value_or(
      RendererOutline{material.GetColor("_OutlineColor") * Color(SunTint(material), 1), material.GetFloat("_Outline")});
  if (outline.width <= 0) return;
  GlProgram& program = Prepare(item, kHullPass | (features & kShapeFeatures));
  // Widths are in pixels of a view 1080 high. An orthographic_size of 5 shows 10 units, so 3
  // becomes about 0.028 units. In perspective this is the width at distance 1, sent in the second
  // component.
  const float width = outline.width * camera_.outline_scale * camera_.ViewSizeAt(1).y / kReferenceHeight;
  program.Set("width", camera_.orthographic ? Vec2(width, 0) : Vec2(0, width));
  program.Set("fill", Premultiplied(WithAlpha(outline.color, Opacity(material))));
  // Drawing the back faces of the widened hull leaves a rim around the body instead of covering
  // it.
  Cull(GL_FRONT);
  item.renderer->mesh->DrawPart(item.part, true);
}

void CameraPass::DrawHalo(const Item& item) {
  const Material& material = *item.material;
  if (!(material.Shader().features & kGlowing) || Glow(material) == 0) return;
  ResetState(context_, true);
  GlProgram& program = Prepare(item, kHaloPass);
  program.Set("width", Vec2(0.1f + 2 * material.GetFloat("_GlowRange"), 0));
  program.Set("to_sun", -forward_);
  program.Set("tint", Color(Vec3(material.GetColor("_GlowColor")) * Glow(material) * Opacity(material) * 0.6f, 0));
  Cull(GL_BACK);
  item.renderer->mesh->DrawPart(item.part, false);
}

void CameraPass::DrawSky() {
  if (camera_.clear != Camera::Clear::kColor || !camera_.horizon) return;
  static const MeshPtr quad = Mesh::Quad(Vec2(2));
  GlProgram& program = SurfaceProgram(kGraded);
  program.Use();
  // With an identity matrix the quad is placed straight in clip space, at a depth just short of
  // the far plane, so it fills what the opaque things left open.
  program.Set("view_projection", Mat4(1));
  // The gradient stands on the horizon; below it the clear colour goes on.
  const float level = -forward_.y / std::max(context_.up.y, 1e-3f) / (camera_.ViewSizeAt(1).y / 2);
  const float bottom = camera_.orthographic ? -1 : std::clamp(level, -1.f, kHighestHorizon);
  // Stretches the quad from the horizon to the top edge: a bottom of 0.4 gives a centre of 0.7 and
  // a half height of 0.3.
  program.Set("model", ComposeMatrix({0, (1 + bottom) / 2, 0.999999f}, kNoRotation, {1, (1 - bottom) / 2, 1}));
  program.Set("span", Vec2(-1, 0.5f));
  program.Set("tint", kWhite);
  program.Set("top_color", Premultiplied(camera_.background));
  program.Set("bottom_color", Premultiplied(*camera_.horizon));
  glDisable(GL_CULL_FACE);
  quad->DrawPart(0, false);
}

void CameraPass::DrawShadows() {
  ResetState(context_, true);
  // Each pixel is darkened once, however many shadows cover it.
  glEnable(GL_STENCIL_TEST);
  // Passes where the top bit is unset, and sets it where the depth test passes too, so a shadow
  // hidden behind something marks nothing.
  glStencilFunc(GL_NOTEQUAL, kShadowBit, kShadowBit);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  Cull(GL_BACK);
  const Color color = SceneLighting().shadow_color * SceneLighting().sun_color;
  for (const Item& item : casters_) {
    GlProgram& program = Prepare(item, kShadowPass | (item.material->Shader().features & kShapeFeatures));
    program.Set("shadow_plane", ShadowPlane(*item.renderer));
    // A fading caster's shadow fades with it; where shadows overlap, the first caster drawn
    // decides.
    program.Set("fill", Premultiplied(color) * Opacity(*item.material));
    item.renderer->mesh->DrawPart(item.part, true);
  }
}

void CameraPass::DrawTransparent(const Item& item) {
  if (item.drawable) return DrawCustom(*item.drawable, context_);
  ResetState(context_, true);
  if (item.material->Shader().features & kShaded) {
    // Depth first, so that a fading body shows its nearest surface only and hides the inside of its outline.
    glDepthMask(true);
    glColorMask(false, false, false, false);
    DrawSurface(item);
    glColorMask(true, true, true, true);
  }
  DrawSurface(item);
  DrawOutline(item);
  DrawHalo(item);
}

void CameraPass::Draw() {
  const Color backdrop = camera_.horizon.value_or(camera_.background);
  ClearArea(context_.viewport, camera_.clear == Camera::Clear::kColor ? std::optional(backdrop) : std::nullopt);
  ResetState(context_, false);
  for (const Item& item : solids_) DrawSurface(item);
  for (const Item& item : solids_) DrawOutline(item);
  for (const Item& item : grounds_) DrawSurface(item);
  // Comes before the shadows, because they write no depth and the sky would paint over those that
  // fall past the ground's edge.
  DrawSky();
  DrawShadows();
  for (const Item& item : solids_) DrawHalo(item);
  for (const Item& item : transparents_) DrawTransparent(item);
}

}  // namespace marl
