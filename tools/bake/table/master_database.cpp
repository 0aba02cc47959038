/*
 * Collects rows in a temporary SQLite file and hands back its bytes. The constructor opens one
 * transaction, which every AddTable call writes into, and Finish commits it before reading the
 * file. The destructor closes the database and deletes the file, whether or not Finish ran.
 */
#include "tools/bake/table/master_database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/text.h"

namespace marl::bake {
namespace {

struct Column {
  std::string name, type;

  std::string Definition() const {
    if (type == "key") return name + " INTEGER PRIMARY KEY";
    return name + (type == "text" ? " TEXT" : type == "real" ? " REAL" : " INTEGER");
  }

  std::string Literal(const TableRow& row) const {
    if (type == "text") {
      std::string literal = "'";
      // Doubles each single quote, as SQL requires: it's becomes 'it''s'.
      for (const char c : row.Text(name)) literal.append(c == '\'' ? 2 : 1, c);
      return literal + "'";
    }
    // Keys take this path too, so they must be whole numbers.
    if (type != "real") return std::to_string(row.Number(name));
    if (!TryParseDouble(row.Text(name))) {
      throw row.Error(fmt::format("{} \"{}\" is not a number", name, row.Text(name)));
    }
    // The text goes in as written, once it is known to parse, so no digits are lost in
    // reformatting.
    return row.Text(name);
  }
};

}  // namespace

// This version of SQLite cannot hand over the bytes of a database in memory, so it needs a file.
MasterDatabase::MasterDatabase() : file_(std::filesystem::temp_directory_path() / "marl-master-XXXXXX") {
  // mkstemp replaces the X's inside file_ itself, which from here on holds the real name.
  const int descriptor = mkstemp(file_.data());
  if (descriptor < 0) throw std::runtime_error("cannot create " + file_);
  close(descriptor);
  sqlite3_open(file_.c_str(), &database_);
  Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
}

MasterDatabase::~MasterDatabase() {
  sqlite3_close(database_);
  unlink(file_.c_str());
}

void MasterDatabase::Execute(const std::string& sql) {
  if (sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(database_));
  }
}

void MasterDatabase::AddTable(const std::string& name, std::string_view columns, const TableRows& rows) {
  std::vector<Column> layout;
  std::vector<std::string> pieces;
  for (const std::string& word : Words(columns)) {
    const auto halves = Split(word, ':');
    layout.push_back({halves.front(), halves.size() > 1 ? halves.back() : ""});
    pieces.push_back(layout.back().Definition());
  }
  // On one line, because the game installs these tables through a line-by-line dump.
  Execute(fmt::format("CREATE TABLE {} ({})", name, fmt::join(pieces, ", ")));
  for (const TableRow& row : rows) {
    // The INSERT names no columns, so the literals must keep the order of the layout.
    for (size_t i = 0; i < layout.size(); ++i) pieces[i] = layout[i].Literal(row);
    Execute(fmt::format("INSERT INTO {} VALUES ({})", name, fmt::join(pieces, ",")));
  }
}

std::string MasterDatabase::Finish() {
  // Until the commit, some rows may exist only in SQLite's cache and be absent from the file.
  Execute("COMMIT");
  return ReadSource(file_);
}

}  // namespace marl::bake
