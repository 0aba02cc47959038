/*
 * Keeps the dung objects, their list and their saved rows in step. New dung gets its row first and
 * then its object through Add, while saved dung already has a row and goes to Add directly. A tap
 * and the cleaner both end in DeleteUnchi, which drops the row and the list entry at once and
 * leaves the object to shrink away.
 */
#include "farm/dung/unchi_generator.h"

#include "datastore/numbers.h"
#include "farm/dung/funba_main_manager.h"
#include "farm/farm_game_director.h"
#include "farm/farm_layout.h"
#include "farm/items/item_mode_manager.h"
#include "farm/position_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "ui/sound/sound_controller.h"

namespace marl {
namespace {

constexpr int kSweepSound = 42;

void CallCleaner() {
  if (Farm_FunbaMainManager::Instance) Farm_FunbaMainManager::Instance->GoClearUnchi();
}

}  // namespace

void Farm_UnchiController::Awake() {
  getTapGesture->tapped.Add(this, [this] {
    // Taps during the closing animation must not raise the badge count again.
    if (!IsClear) return;
    OtherDataManager::GetInstance().SetBadgeCountUp(badge::kDungCleared);
    DeleteUnchi(false);
  });
}

void Farm_UnchiController::DeleteUnchi(bool by_cleaner) {
  IsClear = false;
  PlaySound(kSweepSound, AudioState::DefendOverwrite);
  Farm_PositionDataManager::DeleteUnchiData(id);
  // The object outlives its clearing by MoveYSpeed, so its collider goes now.
  Get<Collider>()->SetEnabled(false);
  TweenMove(object(), Axis::kY, MoveYHight, MoveYSpeed);
  TweenScale(body->object(), Vec3(0), MoveYSpeed).SetEase(Ease::kInBack);
  sparkle->Play();
  // Must precede CallCleaner, whose search would otherwise find this dung again.
  Farm_UnchiGenerator::Instance->UnchiDataDelete(*this);
  if (!by_cleaner) CallCleaner();
  Destroy(object(), MoveYSpeed);
}

void Farm_UnchiGenerator::Awake() { isAir = !Farm_ItemModeManager::CheckItemDataContent(item::kSicknessGuard); }

void Farm_UnchiGenerator::DropUnchi(const Object& pig, const PigData& data) {
  const Vec3 spot =
      DropSpot(pig.Position(), pig.Forward(), UnchiDis, Farm_GameDirector::Instance->Floor(PigPlace::FARM));
  Add(Farm_PositionDataManager::CreatUnchiData(data.no, spot), spot, data).object().SetLocalRotation(pig.Rotation());
  CallCleaner();
}

Vec3 Farm_UnchiGenerator::DropSpot(Vec3 pig_position, Vec3 pig_forward, float distance, const MinMaxData& farm) {
  // A pig at (2, 0.3, 1) facing (0, 0, 1) with distance 0.55 gives (2, 0, 0.45), which is then
  // clamped to the farm.
  return farm.Clamp((pig_position - pig_forward * distance) * Vec3(1, 0, 1));
}

// No cleaner is called here; its Start looks at the list itself.
void Farm_UnchiGenerator::DataAddUnchi(int id, Vec3 pos, int oya) {
  Add(id, {pos.x, 0, pos.z}, PigDataManager::GetInstance().GetPigData(oya));
}

Farm_UnchiController& Farm_UnchiGenerator::Add(int id, Vec3 pos, const std::optional<PigData>& maker) {
  const auto dung = Instantiate(BuildDung, *UnchiGroup);
  dung->id = id;
  dung->object().SetLocalPosition(pos);
  dung->UnchiParticle->object().SetActive(isAir);
  // Its maker may have been sold since.
  if (maker && maker->bType == maker->nType && UnchiColorManager.contains(maker->bType)) {
    const ColorData& colors = UnchiColorManager.at(maker->bType);
    dung->UnchiParticle->effect.colors = {colors.UnchiParticle};
    dung->body->OwnMaterial()->SetColor(colors.dung);
  }
  AllUnchi.push_back(dung);
  return *dung;
}

void Farm_UnchiGenerator::UnchiDataDelete(const Farm_UnchiController& dung) {
  std::erase_if(AllUnchi, [&](const auto& listed) { return listed == &dung; });
}

}  // namespace marl
