// A small SQLite connection for the server. Values only ever travel as bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace marl::server {

struct Blob {
  std::string_view bytes;
};
using Parameter = std::variant<int64_t, double, std::string_view, Blob>;
using Parameters = std::initializer_list<Parameter>;

// One result row, read by column position. NULL reads as 0 or "".
class Row {
 public:
  int64_t Int(size_t column) const { return cells_.at(column).integer; }
  double Real(size_t column) const { return cells_.at(column).real; }
  const std::string& Text(size_t column) const { return cells_.at(column).text; }

 private:
  friend class Database;
  struct Cell {
    int64_t integer;
    double real;
    std::string text;
  };
  std::vector<Cell> cells_;
};

// Not thread-safe. Every failure throws std::runtime_error.
class Database {
 public:
  enum class Access { kReadOnly, kReadWrite };
  Database(const std::filesystem::path& file, Access access);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Reading
  std::vector<Row> Rows(std::string_view sql, Parameters parameters = {});
  std::optional<Row> First(std::string_view sql, Parameters parameters = {});
  int64_t Int(std::string_view sql, Parameters parameters = {});  // 0 without a row.

  // Writing
  int Run(std::string_view sql, Parameters parameters = {});         // The rows changed.
  int64_t Insert(std::string_view sql, Parameters parameters = {});  // The new row's id.
  void RunScript(const char* sql);

 private:
  sqlite3_stmt* Prepare(std::string_view sql);
  [[noreturn]] void Fail() const;

  sqlite3* connection_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

// Rolls back unless it was committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace marl::server
