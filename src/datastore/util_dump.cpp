// A dump is a text file of statements, one a line, that rebuilds a database's tables and rows. Dumps and master data
// arrive over the network, so neither is trusted, and a live file is only ever replaced by a finished one.
#include "datastore/row_readers.h"
#include "datastore/sqlite_database.h"
#include "datastore/util.h"
#include "engine/base/crypto.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"

namespace marl {
namespace {

using namespace datastore;
using paths::Path;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Path JournalOf(const Path& db_path) { return db_path.string() + "-journal"; }

void RemoveWithJournal(const Path& file) {
  paths::RemoveFile(file);
  paths::RemoveFile(JournalOf(file));
}

// A working file: absent at first, and deleted again however the operation ends.
struct WorkFile {
  explicit WorkFile(Path file) : path(std::move(file)) { RemoveWithJournal(path); }
  ~WorkFile() { RemoveWithJournal(path); }

  const Path path;
};

std::unique_ptr<SqliteDatabase> Open(const Path& db_path, bool is_crypt) {
  if (!paths::FileExists(db_path)) throw SqliteException("Could not open database file: " + db_path.string());
  auto database = std::make_unique<SqliteDatabase>(db_path);
  if (is_crypt) database->Key(Util::CRYPT_PASSWORD());
  return database;
}

struct Table {
  std::string name;
  std::string definition;
};

std::vector<Table> TablesOf(SqliteDatabase& database) {
  std::vector<Table> tables;
  for (const DataRow& row : database.Read("SELECT tbl_name,sql FROM sqlite_master WHERE type = 'table';").Rows) {
    Table table{row.Text("tbl_name"), row.Text("sql")};
    if (table.name.starts_with("sqlite_")) continue;  // SQLite's own
    if (!IsPlainIdentifier(table.name)) throw SqliteException("a table's name is not a plain identifier");
    tables.push_back(std::move(table));
  }
  return tables;
}

std::string Literal(const SqlValue& value) {
  if (value.IsNull()) return "NULL";
  std::string text = value.IsBlob() ? "" : value.ToText();
  for (const char* line_break : {"\r\n", "\r", "\n"}) text = Replace(text, line_break, "/");
  return "'" + Replace(text, "'", "''") + "'";
}

std::string DumpOf(SqliteDatabase& database) {
  database.KeepWideIntegers();
  database.TransactionStart();  // all tables as of one moment
  const std::vector<Table> tables = TablesOf(database);
  if (tables.empty()) throw SqliteException("the database holds no table");

  std::string dump = fmt::format("{}{}\n", kByteOrderMark, kDumpFirstLine);
  for (const Table& table : tables) {
    if (table.definition.find_first_of("\r\n") != std::string::npos) {
      throw SqliteException("the definition of " + table.name + " spans several lines");
    }
    dump += table.definition + ";\n";
  }
  for (const Table& table : tables) {
    dump += "DELETE FROM " + table.name + ";\n";
    for (const DataRow& row : database.Read("SELECT * FROM " + table.name).Rows) {
      std::vector<std::string> literals;
      for (const SqlValue& value : row.Values()) literals.push_back(Literal(value));
      dump += "INSERT INTO " + table.name + " VALUES(" + Join(literals, ",") + ");\n";
    }
  }
  return dump;
}

// Runs the dump inside the database's open transaction, and commits.
void RunDump(SqliteDatabase& database, const Path& dump_file) {
  const std::string content = paths::ReadFile(dump_file).value();
  std::string_view dump = content;
  if (dump.starts_with(kByteOrderMark)) dump.remove_prefix(kByteOrderMark.size());
  // A decrypted dump still ends with the cipher's padding.
  while (dump.ends_with('\0') || dump.ends_with('\n')) dump.remove_suffix(1);

  database.AllowOnlyDumpStatements();
  bool has_table = false;
  for (const std::string& line : Split(dump, '\n')) {
    database.ExecuteNonQueryExt(Trim(line));
    has_table |= line.starts_with("CREATE TABLE ");
  }
  if (!has_table) throw SqliteException("the dump holds no table");
  database.TransactionCommit();
}

std::string ReadSetting(const Path& db_path, bool is_crypt, std::string_view key) {
  std::string value;
  IgnoreErrors([&] {
    const auto database = Open(db_path, is_crypt);
    value =
        LastText(database->ExecuteQuery("SELECT keyvalue FROM user_default WHERE keyname = ?", {key}).Rows, "keyvalue");
  });
  return value;
}

// Rebuilds a downloaded database from its dump, beside the master data and then in its place.
int Install(const Util& util, std::string_view data, bool keep_other_tables) {
  const WorkFile received(util.APP_DATA_PATH / "tmp_data.db");
  const WorkFile dump(util.APP_DATA_PATH / "tmp_data_dump.sql");
  const WorkFile rebuilt(util.APP_DATA_PATH / "encrypt_data.db");
  try {
    paths::WriteFile(received.path, data);
    if (!Util::ExportSQLDumpFile(received.path, dump.path, false)) return -1;
    if (keep_other_tables && paths::FileExists(util.DATA_DB_PATH)) paths::CopyFile(util.DATA_DB_PATH, rebuilt.path);

    SqliteDatabase database(rebuilt.path);
    database.TransactionStart();
    for (const std::string& table : Util::GetChangedTableList(received.path, false)) {
      database.ExecuteNonQueryExt("DROP TABLE IF EXISTS " + table);
    }
    RunDump(database, dump.path);
    Util::ReplaceDatabase(rebuilt.path, util.DATA_DB_PATH);
    return 0;
  } catch (const std::exception& error) {
    LogWarning("master data not installed: {}", error.what());
    return -1;
  }
}

}  // namespace

bool Util::ExportSQLDumpFile(const Path& db_path, const Path& export_file_path, bool is_crypt) {
  paths::RemoveFile(export_file_path);
  return IgnoreErrors([&] { paths::WriteFile(export_file_path, DumpOf(*Open(db_path, is_crypt))); });
}

bool Util::ImportSQLDumpFile(const Path& tmp_db_path, const Path& import_file_path, bool is_crypt) {
  if (!paths::FileExists(import_file_path)) return false;
  return IgnoreErrors([&] {
    RemoveWithJournal(tmp_db_path);
    paths::WriteFile(tmp_db_path, "");
    const auto database = Open(tmp_db_path, is_crypt);
    database->TransactionStart();
    RunDump(*database, import_file_path);
  });
}

void Util::ReplaceDatabase(const Path& from, const Path& to) {
  // SQLite would play the old file's journal back into the new one.
  paths::RemoveFile(JournalOf(to));
  paths::ReplaceFile(from, to);
}

std::vector<std::string> Util::GetChangedTableList(const Path& db_path, bool is_crypt) {
  std::vector<std::string> names;
  IgnoreErrors([&] {
    for (const Table& table : TablesOf(*Open(db_path, is_crypt))) names.push_back(table.name);
  });
  return names;
}

bool Util::CheckImportFileOwnerNo(const Path& import_db_path, int import_owner_no) {
  return TryParseInt(ReadSetting(import_db_path, false, "ownerNo")) == import_owner_no;
}

bool Util::PrepareSaveOf(const Path& db_path, int owner_no) {
  if (!CheckImportFileOwnerNo(db_path, owner_no) || !HasGameColumns(db_path)) return false;
  ApplySchema(db_path);  // a save from an earlier game lacks the tables and columns that came later
  return true;
}

std::string Util::GetUserDefaultKey(std::string_view key) const { return ReadSetting(USER_OLD_DB_PATH, true, key); }

bool Util::ConvertUserDBFromCryptToRaw() const {
  const auto owner_no = TryParseInt(GetUserDefaultKey("ownerNo"));
  if (!owner_no) return false;
  const WorkFile dump(paths::PersistentData() / "tmp_user_db.dmp");
  const WorkFile rebuilt(paths::PersistentData() / "tmp_user_db.db");
  return ExportSQLDumpFile(USER_OLD_DB_PATH, dump.path, true) && ImportSQLDumpFile(rebuilt.path, dump.path, false) &&
         PrepareSaveOf(rebuilt.path, *owner_no) && IgnoreErrors([&] { ReplaceDatabase(rebuilt.path, USER_DB_PATH); });
}

std::optional<std::string> Util::Aes256Encode(std::string_view input, std::string_view Key, std::string_view IV) {
  return crypto::Aes256Encrypt(input, Key, IV);
}

std::optional<std::string> Util::Aes256Decode(std::string_view input, std::string_view Key, std::string_view IV) {
  return crypto::Aes256Decrypt(input, Key, IV);
}

std::string Util::StringToByteArray(std::string_view text_data) {
  auto bytes = crypto::FromHex(text_data);
  if (!bytes) throw FormatError("not pairs of hexadecimal digits");
  return std::move(*bytes);
}

int Util::CreateDataDB(std::string_view data) const { return Install(*this, data, false); }

int Util::InsertToDataDB(std::string_view data) const { return Install(*this, data, true); }

bool Util::IsDataDBIntact() const {
  bool intact = false;
  IgnoreErrors([&] {
    const auto database = Open(DATA_DB_PATH, false);
    intact = !database->Read("SELECT pNo FROM pig_about LIMIT 1").Rows.empty() &&
             database->Read("PRAGMA quick_check(1)").Rows.at(0).Values().at(0).ToText() == "ok";
  });
  return intact;
}

}  // namespace marl
