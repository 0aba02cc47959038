/*
 * Reads the item catalogue from the data database and keeps the player's own items in the user
 * database. Catalogue rows pass through ToItem, and owned rows through ToUserItem. A change of an
 * owned count goes through SetUserItemNum, which also writes the history line, so the old count
 * has to be read before the new one is stored.
 */
#include "datastore/row_readers.h"
#include "datastore/util.h"
#include "engine/base/log.h"

namespace marl {
namespace {

using namespace datastore;

const std::string kSelectItems = "SELECT no, name, price, about, type, buytype, startDate, endDate, itemtype";

// A column that the statement leaves out reads as 0.
ItemData ToItem(const DataRow& row) {
  // The lists do not select listno, and GetItemAbout selects neither type nor isview, which is why
  // these three are read through row[...] and not through row.Int.
  return {.no = row.Int("no"),
          .name = row.Text("name"),
          .price = row.Int("price"),
          .about = row.Text("about"),
          .type = row["type"].ToInt(),
          .buytype = row.Int("buytype"),
          .listno = row["listno"].ToInt(),
          .startDate = row.Text("startDate"),
          .endDate = row.Text("endDate"),
          .isview = row["isview"].ToInt(),
          .itemtype = row.Int("itemtype")};
}

UserItemData ToUserItem(const DataRow& row) {
  return {row.Int("no"),       row.Text("date"), row.Int("itemNo"),
          row.Text("useDate"), row.Int("isUse"), row.Int("itemNum")};
}

}  // namespace

std::vector<ItemData> Util::GetItemList(int type, bool isView) {
  const std::string now = LocalNowText();
  // The start is included and the end is not: an item is gone at the very moment of its endDate.
  // The dates are compared with local time, while the player's item rows are stamped in UTC.
  const std::string query =
      fmt::format("{}, isview FROM item_about WHERE type = ? AND {} AND startDate <= ? AND endDate > ? ORDER BY listno",
                  kSelectItems, isView ? "(isview = 1 OR isview = 2)" : "isview = 0");
  return List(SelectFromDataDB(query, {type, now, now}), ToItem);
}

std::vector<ItemData> Util::GetItemTypeList(int itemtype) {
  return List(SelectFromDataDB(kSelectItems + " FROM item_about WHERE itemtype = ? ORDER BY listno", {itemtype}),
              ToItem);
}

std::optional<ItemData> Util::GetItemAbout(int no) {
  const DataRows rows = SelectFromDataDB(
      "SELECT no, name, price, about, buytype, listno, startDate, endDate, itemtype FROM item_about WHERE no = ?",
      {no});
  // An unknown number gives a default ItemData and not nullopt, so a caller has to look at the
  // content to notice it.
  if (rows.empty()) return ItemData();
  auto item = Last(rows, ToItem);
  if (item) item->about = WithLineBreaks(item->about);
  return item;
}

int Util::GetUserItemNum(int item_no) {
  return LastInt(SelectFromUserDB("SELECT itemNum FROM item_data WHERE itemNo = ?", {item_no}), "itemNum");
}

std::optional<UserItemData> Util::GetUserItemData(int item_no) {
  return Last(SelectFromUserDB("SELECT * FROM item_data WHERE itemNo = ?", {item_no}), ToUserItem);
}

// num is the new total, not a change.
void Util::SetUserItemNum(int item_no, int num) {
  IgnoreErrors([&] {
    const DataRows owned = ReadBeforeWrite("SELECT itemNum FROM item_data WHERE itemNo = ?", {item_no});
    const std::string now = UtcNowText();
    if (owned.empty()) {
      ExecSQL("INSERT INTO item_data (itemNo,itemNum,date,useDate) VALUES(?,?,?,?)", {item_no, num, now, now});
    } else {
      ExecSQL("UPDATE item_data SET itemNum=?, useDate=? WHERE itemNo=?", {num, now, item_no});
    }
    SetItemHistory(item_no, num, LastInt(owned, "itemNum"));
  });
}

void Util::SetUserItemData(int item_no, bool isOn) {
  if (GetUserItemNum(item_no) > 0) ExecSQL("UPDATE item_data SET isUse = ? WHERE itemNo= ?", {isOn, item_no});
}

void Util::DeleteUserItemData(int item_no) { ExecSQL("DELETE FROM item_data WHERE itemNo = ?", {item_no}); }

// The end is left out: 100 and 200 search 100 to 199. The count is not looked at, so a row with
// itemNum 0 is found too.
int Util::GetHavingExtItemMaxNo(int start_item_no, int end_item_no) {
  return LastInt(SelectFromUserDB("SELECT max(itemNo) as max FROM item_data WHERE itemNo >= ? AND itemNo < ?",
                                  {start_item_no, end_item_no}),
                 "max");
}

void Util::SetItemHistory(int item_no, int now_num, int before_num) {
  // The change is signed: going from 5 to 3 is stored as -2.
  ExecQuietly("INSERT INTO item_history (date, item_use_num, item_no, before_item_num, now_item_num) VALUES(?,?,?,?,?)",
              {UtcNowText(), now_num - before_num, item_no, before_num, now_num});
}

void Util::SetPointHistory(int type, int point, int beforepoint) {
  // nowpoint is read here, so the new points must be stored before this call.
  ExecQuietly("INSERT INTO point_history (date,point,type,beforepoint,nowpoint) VALUES(?,?,?,?,?)",
              {UtcNowText(), point, type, beforepoint, GetUserDefaultInt("point")});
}

}  // namespace marl
