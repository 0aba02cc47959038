// The dung cleaner, a machine or a pig: it fetches the nearest dung, and goes home when there is none.
#pragma once

#include <map>

#include "pigs/pig_controller.h"

namespace marl {

class Farm_FunbaMainManager : public PigSystem_PigController {
 public:
  enum class FunbaturboKind { machine, Pig };

  static inline Ref<Farm_FunbaMainManager> Instance;

  FunbaturboKind SetFunbaturboKind = FunbaturboKind::machine;
  std::map<int, float> CallItemSpeedData;  // by item number
  Vec3 GetFunbaSize{0};                    // the room that it needs

  void GoClearUnchi();
  void PigStartStates();
  void PigMoveControl(float speed, const std::string& states) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // It answers no touches.
  void OnEnable() override {}
  void OnDisable() override {}
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  bool IsPig() const { return SetFunbaturboKind == FunbaturboKind::Pig; }
  void Shove(const Collision& collision);
  void MoodControl(int points);

  int item_no_ = 0;
  Vec3 InitialPos{0}, followPos{0};
  bool isBack = false;  // on its way home
};

}  // namespace marl
