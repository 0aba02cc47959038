/*
 * Takes a pairing through its stored rows. SavePairData writes the pair and its history,
 * ChangePairPig advances a pig by the minutes since the pairing, and CreatChildPig registers the
 * piglet and removes the pair. CheckErrorPairData clears away pairs that cannot get that far. The
 * father's record is marked as paired when courtship ends, the mother's only at the birth.
 */
#include "square/pairing.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/pair_time_manager.h"
#include "pigs/pig_tables.h"
#include "square/piglet_kinds.h"
#include "square/square_numbers.h"

namespace marl::square {
namespace {

using gamestate::Store;

constexpr int kNoDrug = 0, kDrugForMale = 2;

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }

// A pair's row and its history row are made together, so they have the same number.
void UndoPair(const StringMap& pair) {
  // DelPairs goes by the mother's number, DelPairsHistory by the row's own; the two must not be
  // swapped.
  Store().DelPairs(Util::ConvertInt(pair.at("mother_no")));
  Store().DelPairsHistory(Util::ConvertInt(pair.at("no")));
}

int DrawSex(const PigData& mother) {
  const int drawn = Farm_RandomProbability::GetRandomStates({{"male", 50}, {"famale", 50}});
  if (mother.drugNo == kNoDrug) return drawn;
  // A drug overrides the draw: 2 gives a male, and any other number except 0 a female.
  return mother.drugNo == kDrugForMale ? PigData::kMale : PigData::kFemale;
}

// A giant passes on its weight less 180, so one of 230 counts as 50.
double Inherited(int kind, double weight) { return kind == kGiantKind ? weight - 180 : weight; }

}  // namespace

void CheckErrorPairData() {
  for (const auto& [no, pig] : Store().GetAllPigData(PigState::SHIP, PigPlace::WAIT_ARRIVAL)) Store().DeletePigData(no);
  for (const StringMap& pair : Store().GetPairs()) {
    const std::optional<PigData> mother = Pigs().GetPigData(Util::ConvertInt(pair.at("mother_no")));
    // Tested first, so that the father is freed to pair again even when the mother's record is
    // gone. This case and the missing mother also lose their history row; a mother who was
    // shipped, moved or already paired loses only the pair.
    if (pair.at("place") == "-1") {
      Store().SetPigISPair(Util::ConvertInt(pair.at("father_no")), 0);
      UndoPair(pair);
    } else if (!mother) {
      UndoPair(pair);
    } else if (!mother->shipment.empty() || mother->place != PigPlace::LAND || mother->isPair == 1) {
      Store().DelPairs(mother->no);
    }
  }
}

void SavePairData(const PigData& father, const PigData& mother, int place, int owner_no, std::string owner_name) {
  if (owner_name.empty()) owner_name = Store().GetUserDefault("ownerName");
  if (owner_no == 0) owner_no = gamestate::OwnerNo();
  Store().Transaction([&] {
    Store().RegPairs(father.no, mother.no, place, father.bType, mother.bType, father.weight, mother.weight, owner_no,
                     owner_name);
    // The mother comes first here but the father first in RegPairs. Kinds and weights have the
    // same types for both, so a mix-up would compile. The shared transaction keeps the two rows
    // together, as UndoPair needs.
    Store().RegBleedingHistory(mother.bType, father.bType, mother.weight, father.weight, owner_no, owner_name,
                               mother.no);
    BonusQuestManager::GetInstance().CountBasicQuest(basic_quest::kPairing);
  });
}

// Division drops the remainder: 599 seconds give 9 minutes, still courtship, and 600 give 10.
int CheckPastMinute(const std::string& pairDate) { return static_cast<int>(Util::PastGmtTimeCheck(pairDate)) / 60; }

bool ChangePairPig(PigData& pig, const std::string& pairDate) {
  const int minutes = CheckPastMinute(pairDate);
  if (minutes < kCourtshipMinutes) return true;
  if (pig.sex != PigData::kMale) {
    // The birth time is counted from the pairing date, so it includes the courtship.
    if (pig.isPaired != 1 && PigSystem_PairTimeManager::BornTime(pig) <= minutes) pig.isReady = 1;
    return true;
  }
  ChangeIsPaired(pig);
  if (pig.isRental == 1) Store().DeletePigData(pig.no);
  return pig.isRental != 1;
}

void ChangeIsPaired(PigData& pig) {
  // In memory isPair drops to 0, while the stored one becomes 1 below.
  pig.isPair = pig.isReady = 0;
  pig.isPaired = 1;
  Store().SetPigISPair(pig.no, 1);
}

Task<int> CreatChildPig(PigData mother) {
  const Completion<int> born;
  std::optional<PigData> piglet;
  // The piglet is assigned in the last statement, so an error or a kind of 0 leaves it empty, and
  // the method ends with kNoPig before anything is stored.
  IgnoreErrors([&] {
    const int kind = GetPigletbType(mother);
    if (kind == 0) return;
    const StringMap pair = Store().GetPairData(mother.no);
    const int sex = DrawSex(mother);
    const double parents = Inherited(ParseInt(pair.at("father_kind")), ParseDouble(pair.at("father_weight"))) +
                           Inherited(mother.bType, mother.weight);
    piglet = {.bType = kind,
              .nType = PigDataManager::YoungBase(Pigs().GetPigAbout(kind).value()).value_or(pig_kind::kFirstYoung),
              .weight = parents * 0.08 + Random().Range(0, 10),
              .sex = sex,
              .father_pig_no = ParseInt(pair.at("father_no")),
              .mother_pig_no = mother.no};
  });
  if (!piglet) {
    born.Set(PigDataManager::kNoPig);
    return born;
  }
  const auto finish = [born](int piglet_no) { born.Set(piglet_no); };
  // The pair is removed only in the last callback, once the piglet has a number, so a failed
  // creation leaves the pairing in place. The callbacks capture by value because they may outlive
  // this call and its mother.
  Pigs().CreatePig(PigArrivalType::LAND, PigDataManager::Rank::LAND, finish, piglet, [no = mother.no](int piglet_no) {
    Pigs().RegWaitPiglet(piglet_no);
    Store().DelPairs(no);
    Store().SetPigISPair(no, 1);
  });
  return born;
}

}  // namespace marl::square
