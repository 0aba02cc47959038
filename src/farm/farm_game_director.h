// Brings the farm into the state that the save describes, and offers its pigs and screens a few services.
#pragma once

#include <array>
#include <functional>

#include "farm/farm_plan.h"
#include "pigs/game_director.h"
#include "pigs/particle_pool_manager.h"
#include "pigs/pig_born_position_manager.h"

namespace marl {

class Farm_PigController;

namespace farm_error {
inline constexpr int kTooYoung = 3, kPastureFull = 19, kTooManyFoods = 35, kStoreFull = 36;
inline constexpr int kNameTooLong = 82, kNameForbidden = 83, kNameEmpty = 85;
}  // namespace farm_error

class Farm_GameDirector : public PigSystem_GameDirector {
 public:
  static constexpr int kFarmItems = 1;  // for OtherDataManager::CheckItem

  static inline Ref<Farm_GameDirector> Instance;
  Farm_GameDirector() { Instance = this; }

  // Set by the layout
  Ref<Object> HobokuPlace, NavHobokuObj, IsNotHobokuHideObject, DefualtMoveObjectGroupRightPos;
  std::vector<ExpansionData> HobokuExpansions;         // from level 2 up
  std::array<std::vector<Ref<Object>>, 3> FarmFloors;  // plain, with the fast and with the slow bedding
  std::array<Ref<Object>, 3> Warehouses;               // by the food store's level
  std::vector<Ref<Object>> Fixtures;                   // stand still once the adornments are on
  Ref<PigSystem_ParticlePoolManager> ParticlePoolManager;

  bool isHoboku = false;  // the pasture exists
  int hobokuLevel = 1;

  // Areas
  PigPlace PlaceAt(float x) const {
    return isHoboku && x > farm_plan::kGrazingRange ? PigPlace::HOBOKU : PigPlace::FARM;
  }
  MinMaxData Floor(PigPlace place) const;
  MinMaxData WalkRange(PigPlace place, int piglevel) const { return farm_plan::WalkRange(Floor(place), piglevel); }
  Vec3 GetFarmHobokuRandomPos(const std::string& name, int piglevel, int number) const;

  // Piglets that were waiting for room: fetch them, then announce and place them.
  void CheckChildPig();
  Task<> CheckBornWaitPig();

  // Pigs
  static bool CheckClearPig();
  static PigData PigPiace(PigPlace pigPlace, const PigData& pigData);
  void PigShipmentEnd(Farm_PigController& pig);
  void Debug_remove(Farm_PigController& pig, const std::string& tagName);

  static void ErrorMessage(int code, Action call = {});
  static void DontSelling(Action call) { ErrorMessage(farm_error::kTooYoung, std::move(call)); }
  // What touches can reach: nothing in the clear view, and only the thing in hand while one is carried.
  static void UpdateTouchLayers(bool carrying);

  MinMaxData SpawnArea(const PigData& pig, int level) const override { return WalkRange(pig.place, level); }
  bool IsNewborn(const PigData& pig) const override;
  bool HoldsAllPigs() const override;
  void OnPigPickedUp() override;
  void CloseMiniInfo() override;
  std::vector<Ref<DragGesture>> PropGestures() const override;
  void ItemInHand(bool carried) override;
  MinMaxData CameraBounds() const override;
  bool AllowsCameraGesture(bool two_fingers) override;
  void OnCameraReset() override;

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void CheckFloor();
  void CheckHobokuSceneObject();
  void UpdateDB();
  void RemovePig(Farm_PigController& pig);

  Rovo_PigBornPositionManager rovo_PigBornPositionManager;
  std::vector<PigData> waitPigData;
  std::vector<int> waitPigs;  // the numbers that the last arrival check moved in
};

// The guide stands still on the farm.
class Farm_PelmoMoveController : public Component {
 public:
  bool isMove = false;
  void PelmoMove(Vec3) {}
};

void BuildFarmScene();

}  // namespace marl
