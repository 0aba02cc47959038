/*
 * Shows a plot's state through its colour and collider and answers the player's touch. A press
 * deals with ripe crops by drawing the sickle, and a tap deals with empty and growing ones by
 * opening a view on the shared screen. An empty plot that is tapped becomes the screen's LandTemp,
 * the plot that awaits a seed. The unlock flag is a copy of what the store says, refreshed by
 * ResetMat(true).
 */
#include "map/crops/land_controller.h"

#include "content/text/localization_manager.h"
#include "engine/physics/physics.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/plant_data_manager.h"
#include "map/camera/camera_pinch_zoom.h"
#include "map/cropscreen/map_ui_manager.h"
#include "map/map_game_direction.h"
#include "map/touch/mapscene_raycast.h"
#include "ui/ads/ad_manager.h"
#include "ui/popups/info_canvas_controller.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr int kUsePermitText = 113;

void DrawSickle(Vec3 goal) {
  Object& sickle = *Map_UImanager::Instance->Sickle;
  sickle.SetActive(true);
  sickle.SetPosition(goal);
  CameraPinchZoom::instance->TargetZoom(map::kFocusZoom, goal);
  KillTweens(sickle);
  TweenScale(sickle, Vec3(1), 0.2f).SetEase(Ease::kOutBack);
}

}  // namespace

void Map_LandCotroller::SetChangeColor(bool highlighted) {
  changeColor = highlighted;
  Material& material = *Get<Renderer>()->OwnMaterial();
  // Leaves the collider as it is; only the way back to a normal colour switches it.
  if (highlighted) return material.SetColor(BeOverlap);
  const bool is_usable = unlock && OtherDataManager::GetInstance().IsStartPlant();
  material.SetColor(is_usable ? Ori : UnlockGreen);
  col->SetEnabled(is_usable);
}

void Map_LandCotroller::ResetMat(bool frontend) {
  if (frontend) unlock = PlantDataManager::GetInstance().IsUnlockPlantLand(land_number);
  SetChangeColor(changeColor);
}

bool Map_LandCotroller::KeepsDrag() const { return Map_UImanager::Instance->Sickle->ActiveSelf(); }

void Map_LandCotroller::OnPress() {
  const Ray ray = Camera::Main()->ScreenPointToRay(Touch::PrimaryPosition());
  const auto hit = Physics::Raycast(ray, map::kRayLength, LayerBit(map::kSickleRangeLayer));
  if (!hit) return;
  // IsFull is asked first because an empty plot has no crop to ask for its ripeness.
  if (!IsFull() || !m_RootPlanetControl->IsRipe()) {
    // The same press is about to clear every highlight.
    DelayFrames(1, [this] { SetChangeColor(true); });
  } else if (hit->object->name == map::kSickleRangeName) {
    DrawSickle(hit->point + MapsceneRaycast::Instance->offset);
  }
}

void Map_LandCotroller::OnTap() {
  Map_UImanager& screen = *Map_UImanager::Instance;
  screen.IsReady = Ads().IsReady();
  if (!unlock || (IsFull() && m_RootPlanetControl->IsRipe())) return;
  PlaySound("click");
  if (IsFull()) {
    screen.ShowCrop(*m_RootPlanetControl);
  } else {
    // Only one plot awaits a seed, so the earlier one loses its highlight first. When it is this
    // same plot, the call further down sets the highlight again.
    if (screen.LandTemp) screen.LandTemp->SetChangeColor(false);
    screen.LandTemp = this;
  }
  SetChangeColor(true);
  screen.SwitchFeatures(IsFull() ? Map_UImanager::kGrowthView : Map_UImanager::kSeedView, object());
}

void Map_LandCotroller::FirstObstacle() { HighlightWithObstacle(0, Map_GameDirection::Instance->RockMat); }
void Map_LandCotroller::SecondObstacle() { HighlightWithObstacle(1, Map_GameDirection::Instance->RockMat2); }

// Plots are numbered from 1 but the array starts at 0. changeColor stays untouched, so the next
// ResetMat takes this colour away again unless the plot was highlighted anyway.
void Map_LandCotroller::HighlightWithObstacle(int index, const MaterialPtr& material) {
  Get<Renderer>()->OwnMaterial()->SetColor(BeOverlap);
  Object& slot = Map_GameDirection::Instance->LockObject[land_number - 1]->Child(index);
  for (const auto& renderer : slot.GetAllInChildren<Renderer>()) renderer->SetMaterial(material);
}

void Map_LandCotroller::CheckBuyLand() {
  // Captures the number, not the plot. The land is unlocked before the loop, because
  // ResetMat(true) reads the unlocked state back from the store.
  const auto use_permit = [number = land_number] {
    OtherDataManager& other = OtherDataManager::GetInstance();
    other.SetUserItemNum(map::kPlotPermit, other.GetUserItemNum(map::kPlotPermit) - 1);
    PlantDataManager::GetInstance().UnlockPlantLand(number);
    for (const auto& plot : Map_GameDirection::Instance->LandOrderObject) plot->ResetMat(true);
  };
  Messages().ShowMessage(Tr("common", kUsePermitText), use_permit, {}, 40);
}

}  // namespace marl
