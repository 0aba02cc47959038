// Day and night: the game's hour, the colours and lamps that follow it, and the drifting clouds.
#pragma once

#include <functional>
#include <vector>

#include "datastore/scene_singleton.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace marl {

class Rovo_WeatherSystem : public Rovo_SingletonObject<Rovo_WeatherSystem> {
 public:
  bool isConttrolTime = false;  // the hour is held
  int getTime = 0;

  int GetHour() const;
  bool IsControlTime() const { return isConttrolTime; }
  bool IsNight() const { return GetHour() < 5 || GetHour() > 18; }
  void SetHour(bool isControl, int time);
  void Initialization() { getTime = 0; }
  // 0 holds the world at noon; anything else lets it follow the clock.
  void ChangeShader(int onOff);
};

// One in each outdoor scene. Its gradients, over the hours 0 to 24, start out as the game's own.
class Rovo_WeatherManager : public Component {
 public:
  enum SceneTypes { None = 0, MapScene = 1, FameScene = 2, SquareScene = 4, HuntScene = 8 };

  static inline Ref<Rovo_WeatherManager> Instance;
  explicit Rovo_WeatherManager(SceneTypes scene = None);

  SceneTypes CurrentSceneTypes;
  int SecUpate = 10;
  Ref<Camera> MainCamera, ShipmentCamera;  // either may be absent, as may every lamp
  Gradient DayNightGradient, SkyGradient, HorizonGradient, CloudGradient, MountainGradient, ShipmentGradient;
  Ref<Object> PigCenterLight, MapExRecipeLight, TruckLightGroup;
  Event<int> light_changed;  // passes the hour

  void ControlLightChange(int hour);
  // Does nothing by day.
  void ControlTruckLight(bool states);

  // Which scene it lights
  bool seleteMapScene() const { return CurrentSceneTypes & MapScene; }
  bool seleteFameScene() const { return CurrentSceneTypes & FameScene; }
  bool seleteSquareScene() const { return CurrentSceneTypes & SquareScene; }
  bool seleteHuntScene() const { return CurrentSceneTypes & HuntScene; }

 private:
  void Awake() override { Instance = this; }
  void Start() override;
};

class PigSystem_CloudAnimationManager : public Component {
 public:
  Ref<Object> CloudMain;
  std::vector<Ref<Renderer>> CloudObject;  // each below a parent that turns it to its side of the sky
  float SetLoopRotationTime = 900;
  float CloudXMin = -8, CloudXMax = 8, CloudYMin = 0, CloudYMax = 4;
  float CloudSizeMin = 0.7f, CloudSizeMax = 1.3f;
  float CloudDurationTimeMix = 20, CloudDurationTimeMax = 40;

 private:
  void Start() override;
  Task<> Drift(Ref<Renderer> cloud);
};

}  // namespace marl
