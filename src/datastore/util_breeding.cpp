#include "datastore/numbers.h"
#include "datastore/row_readers.h"
#include "datastore/upcalls.h"
#include "datastore/util.h"

namespace marl {
namespace {

using namespace datastore;

constexpr int kRecipesByParent = 1;
constexpr int kRecipesOnOffer = 2;
constexpr size_t kOfferFields = 6;
constexpr size_t kOwnerInfoFields = 10;

const std::string kSelectRecipes =
    "SELECT no,pair_pigKind1,pair_pigKind2,pigKind,rate,isView FROM bleeding_about WHERE ";
const std::string kEitherParent = "(pair_pigKind1 = ? OR pair_pigKind2 = ?)";
// Takes PairAndChild's values.
const std::string kPairAndChild =
    " WHERE ((pair_pigKind1 = ? AND pair_pigKind2 = ?) OR (pair_pigKind1 = ? AND pair_pigKind2 = ?)) AND pigKind = ?";
const std::string kSelectPairs =
    "SELECT no,date as pairDate,father_no,mother_no,place,father_kind,mother_kind,father_weight,mother_weight,"
    "father_ownerno,father_ownername FROM bleeding_now";

SqlValues PairAndChild(int kind1, int kind2, int child) { return {kind1, kind2, kind2, kind1, child}; }

StringMap ToPairing(const DataRow& row) {
  return AsTypedTexts(row, {"pairDate", "father_ownername", "father_owner_name"});
}

// Rows whose last "num" is the counter of this pair and child, or the total when any of them is 0.
DataRows ReadCounter(Util& util, std::string_view counter, int kind1, int kind2, int child) {
  if (kind1 == 0 || kind2 == 0 || child == 0) {
    return util.SelectFromUserDB(fmt::format("SELECT sum({}) as num FROM bleeding_data", counter));
  }
  return util.SelectFromUserDB(fmt::format("SELECT {} as num FROM bleeding_data{}", counter, kPairAndChild),
                               PairAndChild(kind1, kind2, child));
}

RentalHistory ToRentalHistory(const DataRow& row) {
  return {row.Int("no"), Util::GetLocalTime(DateCell(row, "date")).ToString(), row.Int("pigNo"), row.Int("point"),
          row.Text("owner")};
}

}  // namespace

// ---- Recipes

StringMap Util::GetBleedingAbout(int bleedno) {
  return Last(SelectFromDataDB(kSelectRecipes + "no = ?", {bleedno}), AsTexts).value_or(StringMap());
}

std::optional<std::vector<StringMap>> Util::GetBleedingAboutList(int pigKind, int mode, int isview) {
  DataRows rows;
  if (mode == kRecipesOnOffer) {
    const std::string now = LocalNowText();
    rows = SelectFromDataDB(
        kSelectRecipes + "isView IN (3,4,5) AND (startDate = '' OR (startDate <= ? AND endDate > ?)) ORDER BY no DESC",
        {now, now});
  } else if (mode == kRecipesByParent) {
    rows = SelectFromDataDB(kSelectRecipes + kEitherParent + " AND isView = ?", {pigKind, pigKind, isview});
  } else {
    rows = SelectFromDataDB(kSelectRecipes + "pigKind = ?", {pigKind});
  }
  if (List(rows, AsInts).size() != rows.size()) return std::nullopt;
  return List(rows, AsTexts);
}

std::vector<IntMap> Util::GetBleedingPairAbout(int pigKind) {
  return List(SelectFromDataDB("SELECT DISTINCT pair_pigKind1,pair_pigKind2 FROM bleeding_about WHERE isView = 1 AND " +
                                   kEitherParent,
                               {pigKind, pigKind}),
              AsInts);
}

int Util::GetBleedingNo(int pair_pigKind1, int pair_pigKind2, int pigKind) {
  if (pair_pigKind1 == 0 || pair_pigKind2 == 0) return 0;
  return LastInt(SelectFromDataDB("SELECT no FROM bleeding_about" + kPairAndChild,
                                  PairAndChild(pair_pigKind1, pair_pigKind2, pigKind)),
                 "no");
}

int Util::GetMyRecipeNo(int pigKind) {
  return LastInt(SelectFromUserDB("SELECT bleedNo FROM my_recipe WHERE pigKind = ?", {pigKind}), "bleedNo");
}

void Util::SetMyRecipe(int bleedNo, int pigKind) {
  InsertUnless({"SELECT no FROM my_recipe WHERE pigKind = ? AND bleedNo <> 0", {pigKind}},
               {"INSERT INTO my_recipe (bleedNo,pigKind) VALUES(?,?)", {bleedNo, pigKind}});
}

std::vector<std::pair<int, int>> Util::GetAllMyRecipe() {
  std::vector<std::pair<int, int>> recipes;
  for (const IntMap& row : List(SelectFromUserDB("SELECT bleedNo,pigKind FROM my_recipe ORDER BY no"), AsInts)) {
    recipes.emplace_back(row.at("bleedNo"), row.at("pigKind"));
  }
  return recipes;
}

void Util::SetBleedingComplete(int nType) {
  ExecQuietly("INSERT INTO bleeding_complete (date,nType) VALUES(?,?)", {UtcNowText(), nType});
}

std::vector<int> Util::GetBleedingCompleteList() {
  return IntColumn(
      SelectFromUserDB(
          "SELECT nType FROM bleeding_complete WHERE nType <= 300 OR nType = 900 OR nType = 901 ORDER BY no"),
      "nType");
}

// ---- Counters

void Util::CountBreeding(std::string_view counter, int kind1, int kind2, int child) {
  const SqlValues key = PairAndChild(kind1, kind2, child);
  // Whichever counter is asked for, a new row starts as one birth and no shipment.
  Upsert({"SELECT no FROM bleeding_data" + kPairAndChild, key},
         {fmt::format("UPDATE bleeding_data SET {0} = {0} + 1{1}", counter, kPairAndChild), key},
         {"INSERT INTO bleeding_data (pair_pigKind1,pair_pigKind2,pigKind,pairnum,bleednum) VALUES(?,?,?,1,0)",
          {kind1, kind2, child}});
}

void Util::SetPairData(int pair_pigKind1, int pair_pigKind2, int pigKind) {
  CountBreeding("pairnum", pair_pigKind1, pair_pigKind2, pigKind);
}

void Util::SetBleedingData(int pair_pigKind1, int pair_pigKind2, int pigKind) {
  CountBreeding("bleednum", pair_pigKind1, pair_pigKind2, pigKind);
}

void Util::SetBleedingData(int pair_pigKind1, int pair_pigKind2, int pigKind, int /*isview*/) {
  SetBleedingData(pair_pigKind1, pair_pigKind2, pigKind);
}

int Util::GetPairNum(int pair_pigKind1, int pair_pigKind2, int pigKind) {
  const DataRows rows = ReadCounter(*this, "pairnum", pair_pigKind1, pair_pigKind2, pigKind);
  return rows.empty() ? 0 : rows.back().Int("num");
}

int Util::GetBleedingNum(int pair_pigKind1, int pair_pigKind2, int pigKind) {
  return LastInt(ReadCounter(*this, "bleednum", pair_pigKind1, pair_pigKind2, pigKind), "num");
}

std::vector<IntMap> Util::GetBleedingData(int setPigKind, int mode) {
  const std::string query = "SELECT * FROM bleeding_data WHERE ";
  return List(mode > 0 ? SelectFromUserDB(query + kEitherParent, {setPigKind, setPigKind})
                       : SelectFromUserDB(query + "pigKind = ?", {setPigKind}),
              AsInts);
}

// ---- Pairs

void Util::RegPairs(int father_no, int mother_no, int place, int father_kind, int mother_kind, double father_weight,
                    double mother_weight, int father_ownerno, std::string_view father_ownername) {
  ExecSQL(
      "INSERT INTO bleeding_now (date,father_no,mother_no,place,father_kind,mother_kind,father_weight,mother_weight,"
      "father_ownerno,father_ownername) VALUES(?,?,?,?,?,?,?,?,?,?)",
      {UtcNowText(), father_no, mother_no, place, father_kind, mother_kind, father_weight, mother_weight,
       father_ownerno, father_ownername});
  upcalls().SetBadgeCountUp(badge::kPairings);
}

std::vector<StringMap> Util::GetPairs() { return List(SelectFromUserDB(kSelectPairs), ToPairing); }

StringMap Util::GetPairData(int mother_no) {
  return Only(SelectFromUserDB(kSelectPairs + " WHERE mother_no = ?", {mother_no}), ToPairing);
}

StringMap Util::GetPairDataByFather(int father_no) {
  return Only(SelectFromUserDB(kSelectPairs + " WHERE father_no = ?", {father_no}), ToPairing);
}

void Util::DelPairs(int mother_no) { ExecSQL("DELETE FROM bleeding_now WHERE mother_no = ?", {mother_no}); }

void Util::SetPairsOwnerInfo(int ownerno, std::string_view ownername, int mother_pig_no) {
  UpdateExisting({"SELECT no FROM bleeding_now WHERE mother_no = ?", {mother_pig_no}},
                 {"UPDATE bleeding_now SET father_ownerno = ?, father_ownername = ? WHERE mother_no = ?",
                  {ownerno, ownername, mother_pig_no}});
}

void Util::RegBleedingHistory(int mother_kind, int father_kind, double mother_weight, double father_weight,
                              int father_owner_no, std::string_view father_owner_name, int mother_pigno) {
  ExecSQL(
      "INSERT INTO bleeding_history (date,mother_kind,father_kind,mother_weight,father_weight,father_owner_no,"
      "father_owner_name,mother_pigno) VALUES(?,?,?,?,?,?,?,?)",
      {UtcNowText(), mother_kind, father_kind, mother_weight, father_weight, father_owner_no, father_owner_name,
       mother_pigno});
}

std::vector<StringMap> Util::GetBleedingHistory(int num) {
  return List(
      SelectFromUserDB("SELECT no,date as pairDate,mother_kind,father_kind,mother_weight,father_weight,"
                       "father_owner_no,father_owner_name FROM bleeding_history ORDER BY date DESC, no DESC LIMIT ?",
                       {num}),
      ToPairing);
}

int Util::GetBleedingHistoryNum() {
  return LastInt(SelectFromUserDB("SELECT count(no) as cnt FROM bleeding_history"), "cnt");
}

void Util::DelPairsHistory(int no) { ExecSQL("DELETE FROM bleeding_history WHERE no = ?", {no}); }

// ---- Rentals

void Util::DelTmpOfferList() { ResetTable("tmp_offer_list"); }

void Util::RegTmpOfferList(const std::vector<std::string>& cells) {
  ExecSQL("INSERT INTO tmp_offer_list (pigNo,date,ownerno,ownername,nType,weight) VALUES(?,?,?,?,?,?)",
          ValuesOf(cells, kOfferFields));
}

std::vector<StringMap> Util::GetTmpOfferList() {
  return List(SelectFromUserDB("SELECT * FROM tmp_offer_list"),
              [](const DataRow& row) { return AsTypedTexts(row, {"date", "ownername"}); });
}

void Util::SetRentalHistory(int pig_no, std::string_view rental_owner) {
  ExecQuietly("INSERT INTO rental_history (date,pigNo,owner,is_back) VALUES(?,?,?,0)",
              {UtcNowText(), pig_no, rental_owner});
}

void Util::SetRentalBack(int pig_no, int point) {
  ExecSQL("UPDATE rental_history SET date = ?, point = ?, is_back = 1 WHERE pigNo = ?", {UtcNowText(), point, pig_no});
}

std::vector<RentalHistory> Util::GetRentalHistory() {
  return List(SelectFromUserDB("SELECT * FROM rental_history WHERE is_back = 1 ORDER BY no DESC"), ToRentalHistory);
}

void Util::DelTmpOwnerInfo() { ResetTable("tmp_owner_info"); }

void Util::RegTmpOwnerInfo(const std::vector<std::string>& cells) {
  ExecSQL(
      "INSERT INTO tmp_owner_info (ownerno,ownername,pointSum,shipmentSum,rank,pairSum,logincnt,pigKindSum,badgeInfo,"
      "ranking) VALUES(?,?,?,?,?,?,?,?,?,?)",
      ValuesOf(cells, kOwnerInfoFields));
}

}  // namespace marl
