// The player's pigs on the map: small ones that wander about their areas, and the pairs at their places in the square.
#pragma once

#include <array>

#include "datastore/records.h"
#include "engine/animation/animator.h"
#include "engine/canvas/graphic.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particle_system.h"

namespace marl {

// On a walking pig's root: idles and walks by turns.
class MapPigAnimatorControl : public Component {
 public:
  enum State { kIdle, kWalk, kSit };

  PigData data;
  Vec2 TimeRnage{2, 6};  // seconds between changes

 private:
  // The cycle begins anew whenever the pig is shown, since hiding it ends its routines.
  void OnEnable() override;
  void Update() override;
  void ChangeAnim(bool RanPlay);
  void RandomWalk();
  void CancelWalk();

  int ran_value = kIdle;
};

class MapPigGenerate : public Component {
 public:
  static inline Ref<MapPigGenerate> Instance;

  enum class Effect { kNone, kDropIn, kJumpAway };

  // Where one group of pigs lives.
  struct Pen {
    Ref<Object> building;
    std::string agent_type;
    std::array<Rect, 3> area;  // world x and z, by level from 1
    int level = 1;
  };

  void GeneratePig();
  void UpdateDB() { GeneratePig(); }
  void generate(const PigData& data);
  void generatePair(int place, const PigData& data, const std::string& pairDate, bool rental);
  void GenerateForMaleSquare(int ntype);
  void PigListActiveControl(int no, bool pig_active, Effect anime_effect);
  Vec2 RandomActionArea(const PigData& data);
  static int CheckPastMinute(const std::string& pairDate);
  void UpdateHeart(Image& heart, double bornTime, double currentTime) const;

  // Set by the layout
  std::function<Ref<MapPigAnimatorControl>()> PigCopyObject;
  Pen farm, pasture, square_males, square_females;
  float InsScale = 0.35f;
  std::vector<Ref<ParticleSystem>> Pairing;  // these two by pairing place
  std::vector<Ref<Image>> Heart;
  std::array<SpritePtr, 2> HeartSprite;  // full, filling

  std::vector<Ref<MapPigAnimatorControl>> PigCopyObjectList;
  int TempTruckPigNo = 0;
  Ref<Object> TempTruckPig;

 private:
  void Awake() override;
  void Start() override { GeneratePig(); }
  Pen* PenOf(const PigData& data);
  Ref<MapPigAnimatorControl> CreateWalker(const PigData& data);
  void GenerateSquarePig(const PigData& pig, const std::vector<StringMap>& pairs);
  Object& PlacePairedPig(const PigData& data, Vec3 position);

  bool once = false;  // a pig has jumped away
};

}  // namespace marl
