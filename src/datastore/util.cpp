/*
 * Sets up the game's two database files and carries statements to them. Reads pass through TryRead
 * and writes through ExecSQL; for the user database both use the connection of an open
 * transaction, and otherwise open one for the single statement. The open transaction is shared
 * through `transaction_`, and a failure noted there blocks later writes and the commit. Failed
 * reads and disk errors are logged and reported to the upper layers in a later frame.
 */
#include "datastore/util.h"

#include <set>

#include "datastore/common.h"
#include "datastore/rovo_file_system.h"
#include "datastore/row_readers.h"
#include "datastore/singleton.h"
#include "datastore/sqlite_database.h"
#include "datastore/upcalls.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "engine/scene/task.h"

namespace marl {
namespace {

using namespace datastore;

constexpr char kNoUserDatabase[] = "no app db";

Util* instance = nullptr;

// Counts the question marks outside quotes: in "a = '?' AND b = ?" only the second counts, so two
// values throw. Fewer values than marks pass. TryRead calls this outside its try block, so the
// exception reaches the caller.
void CheckValues(std::string_view query, const SqlValues& values) {
  size_t marks = 0;
  bool quoted = false;
  for (const char c : query) {
    if (c == '\'') quoted = !quoted;
    if (c == '?' && !quoted) ++marks;
  }
  if (values.size() > marks) throw std::invalid_argument(fmt::format("too many values for {}", query));
  for (const SqlValue& value : values) {
    if (value.IsNull() || value.IsBlob()) throw std::invalid_argument(fmt::format("unfit value for {}", query));
  }
}

// Never from inside the statement: its caller may be in the middle of building or closing a screen.
void PostStoreError(bool isDataDB, const std::string& message) {
  LogWarning("{}", message);
  if (!IsMainThread()) return;
  // The message is captured by copy, since the task runs after the caller has returned.
  PostToMain([isDataDB, message] {
    if (isDataDB) {
      upcalls().ShowMasterDataError();
    } else {
      upcalls().ShowDBErrorAndRecover(message);
    }
  });
}

// Many writes are quiet, and the player must not go on believing that they were stored.
void ReportingDiskErrors(const Action& write) {
  try {
    write();
  } catch (const SqliteDatabase::DiskError&) {
    PostStoreError(false, kSaveNotWritten);
    throw;
  }
}

// An empty file in the place of a lost save would hide the loss, and stop an old save from being converted.
Util::Path Existing(const Util::Path& db_path) {
  if (!paths::FileExists(db_path)) throw SqliteException("Could not open database file: " + db_path.string());
  return db_path;
}

}  // namespace

Util& Util::GetInstance() {
  if (!instance) {
    // Set first: initialising may call up into code that asks for the instance again.
    instance = new Util();
    OnResetSingletons([] { delete std::exchange(instance, nullptr); });
    instance->Initialize();
  }
  return *instance;
}

std::string Util::CRYPT_PASSWORD() { return "x'" + Setting("user_db_key") + "'"; }

void Util::Initialize() {
  APP_DATA_PATH = Rovo_FileSystem::PathOf(Rovo_FileSystem::kDirectory, "AppData");
  std::filesystem::create_directories(APP_DATA_PATH);
  DATA_DB_PATH = APP_DATA_PATH / Common::DATA_DBNAME;
  USER_DB_PATH = Rovo_FileSystem::PathOf(Rovo_FileSystem::kFile, Common::DBNAME);
  USER_OLD_DB_PATH = Rovo_FileSystem::PathOf(Rovo_FileSystem::kFile, Common::OLD_DBNAME);

  const Path cached = paths::Cache() / Common::DATA_DBNAME;
  if (paths::FileExists(cached) && !paths::FileExists(DATA_DB_PATH)) ReplaceDatabase(cached, DATA_DB_PATH);

  if (!paths::FileExists(USER_DB_PATH)) {
    if (paths::FileExists(USER_OLD_DB_PATH)) {
      IgnoreErrors([&] {
        upcalls().UploadBackupUserData(USER_OLD_DB_PATH, ParseInt(GetUserDefaultKey("ownerNo")),
                                       GetUserDefaultKey("uuid"), true);
      });
      // Without a converted save, set-up stops here and no empty file is put in its place.
      if (!ConvertUserDBFromCryptToRaw()) return;
      paths::RemoveFile(DATA_DB_PATH);  // as old as the save: start-up downloads it again
    } else {
      // SQLite takes an empty file as an empty database; without one, Existing would refuse every
      // write.
      paths::WriteFile(USER_DB_PATH, "");
    }
  }
  KeepDamagedSave();
  InitDB();
}

// An absent result means that the read failed, an empty one that no row matched. Master data gets
// its own connection even inside a transaction, which covers the user database alone.
std::optional<DataRows> Util::TryRead(std::string_view query, const SqlValues& values, bool isDataDB,
                                      const RowVisitor& visit) {
  CheckValues(query, values);
  const Path& file = isDataDB ? DATA_DB_PATH : USER_DB_PATH;
  std::string failure = isDataDB ? "no master data" : kNoUserDatabase;
  if (paths::FileExists(file)) {
    try {
      DataTable table = transaction_ && !isDataDB ? transaction_->database.Read(query, values, visit)
                                                  : SqliteDatabase(file).Read(query, values, visit);
      // A set drops repeats: columns "no" and "no" leave one name against two, and the read fails.
      const std::set<std::string_view> names(table.Columns().begin(), table.Columns().end());
      if (names.size() != table.Columns().size()) throw SqliteException("Two columns have the same name.");
      return std::move(table.Rows);
    } catch (const SqliteException& error) {
      failure = fmt::format("query[{}] has error.  {}", query, error.what());
    }
  }
  // A failed read of either database spoils the transaction, since the body may act on the empty
  // result.
  if (transaction_) transaction_->failure = failure;
  PostStoreError(isDataDB, failure);
  return std::nullopt;
}

DataRows Util::GetDataFromDB(std::string_view query, const SqlValues& values, bool isDataDB) {
  return TryRead(query, values, isDataDB).value_or(DataRows());
}

DataRows Util::SelectFromUserDB(std::string_view query, const SqlValues& values) {
  return GetDataFromDB(query, values, false);
}

DataRows Util::SelectFromDataDB(std::string_view query, const SqlValues& values) {
  return GetDataFromDB(query, values, true);
}

DataRows Util::ReadBeforeWrite(std::string_view query, const SqlValues& values) {
  auto rows = TryRead(query, values, false);
  if (!rows) throw SqliteException(fmt::format("nothing written, because {} failed", query));
  return std::move(*rows);
}

void Util::ExecSQL(std::string_view query, const SqlValues& values) {
  CheckValues(query, values);
  if (!transaction_) {
    return ReportingDiskErrors([&] { SqliteDatabase(Existing(USER_DB_PATH)).ExecuteNonQuery(query, values); });
  }

  // After some failures SQLite has already rolled back, and a further write would be committed on its own.
  if (transaction_->failure) throw SqliteException(*transaction_->failure);
  try {
    ReportingDiskErrors([&] { transaction_->database.Write(query, values); });
  } catch (const SqliteDatabase::ConstraintError&) {
    // A broken uniqueness rule is not noted as a failure, so a body that catches it can go on and
    // commit. This handler must stay ahead of the one for the base class.
    throw;
  } catch (const SqliteException& error) {
    transaction_->failure = error.what();
    throw;
  }
}

void Util::ExecQuietly(std::string_view query, const SqlValues& values) {
  IgnoreErrors([&] { ExecSQL(query, values); });
}

void Util::Transaction(const std::function<void()>& body) {
  if (transaction_) {
    try {
      return body();
    } catch (...) {
      // The outer body may swallow this, but must not commit half of the inner one.
      if (!transaction_->failure) transaction_->failure = "An inner transaction failed.";
      throw;
    }
  }

  if (!paths::FileExists(USER_DB_PATH)) PostStoreError(false, kNoUserDatabase);
  SqliteDatabase database(Existing(USER_DB_PATH));
  database.TransactionStart();
  OpenTransaction open{database};
  // Points at a local, so both ways out must clear it before leaving.
  transaction_ = &open;
  try {
    body();
  } catch (...) {
    transaction_ = nullptr;
    throw;
  }
  transaction_ = nullptr;
  // Reached when the body swallowed an error, as ExecQuietly does; leaving without a commit closes
  // the connection and so rolls back.
  if (open.failure) throw SqliteException(*open.failure);
  ReportingDiskErrors([&] { database.TransactionCommit(); });
  // Comes after the commit, so that a rollback leaves no unsaved points on screen.
  if (open.points_to_show) upcalls().SetPointUI(*open.points_to_show);
}

void Util::ResetTable(std::string_view table_name) { ExecSQL(fmt::format("DELETE FROM {}", table_name)); }

// Names cannot be bound as values, so they go into the text: "pigs", "no" and "age > 3" give
// "SELECT max(no) as max_no FROM pigs WHERE age > 3".
int Util::GetMaxNo(std::string_view table_name, std::string_view colmun_name, std::string_view where_query) {
  return LastInt(SelectFromUserDB(fmt::format("SELECT max({}) as max_no FROM {}{}{}", colmun_name, table_name,
                                              where_query.empty() ? "" : " WHERE ", where_query)),
                 "max_no");
}

int Util::Insert(std::string_view table_name, std::string_view query, const SqlValues& values) {
  int no = 0;
  // One transaction keeps other writers out between the insert and the look, and a failed look
  // undoes the insert. The new row must hold the highest number for the result to be its own.
  Transaction([&] {
    ExecSQL(query, values);
    no = GetMaxNo(table_name, "no");
  });
  return no;
}

void Util::InsertUnless(const Sql& existing, const Sql& insert) {
  if (ReadBeforeWrite(existing.query, existing.values).empty()) ExecSQL(insert.query, insert.values);
}

void Util::Upsert(const Sql& existing, const Sql& update, const Sql& insert) {
  // A failed look throws before either write is chosen; taken for "no row", it could add a second
  // one.
  const Sql& write = ReadBeforeWrite(existing.query, existing.values).empty() ? insert : update;
  ExecSQL(write.query, write.values);
}

void Util::UpdateExisting(const Sql& existing, const Sql& update) {
  // A failed look counts as no row here, and the update is skipped without an exception.
  if (!SelectFromUserDB(existing.query, existing.values).empty()) ExecSQL(update.query, update.values);
}

}  // namespace marl
