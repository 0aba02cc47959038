// Commands that check what the farm's and the square's cameras draw, by drawing it.
#include <algorithm>
#include <filesystem>

#include "engine/platform/paths.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "pigs/camera_controller.h"
#include "tests/play/driver/driver.h"
#include "tests/play/driver/targets.h"

namespace marl::drive {
namespace {

// A colour that nothing in the game is drawn in.
constexpr Color kKey = Rgb(0xff00ff);

bool IsKey(const Bitmap& picture, int x, int y) {
  const Color pixel = picture.Pixel(x, y);
  constexpr float kNear = 8 / 255.f;
  return std::abs(pixel.r - kKey.r) < kNear && std::abs(pixel.g - kKey.g) < kNear && std::abs(pixel.b - kKey.b) < kNear;
}

// Where a camera draws what is on one layer, in screen pixels from the top left; nothing when it draws none of it.
std::optional<Rect> DrawnPlace(Camera& camera, int layer) {
  const LayerMask mask = std::exchange(camera.culling_mask, LayerBit(layer));
  const Camera::Clear clear = std::exchange(camera.clear, Camera::Clear::kColor);
  const Color background = std::exchange(camera.background, kKey);
  const std::optional<Color> horizon = std::exchange(camera.horizon, std::nullopt);
  const bool shadows = std::exchange(camera.shadows, false);  // a shadow falls elsewhere on the screen
  const Rect viewport = camera.PixelRect();
  const Bitmap picture = camera.Capture(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
  camera.culling_mask = mask, camera.clear = clear, camera.background = background, camera.horizon = horizon;
  camera.shadows = shadows;

  glm::ivec2 low(picture.Width(), picture.Height()), high(-1);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (IsKey(picture, x, y)) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  if (high.x < 0) return std::nullopt;
  const Vec2 corner = Vec2(low) + Vec2(viewport.x, static_cast<float>(Screen::Height()) - viewport.Max().y);
  return Rect{corner.x, corner.y, static_cast<float>(high.x - low.x + 1), static_cast<float>(high.y - low.y + 1)};
}

// expect-drawn-once T: every camera that draws on the screen and sees T's layer draws it at one place, so that it is
// seen once. Prints where each draws it.
const Command expect_drawn_once("expect-drawn-once", 1, 1, [](Driver& driver, const Words& words) {
  const std::vector<Ref<Object>> found = FindNamed(words[0].text);
  if (found.size() != 1) Fail(fmt::format("{} things go by that name", found.size()));
  const int layer = found.front()->layer;
  std::vector<std::pair<std::string, Rect>> places;
  for (Camera* camera : Camera::Running()) {
    if (camera->target || !camera->SeesLayer(layer)) continue;
    if (const auto place = DrawnPlace(*camera, layer)) places.emplace_back(camera->object().name, *place);
  }
  std::string report;
  for (const auto& [name, place] : places) {
    report += fmt::format("{}: {:.0f}x{:.0f} at {:.0f},{:.0f}; ", name, place.width, place.height, place.x, place.y);
  }
  fmt::print("{}\n", report);
  if (places.empty()) Fail("no camera draws it");
  // A pixel's give for each edge, at a height of 1080.
  const float give = std::max(2.f, 2.f * static_cast<float>(Screen::Height()) / 1080);
  for (const auto& [name, place] : places) {
    const Rect& first = places.front().second;
    if (glm::any(glm::greaterThan(glm::abs(place.Min() - first.Min()), Vec2(give))) ||
        glm::any(glm::greaterThan(glm::abs(place.Max() - first.Max()), Vec2(give)))) {
      Fail("it is drawn in more than one place: " + report);
    }
  }
  driver.Step();
});

// The mean colour of each square block of a picture, a row at a time.
std::vector<Vec3> Blocks(const Bitmap& picture, int side) {
  std::vector<Vec3> means;
  for (int top = 0; top + side <= picture.Height(); top += side) {
    for (int left = 0; left + side <= picture.Width(); left += side) {
      Vec3 sum(0);
      for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
          const Color pixel = picture.Pixel(x, y);
          sum += Vec3(pixel.r, pixel.g, pixel.b);
        }
      }
      means.push_back(sum / static_cast<float>(side * side));
    }
  }
  return means;
}

// expect-photo-as-view: the newest picture of the gallery, a whole view, shows what the main camera of the farm or the
// square shows now, the interface left out. Compared in blocks of 1/27 of the height, so that a pig that has walked a
// step since does not count; no more than 5 % of them may differ by more than 16 levels of any colour.
const Command expect_photo_as_view("expect-photo-as-view", 0, 0, [](Driver&, const Words&) {
  const std::vector<std::filesystem::path> files = GalleryFiles();
  if (files.empty()) Fail("the gallery is empty");
  const auto newest = std::ranges::max(files, {}, [](const auto& file) {
    std::error_code unknown;
    return std::pair(std::filesystem::last_write_time(file, unknown), file.filename().string());
  });
  const Bitmap photo = ReadPicture(newest);
  if (!Rovo_CameraController::Instance || !Rovo_CameraController::Instance->Cam) Fail("this scene has no main camera");
  Camera& camera = *Rovo_CameraController::Instance->Cam;
  const Rect screen = camera.PixelRect();
  if (std::abs(photo.Width() * screen.height - photo.Height() * screen.width) > photo.Height())
    Fail(fmt::format("the photo is {}x{}, not a whole view", photo.Width(), photo.Height()));
  const LayerMask mask = std::exchange(camera.culling_mask, camera.culling_mask & ~LayerBit(kUiLayer));
  const Bitmap view = camera.Capture(photo.Width(), photo.Height());
  camera.culling_mask = mask;

  const int side = photo.Height() / 27;
  const std::vector<Vec3> in_photo = Blocks(photo, side), in_view = Blocks(view, side);
  const auto differs = [](Vec3 a, Vec3 b) { return glm::any(glm::greaterThan(glm::abs(a - b), Vec3(16 / 255.f))); };
  int different = 0;
  for (size_t block = 0; block < in_photo.size(); ++block) different += differs(in_photo[block], in_view[block]);
  const float share = static_cast<float>(different) / static_cast<float>(in_photo.size());
  fmt::print("the photo differs from the view in {} of {} blocks\n", different, in_photo.size());
  if (share > 0.05f) Fail(fmt::format("it differs from the view in {:.0f} % of its blocks", share * 100));
});

}  // namespace
}  // namespace marl::drive
