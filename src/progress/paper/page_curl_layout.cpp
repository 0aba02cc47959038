/*
 * Builds what a page curl needs: two cameras that draw the open and the next spread into textures,
 * and a third that draws a quad with the curl material for a picture on the stage. Callers put
 * their sheets under `now` and `next`.
 */
#include "engine/render/renderer.h"
#include "progress/paper/page_turner.h"
#include "ui/theme.h"

namespace marl {
namespace {

using namespace theme;

// Kept apart so that the spread cameras don't draw the curling quad, nor the curl camera the
// spreads.
constexpr int kSpreadLayer = 28, kCurlLayer = 29;
constexpr Vec3 kOutOfSight{0, -5000, 0};

Ref<Camera> AddCamera(Object& studio, std::string name, glm::ivec2 size, int layer, float depth) {
  const auto camera = studio.AddChild(std::move(name)).Add<Camera>();
  camera->target = RenderTexture::Create(size.x, size.y);
  camera->orthographic = true;
  // Half the height seen: the view is 1 unit high, like the quad below.
  camera->orthographic_size = 0.5f;
  camera->far_clip = 3;
  camera->culling_mask = LayerBit(layer);
  camera->background = kClear;
  camera->shadows = false;
  camera->depth = depth;
  return camera;
}

Object& AddCanvas(Object& studio, std::string name, Ref<Camera> camera, Vec2 size) {
  Object& root = studio.AddChild(std::move(name));
  root.layer = kSpreadLayer;
  const auto canvas = root.Add<Canvas>(Canvas::Space::kCamera);
  canvas->camera = camera;
  canvas->reference_size = size;
  canvas->max_width = size.x;
  canvas->takes_taps = false;
  return root;
}

}  // namespace

Ref<PageCurl> AddPageCurl(Object& stage, glm::ivec2 texture_size) {
  const Vec2 size = RectOf(stage).Size();
  stage.Add<Box>()->style.fill = kClear;
  const auto curl = stage.Add<PageCurl>();

  Object& studio = Hidden(Object::Create(stage.name + "Studio").SetPosition(kOutOfSight));
  curl->studio_ = studio;
  // The depths rise from -12 to -10, so both spreads are drawn before the curl that uses them.
  const auto now_camera = AddCamera(studio, "NowCamera", texture_size, kSpreadLayer, -12);
  const auto next_camera = AddCamera(studio, "NextCamera", texture_size, kSpreadLayer, -11);
  curl->now_texture_ = now_camera->target;
  curl->next_texture_ = next_camera->target;
  curl->now_canvas_ = AddCanvas(studio, "NowCanvas", now_camera, size);
  // Starts on the stage; PageCurl::Show moves it to the studio's canvas during a turn.
  curl->now = Group(stage, "Now", Size(size.x, size.y));
  curl->next = Group(AddCanvas(studio, "NextCanvas", next_camera, size), "Next", Size(size.x, size.y));

  curl->material_ = Material::Create(shader::kPageCurl);
  Object& paper = studio.AddChild("Paper", {0, 0, 2});
  paper.layer = kCurlLayer;
  paper.Add<MeshRenderer>(Mesh::Quad({size.x / size.y, 1}), curl->material_);
  curl->picture_ = Hidden(Named("TurningPage", Picture(stage, {})));
  curl->picture_->SetTexture(AddCamera(studio, "CurlCamera", texture_size, kCurlLayer, -10)->target);
  return curl;
}

}  // namespace marl
