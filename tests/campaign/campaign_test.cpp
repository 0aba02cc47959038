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
constexpr int kReserve = 2500;  // kept back from building, for piglets and food

// What they build, in this order as far as it is allowed, and the land that each needs cleared.
struct Step {
  int item_no;
  ObstacleData::Place place = ObstacleData::Place::ALL;
  int level = 0;
};
constexpr Step kBuildingPlan[] = {
    {item::kFarmStart}, {101}, {item::kSquareStart, ObstacleData::Place::LAND, 1}, {102, ObstacleData::Place::FARM, 2},
    {item::kSquareFirst}, {item::kPastureStart, ObstacleData::Place::HOBOKU, 1}, {103}};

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

  // Half of the square is for each sex.
  bool SendToSquare(const PigData& pig) {
    const auto alike =
        std::ranges::count(Herd(PigPlace::LAND), pig.sex, [](const auto& entry) { return entry.second.sex; });
    if (!other().IsSquare() || alike >= other().GetSquarePairLimit() || !Herd(PigPlace::WAIT_ARRIVAL).empty()) return false;
    pigs().ChangePlace(pig.no, PigPlace::LAND);
    return true;
  }

  // The popup shows what a pair can have: they pair for a new kind, or else once a pig has waited a day.
  void PairUp() {
    const auto is_free = [](const PigData& pig, int sex) {
      return pig.sex == sex && Store().GetPairData(pig.no).empty() && Store().GetPairDataByFather(pig.no).empty();
    };
    const auto is_new = [&](const square::Outcome& outcome) { return IsNew(outcome.pigKind); };
    const std::map<int, PigData> herd = Herd(PigPlace::LAND);
    for (const auto& [mother_no, mother] : herd) {
      for (const auto& [father_no, father] : herd) {
        if (!is_free(mother, PigData::kFemale) || !is_free(father, PigData::kMale)) continue;
        if (Util::PastGmtTimeCheck(std::min(mother.placeIn, father.placeIn)) < kDay / 2 &&
            std::ranges::none_of(square::GetPigletbTypeList(mother, father.bType, false), is_new)) {
          continue;
        }
        square::SavePairData(father, mother, Store().GetPairs().size());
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
  constexpr int kLastDayOfRank[] = {0, 0, 3, 10, 90};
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
