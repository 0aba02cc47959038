/*
 * Stores and loads what stands on the farm: dung, crops and plots, stocks of seeds and food,
 * obstacles, buildings and decorations. The player's state is in the user database, while
 * descriptions of seeds, foods and obstacles come from the data database and are only read here.
 * Small converters turn rows into structs, and many setters go through Upsert, which gets a
 * lookup, an UPDATE and an INSERT for the same key.
 */
#include "datastore/row_readers.h"
#include "datastore/util.h"
#include "engine/base/log.h"

namespace marl {
namespace {

using namespace datastore;

// The coordinates come first because PositionAnd puts them first; SetUnchiPosData lists its values
// in the same order.
constexpr char kInsertUnchi[] = "INSERT INTO unchi_data (pos_x,pos_y,pos_z,date,oya) VALUES(?,?,?,?,?)";

// The three coordinates as they are stored, then the statement's other values.
SqlValues PositionAnd(Vec3 position, const SqlValues& others) {
  // A statement filled from this must have its placeholders for pos_x, pos_y and pos_z before all
  // others, in that order. A number for the WHERE clause therefore goes last in others.
  SqlValues values;
  for (const float coordinate : {position.x, position.y, position.z}) {
    values.emplace_back(FormatFixed(SqlValue(coordinate).ToDouble(), 2));
  }
  values.insert(values.end(), others.begin(), others.end());
  return values;
}

Vec3 ToPosition(const DataRow& row) {
  // Through the text, because a missing coordinate is not 0.
  const auto coordinate = [&](const char* column) { return SqlValue(row.Text(column)).ToDouble(); };
  return Vec3(coordinate("pos_x"), coordinate("pos_y"), coordinate("pos_z"));
}

// seed_name and food_name are not in plant_data; GetAllPlantData fills them in afterwards.
PlantData ToPlant(const DataRow& row) {
  return {.no = row.Int("no"),
          .type = row.Int("type"),
          .plant_date = row.Text("plant_date"),
          .land_no = row.Int("land_no"),
          .isHarv = row.Flag("isHarv"),
          .harv_date = row.Text("harv_date"),
          .isAdMovie = row.Flag("is_ad_movie")};
}

// Fits rows of obstacle_about only. The save's obstacle_data has no kind, place or level.
ObstacleAbout ToObstacle(const DataRow& row) {
  return {row.Int("no"), ObstacleData::Kind(row.Int("kind")), ObstacleData::Place(row.Int("place")), row.Int("level"),
          row.Int("land_no")};
}

// The values are matched to the members of BuildingData by position, so their order here must
// follow the struct.
BuildingData ToBuilding(const DataRow& row) {
  return {BuildingPlace(row.Int("place")), row.Int("level"), row.Text("complete_date"),
          row.Flag("isComplete"),          row.Flag("isAD"), row.Flag("isCheck")};
}

}  // namespace

// ---- Dung

int Util::RegistUnchiData(int oya_no, Vec3 pos, const std::optional<std::string>& date) {
  return Insert("unchi_data", kInsertUnchi, PositionAnd(pos, {date.value_or(UtcNowText()), oya_no}));
}

std::vector<UnchiData> Util::GetAllUnchi() {
  return List(SelectFromUserDB("SELECT * FROM unchi_data"), [](const DataRow& row) {
    return UnchiData{row.Int("no"), row.Text("date"), ToPosition(row), row.Int("oya")};
  });
}

void Util::DeleteUnchi(int no) { ExecSQL("DELETE FROM unchi_data WHERE no=?", {no}); }

void Util::SetUnchiPosData(int pos_x, int pos_y, int pos_z, int oya_no) {
  ExecSQL(kInsertUnchi, {pos_x, pos_y, pos_z, UtcNowText(), oya_no});
}

std::vector<Vec3> Util::GetUnchiPosData() {
  return List(SelectFromUserDB("SELECT pos_x,pos_y,pos_z FROM unchi_data"),
              [](const DataRow& row) { return Vec3(row.Int("pos_x"), row.Int("pos_y"), row.Int("pos_z")); });
}

// ---- Crops and plots

std::map<int, PlantData> Util::GetAllPlantData(bool isAll) {
  const DataRows rows =
      SelectFromUserDB(isAll ? "SELECT * FROM plant_data" : "SELECT * FROM plant_data WHERE isHarv = 0");
  // Remembers the names for each seed type, so that plants of the same type share one lookup.
  // Plants of types 3, 3 and 5 need four queries on the data database instead of six. A type
  // without a row in seed_about gets an entry too and is not looked up again.
  std::map<int, std::pair<std::string, std::string>> names_of_seed;
  std::map<int, PlantData> plants;
  for (PlantData& plant : ListUntilError(rows, ToPlant)) {
    if (!names_of_seed.contains(plant.type)) {
      const SeedAbout seed = GetSeedAbout(plant.type);
      names_of_seed[plant.type] = {seed.name, GetFoodAbout(seed.food_type).name};
    }
    std::tie(plant.seed_name, plant.food_name) = names_of_seed[plant.type];
    plants[plant.no] = plant;
  }
  return plants;
}

SeedAbout Util::GetSeedAbout(int type) {
  const auto to_seed = [&](const DataRow& row) {
    return SeedAbout{type,
                     row.Int("price"),
                     row.Text("name"),
                     WithLineBreaks(row.Text("about")),
                     row.Int("lifetime"),
                     row.Int("food_type")};
  };
  // An unknown number gives a default SeedAbout, which does not carry the type that was asked for.
  return Last(SelectFromDataDB("SELECT * FROM seed_about WHERE no = ?", {type}), to_seed).value_or(SeedAbout());
}

FoodAbout Util::GetFoodAbout(int type) {
  const auto to_food = [&](const DataRow& row) {
    return FoodAbout{type, row.Int("price"), row.Text("name"), WithLineBreaks(row.Text("about"))};
  };
  return Last(SelectFromDataDB("SELECT * FROM food_about WHERE no = ?", {type}), to_food).value_or(FoodAbout());
}

// A new plant starts unharvested with an empty harvest date, whatever data says about these; only
// type, planting date and plot are taken from it. The result stays 0 if the insert throws, and
// AUTOINCREMENT numbers start at 1.
int Util::CreatePlant(const PlantData& data) {
  int no = 0;
  IgnoreErrors([&] {
    no = Insert("plant_data",
                "INSERT INTO plant_data (type,plant_date,isHarv,harv_date,land_no,is_ad_movie) VALUES(?,?,0,'',?,0)",
                {data.type, data.plant_date, data.land_no});
  });
  return no;
}

// The plot is not written, so a plant stays where it was created. If no row has this number,
// nothing changes and no row is added.
void Util::SetPlantData(const PlantData& data) {
  ExecSQL("UPDATE plant_data SET type=?, plant_date=?, isHarv=?, harv_date=?, is_ad_movie=? WHERE no=?",
          {data.type, data.plant_date, data.isHarv, data.harv_date, data.isAdMovie, data.no});
}

void Util::SetPlantLandStatus(int land_no, bool unlock) {
  // The table itself does not forbid two rows for one plot; looking for land_no before inserting
  // is what keeps it to one.
  Upsert({"SELECT no FROM plant_land_data WHERE land_no = ?", {land_no}},
         {"UPDATE plant_land_data SET unlock = ? WHERE land_no = ?", {unlock, land_no}},
         {"INSERT INTO plant_land_data (land_no,unlock) VALUES(?,?)", {land_no, unlock}});
}

PlantLandData Util::GetPlantLandData(int land_no) { return {.no = land_no, .isUnlock = GetPlantLandStatus(land_no)}; }

bool Util::GetPlantLandStatus(int land_no) {
  // A plot without a row counts as locked.
  return AnyFlag(SelectFromUserDB("SELECT unlock FROM plant_land_data WHERE land_no = ?", {land_no}), "unlock");
}

std::string Util::GetAdWatchDateAtPlantLand(int land_no) {
  return LastText(SelectFromUserDB("SELECT last_date FROM plant_land_ad_data WHERE land_no = ?", {land_no}),
                  "last_date");
}

void Util::SetAdWatchDateAtPlantLand(int land_no, std::string_view date) {
  Upsert({"SELECT no FROM plant_land_ad_data WHERE land_no = ?", {land_no}},
         {"UPDATE plant_land_ad_data SET last_date = ? WHERE land_no = ?", {date, land_no}},
         {"INSERT INTO plant_land_ad_data (land_no,last_date) VALUES(?,?)", {land_no, date}});
}

// ---- Seeds and foods

void Util::SetStock(std::string_view table_name, int type, int num) {
  // A table name cannot be a bound parameter, so it is put into the text and must be a fixed name
  // from the code, as in SetSeedNum and SetFoodNum. num replaces the stock and is not added to it.
  Upsert({fmt::format("SELECT no FROM {} WHERE type = ?", table_name), {type}},
         {fmt::format("UPDATE {} SET num = ? WHERE type = ?", table_name), {num, type}},
         {fmt::format("INSERT INTO {} (type,num) VALUES(?,?)", table_name), {type, num}});
}

int Util::GetSeedNum(int seed_type) {
  return LastInt(SelectFromUserDB("SELECT num FROM seed_num_data WHERE type = ?", {seed_type}), "num");
}

void Util::SetSeedNum(int seed_type, int num) { SetStock("seed_num_data", seed_type, num); }

int Util::GetFoodNum(int food_type) {
  return LastInt(SelectFromUserDB("SELECT num FROM food_num_data WHERE type = ?", {food_type}), "num");
}

void Util::SetFoodNum(int food_type, int num) { SetStock("food_num_data", food_type, num); }

int Util::RegistFoodPos(int no, int food_type, Vec3 pos) {
  // An existing number is moved and keeps its date. Otherwise a new row is inserted without using
  // no, so the caller has to go on with the returned number.
  if (ReadBeforeWrite("SELECT no FROM food_data WHERE no = ?", {no}).empty()) {
    return Insert("food_data", "INSERT INTO food_data (pos_x,pos_y,pos_z,type,date) VALUES(?,?,?,?,?)",
                  PositionAnd(pos, {food_type, UtcNowText()}));
  }
  ExecSQL("UPDATE food_data SET pos_x=?, pos_y=?, pos_z=?, type=? WHERE no=?", PositionAnd(pos, {food_type, no}));
  return no;
}

std::vector<FoodData> Util::GetAllFoodPos() {
  return List(SelectFromUserDB("SELECT * FROM food_data"), [](const DataRow& row) {
    return FoodData{.no = row.Int("no"), .type = row.Int("type"), .position = ToPosition(row)};
  });
}

void Util::DeleteFoodPos(int no) { ExecSQL("DELETE FROM food_data WHERE no = ?", {no}); }

// ---- Obstacles

ObstacleData::ObstacleData(const ObstacleAbout& about)
    : ObstacleAbout(about), isExist(Util::GetInstance().GetObstacleData(about.no).isExist) {}

std::vector<ObstacleAbout> Util::GetObstacleAboutList(ObstacleData::Place target_place, int target_level) {
  std::string query = "SELECT * FROM obstacle_about";
  SqlValues values;
  // The level counts only together with a place, and 0 stands for any level. ALL with level 3
  // lists every obstacle, PLANT with 0 all those of the plots, and PLANT with 2 only those of
  // level 2 there.
  if (target_place != ObstacleData::Place::ALL) {
    query += " WHERE place = ?";
    values.emplace_back(target_place);
    if (target_level != 0) {
      query += " AND level = ?";
      values.emplace_back(target_level);
    }
  }
  return List(SelectFromDataDB(query, values), ToObstacle);
}

std::vector<ObstacleAbout> Util::GetObstacleAboutListAtPlant(int target_land_no) {
  return List(SelectFromDataDB("SELECT * FROM obstacle_about WHERE place = ? AND land_no = ?",
                               {ObstacleData::Place::PLANT, target_land_no}),
              ToObstacle);
}

std::optional<ObstacleAbout> Util::GetObstacleAbout(int obstacle_no) {
  const DataRows rows = SelectFromDataDB("SELECT * FROM obstacle_about WHERE no = ?", {obstacle_no});
  // An unknown number gives a default ObstacleAbout inside the optional, so a filled optional does
  // not prove that the obstacle is known.
  return rows.empty() ? ObstacleAbout() : Last(rows, ToObstacle);
}

ObstacleData Util::GetObstacleData(int obstacle_no) {
  ObstacleData data;
  data.no = obstacle_no;
  // The save records removals, so an obstacle without a row still exists. Just no and isExist are
  // set here; the constructor that takes an ObstacleAbout combines this answer with the
  // description.
  data.isExist =
      !AnyFlag(SelectFromUserDB("SELECT isRemove FROM obstacle_data WHERE ob_no = ?", {obstacle_no}), "isRemove");
  return data;
}

void Util::SetObstacleData(const ObstacleData& data) {
  // The flag is stored inverted: isExist false becomes isRemove true.
  Upsert({"SELECT no FROM obstacle_data WHERE ob_no = ?", {data.no}},
         {"UPDATE obstacle_data SET isRemove = ? WHERE ob_no = ?", {!data.isExist, data.no}},
         {"INSERT INTO obstacle_data (ob_no,isRemove) VALUES(?,?)", {data.no, !data.isExist}});
}

// ---- Buildings

std::vector<BuildingData> Util::GetAllBuildingData() {
  return ListUntilError(SelectFromUserDB("SELECT * FROM building_data"), ToBuilding);
}

std::optional<BuildingData> Util::GetBuildingData(BuildingPlace place, int level) {
  return Last(SelectFromUserDB("SELECT * FROM building_data WHERE place = ? AND level = ?", {place, level}),
              ToBuilding);
}

void Util::SetBuildingData(const BuildingData& data) {
  IgnoreErrors([&] {
    // Place and level together identify a building, so each level has a row of its own. The date
    // is written only by the INSERT and keeps the time of the first recording. Errors are
    // swallowed, and the caller does not learn of them.
    Upsert({"SELECT no FROM building_data WHERE place = ? AND level = ?", {data.place, data.level}},
           {"UPDATE building_data SET complete_date=?, isComplete=?, isAD=?, isCheck=? WHERE place=? AND level=?",
            {data.complete_date, data.isComplete, data.isAD, data.isCheck, data.place, data.level}},
           {"INSERT INTO building_data (date,place,level,complete_date,isComplete,isAD,isCheck) VALUES(?,?,?,?,?,?,?)",
            {UtcNowText(), data.place, data.level, data.complete_date, data.isComplete, data.isAD, data.isCheck}});
  });
}

// ---- Decorations

int Util::SetDecoData(int item_no, Vec3 pos) {
  const int no = LastInt(ReadBeforeWrite("SELECT no FROM deco3d_data WHERE item_no = ?", {item_no}), "no");
  // 0 can stand for "not placed yet" because AUTOINCREMENT numbers start at 1. An item that is
  // already placed is moved, which keeps one position for each item_no.
  if (no == 0) {
    ExecSQL("INSERT INTO deco3d_data (pos_x,pos_y,pos_z,item_no,date) VALUES(?,?,?,?,?)",
            PositionAnd(pos, {item_no, UtcNowText()}));
  } else {
    ExecSQL("UPDATE deco3d_data SET pos_x=?, pos_y=?, pos_z=? WHERE no=?", PositionAnd(pos, {no}));
  }
  return GetMaxNo("deco3d_data", "no");
}

std::optional<std::map<int, Vec3>> Util::GetDecoData() {
  const DataRows rows = SelectFromUserDB("SELECT * FROM deco3d_data");
  const auto placed = List(rows, [](const DataRow& row) { return std::pair(row.Int("item_no"), ToPosition(row)); });
  std::map<int, Vec3> positions(placed.begin(), placed.end());
  // The map has fewer entries than there are rows when two rows share an item_no: items 4, 4 and 7
  // make three rows but two entries, and the result is nullopt. An empty table gives an empty map
  // instead, so callers can tell the two apart.
  if (positions.size() != rows.size()) return std::nullopt;
  return positions;
}

void Util::DeleteDecoData(int item_no) { ExecSQL("DELETE FROM deco3d_data WHERE item_no = ?", {item_no}); }

}  // namespace marl
