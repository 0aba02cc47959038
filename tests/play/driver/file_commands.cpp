// Commands that meddle with the save folder, as an accident would, and look into the built-in server's records.
#include "datastore/store_tools.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "tests/play/driver/driver.h"

namespace marl::drive {
namespace {

paths::Path ExistingFile(const Word& name) {
  const paths::Path file = paths::PersistentData() / name.text;
  if (!paths::FileExists(file)) Fail("the save folder has no " + name.text);
  return file;
}

const Command delete_file("delete-file", 1, 1,
                          [](Driver&, const Words& words) { paths::RemoveFile(ExistingFile(words[0])); });

const Command rename_file("rename-file", 2, 2, [](Driver&, const Words& words) {
  paths::ReplaceFile(ExistingFile(words[0]), paths::PersistentData() / words[1].text);
});

const Command cut_file("cut-file", 2, 2, [](Driver&, const Words& words) {
  std::filesystem::resize_file(ExistingFile(words[0]), ParseInt(words[1].text));
});

const Command file_sql("file-sql", 2, 2,
                       [](Driver&, const Words& words) { datastore::RunSql(ExistingFile(words[0]), words[1].text); });

const Command expect_server_sql("expect-server-sql", 2, 2, [](Driver& driver, const Words& words) {
  const paths::Path records = ExistingFile({"server/server.db"});
  std::string rows;
  if (!driver.WaitUntil([&] { return (rows = datastore::RunSql(records, words[0].text)) == words[1].text; })) {
    Fail(fmt::format("the result is \"{}\"", rows));
  }
});

}  // namespace
}  // namespace marl::drive
