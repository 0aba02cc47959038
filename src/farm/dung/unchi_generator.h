// The dung on the farm: dropped by pigs or loaded from the save, and cleared by a tap or by the cleaner.
#pragma once

#include <map>
#include <vector>

#include "datastore/records.h"
#include "engine/input/gestures.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "pigs/pig_space.h"

namespace marl {

class Farm_UnchiController : public Component {
 public:
  Ref<TapGesture> getTapGesture;
  Ref<Renderer> body;
  Ref<ParticleSystem> UnchiParticle, sparkle;
  float MoveYHight = 1.4f, MoveYSpeed = 0.5f;

  int id = 0;           // its row
  bool IsClear = true;  // it may still be cleared

  void DeleteUnchi(bool by_cleaner);

 private:
  void Awake() override;
};

class Farm_UnchiGenerator : public Component {
 public:
  struct ColorData {
    Color UnchiParticle, dung;
  };

  static inline Ref<Farm_UnchiGenerator> Instance;
  Farm_UnchiGenerator() { Instance = this; }

  Ref<Object> UnchiGroup;
  std::map<int, ColorData> UnchiColorManager;  // of the few kinds whose dung is special
  float UnchiDis = 0.55f;                      // behind a grown pig's rump

  std::vector<Ref<Farm_UnchiController>> AllUnchi;

  void DropUnchi(const Object& pig, const PigData& data);
  // On the ground `distance` behind a pig, kept within the farm.
  static Vec3 DropSpot(Vec3 pig_position, Vec3 pig_forward, float distance, const MinMaxData& farm);
  void DataAddUnchi(int id, Vec3 pos, int oya);
  void UnchiDataDelete(const Farm_UnchiController& dung);

 private:
  void Awake() override;
  Farm_UnchiController& Add(int id, Vec3 pos, const std::optional<PigData>& maker);

  bool isAir = true;  // the fumes show
};

}  // namespace marl
