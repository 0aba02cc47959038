// A building site. When its hour is up it sparkles, some as a gift box, until a tap completes the building.
#pragma once

#include "datastore/records.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "map/touch/map_touchable.h"

namespace marl {

// Its own renderer is the scaffolding.
class ConstructionController : public MapTouchable {
 public:
  // Shows the site for a record.
  void InitSetting(const BuildingData& record);
  void BeTap();
  int SecondsLeft() const;
  bool ComesAsGift() const;

  void FinishConstruction();
  void OpenGift();
  void FadeOut() { FadeGift(0); }
  void FadeIn() { FadeGift(1); }
  // Makes it ready for the next level.
  void ReSetting();

  BuildingData building_data;
  Ref<Object> Gift;
  Ref<Animator> anim;
  Ref<ParticleSystem> Shine, Burst;

 private:
  void OnTap() override;
  bool KeepsDrag() const override;
  Task<> AwaitCompleteDate();
  void ShineingBuilding();
  void Idle_Shake();
  void FadeGift(float alpha);
};

}  // namespace marl
