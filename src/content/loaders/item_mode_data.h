// Loads equipment and adornments, keeps them until the scene ends, and lights them up at night.
#pragma once

#include "content/loaders/adornment_system.h"
#include "content/loaders/item_animation.h"
#include "content/settings/data_assets.h"

namespace marl {

class Rovo_ItemModeData : public Tracked, public Rovo_Singleton<Rovo_ItemModeData> {
 public:
  Rovo_ItemModeData();

  // Templates to instantiate at once. A failure gives an empty "New Game Object".
  Object& LoadItemObject(int id);  // equipment
  Object& LoadAdornmentItemObject(int id) { return LoadObject(fmt::format("Item{}", id)); }
  Object& LoadAnniversaryObject(int id) { return LoadObject(fmt::format("Anniversary_{}", id)); }
  Object& LoadObject(const std::string& address);

  // Gives a slot the mesh and materials of a model, or of the part of it that is named like the slot.
  void LoadItemMeshManager(const std::string& address, Rovo_AdornmentSystem& slot);
  Task<> LoadAdornmentItemObject(std::string address, Ref<Rovo_AdornmentSystem> slot);  // ends a frame later

  // Set the lamps loaded so far for the present hour. Flickering goes on until the scene ends, whatever the hour.
  void MaterialFlickerControl();
  void MaterialConstantLightControl();

 private:
  struct Lamp {
    std::string address;
    MaterialPtr material;
    Color light, dark;
  };

  std::vector<MaterialPtr> GetFBXMaterial(const Renderer& part, const std::string& address);
  void SkinnedMeshRendererManager(Rovo_AdornmentSystem& slot, const std::string& address);
  void TruckAdornmentSetting(const std::string& address, Rovo_AdornmentSystem& slot);
  Task<> DelayLightControl(std::vector<Lamp> lamps);
  void ChangeSceneUnloaded();

  std::vector<AssetHandle<Object>> equipment_;
  std::map<std::string, AssetHandle<Object>> adornments_;
  std::map<std::string, AssetHandle<Material>> materials_;  // shared by name
  std::vector<Lamp> flickering_, constant_;
  std::vector<TaskHandle> flicker_loops_;
};

}  // namespace marl
