// A pig of the breeding square: it keeps to the side of its sex, looks for a partner while held, stands still at a
// pairing place, and gives birth at a tap.
#pragma once

#include <array>
#include <vector>

#include "pigs/pig_controller.h"

namespace marl {

class Square_OutlineEffect;
class Square_UIMiniPIgInfoManager;

namespace agent_type {
inline constexpr char kSquareMaleFence[] = "Default_SquareMale", kSquareFemaleFence[] = "Default_SquareFamale";
}

// For one square level: the boxes that a pig rubbing itself against a fence is put back into. Each box runs in x
// from point 0's x to point 1's x, and in z from point 1's z to point 0's z.
struct GrazingBackPositionData {
  std::string SceneLevel;
  std::array<Vec3, 2> FBGrindingBackPosition, RLGrindingBackPosition;
};
// For one square level: where rubbing ends, z from element 0 to element 1 and x from element 1 to element 0.
struct GrazingCheckDistanceaData {
  std::string SceneLevel;
  std::array<float, 2> FarmGrindingDisZ, FarmGrindingDisX;
};

class Square_PigController : public PigSystem_PigController {
 public:
  // Set by the layout and the spawner; the tables hold one entry for each square level.
  std::vector<GrazingBackPositionData> MaleGrazingBackPosition, FamaleGrazingBackPosition;
  std::vector<GrazingCheckDistanceaData> MaleGrazingCheckDis, FamaleGrazingCheckDis;
  Ref<Square_UIMiniPIgInfoManager> SquareUIMiniPIgInfoManager;
  Ref<Square_OutlineEffect> GetOutline;
  std::string bornTimeMain;  // the date of a mother's pairing

  bool IsMale() const { return data.sex == PigData::kMale; }
  // An index into the tables above.
  static int expansionLevel();

  // Pairing. PairingManager is for a pig that was free until now.
  void StandAt(int place);
  void PairingManager(int place);
  void UpdateHeartUI();
  void PairTutorialEnd();

  // Opens its information; or, for a mother who is due, begins the birth.
  void OneTapEvent();
  void OneTapEventForItem(Vec2 touch_pos) { ShowInfo(true, touch_pos); }

  void PigLifeStates() override;
  void PigMoveControl(float speed, const std::string& states) override;
  void doIdle(bool onlyAnimation, float time, const std::string& state = "") override;
  // The area follows where it stands, whatever its sex.
  MinMaxData GetPigMoveMinMaxPos(const std::string& place = "") override;

 private:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  void OneTappedHandle() override;
  void Release(const Pointers& pointers) override;
  void CheckGrindinng() override;
  MinMaxData BackBox() const;  // for the fence it rubs itself against
  void TriggerContorl(const std::string& tagName, Object& obj) override;
  void TruckGo() override;

  void UseOwnAgentType();
  void CheckArrival();
  void InitializationRelease();
  void ShowInfo(bool firstVaccination, Vec2 touch_pos);

  void SeekPartner();
  void ChoosePartner(Ref<Square_PigController> partner);
  void PigPairSystem(Square_PigController& other);
  Task<> GiveBirth();
  void PairEndWakeUp();
  Task<> PairEndIdle();

  Ref<Square_PigController> otherPig;  // the partner that it is being held against
  int place_ = 0;
};

}  // namespace marl
