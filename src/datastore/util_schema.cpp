/*
 * Brings a save database to the table layout the game works with, and tells whether a database
 * file has the columns that layout needs. One ordered list of SQL statements feeds both jobs:
 * InitDB and ApplySchema run all of it, while GameTables plays its CREATE TABLE part into an
 * in-memory database and reads the columns back for HasGameColumns to compare with a file. CREATE
 * TABLE IF NOT EXISTS leaves an existing table untouched, so such a table gains a new column only
 * through an ALTER TABLE at the end of the list.
 */
#include <map>
#include <set>

#include "datastore/sqlite_database.h"
#include "datastore/util.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"

namespace marl {
namespace {

// The schema has no version number: all of this runs at every start, and whatever is already done fails harmlessly.
// Dumps carry these texts from one installation to another, so their odd spellings stay.
constexpr const char* kSchema[] = {
    // Retired tables
    "DROP TABLE event_entry;",
    "DROP TABLE event_bingo;",
    "DROP TABLE event_bingocard;",

    // Tables
    "CREATE TABLE IF NOT EXISTS pig_data (no INTEGER PRIMARY KEY AUTOINCREMENT,date date, arrival DATETIME, shipment "
    "DATETIME, lastEat DATETIME, bType INTEGER, nType INTEGER, age INTEGER, weight TEXT, food text, isExer INTEGER, "
    "status INTEGER, price INTEGER, isAlive INTEGER, place INTEGER, placeIn DATETIME, sex INTEGER, pos_x INTEGER, "
    "pos_y INTEGER, isOffer INTEGER, bleedno INTEGER, isPair integer, isRental INTEGER, rentaldate DATETIME, isHint "
    "INTEGER, drugNo INTEGER, name Text, father_pig_no INTEGER, mother_pig_no INTEGER,arrival_place INTEGER,level "
    "INTEGER);",
    "CREATE TABLE IF NOT EXISTS food_data (no INTEGER PRIMARY KEY AUTOINCREMENT,date DATETIME, type INTEGER, pos_x "
    "TEXT, pos_y TEXT, pos_z TEXT);",
    "CREATE TABLE IF NOT EXISTS item_data (no INTEGER PRIMARY KEY AUTOINCREMENT,date DATETIME, itemNo INTEGER, useDate "
    "DATETIME, isUse INTEGER, itemNum INTEGER);",
    "CREATE TABLE IF NOT EXISTS unchi_data (no INTEGER PRIMARY KEY AUTOINCREMENT,date DATETIME, oya INTEGER, pos_x "
    "TEXT, pos_y TEXT, pos_z TEXT);",
    "CREATE TABLE IF NOT EXISTS user_default (no INTEGER PRIMARY KEY AUTOINCREMENT,keyname TEXT, keyvalue TEXT);",
    "CREATE TABLE IF NOT EXISTS bleeding_data (no INTEGER PRIMARY KEY AUTOINCREMENT,pair_pigKind1 INTEGER, "
    "pair_pigKind2 INTEGER, pigKind INTEGER, bleednum INTEGER, pairnum INTEGER);",
    "CREATE TABLE IF NOT EXISTS bleeding_now (no INTEGER PRIMARY KEY AUTOINCREMENT, date DATETIME, father_no INTEGER, "
    "mother_no INTEGER, place INTEGER, father_kind INTEGER, mother_kind INTEGER,  father_weight TEXT, mother_weight "
    "TEXT, father_ownerno INTEGER, father_ownername TEXT);",
    "CREATE TABLE IF NOT EXISTS tmp_auction_list (no INTEGER PRIMARY KEY AUTOINCREMENT,date TEXT, pigNo INTEGER, bType "
    "INTEGER, nowPrice INTEGER, weight TEXT, limitdate TEXT, owner INTEGER, rare INTEGER, isExer INTEGER, foodtype "
    "INTEGER, piglet INTEGER, sex INTEGER, bidcount INTEGER, ownername TEXT, bidownername TEXT, bidowner INTEGER);",
    "CREATE TABLE IF NOT EXISTS bid_auction_list (no INTEGER PRIMARY KEY AUTOINCREMENT,date TEXT, pigNo INTEGER, bType "
    "INTEGER, nowPrice INTEGER, weight TEXT, limitdate TEXT, owner INTEGER, rare INTEGER, isExer INTEGER, foodtype "
    "INTEGER, piglet INTEGER, sex INTEGER, bidcount INTEGER, status INTEGER, ownername TEXT, bidownername TEXT, "
    "bidowner INTEGER, bidstock INTEGER);",
    "CREATE TABLE IF NOT EXISTS exhibit_auction_list (no INTEGER PRIMARY KEY AUTOINCREMENT,date TEXT, pigNo INTEGER, "
    "nowPrice INTEGER, weight TEXT, limitdate TEXT, owner INTEGER, rare INTEGER, isExer INTEGER, foodtype INTEGER, "
    "piglet INTEGER, sex INTEGER, bidcount INTEGER, status INTEGER, bidownername TEXT, bidowner INTEGER);",
    "CREATE TABLE IF NOT EXISTS my_badge (no INTEGER PRIMARY KEY AUTOINCREMENT,badgeno INTEGER, date TEXT, checknum "
    "INTEGER, isGet INTEGER);",
    "CREATE TABLE IF NOT EXISTS tmp_ranking (no INTEGER PRIMARY KEY AUTOINCREMENT,date TEXT, ranking INTEGER, ownerno "
    "INTEGER, ownername TEXT, value TEXT, ranktype INTEGER);",
    "CREATE TABLE IF NOT EXISTS tmp_owner_info (no INTEGER PRIMARY KEY AUTOINCREMENT, ownerno INTEGER, ownername TEXT, "
    "pointSum INTEGER, shipmentSum INTEGER, rank INTEGER, pairSum INTEGER, logincnt INTEGER, pigKindSum INTEGER, "
    "badgeInfo TEXT, ranking INTEGER);",
    "CREATE TABLE IF NOT EXISTS tmp_offer_list (no INTEGER PRIMARY KEY AUTOINCREMENT, pigNo INTEGER, date TEXT, "
    "ownerno INTEGER, ownername TEXT, nType INTEGER, weight TEXT);",
    "CREATE TABLE IF NOT EXISTS bleeding_history (no INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, mother_kind "
    "INTEGER, father_kind, mother_weight TEXT, father_weight TEXT, father_owner_no INTEGER, father_owner_name TEXT);",
    "CREATE TABLE IF NOT EXISTS wait_piglet (no INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, pigNo INTEGER, inplace "
    "INTEGER);",
    "CREATE TABLE IF NOT EXISTS notice_info (no INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, notice_type INTEGER, "
    "checkno INTEGER, isCheck INTEGER, title TEXT, comment TEXT, value INTEGER, UNIQUE(notice_type,checkno));",
    "CREATE TABLE IF NOT EXISTS list_bonus (no INTEGER PRIMARY KEY AUTOINCREMENT, typeno INTEGER, pageno INTEGER);",
    "CREATE TABLE IF NOT EXISTS adinfo (priority integer,adno integer,typeno integer,os integer);",
    "CREATE TABLE IF NOT EXISTS deco_data (no INTEGER PRIMARY KEY AUTOINCREMENT,date DATETIME, limitdate TEXT,decono "
    "INTEGER, pos_x INTEGER, pos_y INTEGER);",
    "CREATE TABLE IF NOT EXISTS messageinfo (no INTEGER PRIMARY KEY AUTOINCREMENT, messageno INTEGER, bingono, url "
    "TEXT, viewcount INTEGER);",
    "CREATE TABLE IF NOT EXISTS dl_data (no INTEGER PRIMARY KEY AUTOINCREMENT, fileno INTEGRE, filename TEXT, filetype "
    "INTEGER, filever INTEGER, isDL INTEGER);",
    "CREATE TABLE IF NOT EXISTS plant_data (no INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGRE, land_no INTEGER, "
    "plant_date DATETIME, isHarv INTEGER, harv_date TEXT, is_ad_movie INTEGER);",
    "CREATE TABLE IF NOT EXISTS plant_land_data (no INTEGER PRIMARY KEY AUTOINCREMENT, land_no INTEGER, unlock "
    "INTEGER);",
    "CREATE TABLE IF NOT EXISTS food_num_data (no INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGRE, num INTEGER);",
    "CREATE TABLE IF NOT EXISTS seed_num_data (no INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGRE, num INTEGER);",
    "CREATE TABLE IF NOT EXISTS tutorial_data (no INTEGER PRIMARY KEY AUTOINCREMENT, tutorial_no INTEGER, isCheck "
    "INTEGER);",
    "CREATE TABLE IF NOT EXISTS obstacle_data (no INTEGER PRIMARY KEY AUTOINCREMENT, ob_no INTEGER, isRemove INTEGER);",
    "CREATE TABLE IF NOT EXISTS badge365_history (no INTEGER PRIMARY KEY AUTOINCREMENT, date DATETIME);",
    "CREATE TABLE IF NOT EXISTS building_data (no INTEGER PRIMARY KEY AUTOINCREMENT, date DATETIME, place INTEGER, "
    "level INTEGER, complete_date TEXT, isComplete INTEGER, isAD INTEGER,isCheck INTEGER DEFAULT 0);",
    "CREATE TABLE IF NOT EXISTS news_data (no INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, mode INTEGER, rank_no "
    "INTEGER, owner_no INTEGER, owner_name TEXT, num INTEGER,isGetBonus INTEGER DEFAULT 0);",
    "CREATE TABLE IF NOT EXISTS bonus_quest_info (no INTEGER PRIMARY KEY AUTOINCREMENT,quest_no INTEGER, date TEXT, "
    "status INTEGER, is_not_new INTEGER);",
    "CREATE TABLE IF NOT EXISTS bonus_quest_count_info (no INTEGER PRIMARY KEY AUTOINCREMENT,quest_no INTEGER, "
    "quest_count_no INTEGER, date TEXT, count INTEGER);",
    "CREATE TABLE IF NOT EXISTS plant_land_ad_data (no INTEGER PRIMARY KEY AUTOINCREMENT, land_no INTEGER, last_date "
    "DATETIME);",
    "CREATE TABLE IF NOT EXISTS rental_history (no INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, pigNo INTEGER unique, "
    "point INTEGER, owner TEXT,is_back INTEGER);",
    "CREATE TABLE IF NOT EXISTS bleeding_complete (no INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT, nType INTEGER "
    "unique,is_check INTEGER);",
    "CREATE TABLE IF NOT EXISTS popup_message_info (no INTEGER PRIMARY KEY AUTOINCREMENT, message_no INTEGER "
    "unique,view_count INTEGER);",
    "CREATE TABLE IF NOT EXISTS event_log (no INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT unique,is_end INTEGER);",
    "CREATE TABLE IF NOT EXISTS rental_pig_status_for_truck_animation (no INTEGER PRIMARY KEY AUTOINCREMENT, pigNo "
    "INTEGER,status INTEGER);",
    "CREATE TABLE IF NOT EXISTS my_recipe (no INTEGER PRIMARY KEY AUTOINCREMENT, bleedNo INTEGER,pigKind INTEGER);",
    "CREATE TABLE IF NOT EXISTS deco3d_data (no INTEGER PRIMARY KEY AUTOINCREMENT, date DATETIME, item_no INTEGER, "
    "pos_x TEXT, pos_y TEXT, pos_z TEXT);",
    "CREATE TABLE IF NOT EXISTS event_data (no INTEGER PRIMARY KEY AUTOINCREMENT, date DATETIME, event_no INTEGER,  "
    "score INTEGER, is_entry INTEGER, is_end INTEGER);",
    "CREATE TABLE IF NOT EXISTS point_history (no INTEGER PRIMARY KEY AUTOINCREMENT, date DATETIME, point INTEGER, "
    "type INTEGER, beforepoint INTEGER, nowpoint INTEGER);",
    "CREATE TABLE IF NOT EXISTS event_stamp_rally_data (no INTEGER PRIMARY KEY AUTOINCREMENT, date DATETIME, event_no "
    "INTEGER, pig_kind INTEGER,is_stamped INTEGER);",
    "CREATE TABLE IF NOT EXISTS item_history (no INTEGER PRIMARY KEY AUTOINCREMENT, date DATETIME, item_use_num "
    "INTEGER, item_no INTEGER, before_item_num INTEGER, now_item_num INTEGER);",
    "CREATE TABLE IF NOT EXISTS pyra_reward_event_about (no INTEGER PRIMARY KEY AUTOINCREMENT, date DATETIME, aid "
    "INTEGET, eno INTEGER, start_date DATETIME, end_date DATETIME);",

    // Indexes
    "create index bTypeindex on pig_data(bType);",
    "create index bTypeindex3 on pig_data(isAlive,bType);",
    "create index isAliveindex on pig_data(isAlive);",
    // Its last columns answer what the book and the badges ask without visiting thousands of shipped pigs.
    "create index shipmentindex on pig_data(isAlive,bType,shipment,status,nType,weight);",

    // Columns that earlier saves lack
    "ALTER TABLE bonus_quest_info ADD is_not_new INTEGER;",
    "ALTER TABLE bleeding_history ADD mother_pigno INTEGER;",
};

using TableColumns = std::map<std::string, std::set<std::string>>;

std::set<std::string> ColumnsOf(SqliteDatabase& database, const std::string& table) {
  std::set<std::string> columns;
  for (const DataRow& row : database.Read("PRAGMA table_info(" + table + ")").Rows) columns.insert(row.Text("name"));
  return columns;
}

// What the tables look like when this game makes them; the columns that are added later to earlier saves are left out,
// since every start adds them.
const TableColumns& GameTables() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. If the lambda throws, the variable counts as not initialised and the next call tries
  // again.
  static const TableColumns tables = [] {
    // SQLite itself parses the statements, so the expected columns follow a change to a CREATE
    // TABLE text without a second list to maintain. The database vanishes with this object, and
    // the columns are read before that, so nothing has to be committed.
    SqliteDatabase database(":memory:");
    database.TransactionStart();
    for (std::string_view statement : kSchema) {
      // mother_pigno of bleeding_history comes from an ALTER TABLE alone, so a file is not
      // required to have it. is_not_new of bonus_quest_info stands in its CREATE TABLE too and is
      // required: a save from before that column passes HasGameColumns only once the ALTER TABLE
      // has run on it.
      if (statement.starts_with("CREATE TABLE")) database.Write(statement);
    }
    TableColumns columns;
    for (const DataRow& row : database.Read("SELECT name FROM sqlite_master WHERE type = 'table'").Rows) {
      // AUTOINCREMENT makes SQLite add a table of its own, sqlite_sequence, which sqlite_master
      // lists as well. The prefix sqlite_ is reserved, so this cannot drop a table of the game.
      if (const std::string name = row.Text("name"); !name.starts_with("sqlite_")) {
        columns[name] = ColumnsOf(database, name);
      }
    }
    return columns;
  }();
  return tables;
}

}  // namespace

// On a save that is up to date the DROP TABLE, create index and ALTER TABLE statements fail, and
// the CREATE TABLE statements succeed without doing anything. The order of the list matters: an
// index or an added column needs its table first, and a statement placed too early would take
// effect only at the next start.
void Util::InitDB() {
  for (const char* statement : kSchema) ExecQuietly(statement);
}

// Runs the list on the database at db_path. Failures are normal here and are not reported to the
// caller; HasGameColumns can tell afterwards whether the columns are there.
void Util::ApplySchema(const Path& db_path) {
  for (const char* statement : kSchema) {
    // IgnoreErrors encloses one statement and not the loop: the very first, DROP TABLE
    // event_entry, fails on a database without that table and would otherwise end the run before
    // any table is made.
    IgnoreErrors([&] { SqliteDatabase(db_path).ExecuteNonQuery(statement); });
  }
}

// True means that each game table found in the file has at least the columns in GameTables. Absent
// tables, extra tables and extra columns do not count against it, so a database without tables
// passes. The rows themselves are not examined.
bool Util::HasGameColumns(const Path& db_path) {
  // SQLite by default creates a file that it is asked to open, and an empty database would pass
  // the loop below, so a missing file is turned away first.
  if (!paths::FileExists(db_path)) return false;
  bool whole = true;
  // Two results are needed: whole turns false for a missing column, read is false when something
  // threw, for instance because the file is no database. Such an error can come while whole is
  // still true.
  const bool read = IgnoreErrors([&] {
    SqliteDatabase database(db_path);
    database.TransactionStart();
    for (const auto& [table, wanted] : GameTables()) {
      if (database.Read("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {table}).Rows.empty()) {
        continue;  // made with the schema
      }
      const std::set<std::string> present = ColumnsOf(database, table);
      for (const std::string& column : wanted) {
        // The loop goes on after a missing column, so the log names them all in one run. A
        // food_num_data with only no and type gives one warning, for num, and the result false.
        if (present.contains(column)) continue;
        LogWarning("{} lacks the column {} of table {}", db_path.filename().string(), column, table);
        whole = false;
      }
    }
  });
  return read && whole;
}

}  // namespace marl
