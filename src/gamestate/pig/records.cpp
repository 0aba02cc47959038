/*
 * Reads and adjusts single pig records and the master data of their kinds. Looking up a pig
 * through GetPigData passes through checkHouboku, so a mere read can write the exercise flag back.
 * Two parsers turn master data texts into numbers: IsMonthly rests on ArrivalCodes, and the shown
 * weight of a young pig on YoungBase.
 */
#include <algorithm>

#include "datastore/numbers.h"
#include "engine/base/text.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"

namespace marl {
namespace {

constexpr int kExerciseSeconds = 3600;
constexpr int kWeightPerYoungForm = 22;

}  // namespace

void PigDataManager::Initialize() {
  GetInfulCheckData.clear();
  CanCheckInfulData = false;
}

std::optional<PigData> PigDataManager::checkHouboku(int pig_no) {
  std::optional<PigData> pig = Store().GetPigData(pig_no);
  // The isExer test keeps later reads from writing again; at exactly 3600 seconds the hour counts.
  if (pig && pig->place == Place::HOBOKU && !pig->isExer && Util::PastGmtTimeCheck(pig->placeIn) >= kExerciseSeconds) {
    pig->isExer = true;
    SetPigData(*pig);
  }
  return pig;
}

std::optional<PigAboutData> PigDataManager::GetPigAbout(int pig_no, bool isReturn) {
  std::optional<PigAboutData> kind = Store().GetPigAbout(pig_no);
  if (kind) kind->name = Replace(kind->name, "@", isReturn ? "\n" : "");
  return kind;
}

// Prefers the stored form, since the caller's copy may be out of date; that copy serves once the
// record is gone, and no pig at all gives 1.
int PigDataManager::GetOld(const std::optional<PigData>& pig_data) {
  return pig_data ? Store().GetPigData(pig_data->no).value_or(*pig_data).nType : 1;
}

bool PigDataManager::IsEvent(int bType) { return pig_kind::IsEvent(bType); }

bool PigDataManager::IsLegend(int bType) {
  const std::optional<PigAboutData> kind = Store().GetPigAbout(bType);
  return kind && kind->rare == 0 && IsEvent(bType);
}

bool PigDataManager::IsMonthly(int bType) {
  const std::optional<PigAboutData> kind = Store().GetPigAbout(bType);
  return kind && std::ranges::any_of(ArrivalCodes(*kind), [](int code) {
           return code > pig_rules::kMonthCodeBase && code <= pig_rules::kMonthCodeBase + 12;
         });
}

bool PigDataManager::IsElse(int bType) { return IsEvent(bType) && !IsMonthly(bType) && !IsLegend(bType); }

// A text such as "11-13" gives 11.
std::optional<int> PigDataManager::YoungBase(const PigAboutData& kind) {
  return TryParseInt(Split(kind.no_young, '-').front());
}

std::vector<int> PigDataManager::ArrivalCodes(const PigAboutData& kind) {
  std::vector<int> codes;
  for (const std::string& entry : Split(kind.arrival_place, ' ')) {
    if (const std::optional<int> code = TryParseInt(entry)) codes.push_back(*code);
  }
  return codes;
}

double PigDataManager::GetPigWeight(int pig_no) {
  const std::optional<PigData> pig = GetPigData(pig_no);
  return pig ? GetPigWeightByPigKind(pig->bType, pig->nType, pig->weight) : 0;
}

double PigDataManager::GetPigWeightByPigKind(int bType, int nType, double weight) {
  if (!pig_kind::IsYoung(nType)) return weight + pig_rules::kAdultBaseWeight;
  const std::optional<PigAboutData> kind = Store().GetPigAbout(bType);
  // With a first young form of 11, a pig of form 12 and stored weight 3 has outgrown one form and
  // shows (1 + 1) * 22 + 3 = 47. An unknown kind counts as its first form.
  const int forms_outgrown = kind ? nType - YoungBase(*kind).value_or(0) : 0;
  return (forms_outgrown + 1) * kWeightPerYoungForm + weight;
}

void PigDataManager::SetShipment(PigData& pig_data) {
  pig_data.isAlive = 0;
  SetPigData(pig_data);
}

void PigDataManager::SetLevelUp(PigData& pig_data) {
  // Ages the pig by moving its arrival back, 3600 seconds by default; the caller's record changes
  // too.
  pig_data.arrival = DateTime::Parse(pig_data.arrival).AddSeconds(-debug_lifetime_sec).ToString();
  SetPigData(pig_data);
}

void PigDataManager::setDebugPigKind(const std::vector<int>& kind_array) {
  debug_pig_kind_list.insert(debug_pig_kind_list.end(), kind_array.begin(), kind_array.end());
}

}  // namespace marl
