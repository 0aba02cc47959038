/*
 * Wraps one SQLite connection, keyed through SQLCipher, and turns its result codes into
 * exceptions. Read and Write each run a single Statement, which prepares, binds and steps the
 * query and is finalized before they return. ExecuteQuery and ExecuteNonQuery close the connection
 * afterwards, while ExecuteNonQueryExt leaves it open on success, so that several writes can stand
 * between TransactionStart and TransactionCommit. For dumps, a check of the text and SQLite's
 * authorizer together limit what a statement may do.
 */
#include "datastore/sqlite_database.h"

// Must come before the include, because the header declares sqlite3_key only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace marl {
namespace {

constexpr char kCouldNotExecute[] = "Could not execute SQL statement.";

// Every connection parses the whole schema anew, in thousands of small allocations, and SQLite would take a global lock
// to count each of them.
[[maybe_unused]] const int kNoMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

// A dump sets one pragma, creates tables, and empties and fills them with plain values. Creating a table also makes
// SQLite index its unique columns and note it in its own catalogue.
int AuthorizeDump(void*, int action, const char* first, const char*, const char*, const char*) {
  const std::string_view name = first ? first : "";
  const bool allowed = [&] {
    switch (action) {
      case SQLITE_PRAGMA: return name == "foreign_keys";
      case SQLITE_CREATE_TABLE:
      case SQLITE_INSERT:
      case SQLITE_DELETE:
      case SQLITE_READ: return IsPlainIdentifier(name);
      case SQLITE_CREATE_INDEX: return name.starts_with("sqlite_autoindex_");
      case SQLITE_UPDATE: return name == "sqlite_master";
      default: return false;
    }
  }();
  // A denial makes sqlite3_prepare_v2 fail, so Statement's constructor throws before anything has
  // run.
  return allowed ? SQLITE_OK : SQLITE_DENY;
}

// Some statements, such as VACUUM, never ask the authorizer.
bool BeginsLikeDumpLine(std::string_view line) {
  return line.starts_with("INSERT INTO ") || line.starts_with("DELETE FROM ") || line.starts_with("CREATE TABLE ") ||
         line == kDumpFirstLine;
}

// Compares primary result codes, which SQLite returns unless extended ones are switched on.
// DiskError sets trouble with the storage apart from a bad statement.
[[noreturn]] void FailToWrite(int result) {
  if (result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_CANTOPEN || result == SQLITE_READONLY) {
    throw SqliteDatabase::DiskError(kCouldNotExecute);
  }
  throw SqliteException(kCouldNotExecute);
}

template <class F>
struct OnExit {
  F action;
  ~OnExit() { action(); }
};

}  // namespace

bool IsPlainIdentifier(std::string_view name) {
  const auto plain = [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '_'); };
  // name[0] is looked at last, once the name is known to be non-empty and ASCII. "pig_2" passes;
  // "2pig" and "a b" do not.
  return !name.empty() && std::ranges::all_of(name, plain) && !std::isdigit(name[0]);
}

class SqliteDatabase::Statement {
 public:
  Statement(const SqliteDatabase& database, std::string_view query, const SqlValues& values) {
    database.RequireOpen();
    if (database.dump_statements_only_ && !BeginsLikeDumpLine(query)) throw SqliteException("not a line of a dump");
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    const int result = sqlite3_prepare_v2(database.connection_, query.data(), query.size(), &prepared, &rest);
    // Owned before the checks below, so that a throw from any of them still finalizes it.
    handle_.reset(prepared);
    if (result != SQLITE_OK) throw SqliteException(sqlite3_errmsg(database.connection_));
    // Empty text or a lone comment prepares without an error but yields no statement.
    if (!prepared) throw SqliteException(kCouldNotExecute);
    // `rest` points just behind the first statement, so even a space after its semicolon is
    // refused.
    if (database.dump_statements_only_ && rest != query.data() + query.size()) {
      throw SqliteException("more than one statement on a line");
    }
    int mark = 0;
    for (const SqlValue& value : values) {
      // More values than marks fail here with a range error; marks left without a value stay NULL.
      if (Bind(++mark, value) != SQLITE_OK) throw SqliteException(sqlite3_errmsg(database.connection_));
    }
  }

  int Step() { return sqlite3_step(handle_.get()); }

  DataRow::Names ColumnNames() const {
    DataRow::Names names;
    for (int i = 0; i < sqlite3_column_count(handle_.get()); ++i) {
      names.emplace_back(sqlite3_column_name(handle_.get(), i));
    }
    return names;
  }

  void AppendCell(int column, bool keep_wide_integers, SqlValues& row) const {
    sqlite3_stmt* statement = handle_.get();
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER: {
        const int64_t number = sqlite3_column_int64(statement, column);
        // Without the flag, a number beyond 32 bits is cut down: 4294967297 becomes 1. With it,
        // the cell holds the text "4294967297".
        if (keep_wide_integers && number != static_cast<int>(number)) {
          row.emplace_back(std::to_string(number));
        } else {
          row.emplace_back(static_cast<int>(number));
        }
        break;
      }
      case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(statement, column)); break;
      case SQLITE_TEXT: row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))); break;
      case SQLITE_BLOB: {
        const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(statement, column));
        // A zero-length blob comes as a null pointer and 0 bytes, which makes an empty range.
        row.emplace_back(SqlValue::Blob(bytes, bytes + sqlite3_column_bytes(statement, column)));
        break;
      }
      default: row.emplace_back();
    }
  }

 private:
  int Bind(int mark, const SqlValue& value) {
    if (value.IsNull()) return sqlite3_bind_null(handle_.get(), mark);
    if (value.IsInt()) return sqlite3_bind_int(handle_.get(), mark, value.ToInt());
    const std::string text = value.ToText();
    // Whatever is neither null nor an int is bound as text. SQLITE_TRANSIENT makes SQLite copy it,
    // since `text` is gone before Step runs.
    return sqlite3_bind_text(handle_.get(), mark, text.c_str(), text.size(), SQLITE_TRANSIENT);
  }

  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle_{nullptr, sqlite3_finalize};
};

SqliteDatabase::SqliteDatabase(const std::filesystem::path& db_path) {
  // A connection never leaves its thread, so it needs no lock of its own.
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(db_path.c_str(), &connection_, kFlags, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and the destructor does not
    // run for a constructor that throws.
    Close();
    throw SqliteException("Could not open database file: " + db_path.string());
  }
}

SqliteDatabase::~SqliteDatabase() { Close(); }

// May be called repeatedly, as closing a null connection does nothing. Statements must be
// finalized first, or sqlite3_close refuses and the pointer is already forgotten.
void SqliteDatabase::Close() { sqlite3_close(std::exchange(connection_, nullptr)); }

void SqliteDatabase::RequireOpen() const {
  if (!connection_) throw SqliteException("SQLite database is not open.");
}

void SqliteDatabase::Key(const std::string& key) {
  RequireOpen();
  // This only sets the key; a wrong one shows up later, when the first page is read.
  if (sqlite3_key(connection_, key.data(), key.size()) == SQLITE_OK) return;
  Close();
  throw SqliteException("Could not key the database.");
}

void SqliteDatabase::AllowOnlyDumpStatements() {
  RequireOpen();
  dump_statements_only_ = true;
  sqlite3_set_authorizer(connection_, AuthorizeDump, nullptr);
}

DataTable SqliteDatabase::Read(std::string_view query, const SqlValues& values, const RowVisitor& visit) {
  Statement statement(*this, query, values);
  DataTable table(statement.ColumnNames());
  const int columns = table.Columns().size();
  int result = 0;
  while ((result = statement.Step()) == SQLITE_ROW) {
    SqlValues row;
    row.reserve(columns);
    for (int column = 0; column < columns; ++column) statement.AppendCell(column, keep_wide_integers_, row);
    table.AddRow(std::move(row));
    // With a visitor the table keeps no rows, so a large result needs memory for one row at a
    // time. The reference ends with the call.
    if (visit) {
      visit(table.Rows.back());
      table.Rows.pop_back();
    }
  }
  // An error midway discards the rows gathered so far, but a visitor has already seen them.
  if (result != SQLITE_DONE) throw SqliteException("Could not finalize SQL statement.");
  return table;
}

void SqliteDatabase::Write(std::string_view query, const SqlValues& values) {
  Statement statement(*this, query, values);
  const int result = statement.Step();
  if (result == SQLITE_DONE) return;
  // The plain result says only that some constraint failed; the extended code singles out UNIQUE.
  // Others, such as NOT NULL, end as a plain SqliteException.
  if (sqlite3_extended_errcode(connection_) == SQLITE_CONSTRAINT_UNIQUE) throw ConstraintError(kCouldNotExecute);
  FailToWrite(result);
}

DataTable SqliteDatabase::ExecuteQuery(std::string_view query, const SqlValues& values) {
  // Runs after Read has returned, when its statement is finalized and the connection can really
  // close.
  const OnExit close{[this] { Close(); }};
  return Read(query, values);
}

void SqliteDatabase::ExecuteNonQuery(std::string_view query, const SqlValues& values) {
  const OnExit close{[this] { Close(); }};
  Write(query, values);
}

void SqliteDatabase::ExecuteNonQueryExt(std::string_view query, const SqlValues& values) {
  try {
    Write(query, values);
  } catch (...) {
    // Closing also drops an open transaction, so the writes before the failed one are undone too.
    Close();
    throw;
  }
}

void SqliteDatabase::Exec(const char* command) {
  RequireOpen();
  // The restriction is for the dump's lines, which must not end the transaction themselves.
  sqlite3_set_authorizer(connection_, nullptr, nullptr);
  const int result = sqlite3_exec(connection_, command, nullptr, nullptr, nullptr);
  // Put back before the result is looked at, so that success and failure both leave the
  // restriction in force.
  if (dump_statements_only_) AllowOnlyDumpStatements();
  if (result == SQLITE_OK) return;
  LogWarning("sqlite3_exec result => {}", result);
  // After a failed COMMIT this discards the pending changes. `result` is a copy and outlives the
  // connection.
  Close();
  FailToWrite(result);
}

void SqliteDatabase::TransactionStart() { Exec("BEGIN TRANSACTION;"); }

void SqliteDatabase::TransactionCommit() {
  Exec("COMMIT;");
  Close();
}

// Needs a connection that is still open; after a failed ExecuteNonQueryExt the transaction is
// already gone and RequireOpen throws here.
void SqliteDatabase::TransactionRollBack() {
  Exec("ROLLBACK;");
  Close();
}

}  // namespace marl
