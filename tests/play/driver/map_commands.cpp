// Commands for the map.
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "gamestate/owner.h"
#include "gamestate/upcalls.h"
#include "map/camera/camera_pinch_zoom.h"
#include "tests/play/driver/targets.h"
#include "trade/shipping/offer_request.h"

namespace marl::drive {
namespace {

// The map's own camera. Every scene has a main camera, and a tap that opened a building would leave one that reads
// like the map's view coming home.
const Camera& MapCamera() {
  if (!CameraPinchZoom::instance || !CameraPinchZoom::instance->theCamera) Fail("the map is not open");
  return *CameraPinchZoom::instance->theCamera;
}

// `expect-zoom 2.5`: the half-height of the view comes to rest there.
const Command expect_zoom("expect-zoom", 1, 1, [](Driver& driver, const Words& words) {
  const auto size = [] { return MapCamera().orthographic_size; };
  const double wanted = ParseDouble(words[0].text);
  if (!driver.WaitUntil([&] { return std::abs(size() - wanted) < 0.005; })) Fail(fmt::format("the zoom is {}", size()));
});

// `expect-view x|zoom LEAST MOST`: where the map's camera looks across, or its half-height, within three seconds.
const Command expect_view("expect-view", 3, 3, [](Driver& driver, const Words& words) {
  if (words[0].text != "x" && words[0].text != "zoom") Fail("it measures x or zoom");
  const auto measure = [&] {
    const Camera& camera = MapCamera();
    return words[0].text == "x" ? camera.object().Position().x : camera.orthographic_size;
  };
  const double least = ParseDouble(words[1].text), most = ParseDouble(words[2].text);
  if (!driver.WaitUntil([&] { return measure() >= least && measure() <= most; }, 3)) {
    Fail(fmt::format("it is {}", measure()));
  }
});

// `print-view`: prints where the map's camera looks across and its half-height, for a play that compares them.
const Command print_view("print-view", 0, 0, [](Driver&, const Words&) {
  const Camera& camera = MapCamera();
  fmt::print("view x={:.4f} zoom={:.4f}\n", camera.object().Position().x, camera.orthographic_size);
});

// `expect-stand-back 25.3`: the main camera stands so far behind the world's origin, along its line of sight.
const Command expect_stand_back("expect-stand-back", 1, 1, [](Driver& driver, const Words& words) {
  const auto distance = [] {
    const Object& camera = Camera::Main()->object();
    return -glm::dot(camera.Position(), camera.Forward());
  };
  const double wanted = ParseDouble(words[0].text);
  if (!driver.WaitUntil([&] { return std::abs(distance() - wanted) < 0.05; })) {
    Fail(fmt::format("it is {}", distance()));
  }
});

// `offer-pig 4`: offers a male for rent, as the square does.
const Command offer_pig("offer-pig", 1, 1, [](Driver& driver, const Words& words) {
  const Task<int> offer = ChangeOffer(gamestate::Store().GetPigData(ParseInt(words[0].text)).value(), true);
  if (!driver.WaitUntil([&] { return offer.IsDone(); }) || offer.Result() != 0) Fail("the server refused the offer");
});

// `send-truck 4`: starts the departure of a lent pig, whether or not there is one.
const Command send_truck("send-truck", 1, 1, [](Driver& driver, const Words& words) {
  gamestate::upcalls().StartRentGoOutTruck(ParseInt(words[0].text));
});

}  // namespace
}  // namespace marl::drive
