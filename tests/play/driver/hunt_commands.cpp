// Commands that work the bow as a player does: they watch the screen and move the held mouse.
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "hunt/aim_control.h"
#include "hunt/hunt_common_script.h"
#include "hunt/hunt_scene_pig_generate.h"
#include "hunt/hunt_ui_manager.h"
#include "tests/play/driver/targets.h"
#include "ui/overlay/common_ui_manager.h"

namespace marl::drive {
namespace {

constexpr float kFrame = 1 / 60.f;

Vec2 Middle() { return Screen::Size() / 2.f; }

bool IsBowReady() {
  const auto bow = AImControl::Instance;
  return bow && bow->IsEnabled() && !bow->Flying && !Touch::HitTest(Middle()).on_interface;
}

// Draws, brings the sight onto the point that `target` gives, and lets go once that is `worth` it. As a player's, the
// hand moves on what the last drawing showed: it looks at each drawing, and moves until the next as far as it would in
// as many frames of 1/60 s, leading a moving target by the frames beyond the first.
void Shoot(Driver& driver, const std::function<Vec3()>& target, const std::function<bool()>& worth) {
  if (!driver.WaitUntil(IsBowReady)) Fail("the bow is not ready");
  const AImControl& bow = *AImControl::Instance;
  const Camera& camera = *bow.mCamera;
  driver.Press(Middle());
  const Vec2 sight = AwaitVisible(driver, {"Sight"}).rect.Center();
  const float close_enough = Screen::Height() / 150.f;
  std::optional<Vec3> seen;  // where the target was at the last look, and when
  int64_t seen_at = 0;
  for (float seconds = 0;;) {
    if (seconds > 12) Fail("the sight never comes onto the target");
    const Vec3 aim_at = target();
    const Vec2 at = Vec2(camera.WorldToScreenPoint(aim_at)), off = at - sight;
    if (seconds > 0.1f && glm::length(off) < close_enough && worth()) break;
    const int frames = driver.FramesToDrawing();
    Vec2 lead(0);
    if (seen && frames > 1 && driver.FramesRun() > seen_at) {
      lead = (at - Vec2(camera.WorldToScreenPoint(*seen))) * static_cast<float>(frames - 1) /
             static_cast<float>(driver.FramesRun() - seen_at);
    }
    seen = aim_at;
    seen_at = driver.FramesRun();
    const Vec2 goal = driver.PointerPosition() + MoveTowards(Vec2(0), off * 0.8f + lead, 20.f * frames);
    driver.MoveTo([goal] { return goal; }, kFrame * frames);
    seconds += kFrame * frames;
  }
  driver.Release();
  driver.Settle();
  if (!bow.Flying) Fail("no arrow flew");
}

// Follows the nearest pig, ahead of it by the arrow's flight, until it keeps a steady course.
void ShootAPig(Driver& driver) {
  const auto& pigs = HuntScenePigGenerate::Instance->PigList;
  if (!driver.WaitUntil([&] { return IsBowReady() && !pigs.empty(); })) Fail("there is no pig to shoot at");
  driver.Wait(0.3f);
  const Ref<HuntPigController> pig =
      *std::ranges::min_element(pigs, {}, [](const auto& one) { return one->object().Position().z; });
  const AImControl& bow = *AImControl::Instance;
  Vec3 velocity{0};
  float steady_seconds = 0;
  int64_t seen_at = driver.FramesRun();
  const auto ahead = [&] {
    const Vec3 before = std::exchange(velocity, pig->m_nav->Velocity()),
               body = pig->Get<Collider>()->WorldBounds().center;
    const auto frames = static_cast<float>(driver.FramesRun() - std::exchange(seen_at, driver.FramesRun()));
    steady_seconds = glm::distance(before, velocity) < 0.05f ? steady_seconds + kFrame * frames : 0;
    return body + velocity * glm::distance(body, bow.object().Position()) / (bow.ShootSpeed * Time::kFixedDelta);
  };
  Shoot(driver, ahead,
        [&] { return steady_seconds > 0.1f && (velocity == Vec3(0) || pig->m_nav->RemainingDistance() > 9); });
}

const Command shoot("shoot", 1, 1, [](Driver& driver, const Words& words) {
  if (!driver.WaitUntil([&] { return IsBowReady() && !FindNamed(words[0].text).empty(); })) Fail("nothing to shoot at");
  const Ref<Object> target = FindNamed(words[0].text).front();
  Shoot(driver, [target] { return target->Get<Collider>()->WorldBounds().center; }, [] { return true; });
});

const Command shoot_wide("shoot-wide", 0, 1, [](Driver& driver, const Words& words) {
  if (!words.empty() && words[0].text == "among") {
    // The ground by the back of the pigs' range, once no pig stands near the line there.
    const HuntScenePigGenerate& field = *HuntScenePigGenerate::Instance;
    const Vec3 place{0, HuntScenePigGenerate::kGroundHeight, field.back.z - 1};
    const auto clear = [place, &field] {
      const Vec3 from = AImControl::Instance->object().Position(), along = glm::normalize(place - from);
      return std::ranges::none_of(field.PigList, [&](const auto& pig) {
        const Vec3 body = pig->object().Position() - from;
        const float ahead = glm::dot(body, along);
        return ahead < glm::distance(place, from) + 4 && glm::length(body - along * ahead) < 4;
      });
    };
    return Shoot(driver, [place] { return place; }, clear);
  }
  const Vec3 place = words.empty() ? Vec3(2, -5, 24) : Vec3(0, 8, 100);  // the near grass, or over the back
  Shoot(driver, [place] { return place; }, [] { return true; });
});

// The lesson ends only for those who aim, which random taps never do. Does nothing elsewhere.
const Command aim_if_taught("aim-if-taught", 0, 0, [](Driver& driver, const Words&) {
  if (!IsBowReady() || FindTouchable({"Btn_RealHunt"})) return;
  if (HuntCommonScript::Instance->Tutorial == hunt_lesson::kRealHunt) return driver.RunLine("catch-pig");
  if (HuntScenePigGenerate::Instance->TargetPig) driver.RunLine("shoot TargetPig");
});

// Arranges a choice that a spotlight covers.
const Command tick("tick", 1, 1, [](Driver& driver, const Words& words) {
  AwaitVisible(driver, words[0]).object->Get<Toggle>()->SetOn(true);
});

// expect-aim pitch|yaw MIN MAX: where the bow looks, in degrees from straight ahead (negative up or left).
const Command expect_aim("expect-aim", 3, 3, [](Driver& driver, const Words& words) {
  const Vec3 angles = AImControl::Instance->object().Euler();
  const float degrees = DeltaAngle(0, words[0].text == "pitch" ? angles.x : angles.y);
  if (degrees < ParseDouble(words[1].text) || degrees > ParseDouble(words[2].text)) {
    Fail(fmt::format("it is {}", degrees));
  }
});

// expect-plane-distance D: how far in front of its camera the overlay's perspective canvas stands.
const Command expect_plane("expect-plane-distance", 1, 1, [](Driver&, const Words& words) {
  const float distance = CommonUIManager::Instance->PerspectiveCanvas->Parent()->Get<Canvas>()->plane_distance;
  if (distance != ParseDouble(words[0].text)) Fail(fmt::format("it is {}", distance));
});

// shot-seconds S: gives each shot S seconds, as a scene that set its own length before the screen woke would.
const Command shot_seconds("shot-seconds", 1, 1, [](Driver& driver, const Words& words) {
  if (!driver.WaitUntil([] { return static_cast<bool>(Hunt_UIManager::Instance); })) Fail("there is no hunt screen");
  Hunt_UIManager& screen = *Hunt_UIManager::Instance;
  if (screen.RemainTime != screen.ShotSeconds()) Fail("the clock has already run");
  screen.SetShotSeconds(static_cast<float>(ParseDouble(words[0].text)));
});

// watch-hunt-pigs SECONDS: a pig that walks or runs keeps on the move, and changes its pace no more often than its
// shortest spell allows, as it would if every new shot started one more chain of changes.
const Command watch_pigs("watch-hunt-pigs", 1, 1, [](Driver& driver, const Words& words) {
  struct Diary {
    HuntPigController::Gait gait = HuntPigController::kStanding;
    double changed = -1e9, still_since = 0;  // no change seen yet
    Vec3 place{0};
  };
  std::map<const HuntPigController*, Diary> diaries;
  const auto& pigs = HuntScenePigGenerate::Instance->PigList;
  if (pigs.empty()) Fail("there are no pigs");
  for (const double end = Time::Elapsed() + ParseDouble(words[0].text); Time::Elapsed() < end; driver.Step()) {
    for (const auto& pig : pigs) {
      const double now = Time::Elapsed();
      const Vec3 place = pig->object().Position();
      auto [diary, first] = diaries.try_emplace(&*pig, Diary{pig->ran_value, -1e9, now, place});
      if (first) continue;
      Diary& seen = diary->second;
      const float shortest = pig->TimeRnage.x * 0.5f;
      if (pig->ran_value != seen.gait) {
        if (now - seen.changed < shortest - 0.05)
          Fail(fmt::format("a pig changed its pace after {} s", now - seen.changed));
        seen.gait = pig->ran_value;
        seen.changed = now;
      }
      if (glm::distance(place, seen.place) > 0.25f || pig->ran_value == HuntPigController::kStanding) {
        seen.still_since = now;
        seen.place = place;
      }
      if (now - seen.still_since > 0.5) Fail("a pig trots on the spot");
    }
  }
});

// The box around a pig's body, its arrow and stars left out.
Bounds BodyOf(Object& pig) {
  const auto renderers = pig.GetAllInChildren<SkinnedMeshRenderer>();
  if (renderers.empty()) Fail("a pig has no body");
  Vec3 low{1e9}, high{-1e9};
  for (const auto& renderer : renderers) {
    low = glm::min(low, renderer->WorldBounds().Min());
    high = glm::max(high, renderer->WorldBounds().Max());
  }
  return Bounds::FromMinMax(low, high);
}

// watch-hunt-pigs-whole SECONDS: no hunt pig is, nor could walk, so near the camera that it could not be seen whole,
// turned any way: the sphere around its body must fit into the view's height at its distance. Where a pig may walk
// is the field's range, at the height of the pigs' bodies.
const Command watch_pigs_whole("watch-hunt-pigs-whole", 1, 1, [](Driver& driver, const Words& words) {
  const Camera& camera = *Camera::Main();
  const HuntScenePigGenerate& field = *HuntScenePigGenerate::Instance;
  const float tangent = std::tan(glm::radians(camera.field_of_view / 2));
  const auto check = [&](Vec3 place, float radius, const char* how) {
    const float distance = glm::distance(place, camera.object().Position()), nearest = radius / tangent;
    if (distance < nearest) {
      Fail(fmt::format("a pig {} {:.1f} from the camera, nearer than the {:.1f} that shows it whole", how, distance,
                       nearest));
    }
  };
  for (const double end = Time::Elapsed() + ParseDouble(words[0].text); Time::Elapsed() < end; driver.Step()) {
    const auto pigs = FindNamed("HuntPigRoot(Clone)");
    if (pigs.empty()) Fail("there are no pigs");
    float radius = 0, height = 0;
    for (const Ref<Object>& pig : pigs) {
      const Bounds body = BodyOf(*pig);
      check(body.center, glm::length(body.extents), "is");
      radius = std::max(radius, glm::length(body.extents));
      height = std::max(height, body.center.y - pig->Position().y);
    }
    const Vec3 eye = camera.object().Position();
    check({std::clamp(eye.x, field.left.x, field.right.x), HuntScenePigGenerate::kGroundHeight + height,
           std::clamp(eye.z, field.front.z, field.back.z)},
          radius, "may walk");
  }
});

const Command catch_pig("catch-pig", 0, 0, [](Driver& driver, const Words&) {
  constexpr int kMostShots = 30;
  const auto shows = [](const char* name) { return FindTouchable({name}).has_value(); };
  const auto is_caught = [&] { return shows("Btn_TakeHome") || shows("Btn_Continue"); };
  const auto has_choice = [&] { return is_caught() || IsBowReady() || shows("Btn_Next"); };
  for (int turn = 0; turn < kMostShots; ++turn) {
    if (!driver.WaitUntil(has_choice)) break;
    if (is_caught()) return;
    if (shows("Btn_Next")) {
      driver.RunLine("tap-all Btn_Next");
    } else {
      ShootAPig(driver);
    }
  }
  Fail("every arrow missed");
});

}  // namespace
}  // namespace marl::drive
