// The rules of the player's pigs: arrival, growth, hunger, sickness, places, the book, shipment, hunts and rentals.
// It keeps no pig of its own: every rule reads the record, decides, and writes it back at once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datastore/singleton.h"
#include "gamestate/owner.h"
#include "gamestate/server_request.h"

namespace marl {

class PigDataManager : public Rovo_Singleton<PigDataManager> {
 public:
  using Place = PigPlace;
  using State = PigState;
  using Type = PigArrivalType;
  // The grade of a purchase; it matters only for pigs from the shop.
  enum class Rank { CENTER_A = 1, CENTER_B, CENTER_C, HUNT, AUCTION, CENTER_C_AD, LAND, CENTER_AD };
  enum class EventBook { ALL = 0, LEGEND = 1, MONTHLY = 2, OTHERS = 9 };
  enum class RentalStatus { NONE, READY_DEPARTURE, DEPARTURED, READY_COMEBACK, CAMEBACK };
  enum class RecipeKind { ALL, NORMAL_PIG, GET_SPECIAL_EVENT, EVENT_PIG_OTHER, EVENT_PIG_LEGEND, EVENT_PIG_MONTHLY };

  // Modes of the goodbye report.
  static constexpr int kReportArrival = 1, kReportShipment = 2, kReportReturn = 3, kReportSold = 4;
  // What the handler of CreatePig gets in place of a pig number.
  static constexpr int kNoPig = -1;

  // ---- Records and kinds (pig/records.cpp)

  void Initialize();
  std::optional<PigData> GetPigData(int no) { return checkHouboku(no); }
  // Credits the exercise of a pig that has stood an hour in the pasture.
  std::optional<PigData> checkHouboku(int pig_no);
  // `isReturn`: whether the name keeps its line break.
  std::optional<PigAboutData> GetPigAbout(int pig_no, bool isReturn = false);
  std::map<int, PigData> GetAllPigData(State state, Place place) { return Store().GetAllPigData(state, place); }
  void SetPigData(const PigData& pig_data) { Store().SetPigData(pig_data); }
  void SetPigName(int pig_no, std::string_view name) { Store().SetPigName(pig_no, name); }
  int RegPigData(std::string_view arrival, int bType, int nType, int age, double weight, int isAlive, int sex) {
    return Store().RegPigData(arrival, bType, nType, age, weight, isAlive, sex);
  }
  void SetArrivalDate(int pig_no, std::string_view arrival_date) { Store().SetArrivalDate(pig_no, arrival_date); }
  StringMap GetPairDataByFather(int farther_no) { return Store().GetPairDataByFather(farther_no); }
  int GetArrivalPigCount() { return Store().GetArrivalPigCount(); }
  int GetOld(const std::optional<PigData>& pig_data);

  bool IsEvent(int bType);
  bool IsLegend(int bType);
  bool IsMonthly(int bType);
  bool IsElse(int bType);
  // The first of a kind's young forms; absent when the master data gives none.
  static std::optional<int> YoungBase(const PigAboutData& kind);
  static std::vector<int> ArrivalCodes(const PigAboutData& kind);

  // The weight that the player sees.
  double GetPigWeight(int pig_no);
  double GetPigWeightByPigKind(int bType, int nType, double weight);

  // ---- Arrival and places (pig/arrival.cpp)

  // Makes a pig that waits to be placed and registers it, behind the loading popup. Only shop pigs need no `pig_data`.
  // `in_exchange` stores what the pig costs or ends, in the same commit that brings it to life.
  void CreatePig(Type type, Rank rank, std::function<void(int)> handler, std::optional<PigData> pig_data = {},
                 std::function<void(int)> in_exchange = {});
  std::vector<StringMap> GetWaitPiglet() { return Store().GetWaitPiglet(); }
  void RegWaitPiglet(int pig_no);
  // Moves waiting piglets into the farm's free places and gives their numbers.
  std::vector<int> CheckWaitPigletAndArrival();
  int GetCurrentCanArringPigMaxNum(Place place);
  bool IsFarmFull();
  void ChangePlace(int pig_no, Place place);

  // ---- Growth, meals, sickness and dung (pig/growth.cpp, pig/care.cpp)

  // One growth step on the stored pig; absent when its kind cannot grow.
  std::optional<PigData> GetPigOld(const PigData& pig_data);
  void UpdatePigStatus(State state, Place place);
  int GetFullRate(const PigData& pig_data);  // percent, 3 to 100
  // Changes and saves the record; gives the reaction, 1 to 5.
  int EatStart(PigData& pig_data, int food_type);
  int GetEatCount(int pig_no);
  bool IsFinishEat(int pig_no, int food_type);
  void SetCheckInfulData();
  int GetCheckInfulData();
  bool IsCatchInful();
  // One pig number for each dung made since the last check.
  std::vector<int> CheckPastUnchi();

  // ---- Hints, the book and recipes (pig/book.cpp)

  std::string GetPigFoodHint(const PigData& pig_data);
  std::string GetPigHint(const PigData& pig_data);
  std::string GetPigByeMessage(int pig_no);
  std::string GetBleedComment(int bType);

  bool IsLarge(int pig_no);
  bool IsSmall(int pig_no);
  bool IsLargeForBType(int bType);
  bool IsSmallForBType(int bType);
  bool IsMaxWeight(int pig_no);
  double GetMaxWeight(int pig_kind) { return Store().GetMaxWeight(pig_kind); }
  double GetMinWeight(int pig_kind) { return Store().GetMinWeight(pig_kind); }
  double CheckBadgeWeight(int pig_no, int mode) { return Store().CheckBadgeWeight(pig_no, mode); }

  std::vector<PigStarInfo> GetPigList(int book_no);
  std::vector<PigStarInfo> GetEventPigList(EventBook book_no);
  bool IsNewShipmentPig(int pig_kind_no) { return Store().GetNewShipmentPig(pig_kind_no) != 0; }
  void ShownPigAtBookScene(int pig_kind_no);
  bool IsNewShipmentPigAtBook(int book_no);
  bool IsNewShipmentEventPigAtBook(EventBook book_no);
  int GetPigShipmentKindNum() { return Store().GetShipmentPigKindNum(); }
  int GetPigShipmentSum(int bType) { return Store().GetPigShipmentSum(bType); }  // 0: all kinds
  std::vector<int> GetShipmentPigList(int mode) { return Store().GetShipmentPigList(mode); }
  std::vector<PigData> GetShipmentPigDataList(int page_no, int count) {
    return Store().GetShipmentPigDataList(page_no, count);
  }
  int GetShipmentMaxPrice(int pig_kind) { return Store().GetShipmentMaxPrice(pig_kind); }
  void RegShipmentData(int pig_no, int price) { Store().RegShipmentData(pig_no, price); }
  bool IsAdultPigAtFarm();

  // Give the bonus of each newly complete page of a spread (counted from 0).
  void CheckPageComp(int bookno, int pageno, const std::vector<int>& left_page_pig_kind_list,
                     const std::vector<int>& right_page_pig_kind_list);
  void CheckEventPageComp(int pageno);

  // The pairs of parents that breed a kind.
  std::vector<std::pair<PigAboutData, PigAboutData>> GetBleedingInfo(int bType);
  int GetBleedingNum(int pair_pigKind1, int pair_pigKind2, int bType) {
    return Store().GetBleedingNum(pair_pigKind1, pair_pigKind2, bType);
  }
  int GetMyRecipeNo(int pigKind) { return Store().GetMyRecipeNo(pigKind); }
  void SetMyRecipe(int bleedNo, int pigKind) { Store().SetMyRecipe(bleedNo, pigKind); }
  std::vector<std::pair<int, int>> GetAllMyRecipe(bool isExcludeLegend);  // recipe and kind, as bought

  // ---- Reports, exhibits and offers (pig/requests.cpp)

  // The goodbye report; an `aType` of 0 is left out.
  Task<bool> SendPigDataASync(int pig_no, int mode, int aType);
  void SendPigData(int pig_no, int mode, int aType, std::function<void(bool)> handler);
  Task<bool> SendAuctionPigDataASync(int pig_no);
  // On success: a message, then `handler`, then the auction scene. The task ends with the server's answer.
  Task<bool> SendAuctionPigData(int pig_no, std::function<void(bool)> handler = {});
  // The numbers of the offered pigs that were rented, joined by ",".
  Task<std::string> CheckOfferPigs();
  void CheckOfferPigsWrapper(Action handler);
  void ShowError(int code, Action handler = {}) { PostErrorPopup(code, std::move(handler)); }

  // ---- Shipment (pig/shipment.cpp)

  // After a failure the handler runs once the error popup is closed.
  void ShipmentPigData(int pig_no, std::function<void(bool)> handler);
  Task<int> SendShipmentPigDataASync(int pig_no);
  void SendEventPig(int pig_no, double weight, int price);
  static int ShipmentPrice(const PigData& pig, int max_price, double heaviest_shipped);

  // ---- Hunts and the rental truck (pig/hunt.cpp, pig/rental.cpp)

  // Up to five unsaved wild pigs; none when no kind lives there.
  std::vector<PigData> GetHuntPigArray(int SceneNo, bool isRareTicket, int mushroom_no);
  std::map<int, bool> CheckMusroom(int SceneNo, bool isRareTicket);
  // The forms of the rented-out pigs that have just become due.
  std::vector<int> CheckRental();
  // Does nothing unless the status moves forward.
  void SetRentalPigStatusForTruckAnimation(int pig_no, RentalStatus status);
  RentalStatus GetRentalPigStatusForTruckAnimation(int pig_no);
  std::vector<int> GetRentalPigStatusArrayForTruckAnimation(RentalStatus status);
  void ResetRentalPigStatusArrayForTruckAnimation();

  // ---- For the developer screen

  void SetShipment(PigData& pig_data);
  void SetLevelUp(PigData& pig_data);
  void setDebugPigKind(const std::vector<int>& kind_array);
  std::vector<int> debug_pig_kind_list;
  float debug_lifetime_sec = 3600;

 private:
  static Util& Store() { return gamestate::Store(); }

  // When the map or farm was loaded; a pig falls sick only if some time has passed since.
  std::string GetInfulCheckData;
  bool CanCheckInfulData = false;
};

}  // namespace marl
