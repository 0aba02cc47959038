/*
 * Turns a camera's pose, lens and viewport into the pixels it covers, its matrix, and conversions
 * between world, viewport and screen points. PixelRect gives Aspect, which gives ViewSizeAt, and
 * both the projection and the point conversions build on these, so picking agrees with what is
 * drawn. Capture borrows the camera's own target and viewport for the length of one Render.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/drawable.h"
#include "engine/render/render.h"

namespace marl {

Frustum::Frustum(const Mat4& view_projection) {
  const Mat4 rows = glm::transpose(view_projection);
  // A point is inside when -w <= x <= w, and likewise for y and z, so row 3 plus or minus row 0, 1
  // or 2 gives a plane that is positive inside: i = 3 is w - y.
  for (int i = 0; i < 6; ++i) planes_[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::ranges::all_of(planes_, [&](Vec4 plane) {
    // The extents term is the box's furthest reach towards the inside. The planes need no unit
    // length, as just the sign counts. A box beyond a corner of the frustum may still pass.
    return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extents) >= 0;
  });
}

bool Drawable::DrawsIn(const Camera& camera) const { return camera.SeesLayer(object().layer); }

Ref<Camera> Camera::Main() {
  for (Camera* camera : Running()) {
    if (camera->object().tag == kMainTag) return camera;
  }
  return nullptr;
}

Ref<Camera> Camera::CreateMain(Vec3 position, Vec3 look_at, std::string name) {
  Object& object = Object::Create(std::move(name));
  object.tag = kMainTag;
  object.SetPosition(position).LookAt(look_at);
  return object.Add<Camera>();
}

Rect Camera::PixelRect() const {
  const Vec2 size = target ? target->Size() : Screen::Size();
  // Edges are rounded, not sizes, so neighbouring viewports meet without a gap: split at a third,
  // 100 pixels give 0..33 and 33..100.
  const Vec2 low = glm::round(glm::clamp(viewport.Min(), 0.f, 1.f) * size);
  // At least one pixel, or Aspect could divide by zero.
  const Vec2 extent = glm::max(glm::round(glm::clamp(viewport.Max(), 0.f, 1.f) * size) - low, 1.f);
  return {low.x, low.y, extent.x, extent.y};
}

float Camera::Aspect() const {
  const Rect rect = PixelRect();
  return rect.width / rect.height;
}

Vec2 Camera::ViewSizeAt(float distance) const {
  const float half_height = orthographic ? orthographic_size : distance * std::tan(glm::radians(field_of_view / 2));
  return Vec2(Aspect(), 1) * half_height * 2.f;
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = ViewSizeAt(1) / 2.f;
  const Mat4 projection = orthographic
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip)
                              : glm::perspectiveLH_NO(glm::radians(field_of_view), Aspect(), near_clip, far_clip);
  return projection * glm::translate(glm::mat4_cast(glm::inverse(object().Rotation())), -object().Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = glm::inverse(object().Rotation()) * (world - object().Position());
  const Vec2 size = ViewSizeAt(seen.z);
  // In perspective the size is zero in the camera's own plane and negative behind it, where points
  // come out mirrored.
  return {size.y == 0 ? Vec2(0) : Vec2(seen) / size + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 point = WorldToViewportPoint(world);
  const Rect rect = PixelRect();
  return {rect.Min() + Vec2(point) * rect.Size(), point.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return object().Position() + object().Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
  const Rect rect = PixelRect();
  return (screen - rect.Min()) / rect.Size();
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({ScreenToViewportPoint(screen), screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  const Vec3 along = orthographic ? kForward : glm::normalize(Vec3((point - 0.5f) * ViewSizeAt(1), 1));
  return {ViewportToWorldPoint({point, near_clip}), object().Rotation() * along};
}

void Camera::Render() {
  if (!target) throw std::logic_error("a camera can render on demand only into a texture");
  RenderCameras({this}, *target);
}

Bitmap Camera::Capture(int width, int height) {
  const auto picture = RenderTexture::Create(width, height);
  // A whole viewport on the new target makes the aspect follow width and height, not the screen.
  const auto usual_target = std::exchange(target, picture);
  const Rect usual_viewport = std::exchange(viewport, {0, 0, 1, 1});
  Guarded("capture", [&] { Render(); });
  target = usual_target;
  viewport = usual_viewport;
  return picture->Read();
}

}  // namespace marl
