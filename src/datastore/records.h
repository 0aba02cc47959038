// The plain records that the data store fills and takes, and the enumerations stored in them.
// Dates are UTC texts "yyyy-MM-dd HH:mm:ss" unless a field says otherwise; "" means none.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace marl {

// Rows that travel by column name.
using StringMap = std::map<std::string, std::string>;
using IntMap = std::map<std::string, int>;

// ---- Pigs

enum class PigPlace {
  FARM = 0,
  HOBOKU = 1,        // the pasture
  LAND = 2,          // the breeding square
  LAND_TO_LAND = 3,  // lent to another player's square
  AUCTION = 4,
  RENT = 5,
  WAIT_ARRIVAL = 6,
  // Groups, for queries only.
  LAND_ALL = 97,  // LAND and RENT
  LAND_MAN = 98,  // the males of those
  FARM_ALL = 99,  // FARM and HOBOKU
  ALL_ALIVE = 100,
};

enum class PigState { ALL = 1, ALIVE = 2, SHIP = 3 };  // ALL is no wider than ALIVE

enum class PigArrivalType { NONE = 0, PIG_CENTER = 1, LAND = 2, AUCTION = 3, HUNT = 4 };

struct PigData {
  static constexpr int kMale = 0;
  static constexpr int kFemale = 1;

  int no = 0;
  std::string arrival;  // growth counts from here
  std::string shipment;
  std::string lastEat = "1977-01-01 00:00:00";  // a new pig is hungry
  int bType = 0;                                // the kind
  int nType = 0;                                // the form now shown
  int age = 0;
  double weight = 0;  // without the form's base weight; stored with one decimal
  std::string food;   // eaten food types, oldest first, separated by spaces
  bool isExer = false;
  int status = 0;  // 1: living, never falls sick; shipped, not yet seen in the book
  int price = 0;
  int isAlive = 0;
  PigPlace place = PigPlace::FARM;
  std::string placeIn;
  int sex = kMale;
  int pos_x = 0;
  int pos_y = 0;
  int isOffer = 0;
  int bleedno = 0;  // the recipe it was born from
  int isPair = 0;
  int isPaired = 0;  // not stored
  int isReady = 0;   // not stored
  int isRental = 0;  // a male rented from another player
  std::string rentaldate;
  int isHint = 0;  // 1: food hint unlocked; 2: pairing wait halved
  int drugNo = 0;
  int rare = 0;  // not stored: copied from the kind
  std::string name;
  int level = 1;
  int father_pig_no = 0;
  int mother_pig_no = 0;
  PigArrivalType arrival_place = PigArrivalType::NONE;

  bool operator==(const PigData&) const = default;
};

struct PigAboutData {
  int pig_no = 0;
  std::string name;  // '@' marks a line break
  std::vector<int> eatable;
  int eatable_time = 0;  // hours a meal lasts
  int food = 0;          // meals before adulthood
  int food_comp = 0;
  bool isExer = false;
  std::string arrival_comment;
  std::string zukan_comment;  // the book's text
  int rare = 0;
  int maxPrice = 0;           // base of the shipment price
  int minPrice = 0;           // rental fee
  std::string no_young;       // "first-last" young form
  int lifeSpan = 0;           // hours of growth
  std::string arrival_place;  // arrival codes separated by spaces
  int offerPrice = 0;
  int bornSpan = 0;
  double bigRange = 0;
  double minRange = 0;
};

struct PigStarInfo {
  int pig_no = 0;  // a kind or form
  int rare = 0;

  bool operator==(const PigStarInfo&) const = default;
};

struct UnchiData {
  int no = 0;
  std::string date;
  Vec3 position{};
  int oya_no = 0;  // the pig that left it
};

struct RentalHistory {
  int no = 0;
  std::string date;  // local time
  int pigNo = 0;
  int point = 0;
  std::string rental_owner;
};

// ---- Items

struct ItemData {
  int no = 0;
  std::string name;
  int price = 0;
  std::string about;
  int type = 0;  // shop category
  int buytype = 0;
  int listno = 0;
  std::string startDate;  // local time
  std::string endDate;    // local time
  int isview = 0;         // 0 hidden, 1 shown, 2 shown while owned
  int itemtype = 0;       // family
};

struct UserItemData {
  int no = 0;
  std::string date;
  int itemNo = 0;
  std::string useDate;  // last change of the count
  int isUse = 0;
  int itemNum = 0;
};

// ---- Crops, foods and the map

struct SeedAbout {
  int type = 0;
  int price = 0;
  std::string name;
  std::string about;
  int lifetime_min = 0;
  int food_type = 0;
};

struct FoodAbout {
  int type = 0;
  int price = 0;
  std::string name;
  std::string about;
};

struct FoodData {
  int no = 0;
  std::string date;
  int type = 0;
  Vec3 position{};
};

struct PlantData {
  int no = 0;
  int type = 0;  // seed kind
  std::string seed_name;
  std::string food_name;
  std::string plant_date;
  int land_no = 0;
  int life_time = 0;  // minutes
  bool isHarv = false;
  std::string harv_date;
  int level = 1;   // growth stage
  int remain = 0;  // seconds
  bool isAdMovie = false;
};

struct ObstacleAbout {
  enum class Kind { TREE = 1, ROCK = 2, LARGE_TREE = 3, LARGE_ROCK = 4 };
  enum class Place { ALL = 0, PLANT = 1, FARM = 2, HOBOKU = 3, LAND = 4 };

  int no = 0;
  Kind kind{};
  Place place{};
  int level = 0;
  int land_no = 0;  // the plot it blocks
};

struct ObstacleData : ObstacleAbout {
  ObstacleData() = default;
  explicit ObstacleData(const ObstacleAbout& about);  // reads isExist from the user database

  bool isExist = true;
};

struct PlantLandData {
  int no = 0;
  bool isUnlock = false;
  std::vector<ObstacleData> obstacle_array;
};

enum class BuildingPlace { ALL = 0, PLANT = 1, FARM = 2, HOBOKU = 3, LAND = 4, FOOD_STORE = 5 };

struct BuildingData {
  BuildingPlace place{};
  int level = 0;
  std::string complete_date;
  bool isComplete = false;
  bool isAD = false;
  bool isCheck = false;
};

// ---- News, quests, messages and events

struct NewsData {
  int recordNo = 0;
  int rankNo = 0;
  int ownerNo = 0;
  std::string ownerName;
  int num = 0;
  bool isGetBonus = false;
};

enum class BonusQuestStatus { All = -1, NONE = 0, COMPLETE = 1, CHECK = 2, GET = 3, END = 99 };

enum class BonusQuestType {
  ALL = -1,
  SHIPMENT = 1,
  BORN = 2,
  UNCHI = 3,
  HARV = 4,
  SHIPMENT_LARGE = 5,
  SHIPMENT_SMALL = 6,
  Custom = 99,
};

struct BonusQuestPrizeAbout {
  int no = 0;
  int quest_no = 0;
  int type = 0;
  int kind = 0;
  int num = 0;
};

struct BonusQuestCountAbout {
  int no = 0;
  int quest_no = 0;
  BonusQuestType type{};
  int kind = 0;   // 0: any
  int count = 0;  // the target
};

struct BonusQuestAbout {
  int no = 0;
  std::string title;
  std::string sub_title;
  bool isView = false;
  std::string start_date;
  std::string end_date;
  int condition_quest_no = 0;
  int low_owner_rank = 0;
  int max_owner_rank = 0;
  std::vector<BonusQuestPrizeAbout> prize_array;
  std::vector<BonusQuestCountAbout> counts_array;
};

struct BonusQuestInfo {
  int no = 0;
  std::string date;
  int quest_no = 0;
  BonusQuestStatus status = BonusQuestStatus::NONE;
  bool is_new = true;
  std::map<int, int> count_array;  // count entry -> current count
};

struct PopupDataDetail {
  int no = 0;
  std::string url;
  std::string image;
  int view_count = 0;  // how often one player may see it
};

struct PopupDataInfo {
  int data_count = 0;
  std::vector<PopupDataDetail> data;
};

struct EventPrizeAbout {
  int event_no = 0;
  int item_no = 0;
  int item_num = 0;
  int need_count = 0;
};

struct EventAbout {
  int event_no = 0;
  int type = 0;
  std::string info;
  DateTime start_date_utc{};
  DateTime end_date_utc{};
  std::string banner_image_filename;
  std::string target_text;
  std::vector<EventPrizeAbout> prize_about_array;
};

}  // namespace marl
