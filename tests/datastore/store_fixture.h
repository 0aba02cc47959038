// A fresh store in a scratch folder, a stopped clock, and a record of what the store asks of the layers above.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "datastore/singleton.h"
#include "datastore/sqlite_database.h"
#include "datastore/store_tools.h"
#include "datastore/upcalls.h"
#include "datastore/util.h"
#include "engine/base/text.h"
#include "engine/platform/paths.h"
#include "engine/scene/frame.h"
#include "tests/support/test_support.h"

namespace marl {

using datastore::RunMasterSql;
using datastore::RunSql;
using datastore::RunUserSql;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public testing::Test, private datastore::Upcalls {
 protected:
  // Local time is nine hours ahead, so that mixing up the two clocks shows.
  static constexpr char kUtcNow[] = "2030-03-04 01:00:00";
  static constexpr char kLocalNow[] = "2030-03-04 10:00:00";

  void SetUp() override {
    setenv("TZ", "JST-9", 1);
    tzset();
    Clock::Set(DateTime::Parse(kUtcNow));
    datastore::SetUpcalls(this);
    datastore::UseDataDir(TestScratchDir() / "save");
  }

  void TearDown() override {
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "a popup or call that the test did not expect";
    Application::Shutdown();
    datastore::UseDataDir({});
    datastore::SetUpcalls(nullptr);
    Clock::UseSystemTime();
  }

  static Util& util() { return Util::GetInstance(); }

  // The upward calls so far, after a frame has delivered the posted ones.
  std::vector<std::string> TakeCalls() {
    RunFrame();
    return std::exchange(calls_, {});
  }

  // Makes statements of one kind on a table fail, as a full disk would.
  static void Refuse(const std::string& statement, const std::string& table) {
    RunUserSql(fmt::format("CREATE TRIGGER refuse_{0}_{1} BEFORE {0} ON {1} BEGIN SELECT RAISE(ABORT, 'no'); END",
                           statement, table));
  }

  std::vector<std::string> calls_;

 private:
  void ShowMasterDataError() override { calls_.push_back("master error"); }
  void ShowDBErrorAndRecover(const std::string& info) override { calls_.push_back("db error: " + info); }
  void SetPointUI(int points) override { calls_.push_back(fmt::format("points {}", points)); }
  void SetBadgeCountUp(int badge_no) override { calls_.push_back(fmt::format("badge {}", badge_no)); }
  void UploadBackupUserData(const paths::Path& db_path, int owner_no, const std::string& uuid, bool is_crypt) override {
    Util::GetInstance();  // as the real upload does, in the middle of initialisation
    calls_.push_back(fmt::format("upload {} {} {} {}", db_path.filename().string(), owner_no, uuid, is_crypt));
  }
};

// One field of each record.
template <class Record, class Field>
std::vector<Field> Each(const std::vector<Record>& records, Field Record::* field) {
  std::vector<Field> fields;
  for (const Record& record : records) fields.push_back(record.*field);
  return fields;
}

inline std::vector<std::string> Each(const std::vector<StringMap>& rows, const std::string& key) {
  std::vector<std::string> values;
  for (const StringMap& row : rows) values.push_back(row.at(key));
  return values;
}

template <class Value>
std::vector<int> Keys(const std::map<int, Value>& map) {
  std::vector<int> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace marl
