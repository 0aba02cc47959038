// Chooses the season and puts its textures and colours into the materials that the scenery shares.
#pragma once

#include "content/loaders/sync_addressables.h"
#include "content/settings/data_assets.h"
#include "engine/render/renderer.h"

namespace marl {

class Rovo_LandscapeManager : public Tracked, public Rovo_Singleton<Rovo_LandscapeManager> {
 public:
  Rovo_LandscapeManager();

  // Chooses and applies the landscape. Throws when one of its textures is missing.
  void CheckID();
  // The landscape that is due now; null while the scenery keeps its default look.
  const LandscapeSettingData* Choose();
  bool IsChangeSky() const { return in_force_.ChangeSceneLayout; }
  bool IsChangeTree() const { return in_force_.ChangeTreeFBX; }
  bool IsCommonTreeTransparentMaterial() const { return in_force_.UseCommonTreeTransparentMaterial; }

  // Gives a tree the landscape's mesh.
  void LoadLandscapeFBX(Renderer& tree);
  // The template of the falling snow: three children, from near to far.
  Object& LoadSnow();
  void UnLoad();

  Rovo_CreateLandscapeData& LandscapeData = DataAssets::Instance().LandscapeData;
  Color SkyColor = kWhite;

  // The shared materials. Land and mountains take their colour from here, so model them in white and light greys.
  MaterialPtr CommonColudMaterial, CommonTreeMaterial, CommonTreeTransparentMaterial;
  MaterialPtr CommonMapLandMaterial, CommonFarmLandMaterial;
  MaterialPtr MapMountainMaterial, FarmLandMountainMaterial, ShipmentNearMountainMaterial, ShipmentFarMountainMaterial;

 private:
  void ControlLandscape(const LandscapeSettingData& setting);
  void DefaultStting();
  void DefaultMountains();
  void ShipmentMountainControl(Color near, Color far, Color near_highlight, Color far_highlight);
  TexturePtr LoadTexture(const std::string& address);
  Object& LoadModel(const std::string& address);
  void OnSceneChanged(const std::string& scene);
  void OnSceneUnloaded(const std::string& scene);

  LandscapeSettingData in_force_;
  TexturePtr default_grass_;
  std::map<std::string, AssetHandle<Texture>> textures_;
  std::map<std::string, AssetHandle<Object>> models_;
};

}  // namespace marl
