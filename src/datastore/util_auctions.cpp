#include "datastore/row_readers.h"
#include "datastore/util.h"

namespace marl {
namespace {

using namespace datastore;

constexpr size_t kSearchRecordFields = 15;
constexpr int kEnded = 1;

const std::string kSelectSearchRecords =
    "SELECT no,pigNo,nowPrice,weight,limitdate,owner,rare,isExer,foodtype,piglet,sex,bidcount,ownername,bidownername,"
    "bidowner,bType FROM tmp_auction_list";

// The writers fill every column, so a NULL means the row is not to be trusted.
StringMap AsCompleteTexts(const DataRow& row) {
  if (std::ranges::any_of(row.Values(), &SqlValue::IsNull)) throw CellError("an auction row is incomplete");
  return AsTexts(row);
}

}  // namespace

// ---- Bids

void Util::RegistBidAuctionData(const StringMap& data) {
  SqlValues values =
      ValuesOf(data, {"pigNo", "setprice", "weight", "limitdate", "owner", "rare", "isExer", "foodtype", "piglet",
                      "sex", "bidcount", "ownername", "bidownername", "bidowner", "bType", "setprice"});
  values.emplace_back(UtcNowText());
  ExecSQL(
      "INSERT INTO bid_auction_list (pigNo, nowPrice, weight, limitdate, owner, rare, isExer, foodtype, piglet, sex, "
      "bidcount, ownername, bidownername, bidowner, bType, bidstock, date, status) "
      "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0)",
      values);
}

void Util::UpdateBidAuctionData(int pigNo, int owner, int nowPrice, int bidowner, std::string_view bidonwnername,
                                int bidcount, int status) {
  ExecSQL(
      "UPDATE bid_auction_list SET nowPrice = ?, bidowner = ?, bidownername = ?, bidcount = ?, status = ?, "
      "bidstock = ? WHERE pigNo = ? AND owner = ?",
      {nowPrice, bidowner, bidonwnername, bidcount, status, nowPrice, pigNo, owner});
}

std::vector<StringMap> Util::GetBidAuctionList(int mode) {
  return List(SelectFromUserDB(mode == kEnded ? "SELECT * FROM bid_auction_list WHERE status=1"
                                              : "SELECT * FROM bid_auction_list WHERE status=0 OR status IS NULL"),
              AsTexts);
}

StringMap Util::GetBidAuctionData(int pigNo, int owner) {
  return Only(SelectFromUserDB("SELECT * FROM bid_auction_list WHERE pigNo=? AND owner=?", {pigNo, owner}),
              AsCompleteTexts);
}

void Util::DelBidAuctionData(int pigNo, int owner) {
  ExecSQL("DELETE FROM bid_auction_list WHERE pigNo = ? AND owner = ?", {pigNo, owner});
}

// ---- Exhibits

void Util::RegExhibitAuction(const StringMap& inputdata) {
  SqlValues values = ValuesOf(
      inputdata, {"pigNo", "nowPrice", "weight", "limitdate", "owner", "rare", "isExer", "foodtype", "piglet", "sex"});
  values.emplace_back(UtcNowText());
  ExecSQL(
      "INSERT INTO exhibit_auction_list (pigNo, nowPrice, weight, limitdate, owner, rare, isExer, foodtype, piglet, "
      "sex, bidcount, bidownername, bidowner, status, date) VALUES(?,?,?,?,?,?,?,?,?,?,0,'',0,0,?)",
      values);
}

void Util::UpdateExhibitAuctionData(int pigNo, int owner, int nowPrice, int bidowner, std::string_view bidonwnername,
                                    int bidcount, int status) {
  ExecSQL(
      "UPDATE exhibit_auction_list SET nowPrice = ?, bidowner = ?, bidownername = ?, bidcount = ?, status = ? "
      "WHERE pigNo = ? AND owner = ?",
      {nowPrice, bidowner, bidonwnername, bidcount, status, pigNo, owner});
}

std::vector<StringMap> Util::GetExhibitAuctionList(int mode) {
  return List(SelectFromUserDB(mode == kEnded ? "SELECT * FROM exhibit_auction_list WHERE status=1"
                                              : "SELECT * FROM exhibit_auction_list"),
              AsTexts);
}

StringMap Util::GetExhibitAuctionData(int pigNo) {
  return Only(SelectFromUserDB("SELECT no,pigNo,nowPrice,weight,limitdate,owner,rare,isExer,foodtype,piglet,sex,"
                               "bidcount,bidownername,bidowner,status FROM exhibit_auction_list WHERE pigNo=?",
                               {pigNo}),
              AsCompleteTexts);
}

void Util::DelExhibitAuctionData(int pigNo) { ExecSQL("DELETE FROM exhibit_auction_list WHERE pigNo = ?", {pigNo}); }

// ---- The last search

void Util::DeleteTmpAuctionData() { ResetTable("tmp_auction_list"); }

void Util::RegTmpAucitonData(const std::vector<std::string>& cells) {
  SqlValues values = ValuesOf(cells, kSearchRecordFields);
  values.emplace_back(UtcNowText());
  ExecSQL(
      "INSERT INTO tmp_auction_list (pigNo, nowPrice, weight, limitdate, owner, rare, isExer, foodtype, piglet, sex, "
      "ownername, bidownername, bidowner, bidcount, bType, date) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
      values);
}

std::vector<StringMap> Util::GetTmpAutionList() {
  return List(SelectFromUserDB(kSelectSearchRecords), AsCompleteTexts);
}

StringMap Util::GetTmpAuctionData(int pigNo, int owner) {
  return Only(SelectFromUserDB(kSelectSearchRecords + " WHERE pigNo = ? AND owner = ?", {pigNo, owner}),
              AsCompleteTexts);
}

}  // namespace marl
