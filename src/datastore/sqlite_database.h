// One connection to one database file, good for a single statement or a single transaction.
// Every failure closes the connection and throws SqliteException.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "datastore/data_table.h"

struct sqlite3;

namespace marl {

inline constexpr std::string_view kDumpFirstLine = "PRAGMA foreign_keys=OFF;";

// Letters, digits and '_': a name that is safe to write into a statement.
bool IsPlainIdentifier(std::string_view name);

class SqliteDatabase {
 public:
  explicit SqliteDatabase(const std::filesystem::path& db_path);  // creates a missing file
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  bool IsConnectionOpen() const { return connection_ != nullptr; }

  // Before the first statement.
  void Key(const std::string& key);
  // For files and statements from outside: from now on refuses whatever a dump never does.
  void AllowOnlyDumpStatements();
  // Integers beyond 32 bits come back as their digits instead of losing their high bits.
  void KeepWideIntegers() { keep_wide_integers_ = true; }

  // One statement, after which the connection is closed. Floating-point values bind as text.
  DataTable ExecuteQuery(std::string_view query, const SqlValues& values = {});
  void ExecuteNonQuery(std::string_view query, const SqlValues& values = {});

  // A transaction; commit and rollback close the connection, and closing it rolls back.
  void TransactionStart();
  void ExecuteNonQueryExt(std::string_view query, const SqlValues& values = {});
  void TransactionCommit();
  void TransactionRollBack();

  // A statement that leaves the connection open even when it fails, so that the transaction
  // around it can go on. A broken uniqueness rule throws ConstraintError.
  DataTable Read(std::string_view query, const SqlValues& values = {}, const RowVisitor& visit = nullptr);
  void Write(std::string_view query, const SqlValues& values = {});

  class ConstraintError : public SqliteException {
   public:
    using SqliteException::SqliteException;
  };
  // The disk is full, or takes no writes for another reason.
  class DiskError : public SqliteException {
   public:
    using SqliteException::SqliteException;
  };

 private:
  class Statement;

  void RequireOpen() const;
  void Exec(const char* command);
  void Close();

  sqlite3* connection_ = nullptr;
  bool keep_wide_integers_ = false;
  bool dump_statements_only_ = false;
};

}  // namespace marl
