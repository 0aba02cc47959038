/*
 * Picks the landscape that is due and writes its textures and colours into shared materials, so
 * that one change reaches everything drawn with them. When a scene that shows a landscape becomes
 * active, CheckID() applies the season or the default look; most other scenes make it drop its
 * loaded textures and models. Unloading a landscape scene puts the default textures back. Tree
 * meshes and snow are loaded on request, and a failure there is reported instead of thrown.
 */
#include "content/loaders/landscape_manager.h"

#include "content/loaders/bundle_manager.h"
#include "content/loaders/model_loader.h"
#include "content/upcalls.h"
#include "engine/base/clock.h"
#include "engine/platform/paths.h"
#include "engine/scene/scenes.h"

namespace marl {
namespace {

constexpr Color kCloudColor = kWhite, kMapMountainColor = Rgb(0x8fcf8a);
constexpr Color kNearMountainColor = Rgb(0x86c96a), kFarMountainColor = Rgb(0x9fd0b8);

// Winter spans the turn of the year, hence its two tests: 12 meets the first, 1 and 2 the second.
// A month that no test catches, such as 7, is summer.
int LandscapeOfMonth(int month) {
  if (month == 4) return landscape::kSpring;
  if (month == 10 || month == 11) return landscape::kAutumn;
  return month == 12 || month <= 2 ? landscape::kWinter : landscape::kSummer;
}

bool ShowsLandscape(const std::string& scene) {
  return scene == "FarmScene" || scene == "MapScene" || scene == "SquareScene";
}

// A null texture is allowed and leaves the materials with their plain colour.
void SetTexture(std::initializer_list<MaterialPtr> materials, const TexturePtr& texture) {
  for (const MaterialPtr& material : materials) material->SetMainTexture(texture);
}

MaterialPtr Distant(Color color) {
  MaterialPtr material = Material::Create(shader::kToon, color);
  material->SetFloat("_Outline", 0);
  material->SetFloat("_Shadow", 0);
  return material;
}

// Farther parts are wider and denser: depth 0 has rate 16 over a width of 22, depth 2 has rate 32
// over 30.
ParticleEffect Snowfall(int depth) {
  const auto farness = static_cast<float>(depth);
  // The scenes tip each part over, by different angles; the flakes' weight brings them down in all of them.
  return {.rate = 16 + 8 * farness,
          .loop = true,
          .area = {22 + 4 * farness, 3, 3},
          .lifetime = {7, 9},
          .speed = {0.8f, 1.6f},
          .spread = 20,
          .gravity = 0.9f,
          .drag = 0.7f,
          .wobble = 0.35f,
          .size = {0.07f, 0.16f},
          .fade_out = 0.2f,
          .prewarm = true};
}

}  // namespace

Rovo_LandscapeManager::Rovo_LandscapeManager()
    : CommonColudMaterial(Distant(kCloudColor)),
      CommonTreeMaterial(Material::Create()),
      CommonTreeTransparentMaterial(Material::Create(shader::kToonTransparent)),
      CommonMapLandMaterial(Material::Create(shader::kFlat)),
      CommonFarmLandMaterial(Material::Create(shader::kFlat)),
      MapMountainMaterial(Distant(kMapMountainColor)),
      FarmLandMountainMaterial(Distant(kMapMountainColor)),
      ShipmentNearMountainMaterial(Distant(kNearMountainColor)),
      ShipmentFarMountainMaterial(Distant(kFarMountainColor)) {
  // If the file cannot be read, default_grass_ stays null and the land has no texture by default.
  // This must precede DefaultStting(), which hands the texture out.
  if (const auto grass = paths::ReadFile(paths::Packaged() / "models" / "seasons" / "grass.png")) {
    default_grass_ = Texture::DecodeLater(*grass, {.repeat = true});
  }
  DefaultStting();
  content::upcalls().ResetHour();
  Scenes::ActiveChanged().Add(this, &Rovo_LandscapeManager::OnSceneChanged);
  Scenes::Unloaded().Add(this, &Rovo_LandscapeManager::OnSceneUnloaded);
}

const LandscapeSettingData* Rovo_LandscapeManager::Choose() {
  if (!Rovo_LoadAssetBundleManager::Instance().UsesFullContent()) return nullptr;
  // Between the end of the basic lessons and the download that follows it, the seasons are not on the device yet.
  const CatalogPtr catalog = Rovo_SyncAddressables::CurrentCatalog();
  // The snow model's key stands for the whole set of seasons here.
  if (!catalog || !catalog->HasKey("LandscapeSnow")) return nullptr;
  // With StatesID 0 the month decides, and the result is written to the shared data, where others
  // read it. With another StatesID the LandscapeID already there is kept.
  if (LandscapeData.StatesID == 0) LandscapeData.LandscapeID = LandscapeOfMonth(Clock::Now().Month());
  const auto found = LandscapeData.CallClassLandscapeData.find(LandscapeData.LandscapeID);
  // The pointer leads into the settings map, so it holds only as long as the entry stays there. An
  // ID without an entry gives the default look.
  return found == LandscapeData.CallClassLandscapeData.end() ? nullptr : &found->second;
}

void Rovo_LandscapeManager::CheckID() {
  if (const LandscapeSettingData* setting = Choose()) return ControlLandscape(*setting);
  DefaultStting();
}

void Rovo_LandscapeManager::ControlLandscape(const LandscapeSettingData& setting) {
  // Copied before anything is loaded, so the IsChange queries answer for this landscape even if a
  // texture below is missing and LoadTexture() throws.
  in_force_ = setting;
  // Resets the land first, so that a season without its own grass does not keep the grass of the
  // one before.
  SetTexture({CommonMapLandMaterial, CommonFarmLandMaterial}, default_grass_);
  if (setting.ChangeSceneLayout) {
    SkyColor = setting.SkyColor;
    // A season has a single mountain colour for near and far; only the highlights differ.
    ShipmentMountainControl(setting.MountainColor, setting.MountainColor, setting.ShipmentNearMountainHighlightColor,
                            setting.ShipmentFarMountainHighlightColor);
  } else {
    DefaultMountains();
  }
  SetTexture({CommonTreeMaterial, CommonTreeTransparentMaterial}, LoadTexture("common_" + setting.LandscapeName));
  if (setting.ChangeGrass) {
    SetTexture({CommonMapLandMaterial, CommonFarmLandMaterial}, LoadTexture("grass_" + setting.LandscapeName));
  }
}

// By default only the grass has a texture.
void Rovo_LandscapeManager::DefaultStting() {
  SetTexture({CommonTreeMaterial, CommonTreeTransparentMaterial}, nullptr);
  SetTexture({CommonMapLandMaterial, CommonFarmLandMaterial}, default_grass_);
  DefaultMountains();
}

void Rovo_LandscapeManager::DefaultMountains() {
  // Unless the hour is held, the mountains keep the colours they have.
  if (content::upcalls().IsHourHeld()) ShipmentMountainControl(kNearMountainColor, kFarMountainColor, kWhite, kWhite);
}

void Rovo_LandscapeManager::ShipmentMountainControl(Color near, Color far, Color near_highlight, Color far_highlight) {
  ShipmentFarMountainMaterial->SetColor(far);
  ShipmentFarMountainMaterial->SetColor("_HColor", far_highlight);
  ShipmentNearMountainMaterial->SetColor(near);
  ShipmentNearMountainMaterial->SetColor("_HColor", near_highlight);
}

TexturePtr Rovo_LandscapeManager::LoadTexture(const std::string& address) {
  const auto handle = Rovo_SyncAddressables::LoadAsset<Texture>(address);
  // Ground coordinates run far beyond 0 to 1, so the texture has to repeat.
  handle.Result->SetRepeat(true);
  // Storing the handle keeps the texture loaded until UnLoad().
  textures_[address] = handle;
  return handle.Result;
}

Object& Rovo_LandscapeManager::LoadModel(const std::string& address) {
  // An address is loaded once and then shared. If loading throws, nothing is stored and the next
  // call tries again. The reference is good until UnLoad().
  if (!models_.contains(address)) models_.emplace(address, Rovo_SyncAddressables::LoadAsset<Object>(address));
  return *models_.at(address).Result;
}

void Rovo_LandscapeManager::LoadLandscapeFBX(Renderer& tree) try {
  const LandscapeSettingData* setting = Choose();
  if (!setting) return;
  // Only the mesh is taken from the model. If loading throws, the tree has not been touched yet
  // and keeps its old look.
  if (const auto source = LoadModel("common_wood_" + setting->LandscapeName).Get<Renderer>()) tree.mesh = source->mesh;
  if (setting->UseCommonTreeTransparentMaterial) tree.SetMaterial(CommonTreeTransparentMaterial);
} catch (const std::exception&) {
  Rovo_LoadAssetBundleManager::Instance().ReportFailedLoad();
}

Object& Rovo_LandscapeManager::LoadSnow() try {
  // The handles stay in this local until the model below is loaded and its emitters have their
  // materials.
  const auto materials = Rovo_LoadAssetBundleFBX::RebootMaterials({"Snow_1", "Snow_2", "Snow_3"});
  Object& snow = LoadModel("LandscapeSnow");
  for (int i = 0; i < std::ssize(materials); ++i) {
    // A model file cannot hold an emitter: each part is one flake there, which lends the emitter its material.
    Object& part = snow.Child(i);
    part.Get<Renderer>()->SetEnabled(false);
    // The template is cached and comes through here again on each call, so an emitter that it
    // already has is reused, not doubled.
    const auto system = part.GetOrAdd<ParticleSystem>();
    system->effect = Snowfall(i);
    system->material = materials[i].Result;
  }
  return snow;
} catch (const std::exception&) {
  Rovo_LoadAssetBundleManager::Instance().ReportFailedLoad();
  return Object::Create();
}

void Rovo_LandscapeManager::UnLoad() {
  textures_.clear();
  models_.clear();
}

void Rovo_LandscapeManager::OnSceneChanged(const std::string& scene) {
  if (!ShowsLandscape(scene) && scene != "CheckFBXScene") {
    UnLoad();
  } else {
    try {
      // A missing texture throws out of CheckID(). It is caught here so that the change of scene
      // goes on and the player is told.
      CheckID();
    } catch (const std::exception&) {
      Rovo_LoadAssetBundleManager::Instance().ReportFailedLoad();
    }
  }
  if (scene == "HuntPlayScene") {
    // After the constructor nothing else here sets these two colours, so this undoes whatever has
    // changed them in the meantime.
    CommonColudMaterial->SetColor(kCloudColor);
    FarmLandMountainMaterial->SetColor(kMapMountainColor);
  }
}

void Rovo_LandscapeManager::OnSceneUnloaded(const std::string& scene) {
  if (!ShowsLandscape(scene)) return;
  // Takes off textures only; the mountains keep their colours until a landscape or the default
  // look is next applied.
  SetTexture({CommonTreeMaterial, CommonTreeTransparentMaterial}, nullptr);
  SetTexture({CommonMapLandMaterial, CommonFarmLandMaterial}, default_grass_);
}

}  // namespace marl
