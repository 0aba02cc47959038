/*
 * Runs SQL over one SQLite connection, with prepared statements cached by their text. Rows does
 * the work for First, Int, Run and Insert: it binds the parameters, steps the statement to its
 * end, copies the results out and rewinds the statement for its next use. RunScript goes around
 * the cache. SQLite errors end in Fail, which throws with SQLite's own message. Transaction issues
 * its BEGIN, COMMIT and ROLLBACK through Run.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace marl::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// SQLite takes a null pointer for NULL, and an empty view may hold one.
const char* BytesOf(std::string_view text) { return text.empty() ? "" : text.data(); }

// Binds whichever type a Parameter holds. Text and blobs are bound as SQLITE_STATIC, so SQLite
// keeps only the pointer and the caller's bytes must outlive the run.
struct Binder {
  sqlite3_stmt* statement;
  int index;
  int operator()(int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
  int operator()(std::string_view text) const {
    return sqlite3_bind_text64(statement, index, BytesOf(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  int operator()(Blob blob) const {
    return sqlite3_bind_blob64(statement, index, BytesOf(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
  }
};

// A statement that is not reset can keep its lock and refuses new bindings. Clearing drops the
// pointers to the caller's bytes.
void Rewind(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) {
  const int flags = access == Access::kReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // SQLite usually hands out a connection even when opening fails. It is closed here because the
  // destructor does not run after a constructor throws.
  if (sqlite3_open_v2(file.c_str(), &connection_, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(connection_);
    throw std::runtime_error("cannot open " + file.string());
  }
  sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
}

Database::~Database() {
  // sqlite3_close refuses to close a connection that still has statements, so they go first.
  for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(connection_);
}

std::vector<Row> Database::Rows(std::string_view sql, Parameters parameters) {
  sqlite3_stmt* statement = Prepare(sql);
  // Set up before binding, so that a throw from Fail also leaves the cached statement ready for
  // its next use.
  const std::unique_ptr<sqlite3_stmt, decltype(&Rewind)> rewind(statement, &Rewind);
  int index = 0;
  for (const Parameter& parameter : parameters) {
    // SQLite counts parameters from 1, hence the increment before use.
    if (std::visit(Binder{statement, ++index}, parameter) != SQLITE_OK) Fail();
  }
  std::vector<Row> rows;
  for (int result; (result = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (result != SQLITE_ROW) Fail();
    auto& cells = rows.emplace_back().cells_;
    cells.resize(sqlite3_column_count(statement));
    int column = 0;
    for (Row::Cell& cell : cells) {
      // Each cell is read in all three forms, so the text "12" gives 12, 12.0 and "12". A NULL has
      // no bytes and leaves the text empty.
      cell.integer = sqlite3_column_int64(statement, column);
      cell.real = sqlite3_column_double(statement, column);
      if (const void* bytes = sqlite3_column_blob(statement, column)) {
        cell.text.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
      }
      ++column;
    }
  }
  return rows;
}

std::optional<Row> Database::First(std::string_view sql, Parameters parameters) {
  std::vector<Row> rows = Rows(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int64_t Database::Int(std::string_view sql, Parameters parameters) {
  const auto row = First(sql, parameters);
  return row ? row->Int(0) : 0;
}

int Database::Run(std::string_view sql, Parameters parameters) {
  Rows(sql, parameters);
  // Only INSERT, UPDATE and DELETE set this count; after another statement, such as BEGIN, it is
  // still that of an earlier one.
  return sqlite3_changes(connection_);
}

int64_t Database::Insert(std::string_view sql, Parameters parameters) {
  Rows(sql, parameters);
  return sqlite3_last_insert_rowid(connection_);
}

void Database::RunScript(const char* sql) {
  if (sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
  // A reference into the map, so preparing fills the cache directly. After a failure the entry
  // stays null and the next call tries again.
  sqlite3_stmt*& statement = statements_[std::string(sql)];
  if (!statement &&
      sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    Fail();
  }
  return statement;
}

void Database::Fail() const {
  throw std::runtime_error(std::string(sqlite3_db_filename(connection_, "main")) + ": " + sqlite3_errmsg(connection_));
}

// IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
// halfway through the work.
Transaction::Transaction(Database& db) : db_(db) { db_.Run("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.Run("ROLLBACK");
  } catch (const std::runtime_error&) {
    // After some failures (a full disk) SQLite has rolled back by itself.
  }
}

void Transaction::Commit() {
  db_.Run("COMMIT");
  // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
  open_ = false;
}

}  // namespace marl::server
