/*
 * Turns a pig into points. ShipmentPigData moves it to the farm, has SendShipmentPigDataASync
 * price and report it, and then acts on the resulting code. The pig counts as shipped only once
 * the server accepts; StoreShipment then writes the record, totals and badges in one transaction.
 * Quests, event scores and milestones follow after that commit, because they are judged by the
 * stored shipments.
 */
#include "datastore/numbers.h"
#include "datastore/upcalls.h"
#include "engine/base/check_sums.h"
#include "engine/base/text.h"
#include "gamestate/bonus_quest_manager.h"
#include "gamestate/event_data_manager.h"
#include "gamestate/life_cycle_manager.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig/pig_rules.h"
#include "gamestate/pig_data_manager.h"
#include "gamestate/upcalls.h"

namespace marl {
namespace {

using gamestate::Store;
using namespace pig_rules;

// The price factor for shown weights up to each limit. These are literals because the price is cut off, not rounded:
// a computed factor would come out a point different here and there.
constexpr std::pair<int, double> kWeightFactors[] = {
    {125, 0.6},  {128, 0.7},  {131, 0.8},  {133, 0.9},  {135, 0.93}, {137, 0.96}, {139, 0.98}, {141, 1.0},
    {143, 1.02}, {145, 1.04}, {147, 1.06}, {149, 1.08}, {151, 1.1},  {153, 1.12}, {155, 1.14}, {157, 1.16},
    {159, 1.18}, {161, 1.2},  {163, 1.22}, {165, 1.24}, {167, 1.26}, {169, 1.28}, {171, 1.3},  {173, 1.32},
    {175, 1.34}, {177, 1.36}, {179, 1.38}, {181, 1.4},  {183, 1.42}, {185, 1.44}, {187, 1.46}, {189, 1.48},
    {191, 1.5},  {193, 1.52}, {195, 1.54}, {197, 1.56}, {199, 1.58},
};
constexpr double kTopWeight = 200;
constexpr int kPointsPerKilogramOverTop = 10;
constexpr int kPriceLimit = 100000;
constexpr int kRecordBonus = 100;
constexpr int kWellFedMeals = 10, kWellFedBonus = 1000;
constexpr int kKindsForVarietyQuest = 3;

// Limits are inclusive: 125 gives 0.6 and 125.5 gives 0.7. Above 199 the factor is 1.59, and from
// 200 on 1.6.
double WeightFactor(double shown_weight) {
  for (const auto& [limit, factor] : kWeightFactors) {
    if (shown_weight <= limit) return factor;
  }
  return shown_weight < kTopWeight ? 1.59 : 1.6;
}

// Asked again after the reply: a second report of the same pig may have overtaken the first.
bool IsUnshipped(int pig_no) {
  const std::optional<PigData> pig = Store().GetPigData(pig_no);
  return pig && pig->shipment.empty();
}

// Notes the pair of parents only if the pig ended as the kind its recipe names; a missing recipe
// column parses to nothing and so matches nothing.
void RecordBreedingResult(const PigData& pig) {
  if (pig.bleedno == 0) return;
  StringMap recipe = Store().GetBleedingAbout(pig.bleedno);
  const std::optional<int> first = TryParseInt(recipe["pair_pigKind1"]), second = TryParseInt(recipe["pair_pigKind2"]);
  if (first && second && TryParseInt(recipe["pigKind"]) == pig.nType)
    Store().SetBleedingData(*first, *second, pig.nType);
}

// Runs inside one transaction, so that the player is left with either the pig or its points.
void StoreShipment(PigData& pig, const ReplyFields& reply) {
  Store().SetUserDefaultInt("MyPointSum", reply.Int(1));
  Store().SetUserDefaultInt("MyRank", reply.Int(2));
  Store().SetUserDefaultInt("TotalNum", reply.Int(3));
  Store().SetUserDefaultInt("ownerranking", reply.Int(2));

  // This text is what IsUnshipped tests, so it marks the pig as shipped once saved.
  pig.shipment = gamestate::UtcNowText();
  pig.isAlive = 0;
  Store().SetPigData(pig);
  // Counted after the record is saved, so a sum of 1 means that this pig is the first of its kind.
  // The status is also kept in `pig`, where SendShipmentPigDataASync reads it.
  pig.status = Store().GetPigShipmentSum(pig.nType) == 1 ? kNewInBook : 0;
  Store().ChangePigStatus(pig.no, pig.status);
  RecordBreedingResult(pig);

  OtherDataManager& other = OtherDataManager::GetInstance();
  if (pig.nType >= 1 && pig.nType <= kLastCommonKind) other.SetBadgeCountUp(badge::kCommonShipments);
  if (pig.nType == pig_kind::kOld) other.SetBadgeCountUp(badge::kOldShipments);
  if (pig.nType == pig_kind::kSick) other.SetBadgeCountUp(badge::kSickShipments);
  // Widened before adding, so that the sum cannot overflow an int.
  other.SetPoint(OtherDataManager::PointType::SHIPMENT, int64_t{gamestate::OwnerPoints()} + pig.price);
}

void CountBasicQuests() {
  BonusQuestManager& quests = BonusQuestManager::GetInstance();
  quests.CountBasicQuest(basic_quest::kShipment);
  // The current shipment is already stored and counts towards the three.
  if (Store().GetShipmentPigKindNum() >= kKindsForVarietyQuest) quests.CountBasicQuest(basic_quest::kThreeKinds);
  gamestate::upcalls().SetEndTutorial(tutorial::kShipment, false);
}

void CountProgress(const PigData& pig) {
  PigDataManager& pigs = PigDataManager::GetInstance();
  OtherDataManager& other = OtherDataManager::GetInstance();
  BonusQuestManager& quests = BonusQuestManager::GetInstance();
  if (other.CheckBleedingComplete(pig.nType)) other.SetBleedingComplete(pig.nType);
  quests.CheckQuest(BonusQuestType::SHIPMENT, pig.nType, 1);
  if (pigs.IsLarge(pig.no)) {
    quests.CheckQuest(BonusQuestType::SHIPMENT_LARGE, pig.nType, 1);
  } else if (pigs.IsSmall(pig.no)) {
    quests.CheckQuest(BonusQuestType::SHIPMENT_SMALL, pig.nType, 1);
  }
  EventDataManager::CheckEventScore(pig);

  for (const std::string& milestone : ReachedMilestones()) {
    if (Store().GetUserDefaultInt(milestone) != 0) continue;
    // Sent before the flag is set: if sending throws, the next shipment tries again.
    LifeCycleManager::SendAttributionEvent(milestone, "");
    gamestate::SetFlag(milestone, true);
  }
  other.CheckRewardKey();
}

}  // namespace

// The first milestone counts pigs of all kinds, the others distinct kinds. They add up: 25 kinds
// reach all three.
std::vector<std::string> pig_rules::ReachedMilestones() {
  const int kinds = Store().GetShipmentPigKindNum();
  std::vector<std::string> reached;
  if (Store().GetPigShipmentSum(0) >= 3) reached.push_back("shipreward1");
  if (kinds >= 10) reached.push_back("shipreward2");
  if (kinds >= 25) reached.push_back("shipreward3");
  return reached;
}

int PigDataManager::ShipmentPrice(const PigData& pig, int max_price, double heaviest_shipped) {
  // Kind 50 has its 180 taken off again: a stored 200 is priced as 200 + 120 - 180 = 140, factor
  // 1.0.
  const double shown_weight = pig.weight + kAdultBaseWeight - (pig.bType == kGiantKind ? kGiantGain : 0);
  // A top price outside 0 to 99999 counts as 0, though the bonuses below are still added. With
  // 1000 and a stored weight of 90, the shown 210 gives 1600, plus 10 * 10 for the excess, so
  // 1700.
  double price = (max_price >= 0 && max_price < kPriceLimit ? max_price : 0) * WeightFactor(shown_weight);
  if (shown_weight > kTopWeight && price > 0) price += (shown_weight - kTopWeight) * kPointsPerKilogramOverTop;
  // The fraction is dropped before the bonuses are added. The record has to be beaten, not
  // equalled.
  return static_cast<int>(price) + (pig.weight > heaviest_shipped ? kRecordBonus : 0) +
         (Meals(pig).size() >= kWellFedMeals ? kWellFedBonus : 0);
}

void PigDataManager::ShipmentPigData(int pig_no, std::function<void(bool)> handler) {
  const std::optional<PigData> pig = Store().GetPigData(pig_no);
  if (!pig) return SafetyAction::SafeInvoke(handler, false);
  if (pig->place == Place::LAND || pig->place == Place::HOBOKU) ChangePlace(pig_no, Place::FARM);

  // The captured copy still has the place from before the move, which the failure path needs to
  // put the pig back.
  WhenDone(SendShipmentPigDataASync(pig_no), [this, pig = *pig, handler](int code) {
    if (code != request_error::kNone) {
      // Writing the old copy over a pig that has been shipped meanwhile would bring it back to
      // life, hence the test.
      if (pig.place == Place::LAND && IsUnshipped(pig.no)) IgnoreErrors([&] { SetPigData(pig); });
      datastore::upcalls().SetPointUI(gamestate::OwnerPoints());  // it may show a total that was rolled back
      return ShowError(code, [handler] { SafetyAction::SafeInvoke(handler, false); });
    }
    // The pig is gone for good, so none of these may keep another from running.
    Guarded("shipment quests", CountBasicQuests);
    Guarded("shipment handler", [&] { SafetyAction::SafeInvoke(handler, true); });
    CountProgress(pig);
  });
}

Task<int> PigDataManager::SendShipmentPigDataASync(int pig_no) {
  std::optional<PigData> pig = Store().GetPigData(pig_no);
  const std::optional<PigAboutData> kind = pig ? Store().GetPigAbout(pig->bType) : std::nullopt;
  if (!kind) co_return request_error::kFailed;
  // The price stays in this copy until StoreShipment saves it, so a refused report leaves the
  // stored one unchanged.
  pig->price = ShipmentPrice(*pig, kind->maxPrice, GetMaxWeight(pig->bType));

  ServerRequest request(Common::URL_BYE_SHIP);
  request.Add("pigNo", pig_no).Add("arrival", pig->arrival).Add("bType", pig->bType).Add("nType", pig->nType);
  request.Add("weight", pig->weight).Add("food", pig->food).Add("price", pig->price).PublicId().CheckId();
  request.Add("m", kReportShipment)
      .Add("key", checksum::ShipKey(pig_no, pig->bType, pig->nType, pig->price, pig->weight));
  request.Add("be", 0).Add("nm", UrlEncode(pig->name)).Add("r", gamestate::OwnerRank()).Cash().RefusedBy("");
  const ServerReply reply = co_await request.Send();

  const int code = reply.Read([&] {
    const ReplyFields fields = reply.Split(',');
    RequireReply(fields.Text(0) == "1");
    Store().Transaction([&] {
      // Checked inside the transaction, so two reports of the same pig cannot both be stored.
      RequireReply(IsUnshipped(pig_no));
      StoreShipment(*pig, fields);
    });
  });
  // On success StoreShipment has replaced the status, so a 1 here means new in the book and no
  // longer vaccinated.
  if (code == request_error::kNone && pig->status == kNewInBook) SendEventPig(pig_no, pig->weight, pig->price);
  co_return code;
}

void PigDataManager::SendEventPig(int pig_no, double weight, int price) {
  const std::optional<PigData> pig = Store().GetPigData(pig_no);
  // Skips silently, also when the record is gone, so the caller need not check first. The answer
  // is not awaited, and the shipment stands whatever it is.
  if (!pig || pig->rare != 0 || pig->nType == 0 || pig->nType == pig_kind::kOld || pig->nType == pig_kind::kSick)
    return;
  ServerRequest request(Common::URL_REG_EVENTPIG);
  request.Add("pigNo", pig_no).Add("nType", pig->nType).Add("weight", weight).Add("price", price);
  request.PublicId().CheckId().Cash().SendAndForget();
}

}  // namespace marl
