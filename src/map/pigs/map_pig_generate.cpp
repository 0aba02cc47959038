/*
 * Puts the player's pigs on the map and keeps them wandering. Awake has to run before GeneratePig,
 * because the levels it reads decide the area from which each pig's random points are drawn.
 * GeneratePig goes through the pigs by place and turns them into walkers, or, for pairs in the
 * square, into standing couples and sitting mothers. Walkers made by generate go into
 * PigCopyObjectList, where PigListActiveControl finds them by number for the truck's trips. Each
 * walker then runs its own timer that switches between walking and idling, and asks MapPigGenerate
 * where to go next.
 */
#include "map/pigs/map_pig_generate.h"

#include "content/loaders/model_loader.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "map/map_game_direction.h"
#include "pigs/pair_time_manager.h"

namespace marl {
namespace {

using enum PigDataManager::RentalStatus;

constexpr int kMale = 0, kFemale = 1;
constexpr int kCourtingMinutes = 10;
constexpr float kPairedScale = 0.35f;  // whatever the walkers' scale
constexpr float kCoupleGap = 0.15f, kDropHeight = 1.26f, kArrivalRadius = 0.2f;
constexpr float kPairedHeight = 0;  // the square's ground, in the space of the square's group

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }
auto TruckStatus(const PigData& pig) { return Pigs().GetRentalPigStatusForTruckAnimation(pig.no); }

std::vector<PigData> LivePigs(PigPlace place) {
  std::vector<PigData> pigs;
  for (const auto& entry : Pigs().GetAllPigData(PigState::ALIVE, place)) pigs.push_back(entry.second);
  return pigs;
}

}  // namespace

void MapPigGenerate::Awake() {
  Instance = this;
  OtherDataManager& other = OtherDataManager::GetInstance();
  farm.level = other.GetFarmLevel();
  pasture.level = other.GetHobokuLevel();
  square_males.level = square_females.level = other.GetSquareLevel();
  for (const PigPlace place : {PigPlace::FARM, PigPlace::HOBOKU}) Pigs().UpdatePigStatus(PigState::ALIVE, place);
}

void MapPigGenerate::GeneratePig() {
  // An error ends the pass but keeps the pigs already made.
  IgnoreErrors([this] {
    const auto pairs = gamestate::Store().GetPairs();
    for (const PigData& pig : LivePigs(PigPlace::FARM)) generate(pig);
    for (const PigData& pig : LivePigs(PigPlace::HOBOKU)) generate(pig);
    for (const PigData& pig : LivePigs(PigPlace::LAND)) GenerateSquarePig(pig, pairs);
    for (const PigData& pig : LivePigs(PigPlace::RENT)) {
      // A lent pig gets its walker even while it is away, just hidden, so that BringPigBack has
      // one to show when the truck returns.
      generate(pig);
      PigListActiveControl(pig.no, TruckStatus(pig) == CAMEBACK, Effect::kNone);
    }
  });
}

void MapPigGenerate::GenerateSquarePig(const PigData& pig, const std::vector<StringMap>& pairs) {
  const std::string number = std::to_string(pig.no);
  bool is_paired = false;
  for (const StringMap& pair : pairs) {
    const bool is_mother = pair.at("mother_no") == number;
    if (!is_mother && pair.at("father_no") != number) continue;
    is_paired = true;
    // The last argument marks a father that belongs to another owner. The store's numbers are
    // text, so they are compared as text.
    generatePair(ParseInt(pair.at("place")), pig, pair.at("pairDate"),
                 !is_mother && pair.at("father_ownerno") != std::to_string(gamestate::OwnerNo()));
  }
  if (!is_paired) generate(pig);
  if (TruckStatus(pig) == DEPARTURED) PigListActiveControl(pig.no, false, Effect::kNone);
}

// Null for any other place, or for a pig in the square whose sex is neither value.
// RandomActionArea then gives the origin, and CreateWalker leaves the walker without a building.
MapPigGenerate::Pen* MapPigGenerate::PenOf(const PigData& data) {
  const PigPlace place = data.place;
  if (place == PigPlace::FARM) return &farm;
  if (place == PigPlace::HOBOKU) return &pasture;
  if (place != PigPlace::LAND && place != PigPlace::RENT) return nullptr;
  return data.sex == kFemale ? &square_females : data.sex == kMale ? &square_males : nullptr;
}

Vec2 MapPigGenerate::RandomActionArea(const PigData& data) {
  const Pen* pen = PenOf(data);
  if (!pen) return Vec2(0);
  // Levels count from 1: level 3 reads area 2. A level of 0, or one past the last area, makes at()
  // throw.
  const Rect& area = pen->area.at(pen->level - 1);
  return {Random().Range(area.Min().x, area.Max().x), Random().Range(area.Min().y, area.Max().y)};
}

Ref<MapPigAnimatorControl> MapPigGenerate::CreateWalker(const PigData& data) {
  LayoutScope scope;
  const auto walker = PigCopyObject();
  walker->data = data;
  Object& root = walker->object();
  Object& model = SpawnPig(data.nType, root);
  model.SetLocalScale(model.LocalScale() * InsScale);
  // The root brings a plain round shadow, which costs next to nothing.
  for (const auto& renderer : model.GetAllInChildren<Renderer>()) renderer->casts_shadow = false;
  if (const Pen* pen = PenOf(data)) {
    root.SetParent(pen->building);
    // A lent pig walks the males' ground of the square, whatever its sex.
    root.Get<NavAgent>()->agent_type = data.place == PigPlace::RENT ? square_males.agent_type : pen->agent_type;
  }
  const Vec2 point = RandomActionArea(data);
  root.SetPosition({point.x, 0, point.y}).SetEuler({0, Random().Range(0, 360), 0});
  return walker;
}

void MapPigGenerate::generate(const PigData& data) { PigCopyObjectList.push_back(CreateWalker(data)); }

// This walker stays out of PigCopyObjectList, so PigListActiveControl cannot find it. TempTruckPig
// is the handle by which TruckNavArriveSquare destroys it.
void MapPigGenerate::GenerateForMaleSquare(int ntype) {
  PigData male;
  male.nType = ntype;
  male.place = PigPlace::LAND;
  male.sex = kMale;
  TempTruckPig = CreateWalker(male)->object();
}

// Under the square itself, not its body, so that a tap's swell leaves the pairs alone.
Object& MapPigGenerate::PlacePairedPig(const PigData& data, Vec3 position) {
  const Ref<Object> square = Map_GameDirection::Instance->SquareGesture->object().Parent();
  // The pair's spot is given in the world's space but the pig is placed in the square's, so it is
  // converted first and its height then put on the ground.
  Vec3 place = square->InverseTransformPoint(position);
  place.y = kPairedHeight;
  return SpawnPig(data.nType, square).SetLocalScale(kPairedScale).SetEuler({0, 90, 0}).SetLocalPosition(place);
}

// A pair has two stages. While courting, both pigs stand at the pair's spot, the female 0.15 to
// the north and the male 0.15 to the south. Later the mother sits there alone under her heart and
// the father walks the square again, unless he is lent and not yet ready to go home, when he is
// not made at all. Pigs placed at the spot are not in PigCopyObjectList.
void MapPigGenerate::generatePair(int place, const PigData& data, const std::string& pairDate, bool rental) {
  const Vec3 spot = Map_GameDirection::Instance->PairPos.at(place)->Position();
  // Minutes are rounded down, so 599 seconds count as 9 and the pair is still courting, while 600
  // count as 10 and it is not.
  if (CheckPastMinute(pairDate) < kCourtingMinutes) {
    Pairing.at(place)->Play();
    PlacePairedPig(data, spot + kForward * (data.sex == kFemale ? kCoupleGap : -kCoupleGap));
  } else if (data.sex == kFemale) {
    Image& heart = *Heart.at(place);
    heart.object().Parent()->SetActive(true);
    UpdateHeart(heart, PigSystem_PairTimeManager::BornTime(data),
                PigSystem_PairTimeManager::CurrentBornTime(data, pairDate));
    if (const auto animator = PlacePairedPig(data, spot).Get<Animator>())
      animator->SetInteger("State", MapPigAnimatorControl::kSit);
  } else if (data.sex == kMale && (!rental || TruckStatus(data) == READY_COMEBACK)) {
    generate(data);
  }
}

int MapPigGenerate::CheckPastMinute(const std::string& pairDate) {
  return static_cast<int>(Util::PastGmtTimeCheck(pairDate) / 60);
}

// The heart fills as currentTime falls: with a bornTime of 7200 and a currentTime of 1800 it is
// 0.75 full and shows sprite 1. At 0 or below, the clamp gives exactly 1, which selects sprite 0.
void MapPigGenerate::UpdateHeart(Image& heart, double bornTime, double currentTime) const {
  heart.fill_amount = Clamp01(1 - static_cast<float>(currentTime) / static_cast<float>(bornTime));
  heart.SetSprite(HeartSprite[heart.fill_amount == 1 ? 0 : 1]);
}

void MapPigGenerate::PigListActiveControl(int no, bool pig_active, Effect anime_effect) {
  const auto found = std::ranges::find(PigCopyObjectList, no, [](const auto& pig) { return pig->data.no; });
  // Pairs standing or sitting at their spot end here too, since they have no walker.
  if (found == PigCopyObjectList.end()) return;
  const Ref<Object> root = (*found)->object();
  const auto agent = root->Get<NavAgent>();

  if (anime_effect == Effect::kJumpAway) {
    // An enabled agent would hold the pig to the ground against the tween.
    agent->SetEnabled(false);
    // With `once` already set, a further call does no more than switch the agent off.
    if (std::exchange(once, true)) return;
    Sequence(root)
        .Append(TweenScale(*root, {1.45f, 0.9f, 1.45f}, 0.2f).SetEase(Ease::kOutBounce))
        .Append(TweenScale(*root, Vec3(1), 0.2f).SetEase(Ease::kInBounce));
    TweenLocalMove(*root, Axis::kY, 1, 0.25f).SetDelay(0.25f).SetEase(Ease::kOutCubic);
    // The rise runs from 0.25 to 0.5 s, so the pig changes its state just after the top of the
    // jump.
    DelaySeconds(0.575f, [root, pig_active] { root->SetActive(pig_active); });
    return;
  }
  root->SetActive(pig_active);
  if (anime_effect != Effect::kDropIn) return;
  agent->SetEnabled(false);
  // The pig keeps its place on the ground and is lifted straight above it. Its agent returns on
  // landing, when the height is 0 again.
  root->SetPosition(root->Position() * Vec3(1, 0, 1) + kUp * kDropHeight);
  TweenLocalMove(*root, Axis::kY, 0, 0.45f).SetEase(Ease::kInSine).OnComplete([root, agent] {
    root->SetLocalScale({1.3f, 0.7f, 1.3f});
    agent->SetEnabled(true);
    TweenScale(*root, Vec3(1), 0.45f).SetEase(Ease::kOutBounce);
  });
}

// Walking

void MapPigAnimatorControl::OnEnable() {
  // The wait lets CreateWalker fill in the data and add the model, both of which ChangeAnim needs.
  DelayFrames(1, [this] { ChangeAnim(true); });
}

void MapPigAnimatorControl::ChangeAnim(bool RanPlay) {
  ran_value = Random().Chance(0.5) ? kWalk : kIdle;
  if (const auto anim = object().GetInChildren<Animator>()) {
    anim->SetInteger("State", ran_value);
    // Or all the pigs would move in step.
    const std::string clip = ran_value == kWalk ? "walk" : "idle";
    if (RanPlay) anim->Play(clip, Random().Range(0.f, anim->ClipLength(clip)));
  }
  ran_value == kWalk ? RandomWalk() : CancelWalk();
  // Each call sets up the next, so the pig goes on choosing. Just the first one starts its clip at
  // a random point.
  DelaySeconds(Random().Range(TimeRnage.x, TimeRnage.y), [this] { ChangeAnim(false); });
}

void MapPigAnimatorControl::RandomWalk() {
  NavAgent& agent = *Get<NavAgent>();
  if (!agent.IsOnNavMesh()) return;
  const Vec2 point = MapPigGenerate::Instance->RandomActionArea(data);
  agent.is_stopped = false;
  // The target takes the pig's own height, so that the arrival test in Update isn't thrown off by
  // a difference in y.
  agent.SetDestination({point.x, object().Position().y, point.y});
}

void MapPigAnimatorControl::CancelWalk() {
  NavAgent& agent = *Get<NavAgent>();
  if (agent.IsOnNavMesh()) agent.is_stopped = true;
  // Without this the pig could slide on while its idle clip plays.
  agent.SetVelocity(Vec3(0));
}

void MapPigAnimatorControl::Update() {
  // A pig that arrives early gets a new point at once and walks on until its timer picks idling.
  if (ran_value == kWalk && glm::distance(Get<NavAgent>()->Destination(), object().Position()) < kArrivalRadius)
    RandomWalk();
}

}  // namespace marl
