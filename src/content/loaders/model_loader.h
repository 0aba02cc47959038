// Loads the models of pigs and foods, and keeps their templates until the scene ends.
#pragma once

#include "content/loaders/pig_animation.h"
#include "content/settings/data_assets.h"

namespace marl {

class Rovo_TextManager;

// A pig named like its model ("Pig012"), with the scene's controller and its clips bound:
// `SpawnPig(12, pen).Get<Animator>()->SetInteger("State", 1)`. When the model cannot be loaded the player is told and
// this is an empty object.
Object& SpawnPig(int kind, Ref<Object> parent = nullptr);
Object& SpawnFood(int food_type, Ref<Object> parent = nullptr);

class Rovo_LoadAssetBundleFBX : public Tracked, public Rovo_Singleton<Rovo_LoadAssetBundleFBX> {
 public:
  static constexpr int kPigCache = 1, kFoodCache = 2;

  Rovo_LoadAssetBundleFBX();

  // Templates to instantiate at once. A failure shows error 108 and gives an empty "New Game Object".
  Object& LoadPigObject(int nType, const std::string& states = "");
  Object& LoadPigObject(const std::string& three_digits);
  Object& LoadPigObject1(int nType) { return LoadPigObject(nType); }
  Object& LoadFoodObject(const std::string& three_digits);
  // Gives one load back. Optional: the scene's end frees them all.
  void FreedAssetBundle(int useClass, const std::string& name);

  // Loads a material and prepares it for drawing. Hold the handle until the model that uses it is loaded.
  static AssetHandle<Material> RebootMaterial(const std::string& name);
  static std::vector<AssetHandle<Material>> RebootMaterials(const std::vector<std::string>& names);

  // Kinds. The class is 0 ordinary, 1 old or sick, 2 legend, 3 event or monthly.
  static int CheckPigEvent(int btype);
  static bool SpecialShipment(int btype) { return CheckPigEvent(btype) != 0; }
  static bool CheckABData(int nType) { return true; }

  // The active scene
  static const std::string& SceneName();
  static AnimatorControllerPtr PigAnimator();

  Rovo_CreatAssetBundleModelData& ModelData = DataAssets::Instance().ModelData;
  Rovo_CreatAssetBundleMainData& ABInfoData = DataAssets::Instance().ABInfoData;
  Ref<Rovo_TextManager> BarMainTitleText;  // optional; gets its size for each scene

 private:
  struct SaveCreateFBXData {
    AssetHandle<Object> FBXObj;
    int ObjCount = 1;
  };
  using ClassFBX = std::map<std::string, SaveCreateFBXData>;

  Object& LoadPigManager(const std::string& name, const std::string& states);
  static Object* Reuse(ClassFBX& cache, const std::string& address);
  static Object& LoadInto(ClassFBX& cache, const std::string& address, const std::vector<std::string>& materials);

  ClassFBX pigs_, foods_;
};

}  // namespace marl
