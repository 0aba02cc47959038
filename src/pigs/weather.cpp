/*
 * Turns an hour into the colours and lamps of an outdoor scene, and fades clouds in and out across
 * its sky. Rovo_WeatherSystem supplies the hour, either held or from the clock;
 * Rovo_WeatherManager applies it at Start and again every SecUpate seconds. The clouds take their
 * tint from the shared cloud material that the manager recolours, so they follow the hour without
 * being told of it.
 */
#include "pigs/weather.h"

#include "content/loaders/landscape_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "ui/tutorial/tutorial_manager.h"

namespace marl {
namespace {

constexpr int kNoon = 12, kLampsOnHour = 20;

// Decoration draws from a stream of its own.
float Vary(float min, float max) {
  static RandomStream stream(RandomSeed());
  return stream.Range(min, max);
}

}  // namespace

int Rovo_WeatherSystem::GetHour() const { return isConttrolTime ? getTime : Clock::Now().Hour(); }

void Rovo_WeatherSystem::SetHour(bool isControl, int time) {
  isConttrolTime = isControl;
  getTime = time;
}

// ChangeShader(0) stores 12 and holds it. With any other value GetHour reads the clock afresh and
// ignores the hour stored here.
void Rovo_WeatherSystem::ChangeShader(int onOff) { SetHour(onOff == 0, onOff == 0 ? kNoon : Clock::Now().Hour()); }

void Rovo_WeatherManager::Start() {
  const auto refresh = [this] { ControlLightChange(Rovo_WeatherSystem::Instance()->GetHour()); };
  refresh();
  InvokeRepeating("Refresh", static_cast<float>(SecUpate), static_cast<float>(SecUpate), refresh);
}

void Rovo_WeatherManager::ControlLightChange(int hour) {
  // Gradients run from 0 to 1 over the day, so hour 18 is read at 0.75.
  const float t = static_cast<float>(hour) / 24;
  SceneLighting().sun_color = DayNightGradient.Evaluate(t);
  // While the hour is held, the main camera keeps its sky and horizon; the sun, clouds, mountains
  // and lamps are still updated.
  if (MainCamera && !Rovo_WeatherSystem::Instance()->IsControlTime()) {
    MainCamera->background = SkyGradient.Evaluate(t);
    // The horizon is optional: a camera without one is not given one here.
    if (MainCamera->horizon) MainCamera->horizon = HorizonGradient.Evaluate(t);
  }

  const Rovo_LandscapeManager& land = Rovo_LandscapeManager::Instance();
  land.CommonColudMaterial->SetColor(CloudGradient.Evaluate(t));
  (seleteMapScene() ? land.MapMountainMaterial : land.FarmLandMountainMaterial)->SetColor(MountainGradient.Evaluate(t));
  if (seleteFameScene() || seleteSquareScene()) {
    if (ShipmentCamera) ShipmentCamera->background = ShipmentGradient.Evaluate(t);
    if (ShipmentCamera && ShipmentCamera->horizon) ShipmentCamera->horizon = HorizonGradient.Evaluate(t);
    land.ShipmentFarMountainMaterial->SetColor(MountainGradient.Evaluate(t));
  }

  // Lamps burn from 20 to 23. The test for 24 matters because a held hour can be any number.
  const bool lamps_on = hour >= kLampsOnHour && hour != 24;
  if (PigCenterLight) PigCenterLight->SetActive(lamps_on);
  if (MapExRecipeLight) {
    MapExRecipeLight->SetActive(lamps_on && TutorialManager::IsEndTutorial(tutorial::kExchangeUnlocked));
  }
  light_changed(hour);
}

void Rovo_WeatherManager::ControlTruckLight(bool states) {
  // IsNight begins at 19, an hour before the lamps above, so the truck's lights can already be
  // switched on then.
  if (TruckLightGroup && Rovo_WeatherSystem::Instance()->IsNight()) TruckLightGroup->SetActive(states);
}

void PigSystem_CloudAnimationManager::Start() {
  TweenLocalRotate(*CloudMain, {0, 359, 0}, SetLoopRotationTime, Turn::kFull)
      .SetEase(Ease::kLinear)
      .SetLoops(-1, Loop::kIncremental);
  for (const Ref<Renderer>& cloud : CloudObject) Drift(cloud);
}

Task<> PigSystem_CloudAnimationManager::Drift(Ref<Renderer> cloud) {
  // Each cloud needs a material of its own, or all would share one alpha and fade together.
  const MaterialPtr material = cloud->OwnMaterial();
  const auto show = [material](float alpha) {
    // The shared colour is read again at every step, so a change of hour reaches a cloud in the
    // middle of its fade.
    material->SetColor(WithAlpha(Rovo_LandscapeManager::Instance().CommonColudMaterial->GetColor(), alpha));
  };
  while (true) {
    // From the second round on, the last fade has left the alpha at 0, so the jump to a new place
    // and size is not seen.
    cloud->object().SetLocalPosition({Vary(CloudXMin, CloudXMax), Vary(CloudYMin, CloudYMax), -31});
    cloud->object().SetLocalScale(Vary(CloudSizeMin, CloudSizeMax));
    const float seconds = Vary(CloudDurationTimeMix, CloudDurationTimeMax);
    co_await TweenValue<float>(this, material->GetColor().a, 1, seconds, show).SetEase(Ease::kLinear);
    co_await TweenValue<float>(this, 1, 0, seconds, show).SetEase(Ease::kLinear);
  }
}

}  // namespace marl
