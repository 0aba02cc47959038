// Builds one SQLite file from table rows, checking each value against its column's type.
#pragma once

#include "tools/bake/table_file.h"

struct sqlite3;

namespace marl::bake {

class MasterDatabase {
 public:
  MasterDatabase();
  MasterDatabase(const MasterDatabase&) = delete;
  MasterDatabase& operator=(const MasterDatabase&) = delete;
  ~MasterDatabase();

  // `columns` is a list of words: "name" is a whole number, "name:text" a text, "name:real" a
  // number, and "name:key" the primary key. The rows may have further fields, which are left out.
  void AddTable(const std::string& name, std::string_view columns, const TableRows& rows);
  // Returns the file's bytes. Nothing can be added afterwards.
  std::string Finish();

 private:
  void Execute(const std::string& sql);

  std::string file_;
  sqlite3* database_ = nullptr;
};

}  // namespace marl::bake
