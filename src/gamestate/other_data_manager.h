// The rules of the player's possessions and standing: points, items, stocks, facilities, rank, badges and notices,
// and the requests that keep them in line with the server. It has no state of its own.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "datastore/singleton.h"
#include "gamestate/owner.h"
#include "gamestate/ranking_data_manager.h"
#include "gamestate/server_request.h"

namespace marl {

// NoticeData::notice_type of the notices that the game makes itself.
namespace notice_type {
inline constexpr int kRentalBack = 1;
inline constexpr int kPigletBorn = 2;
inline constexpr int kBidWon = 3;
inline constexpr int kExhibitUnsold = 4;
inline constexpr int kExhibitSold = 5;
inline constexpr int kOfferTaken = 6;
inline constexpr int kOutbid = 7;
inline constexpr int kTemporaryRank = 103;
}  // namespace notice_type

class OtherDataManager : public Rovo_Singleton<OtherDataManager> {
 public:
  using UnchiData = marl::UnchiData;
  using FoodData = marl::FoodData;
  using FoodAbout = marl::FoodAbout;
  using SeedAbout = marl::SeedAbout;
  using RentalHistory = marl::RentalHistory;

  enum class PointType {
    ADD_POINT = 0,
    SUPPORT_ADD = 1,
    SHIPMENT = 2,
    BUY_ITEM = 3,
    BUY_FOOD = 5,
    EVENT = 6,
    ARRIVAL = 7,
    AUCTION_BID = 8,
    AUCTION_EXBID = 9,
    RENTAL = 10,
    RENTAL_BONUS = 11,
    AUCTION_BID_CANCEL = 12,
    BONUS_QUEST = 13,
    CLEAN_PIG = 14,
    BUY_SEED = 15,
    OFFER_WALL_POINT_ADD = 16,
  };

  static constexpr int ITEM_NONE = 0, ITEM_USE = 1, ITEM_NO_USE = 2, ITEM_EXPIRED = 3;

  // How a progress row's figure reads: a plain number, a percentage, breedings, kinds or badges.
  enum class QuestInfoType { NUM, RATE, COUNT, KIND, NUM_COUNT };

  struct QuestProgresInfo {
    int no = 0;
    std::string title;
    std::string comment;
    QuestInfoType type = QuestInfoType::NUM;
    int num = 0;
    int remain = 0;
    float rate = 0;
    float progress_rate = 0;  // the bar's fill; 0 once complete
    bool isComplete = false;
  };

  struct NoticeData {
    int checkno = 0;
    std::string date;
    int isCheck = 0;  // 0 new, 1 opened, 2 also reported to the server
    int notice_type = 0;
    std::string title;
    std::string comment;
    std::string value;
  };

  // ---- Points and items (other/items.cpp)

  // Takes the new total, not the change.
  void SetPoint(PointType type, int64_t newpoint);
  int GetUserItemNum(int itemno) { return Store().GetUserItemNum(itemno); }
  void SetUserItemNum(int item_no, int num);
  std::optional<ItemData> GetItemAbout(int itemno) { return Store().GetItemAbout(itemno); }
  std::optional<UserItemData> GetUserItemData(int item_no) { return Store().GetUserItemData(item_no); }
  bool Owns(int item_no) { return GetUserItemNum(item_no) > 0; }
  bool IsSwitchedOn(int item_no);
  // A shop category, with each owned series starter replaced by the series' next step.
  std::vector<ItemData> GetItemList(int type, bool isView);
  int GetNextExtItemNo(int itemno);
  // Item number -> ITEM_USE or ITEM_EXPIRED. Expired items are taken away and announced.
  std::map<int, int> CheckItem(int scene);
  bool IsExpired(int item_no);
  int GetItemExpiredSeconds(int item_no);
  void SetUseItemState(int item_no, bool isUse);
  // Shows the refusal itself.
  bool CanPutItem(const ItemData& item_data);
  // The popups of the codes, or of the expired decorations' names, from position `count` on; absent past the end.
  Action CheckNextErrorHandler(std::vector<int> error_array, int count);
  Action CheckNextErrorHandler(std::vector<std::string> error_array_string, int count);
  void ShowError(int code, Action handler = {}) { PostErrorPopup(code, std::move(handler)); }
  void ShowError(std::string large_text, std::string small_text, Action handler = {}, int font_size_large = 0,
                 int font_size_small = 0) {
    PostErrorPopup(std::move(large_text), std::move(small_text), std::move(handler), font_size_large, font_size_small);
  }

  // ---- Stocks, the farm's ground and facilities (other/facilities.cpp)

  int GetFoodNum(int food_type) { return Store().GetFoodNum(food_type); }
  void SetFoodNum(int food_type, int num) { Store().SetFoodNum(food_type, num); }
  int GetSeedNum(int seed_type) { return Store().GetSeedNum(seed_type); }
  void SetSeedNum(int seed_type, int num);
  SeedAbout GetSeedAbout(int type) { return Store().GetSeedAbout(type); }
  FoodAbout GetFoodAbout(int type) { return Store().GetFoodAbout(type); }
  int GetFoodStoreLevel();
  int GetFoodStoreCountMax();
  int GetFoodStoreCountNum();
  bool IsFoodStoreMax();
  // False, with a message whose closing runs `call`, while an expansion is being built.
  bool FoodStoreStates(Action call = {});
  void ExpansionFoodStoreManager(bool showYesNO, Action buyCall, Action yesBtnCall = {}, Action noBtnCall = {});

  std::vector<UnchiData> GetAllUnchi() { return Store().GetAllUnchi(); }
  int RegistUnchiData(int pig_no, Vec3 position) { return Store().RegistUnchiData(pig_no, position); }
  void DeleteUnchi(int unchi_no) { Store().DeleteUnchi(unchi_no); }
  bool IsMakeUnci(int pig_no);
  std::vector<FoodData> GetAllFoodPos() { return Store().GetAllFoodPos(); }
  int RegistFoodPos(int food_no, int food_type, Vec3 position) {
    return Store().RegistFoodPos(food_no, food_type, position);
  }
  void DeleteFoodPos(int food_no) { Store().DeleteFoodPos(food_no); }

  int GetFarmLevel();
  int GetHobokuLevel();
  int GetSquareLevel();
  int GetSquarePairLimit();
  bool IsHoboku();
  bool IsSquare();
  bool CanBuyExpandItem(int expand_item_no);
  bool CanShowObstacle(ObstacleData::Place place, int level);
  bool IsAuction() { return gamestate::OwnerRank() > 1; }
  bool IsPlant();
  bool IsStartPlant() { return Store().GetArrivalPigCount() > 2; }

  // ---- The owner, the login day and small records (other/account.cpp)

  std::string GetOwnerIDHex() { return Store().GetOwnerID(); }
  bool IsEditPigNameAtArrival();
  void SetEditPigNameAtArrival(bool isOn);
  std::vector<RentalHistory> GetRentalHistory() { return Store().GetRentalHistory(); }
  void SetRentalHistory(int pig_no, std::string_view rental_owner) { Store().SetRentalHistory(pig_no, rental_owner); }
  void SetRentalBack(int pig_no, int point) { Store().SetRentalBack(pig_no, point); }
  int GetPopupMessageCount(int message_no) { return Store().GetPopupMessageCount(message_no); }
  void IncrementPopupMessageCount(int message_no);
  void ClearPopupMessageCount() { Store().ResetTable("popup_message_info"); }

  void LoginCheck();
  // 0 when the server's clock agrees; else 100, 101 or 102, without a popup.
  Task<int> TimeCheckAsync();
  std::string GetLastLogin() { return Store().GetLastLogin(); }
  void SetLastLogin() {}  // only a scene load counts as a login

  static int CheckOwnerName(const std::string& name);  // the popup that refuses the name, or 0
  void ChangeOwnerName(std::string owner_name, std::function<void(bool)> success_handler);
  Task<bool> Http_SendOwnerName(std::string owner_name);
  // The bare request: no checks before it, nothing stored after it.
  static Task<bool> RequestRename(std::string owner_name);

  // Uploads the save if support has asked for it.
  Task<> UpdateData();
  void UploadUserDB();

  // The partner game's reward.
  void CheckRewardKey();
  Task<> SendRewardKey(std::string key);
  bool IsPyraReward();
  void ShowInputPyraOwnerIdPopup();
  Task<> CheckPyraRewardEventAbout();

  // ---- Rank and badges (other/rank.cpp, other/badges.cpp)

  // True when the rank rose, or a temporary one became full.
  bool CheckRankup();
  bool IsTmpRank();
  std::vector<QuestProgresInfo> GetRankQuestProgressInfo();
  void SetBadgeCountUp(int badge_no);
  // Awards at most one badge and gives its number, or 0.
  int CheckBadgeGet();
  std::map<int, QuestProgresInfo> GetBadgeProgressInfo();
  std::vector<int> GetBleedingCompleteList() { return Store().GetBleedingCompleteList(); }
  void SetBleedingComplete(int nType) { Store().SetBleedingComplete(nType); }
  bool CheckBleedingComplete(int pig_kind_no);

  // ---- Notices and auction syncs (other/notices.cpp)

  std::vector<NoticeData> GetNoticeDataList();
  int GetNewNoticeCount();
  StringMap GetNoticeData(int notice_type, int checkno) { return Store().GetNoticeData(notice_type, checkno); }
  void RegNoticeData(int notice_type, int check_no, std::string_view title, std::string_view comment, int value);
  void SetNoticeCheck(int notice_type, int notice_no, int isCheck);
  void SetNoticeCheckAll(int notice_type, int isCheck);
  Task<> SendNoticeCheckImple(int notice_type, int notice_no);
  void RegAuctionBidNotice(int ownerno, int pigNo);
  void RegTmpRankMessage();

  // Each gives 0, 100 or 102 and raises no popup.
  Task<int> UpdateAuctionBidAsync();
  Task<int> UpdateAuctionExBidAsync();
  void UpdateAuctionBid(std::function<void(int)> handler);
  void UpdateAuctionExBid(std::function<void(int)> handler);

  // ---- The practice hunt (other/practice.cpp)

  static constexpr int kPracticeAllTime = 0, kPracticeToday = 2;
  static constexpr int kUnranked = -99;

  void CheckHuntPracticeResult(int count, std::function<void(bool)> handler, bool ShowAllBonus = false);
  Task<bool> Http_SendHuntPracticeResult();
  void CheckHuntPracticeReward();      // one popup after another
  void CheckHuntPracticeRewardSync();  // all popups at once
  void GetHuntRankingData(int mode, std::function<void(std::vector<RankingDataManager::RankingData>)> handler);
  // The map holds "rank_no" and "hunt_count", or nothing.
  void GetHuntPracticeMyRanking(int mode, std::function<void(IntMap)> handler);
  Task<IntMap> GetHuntPracticeMyRankingAsync(int mode);

 private:
  static Util& Store() { return gamestate::Store(); }
};

}  // namespace marl
