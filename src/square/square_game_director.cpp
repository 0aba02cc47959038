/*
 * Loads the square's pigs, matches them with the stored pairs and decides which of them enter the
 * scene. Awake applies the level and the pair limit; Start then fills pigDataArr through InitPigs,
 * and UpdateDB hands the pigs on to the spawner, those at pairing places first and the others as
 * far as room allows. The pair list read in InitPigs also serves the later lists of pigs. Rented
 * pigs are noted in CheckStart and stay in the scene until DeleteRentalPig.
 */
#include "square/square_game_director.h"

#include "datastore/numbers.h"
#include "engine/scene/scenes.h"
#include "gamestate/other_data_manager.h"
#include "gamestate/pig_data_manager.h"
#include "pigs/camera_controller.h"
#include "pigs/pair_time_manager.h"
#include "pigs/pig_born_position_manager.h"
#include "square/pairing.h"
#include "square/screens/main_ui_manager.h"
#include "square/screens/mini_info.h"
#include "square/screens/pair_manager.h"
#include "square/square_pig_generate.h"
#include "square/square_plan.h"
#include "square/tutorial_animation.h"
#include "trade/shipping/shipment_manager.h"
#include "ui/features/pig_modal_panel_controller.h"
#include "ui/overlay/common_ui_manager.h"

namespace marl {
namespace {

using Director = Square_GameDirector;
using gamestate::Store;

PigDataManager& Pigs() { return PigDataManager::GetInstance(); }
Square_PigGenerate& Spawner() { return *Square_PigGenerate::Instance; }
Square_MainUIManager& Screens() { return *Square_MainUIManager::Instance; }

// Pairs hold their numbers as text, so the pig's number is turned into text once and compared with
// both parents. The result points into `pairs`, and is good while that vector is unchanged; null
// means that the pig is in no pair.
const StringMap* PairOf(const PigData& pig, const std::vector<StringMap>& pairs) {
  const std::string no = std::to_string(pig.no);
  const auto found = std::ranges::find_if(
      pairs, [&](const StringMap& pair) { return pair.at("father_no") == no || pair.at("mother_no") == no; });
  return found == pairs.end() ? nullptr : &*found;
}

}  // namespace

// ---- Set-up

void Director::Awake() {
  StartMainBGM();
  expansionLevel = OtherDataManager::GetInstance().GetSquareLevel();
  CheckSceneObject(expansionLevel);
  CheckPairLimit(OtherDataManager::GetInstance().GetSquarePairLimit());
  Scenes::ActiveChanged().Add(this, &Director::CheckStart);
}

void Director::CheckSceneObject(int level) {
  // Level 1 is the bare scene and has no entry, so level 2 applies entry 0 and level 3 entry 1.
  if (level > 1) Expansions.at(level - 2).Apply();
}

void Director::Start() {
  if (CommonUIManager::Instance) CreatePigArrivalModalPanel();
  FastBornFloor->SetActive(PigSystem_PairTimeManager::GetGroundType() == 1);
  Screens().SendOfferData(square::CheckOfferBackPigs());
  InitPigs();
}

Task<> Director::CheckStart() {
  const std::vector<square::LoanNews> rented = co_await square::CheckRentalPigs();
  for (const square::LoanNews& news : rented) getRenTalId.push_back(news.pig.no);
  Screens().SendRentalData(rented);
}

// ---- Placing the pigs

void Director::InitPigs() {
  // Read before the loop, because both the loop and UpdateDB look their pairs up in it.
  getCheckPairInfo = Store().GetPairs();
  for (PigData pig : Rovo_DBCheck::LivePigs(PigPlace::LAND_ALL)) {
    // A pig still on the land but with a rental date is moved to RENT, in the store as well as in
    // this copy.
    if (pig.place == PigPlace::LAND && !pig.rentaldate.empty()) {
      pig.place = PigPlace::RENT;
      pig.isRental = 1;
      Pigs().SetPigData(pig);
    }
    // Keeps the flag as it was loaded, before a current pair sets isPair below. UpdatePairDB tells
    // the two cases apart by it: isPair 1 with isPaired 0 is a pig pairing now, 1 with 1 is one
    // that paired earlier.
    pig.isPaired = pig.isPair;
    if (const StringMap* pair = PairOf(pig, getCheckPairInfo)) {
      if (!square::ChangePairPig(pig, pair->at("pairDate"))) continue;
      pig.isPair = 1;
    }
    pigDataArr.push_back(pig);
  }
  IgnoreErrors([this] { UpdateDB(); });
  // Must follow UpdateDB, since UpdatePairDB still reads the rental status of the males.
  Pigs().ResetRentalPigStatusArrayForTruckAnimation();
}

void Director::UpdateDB() {
  std::vector<PigData> pigDataCheck;
  for (const PigData& pig : pigDataArr) {
    const StringMap* pair = PairOf(pig, getCheckPairInfo);
    // Pigs in a current pair are placed at once and take their room before the others. A paired
    // pig that is rented out goes with the others, where FillFreeRoom passes over it.
    if (pair && pig.place != PigPlace::RENT) {
      UpdatePairDB(pig, pair->at("pairDate"), Util::ConvertInt(pair->at("place")));
    } else {
      pigDataCheck.push_back(pig);
    }
  }
  FillFreeRoom(std::move(pigDataCheck));
  if (Square_PairManager::HasTooManyWaiting()) Screens().ShowPariManagerInfo(Square_PairManager::kWaitPigChild);
  Screens().UpdatePigMaxNum();
}

// Where they do not all fit, those that have paired come first: they are the ones to ship.
void Director::FillFreeRoom(std::vector<PigData> pigDataCheck) {
  // What is missing from pigDataCheck has been placed already. With a limit of 10, 12 pigs and 4
  // of them placed, 6 places are left for 8 pigs, and the last 2 in the order go to FixErrorData.
  const int placed = static_cast<int>(pigDataArr.size() - pigDataCheck.size());
  int room = Pigs().GetCurrentCanArringPigMaxNum(PigPlace::LAND) - placed;
  if (std::ssize(pigDataCheck) > room) {
    // False sorts before true, so pigs with isPair 1 lead, and within each group the lower number
    // comes first.
    std::ranges::sort(pigDataCheck, {}, [](const PigData& pig) { return std::pair(pig.isPair != 1, pig.no); });
  }
  for (const PigData& pig : pigDataCheck) {
    // Counted before the check for RENT, so a rented pig uses up a place although it is not put
    // into the scene.
    const bool fits = room-- > 0;
    if (pig.place == PigPlace::RENT) continue;
    fits ? UpdatePairDB(pig) : ShipmentManager::Instance->FixErrorData(pig);
  }
}

void Director::UpdatePairDB(const PigData& pig, const std::string& pairDate, int place) {
  const bool is_male = pig.sex == PigData::kMale;
  // A rented male that has already departed is not put back.
  if (is_male && Pigs().GetRentalPigStatusForTruckAnimation(pig.no) == PigDataManager::RentalStatus::DEPARTURED) return;
  // Pigs from FillFreeRoom never get in here, as their two flags are equal, so the empty default
  // date is not used for a pairing.
  if (pig.isPair == 1 && pig.isPaired == 0) {
    // A mother lies in her bed once the courtship minutes have passed; until then she stands
    // beside the male. He is given no date.
    const bool is_in_bed = !is_male && square::CheckPastMinute(pairDate) >= square::kCourtshipMinutes;
    return Spawner().AddPairRentalPig(pig, place, is_male ? "" : pairDate, is_in_bed);
  }
  Spawner().Generate(pig, Rovo_PigBornPositionManager().SquarePigGeneratePoints(pig, Spawner().PigPositions()));
}

// ---- Leaving

void Director::PigShipmentEnd(Square_PigController& pig) {
  Rovo_CameraController::Instance->ShipmentInitialization(false);
  Rovo_CameraController::Instance->ControlCameraStates(false);
  // Copied out first, because the pig is destroyed below.
  pig_data = pig.data;
  Spawner().DeleteList(pig);
  Destroy(pig.object());
}

void Director::DeleteRentalPig() {
  // The list is emptied before the loop, so a second call finds nothing to remove. A pig that is
  // being shipped stays in the scene, and its number is dropped all the same.
  for (const int no : std::exchange(getRenTalId, {})) {
    const Ref<PigSystem_PigController> pig = Spawner().FindPig(no);
    if (!pig || pig->isShipment) continue;
    Spawner().DeleteList(*pig);
    pig->object().SetActive(false);
    Destroy(pig->object());
  }
}

// ---- Lists

std::vector<PigData> Director::GetPigDatas(int sex) const {
  std::vector<PigData> pigs = pigDataArr;
  std::erase_if(pigs, [sex](const PigData& pig) { return pig.sex != sex; });
  return pigs;
}

std::vector<PigData> Director::MaleManager() const {
  std::vector<PigData> males;
  for (const PigData& loaded : GetPigDatas(PigData::kMale)) {
    // The loaded copy can be out of date, so each male is read again from the store; one that is
    // gone or has a shipment date is left out.
    std::optional<PigData> male = Pigs().GetPigData(loaded.no);
    if (!male || !male->shipment.empty()) continue;
    male->isPaired = male->isPair;
    males.push_back(*male);
  }
  return males;
}

std::vector<StringMap> Director::PairEndHistory() {
  return Store().GetBleedingHistory(Store().GetBleedingHistoryNum());
}

std::vector<PigData> Director::OncePerOldPair(const std::vector<PigData>& pigs) const {
  std::vector<PigData> listed;
  for (const StringMap& pair : getCheckPairInfo) {
    if (square::CheckPastMinute(pair.at("pairDate")) < square::kCourtshipMinutes) continue;
    // The whole list is added for each pair that is old enough, whoever belongs to it: 3 pigs and
    // 2 such pairs give 6 entries, and no such pair gives an empty list.
    listed.insert(listed.end(), pigs.begin(), pigs.end());
  }
  return listed;
}

std::vector<PigData> Director::CheckPairMalePigs(int isRental) const {
  std::vector<PigData> males = GetPigDatas(PigData::kMale);
  std::erase_if(males, [isRental](const PigData& pig) { return pig.isRental != isRental; });
  return OncePerOldPair(males);
}

std::vector<PigData> Director::CheckPairFemalePigs() const { return OncePerOldPair(GetPigDatas(PigData::kFemale)); }

IntMap Director::GetGrowStopTime(const PigData& pig) {
  const int minutes = square::CheckPastMinute(pig.placeIn);
  // 135 minutes give 2 hours and 15 minutes.
  return {{"hour", minutes / 60 % 3600}, {"min", minutes % 60}};
}

int Director::GetGroundExtensionType() {
  if (Store().GetUserItemData(item::kSquareStart).value_or(UserItemData()).isUse <= 0) return 0;
  // Counts from kSquareFirst as 1: a highest number of kSquareFirst + 3 gives 4. The floor of 1
  // covers an owner of the starting item without a later one.
  return std::max(1, Store().GetHavingExtItemMaxNo(item::kSquareFirst + 1, 300) - (item::kSquareFirst - 1));
}

// ---- What the shared classes ask

MinMaxData Director::GenderArea(bool is_male) const { return square_plan::SexArea(expansionLevel, is_male); }
MinMaxData Director::SpawnArea(const PigData& pig, int) const { return GenderArea(pig.sex == PigData::kMale); }

MinMaxData Director::CameraBounds() const {
  MinMaxData bounds = square_plan::Floor(expansionLevel);
  bounds.MaxZ = square_plan::kPlaceZ;
  return bounds;
}

bool Director::HoldsAllPigs() const { return Square_TutorialAnimation::Instance->AllPigStop(); }
void Director::CloseMiniInfo() { Square_MiniUIManagerSystem::Instance->CloseMiniInfo(); }

}  // namespace marl
