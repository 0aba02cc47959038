// A diligent player, from a new owner to rank 4, through the game's rules and tables and the real server. They come
// five times a day, and live by buying, hunting, breeding and shipping alone: no gift, crop, auction, rental or
// advertisement. Prints the day of each rank; --gtest_repeat=N plays N seeds.
#include <iostream>

#include "datastore/numbers.h"
#include "gamestate/building_data_manager.h"
#include "gamestate/obstacle_data_manager.h"
#include "hunt/hunt_mode.h"
#include "map/map_numbers.h"
#include "square/pairing.h"
#include "square/piglet_kinds.h"
#include "tests/gamestate/game_fixture.h"
#include "trade/pigcenter/shop_rules.h"

namespace marl {
namespace {

using gamestate::OwnerPoints;
using gamestate::OwnerRank;
using Grade = PigDataManager::Rank;

constexpr int kVisitHours[] = {7, 12, 16, 19, 22};
constexpr int kHungryBelow = 80, kGrain = 1;
constexpr int kPercentOfHuntsWon = 80;
constexpr int kPairingsForRank4 = 25;
constexpr int kPatience = 5 * 86400;  // with a pig that waits for its partner
constexpr int kReserve = 2500;        // kept back from building, for piglets and food

// What they build, in this order as far as it is allowed, and the land that each needs cleared.
struct Step {
  int item_no;
  ObstacleData::Place place = ObstacleData::Place::ALL;
  int level = 0;
};
constexpr Step kBuildingPlan[] = {{item::kFarmStart},
                                  {101},
                                  {item::kSquareStart, ObstacleData::Place::LAND, 1},
                                  {102, ObstacleData::Place::FARM, 2},
                                  {item::kSquareFirst},
                                  {item::kPastureStart, ObstacleData::Place::HOBOKU, 1},
                                  {103},
                                  {201, ObstacleData::Place::LAND, 2}};

class Campaign : public GameTest {
 protected:
  void Visit() {
    FinishBuildings();
    pigs().UpdatePigStatus(PigState::ALIVE, PigPlace::FARM_ALL);
    TendSquare();
    for (const auto& [no, pig] : Herd(PigPlace::FARM_ALL)) {
      if (pig.nType == pig.bType && !SendToSquare(pig)) Ship(no);
    }
    PairUp();
    other().CheckRankup();
    Build();
    pigs().CheckWaitPigletAndArrival();
    while (!pigs().IsFarmFull() && GetPiglet()) pigs().CheckWaitPigletAndArrival();
    for (const auto& [no, pig] : Herd(PigPlace::FARM_ALL)) Tend(pig);
  }

  int catches_ = 0;

 private:
  static std::map<int, PigData> Herd(PigPlace place) { return pigs().GetAllPigData(PigState::ALIVE, place); }
  static bool HasRoom(PigPlace place) { return std::ssize(Herd(place)) < pigs().GetCurrentCanArringPigMaxNum(place); }
  static int PriceOf(int item_no) { return other().GetItemAbout(item_no).value().price; }

  static bool Pay(int price) {
    if (price > OwnerPoints()) return false;
    if (price > 0) other().SetPoint(OtherDataManager::PointType::BUY_ITEM, OwnerPoints() - price);
    return true;
  }

  // Neither in the book nor on its way there.
  bool IsNew(int kind) const {
    const auto is_kind = [&](const auto& entry) { return entry.second.bType == kind; };
    return !shipped_.contains(kind) && std::ranges::none_of(Herd(PigPlace::ALL_ALIVE), is_kind);
  }

  void Ship(int pig_no) {
    shipped_.insert(pigs().GetPigData(pig_no).value().bType);
    pigs().ShipmentPigData(pig_no, [](bool shipped) { EXPECT_TRUE(shipped); });
    Settle();
  }

  void Welcome(PigArrivalType type, Grade grade, std::optional<PigData> wild = {}) {
    pigs().CreatePig(type, grade, [](int no) { pigs().RegWaitPiglet(no); }, wild);
    Settle();
  }

  // The shop and the two grounds in turn, at the best that they can afford. Wild piglets look alike, so the catch is
  // any of the five.
  bool GetPiglet() {
    const bool is_rich = OwnerPoints() > 2 * kReserve;
    if (OwnerPoints() > kReserve && Random().Range(0, 2) == 0) {
      const bool is_rare = is_rich && Random().Range(0, 3) > 0;
      Pay(PriceOf(is_rare ? item::kRareHuntTicket : item::kHuntTicket));
      const HuntMode ground = Random().Range(0, 2) ? HuntMode::Grass : HuntMode::Mountain;
      const PigData wild = Random().Pick(pigs().GetHuntPigArray(static_cast<int>(ground), is_rare, 0));
      if (Random().Range(0, 100) >= kPercentOfHuntsWon) return true;
      ++catches_;
      Welcome(PigArrivalType::HUNT, Grade::HUNT, wild);
      return true;
    }
    const int best = OwnerPoints() > kReserve ? std::min<int>(OwnerRank(), shop::kGradeA) : shop::kGradeC;
    const int piglet = Random().Range(0, 4) == 0 ? std::max<int>(best - 1, shop::kGradeC) : best;
    if (!Pay(shop::PigletPrice(piglet))) return false;
    constexpr Grade kGrades[] = {Grade::CENTER_C, Grade::CENTER_B, Grade::CENTER_A};
    Welcome(PigArrivalType::PIG_CENTER, kGrades[piglet - shop::kGradeC]);
    return true;
  }

  // A meal if it is hungry, its liked foods in turn; and the pasture for those that need it.
  void Tend(PigData pig) {
    const PigAboutData kind = pigs().GetPigAbout(pig.bType).value();
    if (pig.place == PigPlace::HOBOKU) pigs().ChangePlace(pig.no, pig.place = PigPlace::FARM);
    const int meals = pig.food.empty() ? 0 : pigs().GetEatCount(pig.no);
    const int food = kind.eatable.empty() ? kGrain : kind.eatable[meals % kind.eatable.size()];
    if (pigs().GetFullRate(pig) < kHungryBelow && Pay(other().GetFoodAbout(food).price)) pigs().EatStart(pig, food);
    if (kind.isExer && !pig.isExer && other().IsHoboku() && HasRoom(PigPlace::HOBOKU)) {
      pigs().ChangePlace(pig.no, PigPlace::HOBOKU);
    }
  }

  void Build() {
    ObstacleDataManager& land = ObstacleDataManager::GetInstance();
    for (const auto& [item_no, place, level] : kBuildingPlan) {
      if (other().Owns(item_no)) continue;
      const auto obstacles = level ? land.GetObstacleDataList(place, level) : std::vector<ObstacleData>();
      for (const ObstacleData& obstacle : obstacles) {
        const int kind = static_cast<int>(obstacle.kind);
        const int price = PriceOf(kind % 2 ? map::kAxe : map::kPickaxe) * (kind > 2 ? 2 : 1);
        if (obstacle.isExist && OwnerPoints() > price + kReserve && Pay(price)) land.RemoveObstacle(obstacle.no);
      }
      if (shop::IsLocked(item_no)) continue;
      if (OwnerPoints() < PriceOf(item_no) + kReserve) return;
      Pay(PriceOf(item_no));
      Give(item_no, true);
      BuildingDataManager::GetInstance().StartConstructionFor(item_no);
    }
  }

  void FinishBuildings() {
    for (BuildingData building : Store().GetAllBuildingData()) {
      if (std::exchange(building.isComplete, true)) continue;
      Store().SetBuildingData(building);  // an hour's work, and the last visit was longer ago
    }
  }

  static bool IsFree(int pig_no) {
    return Store().GetPairData(pig_no).empty() && Store().GetPairDataByFather(pig_no).empty();
  }
  static bool NeedsPairings() { return Store().GetBleedingHistoryNum() < kPairingsForRank4; }

  // As the pairing popup shows it.
  bool BreedsNewKind(const PigData& pig, int partner_kind) const {
    return std::ranges::any_of(square::GetPigletbTypeList(pig, partner_kind, false),
                               [&](const square::Outcome& outcome) { return IsNew(outcome.pigKind); });
  }

  // The square holds pigs that wait for the right partner. One whose partner is there takes another's place.
  bool SendToSquare(const PigData& pig) {
    if (!other().IsSquare() || Herd(PigPlace::WAIT_ARRIVAL).size() > 2) return false;
    const auto would_do = [&](int kind) { return BreedsNewKind(pig, kind); };
    if (!NeedsPairings() && std::ranges::none_of(square::GetPairList(pig.bType), would_do)) return false;
    bool has_match = false, has_twin = false;
    std::optional<PigData> spare;
    for (const auto& [no, waiting] : Herd(PigPlace::LAND)) {
      if (!IsFree(no)) continue;
      has_twin |= waiting.bType == pig.bType && waiting.sex == pig.sex;
      if (waiting.sex != pig.sex && would_do(waiting.bType)) {
        has_match = true;
      } else if (!spare || waiting.placeIn < spare->placeIn) {
        spare = waiting;
      }
    }
    if (has_twin) return false;
    if (!HasRoom(PigPlace::LAND)) {
      if (!spare || (!has_match && Util::PastGmtTimeCheck(spare->placeIn) < kPatience)) return false;
      Ship(spare->no);
    }
    pigs().ChangePlace(pig.no, PigPlace::LAND);
    return true;
  }

  // For a new kind; or, while the rank asks for pairings, any two that have waited a day.
  void PairUp() {
    const std::map<int, PigData> herd = Herd(PigPlace::LAND);
    for (const auto& [mother_no, mother] : herd) {
      for (const auto& [father_no, father] : herd) {
        if (mother.sex != PigData::kFemale || father.sex != PigData::kMale) continue;
        if (!IsFree(mother_no) || !IsFree(father_no)) continue;
        const bool have_waited = Util::PastGmtTimeCheck(std::max(mother.placeIn, father.placeIn)) >= kDay;
        if (BreedsNewKind(mother, father.bType) || (have_waited && NeedsPairings())) {
          square::SavePairData(father, mother, Store().GetPairs().size());
        }
      }
    }
  }

  // After the birth both parents are shipped.
  void TendSquare() {
    for (const StringMap& pair : Store().GetPairs()) {
      PigData mother = pigs().GetPigData(ParseInt(pair.at("mother_no"))).value();
      square::ChangePairPig(mother, Store().GetPairData(mother.no).at("pairDate"));
      if (!mother.isReady) continue;
      EXPECT_GT(Await(square::CreatChildPig(mother)), 0);
      Ship(mother.no);
      Ship(ParseInt(pair.at("father_no")));
    }
  }

  std::set<int> shipped_;
};

TEST_F(Campaign, ADiligentPlayerReachesRankFour) {
  constexpr int kLastDayOfRank[] = {0, 0, 3, 10, 150};
  static int seed = 0;
  SetRandomSeed(++seed);
  StartServer();
  const DateTime first_day = Clock::UtcNow().Date().AddDays(1);
  for (int day = 1; OwnerRank() < 4; ++day) {
    const int rank = OwnerRank();
    for (const int hour : kVisitHours) {
      Clock::Set(first_day.AddDays(day - 1).AddHours(hour));
      Store().Transaction([this] { Visit(); });  // one connection a visit, for speed
    }
    const std::string standing =
        fmt::format("seed {}, day {}: rank {}, {} shipped, {} kinds, {} caught, {} pairings, {} points", seed, day,
                    OwnerRank(), pigs().GetPigShipmentSum(0), pigs().GetPigShipmentKindNum(), catches_,
                    Store().GetBleedingHistoryNum(), OwnerPoints());
    if (OwnerRank() > rank || day % 10 == 0) std::cout << standing << std::endl;
    ASSERT_THAT(screens_.Take(), testing::Not(testing::HasSubstr("error"))) << standing;
    ASSERT_LE(day, kLastDayOfRank[rank + 1]) << standing;
  }
}

}  // namespace
}  // namespace marl
