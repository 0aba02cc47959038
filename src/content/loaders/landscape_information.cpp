/*
 * Dresses trees, ground and sky cameras for the season that Rovo_LandscapeManager chooses. Trees
 * take the shared material and, if the season asks for it, another mesh, while ground meshes are
 * rebuilt with grass coordinates and grey shading. A Rovo_LandscapeInformation acts when it wakes
 * if its flags say so, or when a Rovo_LandscapeSystem that lists it starts. With no season due,
 * tree meshes and sky colours stay as they are.
 */
#include "content/loaders/landscape_information.h"

#include "content/loaders/landscape_manager.h"
#include "content/upcalls.h"
#include "engine/scene/scenes.h"

namespace marl {
namespace {

constexpr float kGrassTileSize = 6;

// The manager is not asked before the basics are complete, so callers must be ready for null.
const LandscapeSettingData* Season() {
  return content::AreBasicsComplete() ? Rovo_LandscapeManager::Instance().Choose() : nullptr;
}

float Brightness(const MeshVertex& vertex) { return glm::dot(Vec3(vertex.color), Vec3(0.3f, 0.6f, 0.1f)); }

void TurnParts(Object& snow, float pitch) {
  for (Object* part : snow.Children()) part->SetLocalEuler({pitch, 0, 0});
}

}  // namespace

Object& SpawnEverydayTree(Ref<Object> parent, Vec3 local_position, float yaw, float scale) {
  return SpawnModel("seasons/tree", parent, local_position, yaw, scale);
}

Object& SpawnSeasonalTree(Ref<Object> parent, Vec3 local_position, float yaw, float scale) {
  Object& tree = SpawnEverydayTree(parent, local_position, yaw, scale);
  const auto information = tree.Add<Rovo_LandscapeInformation>();
  information->GetSelfMesh();
  // TreeObject is null until GetSelfMesh() has run. The common material goes on before
  // ChangeTree(), which may replace it with the transparent one.
  information->TreeObject->SetMaterial(Rovo_LandscapeManager::Instance().CommonTreeMaterial);
  information->ChangeTree();
  return tree;
}

void UseSeasonalGrass(Object& ground) {
  const auto& manager = Rovo_LandscapeManager::Instance();
  const auto renderers = ground.GetAllInChildren<MeshRenderer>();
  // One maximum for all pieces keeps their shades comparable. Starting at 1 rules out a division
  // by zero on black ground.
  float brightest = 1;
  for (const auto& renderer : renderers) {
    for (const MeshVertex& vertex : renderer->mesh->Data().vertices)
      brightest = std::max(brightest, Brightness(vertex));
  }
  for (const auto& renderer : renderers) {
    MeshData data = renderer->mesh->Data();
    for (MeshVertex& vertex : data.vertices) {
      const Vec3 place = renderer->object().TransformPoint(vertex.position);
      // World coordinates let the pattern run on across neighbouring pieces: x = 9, z = 3 gives
      // (1.5, 0.5). Ground moved afterwards keeps the old ones.
      vertex.uv = Vec2(place.x, place.z) / kGrassTileSize;
      // Shade is a little blue, so that snow does not look dirty.
      const float share = Brightness(vertex) / brightest;
      // With a brightest value of 200, a vertex of 100 has share 0.5 and becomes (127, 127, 180).
      vertex.color = glm::u8vec4(255.f * Vec4(share, share, std::sqrt(share), 1));
    }
    renderer->mesh = Mesh::Create(std::move(data));
    renderer->SetMaterials(
        {Scenes::ActiveName() == "MapScene" ? manager.CommonMapLandMaterial : manager.CommonFarmLandMaterial});
  }
}

void UseSeasonalSky(Ref<Camera> camera) {
  LayoutScope scope;
  const auto information = camera->object().Add<Rovo_LandscapeInformation>();
  // Awake() reads both fields, so they have to be set before it runs.
  information->SkyCamera = camera;
  information->UseInShipmentSceneSkyCamera = true;
}

void Rovo_LandscapeInformation::Awake() {
  if (UseInShipmentScene) ChangeTree();
  if (UseInShipmentSceneSkyCamera) ChangeSky();
  // Season() has to come before the test of LandscapeID, since Choose() may first set that from
  // the month.
  if (SkyCamera && Season() && DataAssets::Instance().LandscapeData.LandscapeID == landscape::kWinter) AddSnow();
}

void Rovo_LandscapeInformation::ChangeTree() {
  const LandscapeSettingData* season = Season();
  if (TreeObject && season && season->ChangeTreeFBX) Rovo_LandscapeManager::Instance().LoadLandscapeFBX(*TreeObject);
}

void Rovo_LandscapeInformation::ChangeSky() {
  const LandscapeSettingData* season = Season();
  if (SkyCamera && season && season->ChangeSceneLayout && content::upcalls().IsHourHeld()) {
    SkyCamera->background = season->SkyColor;
  }
}

void Rovo_LandscapeInformation::AddSnow() {
  LayoutScope scope;
  Object& snow = Instantiate(Rovo_LandscapeManager::Instance().LoadSnow(), SkyCamera->object());
  // The empty object that LoadSnow() returns after a failure has no children and ends here.
  if (snow.ChildCount() < 3) return;
  const std::string& scene = Scenes::ActiveName();
  if (scene == "MapScene") {
    snow.SetLocalPosition({-1, 3.2f, 25.2f});
    snow.Child(1).SetLocalScale(snow.Child(1).LocalScale() * 0.6f);
    snow.Child(2).SetLocalScale(snow.Child(2).LocalScale() * 0.4f);
    TurnParts(snow, -160);
  } else if (scene == "FarmScene" || scene == "SquareScene") {
    snow.SetLocalPosition({0, 6.72f, 2.56f});
    snow.Child(1).SetLocalPosition({0, 0, 2.5f});
    snow.Child(2).SetLocalPosition({0, 0, 5.9f});
    TurnParts(snow, -120);
  }
}

void Rovo_LandscapeSystem::ChangeSceneLandscape() {
  for (const auto& information : GetLandscapeInformation) {
    information->ChangeSky();
    information->ChangeTree();
  }
}

void Rovo_LandscapeSystem::ManualGetLandscapeInformation() {
  // Clearing first keeps a second call from listing everything twice. Start() does not gather, so
  // call this earlier if the objects are to change then.
  GetLandscapeInformation.clear();
  for (const auto& root : GetLandscapeInformationObj) {
    for (const auto& found : root->GetAllInChildren<Rovo_LandscapeInformation>())
      GetLandscapeInformation.push_back(found);
  }
}

}  // namespace marl
