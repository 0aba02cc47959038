// The one data-access object: every read and write of the user database and the master data.
//
// Each operation opens and closes its own connection and caches nothing. Reads never throw: a
// failed one gives its "nothing found" result and an error popup in a later frame. Writes throw
// SqliteException, except those marked "quiet". A write that first looks whether its row exists
// writes nothing when that look fails. Main thread only, except the dump and installation group.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datastore/data_table.h"
#include "datastore/records.h"
#include "engine/base/text.h"

namespace marl {

class SqliteDatabase;

class Util {
 public:
  using Path = std::filesystem::path;

  // ---- Set-up and statements (util.cpp, util_schema.cpp)

  static Util& GetInstance();
  void Initialize();  // places the files, converts an old save, applies the schema

  Path USER_DB_PATH;
  Path USER_OLD_DB_PATH;
  Path APP_DATA_PATH;
  Path DATA_DB_PATH;
  static std::string CRYPT_PASSWORD();

  // A value list with a NULL, or with more values than marks, throws std::invalid_argument.
  DataRows GetDataFromDB(std::string_view query, const SqlValues& values, bool isDataDB);
  DataRows SelectFromUserDB(std::string_view query, const SqlValues& values = {});
  DataRows SelectFromDataDB(std::string_view query, const SqlValues& values = {});
  void ExecSQL(std::string_view query, const SqlValues& values = {});
  void ResetTable(std::string_view table_name);
  int GetMaxNo(std::string_view table_name, std::string_view colmun_name, std::string_view where_query = {});

  // All or nothing: the user-database operations inside `body` share one connection and one
  // commit. If `body` throws or a statement fails (a quiet one too, unless it merely broke a
  // uniqueness rule), nothing is stored and this throws. A nested call joins the outer one.
  void Transaction(const std::function<void()>& body);

  // ---- Small helpers (util_helpers.cpp)

  static double PastGmtTimeCheck(std::string_view date);  // seconds since; -1 for no date
  static double PastTimeCheck2Days(std::string_view beforDate, std::string_view afterDate);
  static std::string BeforeGmDateStr(double ago_seond);  // UTC now plus the seconds
  static DateTime GetLocalTime(DateTime utc_date);
  static Color ToColor(std::string_view color_code);  // white for a bad code
  static int ConvertInt(std::string_view str);        // 0 for no integer
  static std::string GetNumberFormatString(long long number);
  static std::map<int, std::string> GetTextArray(const std::string& filename);
  static std::string GetBuildVersion();
  const Path& GetAppDataPath() const { return APP_DATA_PATH; }
  const Path& GetTemporaryCachePath() const { return APP_DATA_PATH; }
  static void DoErrorSQL() {}

  // A web link: a plain or secure scheme, dotted words, then a path that may hold spaces. An ICU regular expression.
  static constexpr char RegexURL[] = R"(http(s)?://([\w\-]+\.)+[\w\-]+(/[\w\- ./?%&=]*)?)";
  // The first link of RegexURL in `text` at or after byte `from`. A spaced path runs on as the pattern says, but not
  // into a link that follows: then the link ends at its first space, and its reach runs on to the next link.
  static LinkMatch FindLink(std::string_view text, size_t from = 0);

  // ---- Settings and owner identity (util_settings.cpp)

  std::string GetUserDefault(std::string_view key);
  int GetUserDefaultInt(std::string_view key);
  void SetUserDefault(std::string_view key, std::string_view value);  // quiet
  void SetUserDefaultInt(std::string_view key, int value);            // quiet
  void DeleteUserDefault();
  void SetLastLogin();
  std::string GetLastLogin();
  static std::string GetUUID();  // this device's, made once
  static std::string CreateSha256(std::string_view key);
  std::string GetOwnerID();
  static std::string GetOwnerID(int owner_no);
  static int GetOwnerNo(std::string_view owner_id);  // 0 for no ID

  // ---- Dumps, AES and master-data installation (util_dump.cpp); no popups

  static bool ExportSQLDumpFile(const Path& db_path, const Path& export_file_path, bool is_crypt);
  static bool ImportSQLDumpFile(const Path& tmp_db_path, const Path& import_file_path, bool is_crypt);
  // Moves a finished database over another in one step, and drops a journal that the old one left. Throws.
  static void ReplaceDatabase(const Path& from, const Path& to);
  static std::vector<std::string> GetChangedTableList(const Path& db_path, bool is_crypt);
  static bool CheckImportFileOwnerNo(const Path& import_db_path, int import_owner_no);
  // True when each table of the game's that the database holds has at least the columns that the game reads.
  static bool HasGameColumns(const Path& db_path);
  // Brings a database that is not yet in use up to the schema, as every start does with the save.
  static void ApplySchema(const Path& db_path);
  // True when a database rebuilt from a save is the owner's and the game can read it; it is then brought up to the
  // schema, ready to take the save's place.
  static bool PrepareSaveOf(const Path& db_path, int owner_no);
  std::string GetUserDefaultKey(std::string_view key) const;  // of the old encrypted save
  bool ConvertUserDBFromCryptToRaw() const;
  static std::optional<std::string> Aes256Encode(std::string_view input, std::string_view Key, std::string_view IV);
  static std::optional<std::string> Aes256Decode(std::string_view input, std::string_view Key, std::string_view IV);
  static std::string StringToByteArray(std::string_view text_data);  // throws on bad hexadecimal
  // Both give 0, or -1 with the master data left as it was.
  int CreateDataDB(std::string_view data) const;    // replaces it
  int InsertToDataDB(std::string_view data) const;  // replaces the tables that `data` holds
  bool IsDataDBIntact() const;                      // false when it is missing, emptied or damaged; raises no popup

  // ---- Lost and damaged saves (util_rescue.cpp); no popups

  void KeepDamagedSave() const;
  // For a new farm, whose daily backup will take the file's place. Throws.
  static void KeepBackupOfEarlierFarm();
  // Puts a backup, by default the last daily one, in the place of the save, which is kept. Throws one clear line.
  static void RestoreBackup(const Path& backup_file);

  // ---- Pigs (util_pigs.cpp)

  std::optional<PigData> GetPigData(int no);
  std::map<int, PigData> GetAllPigData(PigState state, PigPlace place_type);
  int CreatePigData(PigData& data);  // sets and gives data.no; 0 and no row on failure
  void SetPigData(const PigData& data);
  void SetPigName(int pig_no, std::string_view name);  // quiet
  void SetShipment(const PigData& data);               // quiet
  void DeletePigData(int pig_no);
  void ChangePigAlive(int pig_no, int isAlive);
  void ChangePigStatus(int pig_no, int status);
  void SetArrivalDate(int pig_no, std::string_view arrival_date);
  int RegPigData(std::string_view arrival, int bType, int nType, int age, double weight, int isAlive, int sex);
  void RegShipmentData(int pig_no, int price);
  int GetArrivalPigCount();
  void SetPigISPair(int pig_no, int isPair);
  void SetPigIsOffer(int pig_no, int isOffer);
  void SetPigIsRental(int pig_no, int isRental);
  void SetPigIsRentalDate(int pig_no);

  // Waiting piglets ("no", "pigNo", "inplace"; newest first) and the rental truck.
  void RegWaitPiglet(int pigNo, int inplace);
  void DelWaitPiglet(int no, bool isDeletePigData);
  std::vector<StringMap> GetWaitPiglet();
  int GetRentalPigStatusForTruckAnimation(int pig_no);
  void SetRentalPigStatusForTruckAnimation(int pig_no, int status);
  std::vector<int> GetRentalPigStatusArrayForTruckAnimation(int status);

  // Shipped pigs.
  std::map<int, double> GetMaxMinWeightArray(bool isMax);
  std::map<int, double> GetMaxWeightArray() { return GetMaxMinWeightArray(true); }
  std::map<int, double> GetMinWeightArray() { return GetMaxMinWeightArray(false); }
  double GetMaxWeight(int pig_kind_no);
  double GetMinWeight(int pig_kind_no);
  int GetShipmentPigKindNum();
  int GetPigShipmentSum(int bType);               // 0: all kinds
  std::vector<int> GetShipmentPigList(int mode);  // not 0: without event forms
  int GetShipmentMaxPrice(int pig_kind);
  int GetNewShipmentPig(int bType);
  std::vector<int> GetNewShipmentPigList();
  std::vector<PigData> GetShipmentPigDataList(int page_no, int count);  // pages count from 0

  // Event kinds. Here page_no 0 gives all; any other skips that many and gives up to six.
  int GetShipmentEventPigKindNum(int mode);  // 0: obtained; else only shipped
  std::vector<int> GetShipmentEventPigList(int page_no);
  std::vector<PigStarInfo> GetAllEventPigsListMapAbout(int page_no);
  int GetEventListMapType(int pig_no);

  // Kinds and the pig book.
  static std::optional<PigAboutData> CreatePigAboutDataFromDataRow(const DataRow& row);
  std::optional<PigAboutData> GetPigAbout(int pig_no);
  std::vector<PigAboutData> GetAllPigAbout(bool isRare);  // isRare: only rarity 1
  std::vector<PigAboutData> GetAllPigAboutTerm();         // those available now
  int GetNormalPigCount();
  std::vector<PigStarInfo> GetListMapAbout(int book_no, int page_no);
  bool CheckListBonus(int typeno, int pageno);
  void RegListBonus(int typeno, int pageno);
  std::string GetPigFoodHint(int pig_no);
  std::string GetPigBye(int message_no);

  // ---- Items, the point log and auctions (util_items.cpp, util_auctions.cpp)

  std::vector<ItemData> GetItemList(int type, bool isView);
  std::vector<ItemData> GetItemTypeList(int itemtype);
  std::optional<ItemData> GetItemAbout(int no);  // unknown: a blank record; unreadable: absent
  int GetUserItemNum(int item_no);
  std::optional<UserItemData> GetUserItemData(int item_no);
  void SetUserItemNum(int item_no, int num);  // quiet
  void SetUserItemData(int item_no, bool isOn);
  void DeleteUserItemData(int item_no);
  int GetHavingExtItemMaxNo(int start_item_no, int end_item_no);  // the end excluded
  void SetItemHistory(int item_no, int now_num, int before_num);  // quiet
  void SetPointHistory(int type, int point, int beforepoint);     // quiet

  // Rows are keyed by column name. A missing key in a map to store throws std::out_of_range.
  void RegistBidAuctionData(const StringMap& data);
  void UpdateBidAuctionData(int pigNo, int owner, int nowPrice, int bidowner, std::string_view bidonwnername,
                            int bidcount, int status);
  std::vector<StringMap> GetBidAuctionList(int mode);  // 1: ended; else running
  StringMap GetBidAuctionData(int pigNo, int owner);
  void DelBidAuctionData(int pigNo, int owner);
  void RegExhibitAuction(const StringMap& inputdata);
  void UpdateExhibitAuctionData(int pigNo, int owner, int nowPrice, int bidowner, std::string_view bidonwnername,
                                int bidcount, int status);
  std::vector<StringMap> GetExhibitAuctionList(int mode);  // 1: ended; else all
  StringMap GetExhibitAuctionData(int pigNo);
  void DelExhibitAuctionData(int pigNo);
  void DeleteTmpAuctionData();
  void RegTmpAucitonData(const std::vector<std::string>& cells);  // a search record's 15 fields
  std::vector<StringMap> GetTmpAutionList();
  StringMap GetTmpAuctionData(int pigNo, int owner);

  // ---- Breeding and rentals (util_breeding.cpp)

  StringMap GetBleedingAbout(int bleedno);
  // mode 0: by child; 1: by parent and isview; 2: on offer in the exchange. Unreadable: absent.
  std::optional<std::vector<StringMap>> GetBleedingAboutList(int pigKind, int mode, int isview);
  std::vector<IntMap> GetBleedingPairAbout(int pigKind);
  int GetBleedingNo(int pair_pigKind1, int pair_pigKind2, int pigKind);

  // Counters of a pair (in either order) and a child. Reading with any 0 gives the total.
  void SetPairData(int pair_pigKind1, int pair_pigKind2, int pigKind);
  void SetBleedingData(int pair_pigKind1, int pair_pigKind2, int pigKind);
  // The counters have no column for a visibility, so `isview` is not stored.
  void SetBleedingData(int pair_pigKind1, int pair_pigKind2, int pigKind, int isview);
  int GetPairNum(int pair_pigKind1, int pair_pigKind2, int pigKind);  // throws CellError for an unreadable counter
  int GetBleedingNum(int pair_pigKind1, int pair_pigKind2, int pigKind);
  std::vector<IntMap> GetBleedingData(int setPigKind, int mode);

  // Pairs breeding now, and past ones. The date's key is "pairDate".
  void RegPairs(int father_no, int mother_no, int place, int father_kind, int mother_kind, double father_weight,
                double mother_weight, int father_ownerno, std::string_view father_ownername);
  std::vector<StringMap> GetPairs();
  StringMap GetPairData(int mother_no);
  StringMap GetPairDataByFather(int father_no);
  void DelPairs(int mother_no);
  void SetPairsOwnerInfo(int ownerno, std::string_view ownername, int mother_pig_no);
  void RegBleedingHistory(int mother_kind, int father_kind, double mother_weight, double father_weight,
                          int father_owner_no, std::string_view father_owner_name, int mother_pigno);
  std::vector<StringMap> GetBleedingHistory(int num);
  int GetBleedingHistoryNum();
  void DelPairsHistory(int no);

  int GetMyRecipeNo(int pigKind);
  void SetMyRecipe(int bleedNo, int pigKind);         // keeps the first recipe of a kind
  std::vector<std::pair<int, int>> GetAllMyRecipe();  // recipe and child kind, as bought
  void SetBleedingComplete(int nType);                // quiet
  std::vector<int> GetBleedingCompleteList();

  void DelTmpOfferList();
  void RegTmpOfferList(const std::vector<std::string>& cells);  // an offer's six fields
  std::vector<StringMap> GetTmpOfferList();
  void SetRentalHistory(int pig_no, std::string_view rental_owner);  // quiet
  void SetRentalBack(int pig_no, int point);
  std::vector<RentalHistory> GetRentalHistory();
  void DelTmpOwnerInfo();
  void RegTmpOwnerInfo(const std::vector<std::string>& cells);

  // ---- Dung, crops, foods, obstacles, buildings and decorations (util_world.cpp)

  int RegistUnchiData(int oya_no, Vec3 pos, const std::optional<std::string>& date = {});
  std::vector<UnchiData> GetAllUnchi();
  void DeleteUnchi(int no);
  void SetUnchiPosData(int pos_x, int pos_y, int pos_z, int oya_no);
  std::vector<Vec3> GetUnchiPosData();

  std::map<int, PlantData> GetAllPlantData(bool isAll);  // isAll: harvested ones too
  SeedAbout GetSeedAbout(int type);                      // type 0 when unknown
  FoodAbout GetFoodAbout(int type);                      // type 0 when unknown
  int CreatePlant(const PlantData& data);                // 0 on failure
  void SetPlantData(const PlantData& data);
  void SetPlantLandStatus(int land_no, bool unlock);
  PlantLandData GetPlantLandData(int land_no);
  bool GetPlantLandStatus(int land_no);
  std::string GetAdWatchDateAtPlantLand(int land_no);
  void SetAdWatchDateAtPlantLand(int land_no, std::string_view date);

  int GetSeedNum(int seed_type);
  void SetSeedNum(int seed_type, int num);
  int GetFoodNum(int food_type);
  void SetFoodNum(int food_type, int num);
  int RegistFoodPos(int no, int food_type, Vec3 pos);  // gives the food's number from now on
  std::vector<FoodData> GetAllFoodPos();
  void DeleteFoodPos(int no);

  std::vector<ObstacleAbout> GetObstacleAboutList(ObstacleData::Place target_place, int target_level);
  std::vector<ObstacleAbout> GetObstacleAboutListAtPlant(int target_land_no);
  std::optional<ObstacleAbout> GetObstacleAbout(int obstacle_no);  // unknown: zeros
  ObstacleData GetObstacleData(int obstacle_no);
  void SetObstacleData(const ObstacleData& data);

  std::vector<BuildingData> GetAllBuildingData();
  std::optional<BuildingData> GetBuildingData(BuildingPlace place, int level);
  void SetBuildingData(const BuildingData& data);  // quiet

  int SetDecoData(int item_no, Vec3 pos);
  std::optional<std::map<int, Vec3>> GetDecoData();  // absent when an item has two rows
  void DeleteDecoData(int item_no);

  // ---- Badges, notices, tutorials and news (util_progress.cpp)

  std::vector<StringMap> GetBadgeAbout(int badge_no);  // 0: all
  int GetBadgeCount(int badge_no);
  bool IsBadgeGet(int badge_no);
  void SetBadgeCount(int badge_no, int setnum);
  void SetBadgeGet(int badge_no, bool isGet);
  std::vector<StringMap> GetBadgeList(int mode);  // 1: special badges; else ordinary
  StringMap GetBadgeData(int badge_no);
  void Set365BadgeDate();
  void DelBadgeData(int badge_no);
  double CheckBadgeWeight(int pig_no, int mode);  // 1: the small limit; else the large one

  void RegNoticeData(int notice_type, int check_no, std::string_view title, std::string_view comment,
                     int value);  // quiet
  std::vector<StringMap> GetNoticeDataList();
  void SetNoticeCheckAll(int notice_type, int isCheck);
  void SetNoticeCheck(int notice_type, int checkno, int isCheck);  // quiet
  int GetNoticeCheckNum();
  std::vector<StringMap> GetNoticeNewInfo(int isCheck, int notice_type);
  StringMap GetNoticeData(int notice_type, int checkno);
  StringMap GetNoticeDataWithTitle(int notice_type, std::string_view title);

  std::vector<std::string> GetTutorialData(int tutorial_no);
  bool CheckTutorial(int tutorial_no);
  void SetTutorial(int tutorial_no, bool isEnd);  // quiet
  std::vector<int> GetTutorialDataList();
  void DeleteTutorial(int tutorial_no);

  std::vector<NewsData> GetNewsDataList(int mode, int page_no);  // pages count from 1; 0: all
  void SetNewsDataList(int mode, const std::vector<NewsData>& data_array);
  void DeleteNewsData(int mode);
  bool IsGetNewsBonus(int owner_no);
  void SetAllNewsBonus(int owner_no);
  void SetGetNewsBonus(int owner_no, int record_no, bool isGetBonus);

  // ---- Bonus quests, popup messages and events (util_events.cpp)

  BonusQuestAbout GetBonusQuestAbout(int quest_no);  // no 0 when unknown
  std::vector<BonusQuestAbout> GetAllBonusQuestAbout(int start_quest_no, int end_quest_no);
  std::vector<BonusQuestPrizeAbout> GetBonusQuestPrizeAbout(int quest_no);
  std::vector<BonusQuestCountAbout> GetBonusQuestCountAbout(int quest_no);
  BonusQuestInfo GetBonusQuestInfo(int quest_no);
  std::map<int, BonusQuestInfo> GetAllBonusQuestInfo(BonusQuestStatus check_status);
  void SetBonusQuestInfo(const BonusQuestInfo& info);
  void SetBonusQuestInfoNew(int quest_no, bool is_new);
  int GetCurrentBonusQuestCount(int quest_no, int quest_count_no);
  void SetCurrentBonusCount(int quest_no, int quest_count_no, int count);
  bool IsGetNewBonus();

  int GetPopupMessageCount(int message_no);
  void SetPopupMessageCount(int message_no, int view_count);  // quiet

  // The writers of this group are all quiet.
  std::optional<EventAbout> GetEventAbout(int event_no);
  std::optional<EventAbout> GetCurrentEventAbout(std::string_view target_date_utc);
  std::vector<EventPrizeAbout> GetEventPrizeAbout(int event_no);  // the hardest first
  std::vector<EventPrizeAbout> GetEventSpPrizeAbout(int event_no);
  std::vector<int> GetEventStampRallyPigNo(int event_no);
  bool IsEventEntry(int event_no);
  bool IsEventEnd(int event_no);
  void SetEventEntry(int event_no);
  void SetEventEnd(int event_no);
  int GetEventScore(int event_no);
  void SetEventScore(int event_no, int score);
  std::vector<int> GetEventStampRallyShipmentPigNo(int event_no);
  bool IsEventStampRallyShipment(int event_no, int pigKind);
  void SetEventStampRallyShipmentPigNo(int event_no, int pigKind);
  bool IsStampedStampRallyPig(int event_no, int pigKind);
  void SetStampedStampRallyPig(int event_no, int pigKind);
  bool IsEndEvent(std::string_view event_key);
  void SetEventLog(std::string_view event_key);

  void RegPyraRewardEventAbout(const StringMap& inputdata);
  StringMap GetPyRaRewardEventAbout();

 private:
  // A statement with its values.
  struct Sql {
    std::string_view query;
    SqlValues values;
  };

  struct OpenTransaction {
    SqliteDatabase& database;
    std::optional<std::string> failure;
    std::optional<int> points_to_show;  // once they are really stored
  };

  Util() = default;

  void InitDB();
  std::optional<DataRows> TryRead(std::string_view query, const SqlValues& values, bool isDataDB,
                                  const RowVisitor& visit = nullptr);
  void ExecQuietly(std::string_view query, const SqlValues& values = {});
  // For the look before a write: a failed read throws instead of passing for "no row".
  DataRows ReadBeforeWrite(std::string_view query, const SqlValues& values = {});
  int Insert(std::string_view table_name, std::string_view query, const SqlValues& values);
  void InsertUnless(const Sql& existing, const Sql& insert);
  void Upsert(const Sql& existing, const Sql& update, const Sql& insert);
  void UpdateExisting(const Sql& existing, const Sql& update);
  std::vector<PigData> ReadPigs(const std::string& condition, const SqlValues& values);
  void SetPigColumn(int pig_no, std::string_view column, const SqlValue& value);
  void CountBreeding(std::string_view counter, int kind1, int kind2, int child);
  void SetStock(std::string_view table_name, int type, int num);

  OpenTransaction* transaction_ = nullptr;
};

}  // namespace marl
