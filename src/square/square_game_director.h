// Sets the breeding square up for its level, and decides which of its pigs are shown, and where.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pigs/game_director.h"

namespace marl {

class Square_GameDirector : public PigSystem_GameDirector {
 public:
  static inline Ref<Square_GameDirector> Instance;
  Square_GameDirector() { Instance = this; }

  // Set by the layout
  Ref<Object> FastBornFloor;
  std::vector<ExpansionData> PairLimitMoveObjectManagerData;  // for each number of places, from 1

  // The square's pigs as they were loaded, and the males rented since. A pig in the scene has the newer flags.
  std::vector<PigData> pigDataArr;

  // Lists
  std::vector<PigData> GetPigDatas(int sex) const;
  std::vector<PigData> MaleManager() const;
  static std::vector<StringMap> PairEndHistory();
  // Each comes once for every pair that is past its courtship.
  std::vector<PigData> CheckPairMalePigs(int isRental) const;
  std::vector<PigData> CheckPairFemalePigs() const;
  static IntMap GetGrowStopTime(const PigData& pig);  // "hour" and "min" in the square
  static int GetGroundExtensionType();

  // Takes a pig out of the scene: after its shipment, or because another owner has rented it.
  void PigShipmentEnd(class Square_PigController& pig);
  void DeleteRentalPig();

  MinMaxData GenderArea(bool is_male) const;
  Vec3 GetGenderRandomPos(int sex, int corner) const { return GenderArea(sex == PigData::kMale).Corner(corner); }
  MinMaxData SpawnArea(const PigData& pig, int level) const override;
  MinMaxData CameraBounds() const override;
  bool HoldsAllPigs() const override;
  void CloseMiniInfo() override;

 private:
  void Awake() override;
  void Start() override;

  void CheckSceneObject(int level);
  void CheckPairLimit(int limit) { PairLimitMoveObjectManagerData.at(limit - 1).Apply(); }
  Task<> CheckStart();

  void InitPigs();
  void UpdateDB();
  void FillFreeRoom(std::vector<PigData> pigDataCheck);
  void UpdatePairDB(const PigData& pig, const std::string& pairDate = "", int place = 0);
  std::vector<PigData> OncePerOldPair(const std::vector<PigData>& pigs) const;

  std::vector<StringMap> getCheckPairInfo;
  std::vector<int> getRenTalId;
};

}  // namespace marl
