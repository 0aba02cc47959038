/*
 * Brings new pigs into the game and moves pigs between places. CreatePig builds a pig from a shop
 * draw or a given model, stores it in the waiting place and reports it; it is marked alive only
 * once the server accepts, and its row is deleted otherwise. Pigs on the waiting list move to the
 * farm through CheckWaitPigletAndArrival as places allow, and ChangePlace keeps the dates that
 * belong to a move. Free places are worked out from finished expansions and the pigs present, and
 * are not stored.
 */
#include <algorithm>

#include "datastore/numbers.h"
#include "engine/base/random.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/building_data_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using gamestate::upcalls;
using Rank = PigDataManager::Rank;

constexpr int kShopArrivalCode = 1;
constexpr int kCreationError = 999;

// What one purchase may bring.
struct ShopDraw {
  int rarity;
  int weight_dice;
  bool exercise_allowed;
  bool liked_foods_allowed = true;
};

// One roll settles the rarity: for CENTER_B a 10 or 11 gives 4, 26 and up gives 3 and the rest 2.
// The owner's rank decides whether exercise kinds may come, except for CENTER_A, which always
// allows them.
ShopDraw DrawShopTerms(Rank grade, int owner_rank) {
  const int d = Random().Range(1, 31);
  const bool exercise = owner_rank >= pig_rules::kExerciseRank;
  switch (grade) {
    case Rank::CENTER_A: return {d == 10 ? 5 : d <= 9 ? 4 : 3, 150, true};
    case Rank::CENTER_B: return {d == 10 || d == 11 ? 4 : d >= 26 ? 3 : 2, 100, exercise};
    case Rank::CENTER_AD: {
      // The rank overrides single rolls: an 11 gives rarity 1 at rank 1 but 4 from rank 2, and a 9
      // gives 5 from rank 3.
      int rarity = d >= 25 ? 3 : d >= 16 ? 2 : 1;
      if (owner_rank >= 2 && d >= 10 && d <= 12) rarity = 4;
      if (owner_rank >= 3 && d == 9) rarity = 5;
      return {rarity, owner_rank >= 3 ? 150 : 100, exercise};
    }
    // Among the grades handled here, only CENTER_C_AD shuts out kinds that have something in
    // `eatable`.
    default: return {d == 10 || d == 11 ? 3 : d >= 26 ? 2 : 1, 100, exercise, grade != Rank::CENTER_C_AD};
  }
}

// Gives nothing if no kind fits or the chosen kind has no young base; CreatePig then reports the
// creation error. The wish has a say in the sex only, not in the kind.
std::optional<PigData> DrawShopPig(Rank grade, const std::optional<PigData>& wish) {
  const ShopDraw draw = DrawShopTerms(grade, gamestate::OwnerRank());
  // The very first pig is the one the tutorial talks about. Pig number 1 cannot tell: a failed first purchase uses
  // that number up.
  const bool is_first = Store().GetArrivalPigCount() == 0;
  std::vector<PigAboutData> candidates;
  for (const PigAboutData& kind : Store().GetAllPigAbout(false)) {
    const bool allowed = kind.rare == draw.rarity && (draw.liked_foods_allowed || kind.eatable.empty()) &&
                         (draw.exercise_allowed || !kind.isExer);
    // A kind enters the list once for each shop code it carries, so one that lists the code twice
    // is twice as likely as one that lists it once.
    const auto entries = allowed ? std::ranges::count(PigDataManager::ArrivalCodes(kind), kShopArrivalCode) : 0;
    // For the first pig, kind 1 enters once and the others not at all, whatever rarity was drawn.
    candidates.insert(candidates.end(), is_first ? kind.pig_no == 1 : entries, kind);
  }
  if (candidates.empty()) return {};

  const PigAboutData& kind = Random().Pick(candidates);
  const std::optional<int> young_base = PigDataManager::YoungBase(kind);
  if (!young_base) return {};
  // A roll of 37 gives a weight of 37 * 0.1 + 0.5 = 4.2, and a roll of 0 the least, 0.5.
  return PigData{.bType = kind.pig_no,
                 .nType = *young_base,
                 .weight = Random().Range(0, draw.weight_dice) * 0.1 + 0.5,
                 .sex = is_first ? PigData::kMale
                        : wish   ? wish->sex
                                 : Random().Range(0, 2)};
}

// What must outlast the wait for the server. RegisterArrival takes it by value, because CreatePig
// has returned by the time the coroutine resumes. The parents' kinds are filled in for LAND only.
struct Arrival {
  PigData pig;
  int father_kind = 0;
  int mother_kind = 0;
  std::function<void(int)> in_exchange;
};

// The father's kind comes from the first pair row with this mother, the mother's from her own
// data. Both must be known before the breeding number is looked up; without a pair row the
// father's kind stays 0.
void AddParents(Arrival& arrival, const PigData& piglet) {
  arrival.pig.father_pig_no = piglet.father_pig_no;
  arrival.pig.mother_pig_no = piglet.mother_pig_no;
  for (const StringMap& pair : Store().GetPairs()) {
    if (Util::ConvertInt(pair.at("mother_no")) != piglet.mother_pig_no) continue;
    arrival.father_kind = Util::ConvertInt(pair.at("father_kind"));
    break;
  }
  arrival.mother_kind = Store().GetPigData(piglet.mother_pig_no).value_or(PigData{}).bType;
  arrival.pig.bleedno = Store().GetBleedingNo(arrival.father_kind, arrival.mother_kind, piglet.bType);
}

// The report numbers the auction and the hunt the other way round.
int ReportedArrivalType(PigArrivalType type) {
  // Types without a case, the shop among them, are reported as 1.
  switch (type) {
    case PigArrivalType::LAND: return 2;
    case PigArrivalType::HUNT: return 3;
    case PigArrivalType::AUCTION: return 4;
    default: return 1;
  }
}

// Runs inside ConfirmArrival's transaction, after the pig is marked alive. A hunted pig counts for
// three quests and a badge, a bought one for two quests and a badge.
void CountArrival(PigArrivalType type) {
  BonusQuestManager& quests = BonusQuestManager::GetInstance();
  quests.CountBasicQuest(basic_quest::kFirstPig);
  quests.CountBasicQuest(basic_quest::kMorePigs);
  if (type == PigArrivalType::HUNT) {
    OtherDataManager::GetInstance().SetBadgeCountUp(badge::kHuntArrivals);
    quests.CountBasicQuest(basic_quest::kHuntCatch);
  }
  if (type == PigArrivalType::PIG_CENTER) OtherDataManager::GetInstance().SetBadgeCountUp(badge::kShopArrivals);
}

// The pair record, the alive mark, the counts and the exchange share one transaction, so a throw
// from in_exchange, which runs last, makes the whole confirmation fail. The error is shown here
// and the caller gets false.
bool ConfirmArrival(const Arrival& arrival) {
  const PigData& pig = arrival.pig;
  const bool stored = IgnoreErrors([&] {
    Store().Transaction([&] {
      if (pig.bleedno != 0) Store().SetPairData(arrival.father_kind, arrival.mother_kind, pig.bType);
      Store().ChangePigAlive(pig.no, 1);
      CountArrival(pig.arrival_place);
      if (arrival.in_exchange) arrival.in_exchange(pig.no);
    });
  });
  if (!stored) PostErrorPopup(kCreationError);
  return stored;
}

// A refusal by the server and a failed confirmation end alike: the row is deleted and the handler
// gets kNoPig. An error while deleting is ignored so that the loading screen still closes and the
// handler still runs.
Task<> RegisterArrival(Arrival arrival, std::function<void(int)> handler) {
  upcalls().ShowLoading();
  int pig_no = arrival.pig.no;
  const bool accepted = co_await PigDataManager::GetInstance().SendPigDataASync(
      pig_no, PigDataManager::kReportArrival, ReportedArrivalType(arrival.pig.arrival_place));
  if (!accepted || !ConfirmArrival(arrival)) {
    IgnoreErrors([&] { Store().DeletePigData(pig_no); });
    pig_no = PigDataManager::kNoPig;
  }
  upcalls().CloseLoading([=] { SafetyAction::SafeInvoke(handler, pig_no); });
}

// The result can be negative if the farm holds more than its capacity. Cleaner pigs that are owned
// and switched on take one place together: capacity 6 with 4 pigs and a cleaner at work leaves 1.
int FreeFarmPlaces() {
  OtherDataManager& other = OtherDataManager::GetInstance();
  const auto is_in_use = [&](const ItemData& item) { return other.Owns(item.no) && other.IsSwitchedOn(item.no); };
  const bool cleaner_pig_at_work = std::ranges::any_of(Store().GetItemTypeList(item_family::kCleanerPig), is_in_use);
  const int taken =
      static_cast<int>(Store().GetAllPigData(PigState::ALIVE, PigPlace::FARM_ALL).size()) + cleaner_pig_at_work;
  return PigDataManager::GetInstance().GetCurrentCanArringPigMaxNum(PigPlace::FARM) - taken;
}

}  // namespace

// Shifts both clocks so that the time in the square does not count. A pig that arrived at 10:00,
// entered at 12:00 and leaves at 15:00 gets 13:00, again two hours back. If the entry time is
// unreadable nothing changes, and an unreadable clock is left alone.
void pig_rules::SkipTimeInSquare(PigData& pig) {
  const std::optional<DateTime> entered = DateTime::TryParse(pig.placeIn);
  if (!entered) return;
  for (std::string* clock : {&pig.arrival, &pig.lastEat}) {
    if (const auto time = DateTime::TryParse(*clock)) *clock = (Clock::UtcNow() - (*entered - *time)).ToString();
  }
}

// LAND, AUCTION and HUNT need pig_data and fail without it; in the shop it is only a wish. Types
// other than these get a fixed young pig of kind 1. On failure the handler is called at once with
// kNoPig, otherwise after the server has answered.
void PigDataManager::CreatePig(Type type, Rank rank, std::function<void(int)> handler, std::optional<PigData> pig_data,
                               std::function<void(int)> in_exchange) {
  std::optional<PigData> model = pig_data;
  if (type == Type::PIG_CENTER) {
    model = DrawShopPig(rank, pig_data);
  } else if (type != Type::LAND && type != Type::AUCTION && type != Type::HUNT) {
    model = PigData{.bType = 1, .nType = pig_kind::kFirstYoung};
  } else if (!model) {
    return SafetyAction::SafeInvoke(handler, kNoPig);
  }

  Arrival arrival{.in_exchange = std::move(in_exchange)};
  if (model) {
    // Only kind, young type, weight and sex come from the model; the date, place and arrival type
    // are set anew.
    arrival.pig = {.arrival = gamestate::UtcNowText(),
                   .bType = model->bType,
                   .nType = model->nType,
                   .weight = model->weight,
                   .place = Place::WAIT_ARRIVAL,
                   .sex = model->sex,
                   .arrival_place = type};
    if (type == Type::LAND) AddParents(arrival, *model);
  }
  if (!model || Store().CreatePigData(arrival.pig) == 0) {
    ShowError(kCreationError);
    return SafetyAction::SafeInvoke(handler, kNoPig);
  }
  RegisterArrival(std::move(arrival), std::move(handler));
}

void PigDataManager::RegWaitPiglet(int pig_no) {
  if (const std::optional<PigData> pig = GetPigData(pig_no))
    Store().RegWaitPiglet(pig_no, static_cast<int>(pig->arrival_place));
}

std::vector<int> PigDataManager::CheckWaitPigletAndArrival() {
  std::vector<StringMap> waiting = GetWaitPiglet();
  // After the reversal, rows from the end of the list go first when places are short: with 7, 8
  // and 9 waiting and one place free, 9 moves in.
  std::ranges::reverse(waiting);
  // The clamp handles both ends: a negative count of places becomes 0, and 5 places for 3 pigs
  // stay at 3, since growing the list would add empty rows on which at() throws.
  waiting.resize(std::clamp(FreeFarmPlaces(), 0, static_cast<int>(waiting.size())));

  std::vector<int> arrived;
  for (const StringMap& row : waiting) {
    const int pig_no = Util::ConvertInt(row.at("pigNo"));
    if (pig_no == 0) continue;
    // Each pig has its own transaction, so a failure leaves the pigs before it moved. ChangePlace
    // opens another one inside, so Transaction has to allow nesting.
    Store().Transaction([&] {
      SetArrivalDate(pig_no, gamestate::UtcNowText());
      ChangePlace(pig_no, Place::FARM);
      Store().DelWaitPiglet(pig_no, false);
    });
    arrived.push_back(pig_no);
  }
  return arrived;
}

int PigDataManager::GetCurrentCanArringPigMaxNum(Place place) {
  // The capacity that the highest finished step of a series gives.
  const auto capacity = [](int first_item, int last_item, int with_first, int per_step, int without) {
    // Searching from the last step down makes the first hit the highest finished one. The third
    // farm step gives 5 + 2 * 1 = 7 places, the third square step 4 + 2 * 2 = 8.
    for (int item_no = last_item; item_no >= first_item; --item_no) {
      if (BuildingDataManager::GetInstance().IsExpansionReady(item_no))
        return with_first + (item_no - first_item) * per_step;
    }
    return without;
  };
  switch (place) {
    case Place::FARM:
      return capacity(item::kFarmFirst, item::kFarmLast, 5, 1, Store().GetUserItemNum(item::kFarmStart) > 0 ? 4 : 3);
    case Place::HOBOKU: return capacity(item::kPastureFirst, item::kPastureLast, 4, 1, 3);
    case Place::LAND: return capacity(item::kSquareFirst, item::kSquareLast, 4, 2, 2);
    default: return 1;
  }
}

bool PigDataManager::IsFarmFull() { return FreeFarmPlaces() <= 0; }

// The old place is kept in `from`, since both the time correction and the removal from the waiting
// list depend on where the pig comes from.
void PigDataManager::ChangePlace(int pig_no, Place place) {
  std::optional<PigData> pig = GetPigData(pig_no);
  if (!pig) return;
  const Place from = std::exchange(pig->place, place);
  const bool leaves_square = place == Place::FARM && from == Place::LAND;
  switch (place) {
    // placeIn must stay untouched here, because SkipTimeInSquare still needs the time at which the
    // pig entered the square.
    case Place::FARM: break;
    case Place::LAND_TO_LAND: pig->rentaldate.clear(); break;
    case Place::RENT: pig->rentaldate = gamestate::UtcNowText(); break;
    default: pig->placeIn = gamestate::UtcNowText();
  }
  if (leaves_square) pig_rules::SkipTimeInSquare(*pig);
  Store().Transaction([&] {
    // The waiting row goes in the same transaction as the move; if it stayed, the pig could later
    // be brought to the farm from the auction.
    if (place == Place::AUCTION && from == Place::WAIT_ARRIVAL) Store().DelWaitPiglet(pig_no, false);
    SetPigData(*pig);
  });
  // Sent only after the transaction, so that the return is already stored when it is reported.
  if (leaves_square) SendPigData(pig_no, kReportReturn, 0, nullptr);
}

}  // namespace marl
