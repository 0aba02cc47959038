// The parts of a scene that change with the season: trees, grass, and the sky with its snow.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace marl {

// A round tree about 3 high, already in the season's dress, so it may be batched.
Object& SpawnSeasonalTree(Ref<Object> parent, Vec3 local_position, float yaw = 0, float scale = 1);
// The same tree as it looks all year, for the scenes that the seasons leave alone.
Object& SpawnEverydayTree(Ref<Object> parent, Vec3 local_position, float yaw = 0, float scale = 1);
// Turns every mesh at or below `ground` into seasonal grass. Of their own colours only light and dark remain.
void UseSeasonalGrass(Object& ground);
// Lets a camera's sky follow the season, and snow fall before it in winter.
void UseSeasonalSky(Ref<Camera> camera);

// Applies the landscape to a tree, a sky camera or both when it wakes.
class Rovo_LandscapeInformation : public Component {
 public:
  void ChangeTree();
  void ChangeSky();

  void GetSelfMesh() { TreeObject = Get<Renderer>(); }
  bool checkChooseSkyCamera() const { return static_cast<bool>(SkyCamera); }
  bool checkChooseTreeObject() const { return static_cast<bool>(TreeObject); }

  Ref<Renderer> TreeObject;
  Ref<Camera> SkyCamera;
  // Without these, the change waits for a Rovo_LandscapeSystem.
  bool UseInShipmentScene = false, UseInShipmentSceneSkyCamera = false;

 private:
  void Awake() override;
  void AddSnow();
};

// Applies the landscape to all that it lists when the scene starts.
class Rovo_LandscapeSystem : public Component {
 public:
  void ChangeSceneLandscape();
  void ManualGetLandscapeInformation();  // lists all that lie under the objects

  std::vector<Ref<Object>> GetLandscapeInformationObj;
  std::vector<Ref<Rovo_LandscapeInformation>> GetLandscapeInformation;

 private:
  void Start() override { ChangeSceneLandscape(); }
};

}  // namespace marl
