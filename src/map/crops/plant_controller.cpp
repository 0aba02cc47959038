/*
 * Grows a crop by the clock and takes it through its harvest. Counttime has the data manager work
 * out the level every second, and Level shows it as a mesh and, once ripe, as a marker. Be_Harvest
 * makes a cut piece jump, sends the food off through ReleaseFood and removes the crop shortly
 * after. The food flies to the storehouse on its own, so it must be detached before Remove
 * destroys the crop.
 */
#include "map/crops/plant_controller.h"

#include "content/loaders/model_loader.h"
#include "engine/base/random.h"
#include "gamestate/plant_data_manager.h"
#include "map/crops/land_controller.h"
#include "map/crops/plant_generator.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr float kSeedFall = 200;  // canvas units
constexpr int kFoodModels = 2;

}  // namespace

void Map_PlantController::Start() {
  InvokeRepeating("Counttime", 0, 1, [this] { Counttime(); });
}

bool Map_PlantController::IsRipe() const { return plantdata->level == PlantDataManager::kRipeLevel; }

void Map_PlantController::Counttime() {
  const int old_level = plantdata->level;
  PlantDataManager::GetInstance().CheckPlantLevel(*plantdata);
  if (plantdata->level > old_level) Level();
  if (Map_UImanager::Instance->map_plant_controller == this) Map_UImanager::Instance->UI_Update(*plantdata);
}

void Map_PlantController::Level() {
  // Level 1 uses the first mesh. With 3 meshes, a level of 4 keeps whichever mesh is shown.
  if (plantdata->level <= std::ssize(Lv_mesh)) {
    for (const auto& plant : plant_single) plant->mesh = Lv_mesh[plantdata->level - 1];
  }
  Map_GameDirection& director = *Map_GameDirection::Instance;
  Object& marker = *director.ParticlePos[plantdata->land_no - 1];
  // An active marker means that the ripeness was already announced; Remove switches it off for the
  // next crop.
  if (!IsRipe() || marker.ActiveSelf()) return;
  director.JumpJumpRepeat();
  marker.SetActive(true);
}

void Map_PlantController::Age(double minutes, bool by_advertisement) {
  PlantData aged = *plantdata;
  // An earlier planting date makes the crop older: 30 minutes turn 12:00 into 11:30.
  aged.plant_date = DateTime::Parse(aged.plant_date).AddMinutes(-minutes).ToString();
  PlantDataManager& plants = PlantDataManager::GetInstance();
  if (by_advertisement) {
    aged.isAdMovie = true;
    plants.SetAdSpedPlantData(aged);
  } else {
    plants.SetPlantData(aged);
  }
  *plantdata = aged;
  Counttime();
}

void Map_PlantController::InitFallDown(Object& child, int type) {
  const Ref<Image> seed = Map_UImanager::Instance->GetFoodFromPool(type);
  if (!seed) return;
  child.SetActive(false);
  Object& icon = seed->object();
  // An icon from the pool may still be small and transparent from its last fall.
  icon.SetLocalScale(1.5f);
  seed->SetAlpha(1);
  TweenAlpha(*seed, 0, 0.3f).SetDelay(0.3f);
  TweenScale(icon, Vec3(0.6f), 0.3f).SetDelay(0.2f);
  // The icon is put on the crop first to learn its anchored position there, then raised by
  // kSeedFall so that it can fall back to that point.
  MoveToScreenPoint(icon, Camera::Main()->WorldToScreenPoint(object().Position()));
  const Vec2 ground = RectOf(icon).AnchoredPosition();
  RectOf(icon).SetAnchoredPosition(ground + Vec2(0, kSeedFall));
  TweenAnchoredPosition(icon, ground, 0.5f).OnComplete([&icon, plant = Ref(child)] {
    icon.SetActive(false);
    KillTweens(icon);
    // The crop may have been destroyed during the half second of the fall.
    if (!plant) return;
    plant->SetActive(true);
    plant->SetLocalScale(0.f);
    TweenScale(*plant, Vec3(1), 0.25f).SetEase(Ease::kInCirc);
  });
}

void Map_PlantController::ReleaseFood(float delay) {
  // Taking the pointer out makes later calls return early, as each cut piece of the same crop
  // calls this.
  const Ref<FlyToUI> carrier = std::exchange(flyToUI, nullptr);
  if (!carrier) return;
  carrier->Type = plantdata->type;
  SpawnFood(plantdata->type, carrier->object());
  carrier->object().SetParent(nullptr, Keep::kWorld);
  carrier->FlyUI(delay);
}

// Frees the plot for the next crop by clearing its pointer. The crop's own shared pointer keeps
// the record alive after it is erased from the array.
void Map_PlantController::Remove() {
  Map_GameDirection& director = *Map_GameDirection::Instance;
  director.ParticlePos[plantdata->land_no - 1]->SetActive(false);
  director.LandOrderObject[plantdata->land_no - 1]->m_RootPlanetControl = nullptr;
  director.PlantDataArray.erase(plantdata->no);
  std::erase(Map_FarmPlantGenerator::Instnace->MapPlantControllerList, this);
  Destroy(object());
}

void Map_DotweenMove::Be_Harvest() {
  const Ref<Map_PlantController> crop = object().GetInParents<Map_PlantController>();
  Object& mover = *object().Parent();
  PlaySound("scissors-paper1", AudioState::Repeat);
  // Read before the tweens start, so both heights count from the same level: from 1 with an
  // End_Value of 0.5 the piece rises to 1.5 and settles at 1.2.
  const float height = mover.Position().y;
  Sequence(mover)
      .Append(TweenMove(mover, Axis::kY, height + End_Value, 0.3f).SetEase(Ease::kOutSine))
      .Append(TweenMove(mover, Axis::kY, height + 0.2f, 0.15f).SetEase(Ease::kInSine));
  TweenRotate(mover, Map_GameDirection::Instance->BeCutAngle, Dur_Time);
  crop->ReleaseFood(Random().Range(Fly_Random.x, Fly_Random.y));
  mover.Parent()->Get<Collider>()->SetEnabled(false);
  // Later than the 0.45 seconds of the jump, yet with the default Fly_Random earlier than the
  // food's departure, which is why ReleaseFood detaches the food at once.
  DelaySeconds(0.75f, [crop] { crop->Remove(); });
}

void FlyToUI::FlyUI(float time) {
  Invoke("MainFn", time, [this] { MainFn(); });
}

Task<> FlyToUI::MainFn() {
  const Map_UImanager& screen = *Map_UImanager::Instance;
  Object& food = object();
  food.SetActive(true);
  TweenRotate(food, EndRot, 1);
  const Vec3 hop{Random().Range(screen.X_MoveRange.x, screen.X_MoveRange.y),
                 Random().Range(screen.Y_MoveRange.x, screen.Y_MoveRange.y), 0};
  co_await TweenMove(food, food.Position() + hop, 1).SetEase(screen.MoveUpEase);

  const Vec3 store = Map_GameDirection::Instance->StoreGesture->object().Position();
  TweenMove(food, store, screen.MoveToTargetTime).SetEase(screen.MoveTargetEase);
  // The move lasts just as long, so waiting for the scale is enough for both.
  co_await TweenScale(food, Vec3(0.65f), screen.MoveToTargetTime);

  PlaySound("cork-plug2");
  TweenScale(food, Vec3(3), 0.6f).SetEase(Ease::kInSine);
  co_await TweenMove(food, Axis::kY, store.y + 2, 0.6f).SetEase(Ease::kOutSine);
  co_await Seconds(0.15f);
  TweenScale(food, Vec3(1), 0.5f).SetEase(Ease::kOutSine);
  co_await TweenMove(food, Axis::kY, store.y, 0.6f).SetEase(Ease::kInSine);
  Rovo_LoadAssetBundleFBX::Instance().FreedAssetBundle(kFoodModels, fmt::format("Food{:03}", Type));
  Destroy(food);
}

}  // namespace marl
