/*
 * Draws random spawn points inside each pig's area, trying to keep clear of fixed obstacles and of
 * other pigs. GeneratePoints handles a whole batch and adds each point to the list that the next
 * one is checked against; the other two public methods place pigs among those already in the
 * scene. After kMostDraws failed rounds, both ways settle for the choice of Roomiest.
 * GeneratePoints also sets pigradius, which the others read as it was left: before the first batch
 * it is 0, and no distance between pigs is asked for.
 */
#include "pigs/pig_born_position_manager.h"

#include "content/loaders/item_manager.h"
#include "engine/base/random.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/scene_names.h"
#include "pigs/game_director.h"

namespace marl {
namespace {

using Manager = Rovo_PigBornPositionManager;

constexpr int kMostDraws = 60;

float EitherWay(float distance) { return Random().Chance(0.5) ? distance : -distance; }

// Draws from the enclosing cube and rejects what lies outside the sphere, which keeps the spread
// even. A draw of (0.9, 0.9, 0.9) has the squared length 2.43 and is thrown away.
Vec3 InsideUnitSphere() {
  while (true) {
    const Vec3 point{Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)};
    if (SqrMagnitude(point) <= 1) return point;
  }
}

// Remembers, of the points that failed, the one furthest from every pig.
class Roomiest {
 public:
  explicit Roomiest(const std::vector<Vec3>& pigs) : pigs_(pigs) {}

  void Offer(Vec3 point) {
    // Room is the squared distance to the nearest pig; obstacles play no part in it. As room_
    // starts at -1, the first offer is kept even if it lies exactly on a pig.
    float room = std::numeric_limits<float>::max();
    for (const Vec3& pig : pigs_) room = std::min(room, SqrMagnitude(point - pig));
    if (room <= room_) return;
    room_ = room;
    best = point;
  }

  Vec3 best{0};

 private:
  const std::vector<Vec3>& pigs_;
  float room_ = -1;
};

}  // namespace

std::vector<PigData> Rovo_DBCheck::LivePigs(PigPlace place) {
  std::vector<PigData> pigs;
  for (const auto& [no, pig] : PigDataManager::GetInstance().GetAllPigData(PigState::ALIVE, place)) pigs.push_back(pig);
  return pigs;
}

std::vector<Vec3> Manager::GeneratePoints(const std::vector<PigData>& data, const std::string& scene) {
  if (data.empty()) return {};
  const PigSystem_GameDirector& director = *PigSystem_GameDirector::Current;
  const bool on_farm = scene == scene_name::kFarm;
  pigradius = on_farm ? 2 : 1;
  const Obstacles fixed = on_farm ? FarmObstacles() : Obstacles();
  std::vector<Vec3> points;
  bool has_newborn = false;
  for (const PigData& pig : data) {
    const int level = Rovo_DBCheck::CheckPigLevel(pig);
    if (on_farm && level == 1 && director.IsNewborn(pig)) {
      // The exchange yields the old value, so only the first newborn gets the fixed point itself.
      // Later ones land on one of four spots around it, without a conflict check.
      const bool is_first = !std::exchange(has_newborn, true);
      points.push_back(kFirstPigletPoint + (is_first ? Vec3(0) : Vec3{EitherWay(1.21f), 0, EitherWay(1.24f)}));
    } else {
      points.push_back(DrawBatchPoint(director.SpawnArea(pig, level), fixed, points));
    }
  }
  return points;
}

std::vector<Vec3> Manager::WaitPigGeneratePoints(const std::vector<PigData>& waitPigData,
                                                 const std::vector<Vec3>& scenePigData) const {
  const Obstacles fixed = FarmObstacles();
  std::vector<Vec3> points;
  for (const PigData& pig : waitPigData) {
    points.push_back(DrawSinglePoint(PigSystem_GameDirector::Current->SpawnArea(pig, 1), fixed, scenePigData));
  }
  return points;
}

Vec3 Manager::SquarePigGeneratePoints(const PigData& errorPigData, const std::vector<Vec3>& scenePigData) const {
  const int level = Rovo_DBCheck::CheckPigLevel(errorPigData);
  return DrawSinglePoint(PigSystem_GameDirector::Current->SpawnArea(errorPigData, level), {}, scenePigData);
}

Manager::Obstacles Manager::FarmObstacles() const {
  Obstacles obstacles{{kCleanerHome, pigradius * pigradius}};
  const auto saved = gamestate::Store().GetDecoData().value_or(std::map<int, Vec3>());
  for (const int item : Rovo_ItemManager::Instance().SwitchedOn(adornment_type::kDecoration)) {
    const DecoSetData* record = AdornmentSettings().DecoData.Find(item);
    // Conflict compares CheckRange with a squared distance, so the table's value counts as already
    // squared. A decoration without a saved position is left out.
    if (record && saved.contains(item)) obstacles.push_back({saved.at(item), record->CheckRange});
  }
  return obstacles;
}

// Gives the first conflict found, obstacles before pigs, not the closest one. A point exactly at
// the limit passes: with pigradius 2, a squared distance of 4 is allowed and 3.9 is not.
std::optional<float> Manager::Conflict(Vec3 point, const Obstacles& fixed, const std::vector<Vec3>& pigs) const {
  for (const Obstacle& obstacle : fixed) {
    if (const float d = SqrMagnitude(point - obstacle.position); d < obstacle.squared_range) return d;
  }
  for (const Vec3& pig : pigs) {
    if (const float d = SqrMagnitude(point - pig); d < pigradius * pigradius) return d;
  }
  return std::nullopt;
}

Vec3 Manager::DrawBatchPoint(const MinMaxData& area, const Obstacles& fixed, const std::vector<Vec3>& placed) const {
  Roomiest fallback(placed);
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec3 fresh = placed.size() == 1 ? FirstPos(area) : RandomVector(area.RandomPoint(kPigGroundY), area);
    const std::optional<float> too_close = Conflict(fresh, fixed, placed);
    if (placed.empty() || !too_close) return fresh;
    // The step is the squared distance rounded to hundredths: 2.347 shifts the second try by 2.35
    // either way on x and z, before clamping and jitter.
    const float step = std::nearbyint(*too_close * 100) / 100;
    const Vec3 near = RandomVector(area.Clamp(fresh + Vec3{EitherWay(step), 0, EitherWay(step)}), area);
    if (!Conflict(near, fixed, placed)) return near;
    fallback.Offer(fresh);
    fallback.Offer(near);
  }
  return fallback.best;
}

Vec3 Manager::DrawSinglePoint(const MinMaxData& area, const Obstacles& fixed, const std::vector<Vec3>& pigs) const {
  Roomiest fallback(pigs);
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec3 point = area.RandomPoint(kPigGroundY);
    if (pigs.size() == 1 || !Conflict(point, fixed, pigs)) return point;
    fallback.Offer(point);
  }
  return fallback.best;
}

Vec3 Manager::FirstPos(const MinMaxData& area) {
  const Vec3 corners[] = {{area.MaxX, kPigGroundY, area.MaxZ},
                          {area.MinX, kPigGroundY, area.MinZ},
                          {area.MaxX, kPigGroundY, area.MinZ},
                          {area.MinX, kPigGroundY, area.MaxZ}};
  return Random().Pick(corners);
}

Vec3 Manager::RandomVector(Vec3 pos, const MinMaxData& area) const {
  const Vec3 jitter = InsideUnitSphere() * pigradius;
  // Clamping comes last because the jitter can push a point over the area's edge. The jitter's
  // height is dropped.
  return area.Clamp({pos.x + jitter.x, kPigGroundY, pos.z + jitter.z});
}

}  // namespace marl
