// Commands that meddle with the save folder, as an accident would, and look into the built-in server's records.
#include "datastore/store_tools.h"
#include "datastore/util.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "tests/play/driver/driver.h"

namespace marl::drive {
namespace {

// Resolves a name against the save folder, subfolders included, as in "server/server.db". Failing
// here keeps a misspelt name in a script from looking like a command that worked.
paths::Path ExistingFile(const Word& name) {
  const paths::Path file = paths::PersistentData() / name.text;
  if (!paths::FileExists(file)) Fail("the save folder has no " + name.text);
  return file;
}

const Command delete_file("delete-file", 1, 1,
                          [](Driver&, const Words& words) { paths::RemoveFile(ExistingFile(words[0])); });

// Only the first name has to exist; the second is also taken inside the save folder, but is not
// checked.
const Command rename_file("rename-file", 2, 2, [](Driver&, const Words& words) {
  paths::ReplaceFile(ExistingFile(words[0]), paths::PersistentData() / words[1].text);
});

// The second word is the new size in bytes. One larger than the file lengthens it with zeros
// instead of cutting.
const Command cut_file("cut-file", 2, 2, [](Driver&, const Words& words) {
  std::filesystem::resize_file(ExistingFile(words[0]), ParseInt(words[1].text));
});

const Command file_sql("file-sql", 2, 2,
                       [](Driver&, const Words& words) { datastore::RunSql(ExistingFile(words[0]), words[1].text); });

const Command write_old_save("write-old-save", 0, 0, [](Driver&, const Words&) {
  const paths::TemporaryDir folder;
  const paths::Path dump = folder.path() / "save.sql";
  // The import reads the dump that the export writes, so the order matters, and a failed export
  // skips the import.
  if (!Util::ExportSQLDumpFile(Util::GetInstance().USER_DB_PATH, dump, false) ||
      !Util::ImportSQLDumpFile(Util::GetInstance().USER_OLD_DB_PATH, dump, true)) {
    Fail("the save cannot be converted");
  }
});

const Command expect_server_sql("expect-server-sql", 2, 2, [](Driver& driver, const Words& words) {
  const paths::Path records = ExistingFile({"server/server.db"});
  std::string rows;
  // Asks again until the whole result equals the expected text. Each try overwrites the rows, so a
  // failure reports the last result seen.
  if (!driver.WaitUntil([&] { return (rows = datastore::RunSql(records, words[0].text)) == words[1].text; })) {
    Fail(fmt::format("the result is \"{}\"", rows));
  }
});

}  // namespace
}  // namespace marl::drive
