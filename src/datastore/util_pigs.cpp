/*
 * Stores and queries the player's pigs, together with the master data of their kinds. Pig rows
 * from the user database pass through ReadPigs, which turns them into PigData and then adds each
 * kind's rarity from the data database. Shared SQL conditions decide what counts as shipped or as
 * an event form, so that lists and counts agree with each other. Master rows go through
 * CreatePigAboutDataFromDataRow, which gives nothing for a row it cannot read, and the lists leave
 * such a row out.
 */
#include <set>

#include "datastore/row_readers.h"
#include "datastore/util.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace marl {
namespace {

using namespace datastore;

// Not being alive is not enough, because a kind registered for the book has no living pig either.
// The NULL test fits SetPigData, which stores an empty shipment as NULL. Queries append further
// conditions with AND, so an OR added here would need brackets.
const std::string kShipped = "isAlive=0 AND shipment IS NOT NULL";
// Covers the forms 400 to 699; 700 is already outside. GetShipmentPigList leaves out the same
// range, so the two must change together.
const std::string kEventForm = "isAlive=0 AND nType >= 400 AND nType < 700";
// A kind registered for the book without a pig has the weight text "0"; a real pig's zero is "0.0".
const std::string kObtainedEventForm = kEventForm + " AND (shipment IS NOT NULL OR weight=0)";
const std::string kSelectKinds =
    "SELECT pNo, name, eatable, eatable_time, food, food_comp, isExer, arrival_comment, zukan_comment, rare, maxPrice, "
    "minPrice, no_young, lifeSpan, arrival_place,bigRange,minRange FROM pig_about";

// Together with kExtendedPage this names the one page other than page 0 that GetListMapAbout
// answers.
constexpr int kExtendedBook = 6;
constexpr int kExtendedPage = 3;

// The fixed decimal matters for zero: 0 becomes "0.0", which kObtainedEventForm does not take for
// a book entry. A weight of 12.34 is kept as "12.3".
std::string WeightText(double weight) { return FormatFixed(weight, 1); }

// Leaves rare unset, since it comes from the master data; ReadPigs fills it in afterwards.
PigData ToPig(const DataRow& row) {
  return {.no = row.Int("no"),
          .arrival = row.Text("arrival"),
          .shipment = row.Text("shipment"),
          .lastEat = row.Text("lastEat"),
          .bType = row.Int("bType"),
          .nType = row.Int("nType"),
          .age = row.Int("age"),
          .weight = row.Double("weight"),
          .food = row.Text("food"),
          .isExer = row.Flag("isExer"),
          .status = row.Int("status"),
          .price = row.Int("price"),
          .isAlive = row.Int("isAlive"),
          .place = PigPlace(row.Int("place")),
          .placeIn = row.Text("placeIn"),
          .sex = row.Int("sex"),
          .pos_x = row.Int("pos_x"),
          .pos_y = row.Int("pos_y"),
          .isOffer = row.Int("isOffer"),
          .bleedno = row.Int("bleedno"),
          .isPair = row.Int("isPair"),
          .isRental = row.Int("isRental"),
          .rentaldate = row.Text("rentaldate"),
          .isHint = row.Int("isHint"),
          .drugNo = row.Int("drugNo"),
          .name = row.Text("name"),
          .level = row.Int("level"),
          .father_pig_no = row.Int("father_pig_no"),
          .mother_pig_no = row.Int("mother_pig_no"),
          .arrival_place = PigArrivalType(row.Int("arrival_place"))};
}

// Lets a kind survive a number that cannot be read in a less important column. Without the Try
// here, the failure would reach CreatePigAboutDataFromDataRow and the whole kind would be lost.
int IntOrZero(const DataRow& row, std::string_view column) {
  return Try([&] { return row.Int(column); }).value_or(0);
}

double DoubleOrZero(const DataRow& row, std::string_view column) {
  return Try([&] { return row.Double(column); }).value_or(0);
}

// "1 3 5" gives 1, 3 and 5. One entry that is not a number empties the whole list, so "1 x 5"
// gives nothing rather than 1 and 5.
std::vector<int> ParseFoodTypes(std::string_view text) {
  std::vector<int> types;
  for (const std::string& entry : Split(text, ' ')) {
    const auto type = TryParseInt(entry);
    if (!type) return {};
    types.push_back(*type);
  }
  return types;
}

// Keeps the order of the rows. The result can be shorter than the input, so positions in the two
// must not be matched.
std::vector<PigAboutData> ReadableKinds(const DataRows& rows) {
  std::vector<PigAboutData> kinds;
  for (const DataRow& row : rows) {
    if (auto kind = Util::CreatePigAboutDataFromDataRow(row)) kinds.push_back(std::move(*kind));
  }
  return kinds;
}

// The rarity of each kind that has a readable master row. One look-up serves a whole list.
std::map<int, int> Rarities(Util& util, const std::set<int>& kinds) {
  constexpr size_t kMostMarks = 999;  // SQLite's limit for a statement
  std::map<int, int> rarities;
  // The inner loop moves next on, so this one has no step of its own. For 1500 kinds it runs
  // twice, with 999 and then 501 values. An empty set sends no statement at all.
  for (auto next = kinds.begin(); next != kinds.end();) {
    SqlValues values;
    while (next != kinds.end() && values.size() < kMostMarks) values.emplace_back(*next++);
    // One mark for each value, so three values give "?,?,?". The text must be built after values
    // is filled.
    const std::string marks = Join(std::vector<std::string>(values.size(), "?"), ",");
    for (const auto& kind :
         ReadableKinds(util.SelectFromDataDB(kSelectKinds + " WHERE pNo IN (" + marks + ")", values))) {
      rarities[kind.pig_no] = kind.rare;
    }
  }
  return rarities;
}

// Keeps the order and the repeats of the given list; the set only saves looking up a kind twice. A
// kind without a readable master row is dropped, and the test with contains is needed because at
// would throw for it.
std::vector<PigStarInfo> WithRarity(Util& util, const std::vector<int>& kinds) {
  const std::map<int, int> rarities = Rarities(util, {kinds.begin(), kinds.end()});
  std::vector<PigStarInfo> entries;
  for (const int kind : kinds) {
    if (rarities.contains(kind)) entries.push_back({kind, rarities.at(kind)});
  }
  return entries;
}

double ExtremeWeight(Util& util, int kind, bool isMax) {
  const std::vector<double> weights =
      List(util.SelectFromUserDB("SELECT weight FROM pig_data WHERE bType=? AND " + kShipped, {kind}),
           [](const DataRow& row) { return row.Double("weight"); });
  // This must come first, since the largest or smallest element of an empty range is undefined. A
  // result of 0 can therefore mean that no pig of the kind was shipped.
  if (weights.empty()) return 0;
  return isMax ? std::ranges::max(weights) : std::ranges::min(weights);
}

}  // namespace

// ---- Records

// The pigs before the first unreadable one. There may be many thousands, so their rows are not kept.
std::vector<PigData> Util::ReadPigs(const std::string& condition, const SqlValues& values) {
  std::vector<PigData> pigs;
  std::set<int> kinds;
  // Stays false once a row has failed. The && then skips the later rows without converting them,
  // so the result is an unbroken run from the start.
  bool readable = true;
  const auto add = [&](const DataRow& row) {
    // ToPig runs before emplace_back, so a row that fails to convert adds no half-filled pig. The
    // optional holds the result of insert, and it counts as true even when the kind was in the set
    // already.
    readable = readable && Try([&] { return kinds.insert(pigs.emplace_back(ToPig(row)).bType); });
  };
  // A failed read gives an empty list, even if some pigs had been added before it broke off.
  if (!TryRead("SELECT * FROM pig_data WHERE " + condition, values, false, add)) return {};
  std::map<int, int> rarities = Rarities(*this, kinds);
  // The map is not const because [] adds a 0 for a kind without a readable master row. Such a pig
  // stays in the list with rarity 0, unlike in WithRarity, which drops the kind.
  for (PigData& pig : pigs) pig.rare = rarities[pig.bType];
  return pigs;
}

// nullopt stands for a missing pig, an unreadable row and a failed read alike.
std::optional<PigData> Util::GetPigData(int no) {
  std::vector<PigData> pigs = ReadPigs("no = ?", {no});
  if (pigs.empty()) return std::nullopt;
  return std::move(pigs.back());
}

std::map<int, PigData> Util::GetAllPigData(PigState state, PigPlace place_type) {
  // An unknown state gives an empty map without a query.
  if (state != PigState::ALL && state != PigState::ALIVE && state != PigState::SHIP) return {};
  std::string condition = "isAlive = ?";
  // ALL and ALIVE select the same pigs, those with isAlive set; SHIP is the one state that selects
  // the others.
  SqlValues values = {state != PigState::SHIP};
  // The brackets around each OR are needed, since AND binds more tightly and the isAlive test
  // would otherwise cover just the first place. LAND_MAN counts a pig whose sex is NULL together
  // with those of sex 0.
  switch (place_type) {
    case PigPlace::LAND_ALL: condition += " AND (place = 2 OR place = 5)"; break;
    case PigPlace::LAND_MAN: condition += " AND (place = 2 OR place = 5) AND (sex = 0 OR sex IS NULL)"; break;
    case PigPlace::FARM_ALL: condition += " AND (place = 0 OR place = 1)"; break;
    case PigPlace::ALL_ALIVE: break;
    // The mark and its value are added in the same step, which keeps the values in the order of
    // the marks.
    default: condition += " AND place = ?"; values.emplace_back(place_type);
  }
  std::map<int, PigData> pigs;
  for (PigData& pig : ReadPigs(condition + " ORDER BY no", values)) pigs.emplace(pig.no, std::move(pig));
  return pigs;
}

// Gives the new number, or 0 when nothing was stored.
int Util::CreatePigData(PigData& data) {
  // Works on a copy, so that data keeps its old number if the transaction fails.
  PigData created = data;
  const bool stored = IgnoreErrors([&] {
    Transaction([&] {
      // The new row holds a date and its number; SetPigData then fills in the rest by that number.
      // Both run in one transaction, so a failing update does not leave an empty pig behind.
      created.no = Insert("pig_data", "INSERT INTO pig_data(date) VALUES(?)", {UtcNowText()});
      SetPigData(created);
    });
  });
  if (!stored) return 0;
  return data.no = created.no;
}

// Overwrites the whole record except its date, so data should come from a fresh read or changes
// made by the single-column setters are lost. The values must stand in the order of the marks.
// NULLIF turns an empty text into NULL, while name is stored as it is. A number that is not in the
// table changes nothing.
void Util::SetPigData(const PigData& data) {
  ExecSQL(
      "UPDATE pig_data SET arrival=NULLIF(?,''), shipment=NULLIF(?,''), lastEat=NULLIF(?,''), bType=?, nType=?, age=?, "
      "weight=?, food=NULLIF(?,''), status=?, price=?, isAlive=?, place=?, placeIn=NULLIF(?,''), sex=?, pos_x=?, "
      "pos_y=?, isOffer=?, bleedno=?, isPair=?, isRental=?, rentaldate=NULLIF(?,''), isHint=?, drugNo=?, "
      "father_pig_no=?, mother_pig_no=?, name=?, isExer=?, arrival_place=?, level=? WHERE no = ?",
      {data.arrival,
       data.shipment,
       data.lastEat,
       data.bType,
       data.nType,
       data.age,
       WeightText(data.weight),
       data.food,
       data.status,
       data.price,
       data.isAlive,
       data.place,
       data.placeIn,
       data.sex,
       data.pos_x,
       data.pos_y,
       data.isOffer,
       data.bleedno,
       data.isPair,
       data.isRental,
       data.rentaldate,
       data.isHint,
       data.drugNo,
       data.father_pig_no,
       data.mother_pig_no,
       data.name,
       data.isExer,
       data.arrival_place,
       data.level,
       data.no});
}

void Util::SetPigName(int pig_no, std::string_view name) {
  ExecQuietly("UPDATE pig_data SET name = ? WHERE no=?", {name, pig_no});
}

// Writes the date alone. The pig does not count as shipped until isAlive is 0 as well;
// RegShipmentData sets both, and the price, in one statement.
void Util::SetShipment(const PigData& data) {
  ExecQuietly("UPDATE pig_data SET shipment = ? WHERE no=?", {data.shipment, data.no});
}

void Util::DeletePigData(int pig_no) { ExecSQL("DELETE FROM pig_data WHERE no = ?", {pig_no}); }

void Util::ChangePigAlive(int pig_no, int isAlive) {
  ExecSQL("UPDATE pig_data SET isAlive = ? WHERE no = ?", {isAlive, pig_no});
}

void Util::ChangePigStatus(int pig_no, int status) {
  ExecSQL("UPDATE pig_data SET status=? WHERE no=?", {status, pig_no});
}

void Util::SetArrivalDate(int pig_no, std::string_view arrival_date) {
  ExecSQL("UPDATE pig_data SET arrival=? WHERE no=?", {arrival_date, pig_no});
}

int Util::RegPigData(std::string_view arrival, int bType, int nType, int age, double weight, int isAlive, int sex) {
  // The number is chosen here, unlike in CreatePigData: with 41 as the highest, the new pig gets
  // 42. When the pig with the highest number is deleted, its number is given out again, so rows
  // elsewhere that name a pig by number should go with it.
  const int no = LastInt(ReadBeforeWrite("SELECT max(no) as max_no FROM pig_data"), "max_no") + 1;
  ExecSQL(
      "INSERT INTO pig_data (date, arrival, bType, nType, age, weight, isAlive, place, sex, no) "
      "values(?,?,?,?,?,?,?,0,?,?)",
      {UtcNowText(), arrival, bType, nType, age, weight, isAlive, sex, no});
  return no;
}

void Util::RegShipmentData(int pig_no, int price) {
  ExecSQL("UPDATE pig_data SET shipment=?, price=?, isAlive=0 WHERE no=?", {UtcNowText(), price, pig_no});
}

// There is no filter, so living and shipped pigs and the kinds registered for the book are counted
// alike. Deleting a pig lowers the number.
int Util::GetArrivalPigCount() { return LastInt(SelectFromUserDB("SELECT count(no) as cnt FROM pig_data"), "cnt"); }

// A column name cannot be bound as a value, so it is put into the statement text. Pass a fixed
// name written in the code, as the four setters below do.
void Util::SetPigColumn(int pig_no, std::string_view column, const SqlValue& value) {
  UpdateExisting({"SELECT no FROM pig_data WHERE no = ?", {pig_no}},
                 {fmt::format("UPDATE pig_data SET {} = ? WHERE no = ?", column), {value, pig_no}});
}

void Util::SetPigISPair(int pig_no, int isPair) { SetPigColumn(pig_no, "isPair", isPair); }
void Util::SetPigIsOffer(int pig_no, int isOffer) { SetPigColumn(pig_no, "isOffer", isOffer); }
void Util::SetPigIsRental(int pig_no, int isRental) { SetPigColumn(pig_no, "isRental", isRental); }
void Util::SetPigIsRentalDate(int pig_no) { SetPigColumn(pig_no, "rentaldate", UtcNowText()); }

// ---- Waiting piglets and the rental truck

void Util::RegWaitPiglet(int pigNo, int inplace) {
  // A piglet that is waiting already keeps its row and its old inplace.
  InsertUnless({"SELECT no FROM wait_piglet WHERE pigNo = ?", {pigNo}},
               {"INSERT INTO wait_piglet (pigNo,inplace) VALUES(?,?)", {pigNo, inplace}});
}

// no is the number of the pig, not that of the wait_piglet row. The transaction keeps a piglet
// from staying in the waiting list after its pig is gone.
void Util::DelWaitPiglet(int no, bool isDeletePigData) {
  Transaction([&] {
    if (isDeletePigData) DeletePigData(no);
    ExecSQL("DELETE FROM wait_piglet WHERE pigNo=?", {no});
  });
}

std::vector<StringMap> Util::GetWaitPiglet() {
  return List(SelectFromUserDB("SELECT no,pigNo,inplace FROM wait_piglet ORDER by no desc"), AsTexts);
}

int Util::GetRentalPigStatusForTruckAnimation(int pig_no) {
  return LastInt(SelectFromUserDB("SELECT * FROM rental_pig_status_for_truck_animation WHERE pigNo = ?", {pig_no}),
                 "status");
}

void Util::SetRentalPigStatusForTruckAnimation(int pig_no, int status) {
  Upsert({"SELECT no FROM rental_pig_status_for_truck_animation WHERE pigNo = ?", {pig_no}},
         {"UPDATE rental_pig_status_for_truck_animation SET status=? WHERE pigNo=?", {status, pig_no}},
         {"INSERT INTO rental_pig_status_for_truck_animation(pigNo,status) VALUES(?,?)", {pig_no, status}});
}

std::vector<int> Util::GetRentalPigStatusArrayForTruckAnimation(int status) {
  return IntColumn(SelectFromUserDB("SELECT * FROM rental_pig_status_for_truck_animation WHERE status = ?", {status}),
                   "pigNo");
}

// ---- Shipped pigs

std::map<int, double> Util::GetMaxMinWeightArray(bool isMax) {
  // The cast makes the database compare numbers: as text, "9.5" would rank above "10.2". A missing
  // weight counts as 0, and a kind with no shipped pig has no entry in the map.
  const std::string query =
      fmt::format("SELECT bType, {}(CAST(ifnull(weight,0) AS REAL)) as record FROM pig_data WHERE {} GROUP BY bType",
                  isMax ? "max" : "min", kShipped);
  std::map<int, double> records;
  for (const DataRow& row : SelectFromUserDB(query)) records[row.Int("bType")] = row.Double("record");
  return records;
}

double Util::GetMaxWeight(int pig_kind_no) { return ExtremeWeight(*this, pig_kind_no, true); }
double Util::GetMinWeight(int pig_kind_no) { return ExtremeWeight(*this, pig_kind_no, false); }

int Util::GetShipmentPigKindNum() {
  // Counts forms, not pigs: three shipped pigs of one nType add 1. Forms from 300 up are left out,
  // apart from 900 and 901.
  return LastInt(SelectFromUserDB("SELECT count(distinct nType) as cnt FROM pig_data WHERE " + kShipped +
                                  " AND (nType < 300 OR nType = 900 OR nType = 901)"),
                 "cnt");
}

// A bType of 0 means every kind, so the sum over all pigs needs no second method.
int Util::GetPigShipmentSum(int bType) {
  const std::string query = "SELECT COUNT(*) as cnt FROM pig_data WHERE " + kShipped;
  return LastInt(bType == 0 ? SelectFromUserDB(query) : SelectFromUserDB(query + " AND bType=?", {bType}), "cnt");
}

// Mode 0 lists all shipped forms; another mode leaves out the event forms.
std::vector<int> Util::GetShipmentPigList(int mode) {
  return IntColumn(SelectFromUserDB("SELECT distinct nType FROM pig_data WHERE " + kShipped +
                                    (mode == 0 ? "" : " AND (nType < 400 OR nType >= 700)")),
                   "nType");
}

int Util::GetShipmentMaxPrice(int pig_kind) {
  return LastInt(SelectFromUserDB("SELECT max(price) as price FROM pig_data WHERE bType=? AND " + kShipped, {pig_kind}),
                 "price");
}

int Util::GetNewShipmentPig(int bType) {
  // The plus keeps SQLite from choosing an index for its order, and then looking up every pig of the kind.
  return LastInt(SelectFromUserDB(
                     "SELECT no FROM pig_data WHERE bType=? AND status = 1 AND " + kShipped + " ORDER BY +no", {bType}),
                 "no");
}

// Gives one entry for each pig, so a kind with two such pigs appears twice.
std::vector<int> Util::GetNewShipmentPigList() {
  return IntColumn(SelectFromUserDB("SELECT bType FROM pig_data WHERE status = 1 AND " + kShipped + " ORDER BY +no"),
                   "bType");
}

std::vector<PigData> Util::GetShipmentPigDataList(int page_no, int count) {
  // Pages count from 0: page 2 with a count of 20 skips 40 pigs and reads the next 20, the latest
  // shipment first. An unreadable pig ends its page early, so a short page does not prove that it
  // is the last.
  return ReadPigs(kShipped + " AND (place=0 OR place=2 OR place=1) ORDER BY shipment desc LIMIT ?, ?",
                  {page_no * count, count});
}

// ---- Event kinds

int Util::GetShipmentEventPigKindNum(int mode) {
  // Mode 0 also counts the forms that were registered for the book without a pig; other modes need
  // a shipment.
  return LastInt(SelectFromUserDB("SELECT count(distinct nType) as cnt FROM pig_data WHERE " +
                                  (mode == 0 ? kObtainedEventForm : kEventForm + " AND shipment IS NOT NULL")),
                 "cnt");
}

std::vector<int> Util::GetShipmentEventPigList(int page_no) {
  const std::string query =
      "SELECT nType FROM pig_data WHERE " + kObtainedEventForm + " group by nType order by min(no)";
  // page_no is used as a number of rows to skip: 6 gives the seventh to the twelfth form. 0 gives
  // the whole list and not just the first six. Ordering by the lowest pig number puts the form
  // obtained first at the front.
  return IntColumn(page_no == 0 ? SelectFromUserDB(query) : SelectFromUserDB(query + " LIMIT ?,6", {page_no}), "nType");
}

std::vector<PigStarInfo> Util::GetAllEventPigsListMapAbout(int page_no) {
  return WithRarity(*this, GetShipmentEventPigList(page_no));
}

int Util::GetEventListMapType(int pig_no) {
  return LastInt(SelectFromDataDB("SELECT typeno FROM eventlist_map WHERE pigNo = ?", {pig_no}), "typeno");
}

// ---- Kinds and the book

std::optional<PigAboutData> Util::CreatePigAboutDataFromDataRow(const DataRow& row) {
  // A failure in a column read without a fallback makes the whole kind nullopt. The OrZero columns
  // give 0 instead, and a food list that cannot be parsed comes out empty.
  return Try([&] {
    return PigAboutData{.pig_no = row.Int("pNo"),
                        .name = row.Text("name"),
                        .eatable = ParseFoodTypes(row.Text("eatable")),
                        .eatable_time = IntOrZero(row, "eatable_time"),
                        .food = IntOrZero(row, "food"),
                        .food_comp = IntOrZero(row, "food_comp"),
                        .isExer = IntOrZero(row, "isExer") == 1,
                        .arrival_comment = row.Text("arrival_comment"),
                        .zukan_comment = WithLineBreaks(row.Text("zukan_comment")),
                        .rare = row.Int("rare"),
                        .maxPrice = row.Int("maxPrice"),
                        .minPrice = row.Int("minPrice"),
                        .no_young = row.Text("no_young"),
                        .lifeSpan = row.Int("lifeSpan"),
                        .arrival_place = row.Text("arrival_place"),
                        .bigRange = DoubleOrZero(row, "bigRange"),
                        .minRange = DoubleOrZero(row, "minRange")};
  });
}

// nullopt means either that the kind does not exist or that its row could not be read.
std::optional<PigAboutData> Util::GetPigAbout(int pig_no) {
  const DataRows rows = SelectFromDataDB(kSelectKinds + " WHERE pNo=?", {pig_no});
  return rows.empty() ? std::nullopt : CreatePigAboutDataFromDataRow(rows.back());
}

std::vector<PigAboutData> Util::GetAllPigAbout(bool isRare) {
  return ReadableKinds(SelectFromDataDB(kSelectKinds + (isRare ? " WHERE rare = 1" : "")));
}

std::vector<PigAboutData> Util::GetAllPigAboutTerm() {
  const std::string now = LocalNowText();
  // An empty startDate means no time limit, and endDate is then ignored. Otherwise the start is
  // included and the end is not, both in local time.
  return ReadableKinds(
      SelectFromDataDB(kSelectKinds + " WHERE startDate = '' OR (startDate <= ? AND endDate > ?)", {now, now}));
}

int Util::GetNormalPigCount() {
  return LastInt(
      SelectFromDataDB("SELECT count(no) as cnt FROM list_map WHERE typeno >=1 AND typeno <=6 AND isview = 1"), "cnt");
}

std::vector<PigStarInfo> Util::GetListMapAbout(int book_no, int page_no) {
  // Page 0 exists for each book, and book 6 also has page 3. Another page gives an empty list
  // without a query. The extended page also shows entries with isview 2, which GetNormalPigCount
  // does not count.
  const bool extended = book_no == kExtendedBook && page_no == kExtendedPage;
  if (page_no != 0 && !extended) return {};
  const DataRows rows =
      SelectFromDataDB(fmt::format("SELECT pigNo FROM list_map WHERE typeno = ? AND {} ORDER by listno",
                                   extended ? "(isview = 1 OR isview = 2)" : "isview = 1"),
                       {book_no});
  return WithRarity(*this, IntColumn(rows, "pigNo"));
}

bool Util::CheckListBonus(int typeno, int pageno) {
  return !SelectFromUserDB("SELECT no FROM list_bonus WHERE typeno=? AND pageno=?", {typeno, pageno}).empty();
}

void Util::RegListBonus(int typeno, int pageno) {
  // Registering the same page again adds no second row.
  InsertUnless({"SELECT no FROM list_bonus WHERE typeno=? AND pageno=?", {typeno, pageno}},
               {"INSERT INTO list_bonus (typeno,pageno) VALUES(?,?)", {typeno, pageno}});
}

std::string Util::GetPigFoodHint(int pig_no) {
  // Drawn here rather than by SQLite, so that the game's seed decides.
  const DataRows hints = SelectFromDataDB("SELECT hint FROM pig_hint WHERE pigNo = ?", {pig_no});
  // A kind without hints gives an empty text; the test also keeps Pick from being handed an empty
  // list.
  return hints.empty() ? "" : Random().Pick(hints).Text("hint");
}

std::string Util::GetPigBye(int message_no) {
  return WithLineBreaks(
      LastText(SelectFromDataDB("SELECT comment FROM pig_bye_about WHERE no = ?", {message_no}), "comment"));
}

}  // namespace marl
