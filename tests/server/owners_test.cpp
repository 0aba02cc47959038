/*
 * Drives a running server through its web pages and checks the replies and stored rows for names,
 * credentials, shipments, rankings, practice scores and moving a save to another device. The
 * static builders in Owners make the field set of one page each, which a test sends as it is or
 * alters first. Saves adds the steps of a move, where RegisterMove has to succeed before a fetch
 * can. A test that sends requests calls Start first, because SetUp leaves no server running. Time
 * moves only through Pass, so waits, expiry and the daily paper can be checked exactly.
 */
#include "tests/server/server_fixture.h"

namespace marl {
namespace {

using testing::HasSubstr;
using testing::Not;

class Owners : public ServerTest {
 protected:
  // The checkId here is a hash over the player's number and both scores, not the hashed uuid that
  // ByNumber sends, so a test that wants other scores has to build the fields anew.
  static Fields PracticeFields(const TestPlayer& who, int best, int today) {
    return {{"owner", who.No()},
            {"uuid", who.uuid},
            {"maxhunt", std::to_string(best)},
            {"pmaxhunt", std::to_string(today)},
            {"checkId", checksum::HuntKey(who.no, best, today)}};
  }
  // The new uuid comes in separately and who.uuid is not read: the claim rests on the id, the name
  // and two keys. A TestPlayer with only a number and a name is therefore enough.
  static Fields ResetFields(const TestPlayer& who, const std::string& uuid) {
    return {{"uno", who.Id()},
            {"uname", who.name},
            {"uuid", uuid},
            {"checkkey", Setting("check_key")},
            {"subkey", checksum::OwnerSubkey(who.no)}};
  }
  static Fields StatisticsFields(const TestPlayer& who) {
    return who.ById({{"rank", "3"},
                     {"pair", "4"},
                     {"login", "9"},
                     {"kind", "21"},
                     {"badge", "1-0-1"},
                     {"r", "1"},
                     {"os", "Android"},
                     {"os_ver", "Linux"},
                     {"app_ver", "1.0"}});
  }
  // The uno given here wins over the decimal one that ByNumber would add, so the page gets the
  // hexadecimal id together with the hashed uuid. The reply is 0 while that uuid is current and -1
  // once it is not.
  std::string Auth(const TestPlayer& who) const { return Post("/owner_auth.php", who.ByNumber({{"uno", who.Id()}})); }
};

TEST_F(Owners, CheckValuesWrapAt32Bits) {
  // 830 is 1 + 2 + 704 + 0 + 123. The weight 12.39 counts as 123 tenths, cut off and not rounded,
  // since 124 would make the sum 831.
  EXPECT_EQ(checksum::PigKey(1, 2, 704, 0, 12.39),
            crypto::Sha256Hex(std::to_string(830 * SettingInt("pig_key_factor"))));
  // -834967296 is 3460000000 - 4294967296, so the product has to wrap as a signed 32-bit number
  // before it becomes text and is hashed.
  EXPECT_EQ(checksum::BidKey(20000000), crypto::Sha256Hex("-834967296"));
}

TEST_F(Owners, NamesCannotBreakReplies) {
  Start();
  // Eight characters in 22 bytes of UTF-8 are accepted, while the nine ASCII letters below are
  // refused, so the length limit counts characters and not bytes.
  const TestPlayer ann = Register("ぶたのまきば1号");
  // Comma and ampersand separate the parts of a reply, so a name holding either would shift the
  // fields after it. The last two are not valid UTF-8: two impossible bytes, and a three-byte
  // character cut short after its second byte.
  for (const std::string name : {"a,b", "a&b", "", "  ", "ninechars", "a\nb", "\xff\xfe", "\xe3\x81"}) {
    EXPECT_EQ(Post("/owners.php", {{"ownerName", name}, {"uuid", "u"}}), "-9999") << name;
    EXPECT_EQ(Post("/owner_name.php", {{"owner", name}, {"ownerNo", ann.No()}, {"uuid", ann.uuid}}), "-9999") << name;
  }
  // Also eight characters long. The quote, bracket and dashes would end an SQL string and
  // statement if the name were pasted into one, and the search below must return it unchanged.
  EXPECT_EQ(Post("/owner_name.php", {{"owner", "a=b');--"}, {"ownerNo", ann.No()}, {"uuid", ann.uuid}}), "1");
  EXPECT_EQ(Post("/owner_info.php", StatisticsFields(ann)), "1");
  Ship(ann, {1}, 450);
  // Price 450 comes from the shipment, and 4, 9, 21 and 1-0-1 are the pair, login, kind and badge
  // values sent just before.
  EXPECT_EQ(Post("/ownerSearch.php", ann.ByUuid({{"sno", ann.No()}})), "1&1001,a=b');--,450,1,1,4,9,21,1-0-1,1");
  EXPECT_EQ(Post("/ownerSearch.php", ann.ByUuid({{"sno", "3"}})), "0");
  // Ann got 1001, so the eight refused names used up no numbers.
  EXPECT_EQ(Register("Bob").no, 1002);
}

// Each case is sent with forged, missing and garbled fields, which must leave the stored rows
// alone, and then once as it stands, which must succeed. The successes build on each other, so the
// order of the cases matters.
TEST_F(Owners, EveryCredentialIsCheckedAndBadInputChangesNothing) {
  Start();
  const TestPlayer ann = Register("Ann"), bob = Register("Bob");
  Exhibit(bob, {1});
  Offer(bob, 2, 0);
  Ship(ann, {9, kLegend}, 100);
  const std::string password = crypto::Sha256Hex("secret");
  const std::string backup = Upload("/marl/backup_upload.php", {{"uno", ann.No()}, {"sqlite_db", "dump"}});
  const Fields event = ann.ByNumber({{"eno", "1"}, {"sc", "5"}});
  const Fields exhibit = {{"pigNo", "1"}, {"owner", ann.No()}, {"checkId", ann.CheckId()},
                          {"rare", "1"},  {"isExer", "0"},     {"foodtype", "0"},
                          {"sex", "0"},   {"p", "1"}};
  // A case names its refusal only where the page does not answer -9999, as with -1 from the login
  // page and -999 from bids and withdrawals.
  struct Case {
    std::string path;
    Fields fields;
    std::string refusal = "-9999";
  };
  // Later cases lean on earlier ones: /bye.php reports pig 1 before it is exhibited and withdrawn,
  // and the migration is submitted before it is deleted. Deleting Ann comes last, because no
  // request of hers would succeed after it.
  const Case cases[] = {
      {"/owner_auth.php", ann.ByNumber({{"uno", ann.Id()}}), "-1"},
      {"/owner_name.php", {{"owner", "Anne"}, {"ownerNo", ann.No()}, {"uuid", ann.uuid}}},
      {"/owner_info.php", StatisticsFields(ann)},
      {"/ownerSearch.php", ann.ByUuid({{"sno", bob.No()}})},
      {"/dl.php", ann.ByUuid({{"uno", ann.Id()}, {"m", "quest_v1.bin"}, {"k", Setting("check_key")}, {"d", "0"}})},
      {"/bye.php", PigFields(ann, {1}, 1)},
      {"/auction.php", exhibit},
      {"/auction.php", {{"pigNo", "1"}, {"owner", ann.No()}, {"checkId", ann.CheckId()}, {"p", "0"}}, "-999"},
      {"/bye_ship.php", PigFields(ann, {1}, 2, 500)},
      {"/reg_eventpig.php", ann.ById({{"pigNo", "9"}, {"nType", "508"}})},
      {"/getshipmentpigs.php", ann.ById({{"ono", bob.No()}, {"key", checksum::BookKey(bob.no)}})},
      {"/bidauction.php", BidFields(ann, bob.no, 1, 200), "-999"},
      {"/getauction.php", ann.ByUuid({{"mode", "0"}, {"bid", "1002,1"}})},
      {"/offer.php", ann.ByUuid({{"pigNo", "3"}, {"nType", "1"}, {"weight", "2"}, {"m", "0"}})},
      {"/getoffer.php", ann.ByUuid()},
      {"/offerSearch.php", ann.ByUuid({{"k", "2"}})},
      {"/setoffer.php", ann.ByUuid({{"pigNo", "2"}, {"owner", bob.No()}})},
      {"/rankingSearch.php", ann.ByUuid({{"t", "1"}, {"m", "0"}})},
      {"/huntdata.php", PracticeFields(ann, 4, 4)},
      {"/get_my_hunt_rankdata.php", ann.ByUuid({{"m", "0"}})},
      {"/getstatistics.php", ann.ByUuid()},
      {"/getshipmentbonus.php", ann.ByUuid({{"mode", "4"}, {"r", "1"}})},
      {"/getextrabonus.php", ann.ByUuid()},
      {"/event_set_entry.php", event},
      {"/event_check_score.php", event},
      {"/event_check_stamp_rally_score.php", event},
      {"/event_set_prize_get.php", event},
      {"/event_check_score.php", event},
      {"/reg_quest_info.php", ann.ByNumber({{"qno", "1"}, {"cno", "1"}, {"qc", "1"}, {"c", "0"}})},
      {"//pyra_reward/regist_reward_key.php", ann.ByNumber({{"key", "reward_shipreward1"}})},
      {"//pyra_reward/get_pyra_reward_event_info.php", ann.ByNumber()},
      {"/allow_user.php", ann.ByNumber()},
      {"/backup_regist_file.php", {{"uno", ann.No()}, {"checkid", ann.CheckId()}, {"filename_db", backup}}},
      {"/migration_check_state_reg.php", ann.ById({}, "checkid")},
      {"/migration_submit.php", ann.ById({{"password", password}}, "checkid")},
      {"/migration_check_already.php", {{"id", ann.Id()}, {"uuid", ann.uuid}}},
      {"/migration_del.php", {{"id", ann.Id()}, {"uuid", ann.uuid}}},
      {"/owner_del.php", ann.ByNumber({{"uno", ann.Id()}})}};
  for (const auto& [path, fields, refusal] : cases) {
    SCOPED_TRACE(path);
    const std::string before = StoredState();
    for (const auto& [name, value] : fields) {
      // Picks out the fields that prove who is asking. ToLower is needed because pages spell the
      // name both checkId and checkid, and k counts only for /dl.php because elsewhere it is a
      // search option.
      const bool secret =
          name == "uuid" || ToLower(name) == "checkid" || name == "key" || (name == "k" && path == "/dl.php");
      if (!secret) continue;
      Fields forged = fields;
      // Bob's values have the right form and belong to a real player, so a page that checked only
      // the format, or only that the uuid exists, would let them through.
      forged[name] = name == "uuid" ? bob.uuid : bob.CheckId();
      EXPECT_EQ(Post(path, forged), refusal) << name;
      // A field that is absent is a malformed request and gets status 400, unlike a wrong value,
      // which gets status 200 with the refusal as its body.
      forged.erase(name);
      EXPECT_EQ(Send(path, forged).status, 400) << name;
    }
    for (const char* junk : {"-1", "1e999", "99999999999", "' OR 1=1 --"}) {
      Fields garbled = fields;
      for (auto& [name, value] : garbled) {
        // The id is hexadecimal and need not parse as a number, so it is picked by name. Real
        // hashes and names stay as they are, which puts the junk before the page's own parsing.
        if (TryParseDouble(value) || name == "id" || name == "uno") value = junk;
      }
      const HttpAnswer answer = Send(path, garbled);
      EXPECT_TRUE(answer.status == 400 || answer.body == refusal) << junk << ": " << answer.body;
    }
    EXPECT_EQ(StoredState(), before);
    // The genuine request runs last, after the comparison with the earlier state, because it may
    // change rows that the next case needs.
    EXPECT_THAT(Post(path, fields), Not(testing::StartsWith("-")));
  }
  // Bob is searched for because Ann has been deleted by now. His uuid and its hash must not stand
  // in the rows as sent, nor may the bytes of the uploaded backup.
  EXPECT_THAT(StoredState(),
              testing::AllOf(Not(HasSubstr(bob.uuid)), Not(HasSubstr(bob.CheckId())), Not(HasSubstr("dump"))));
}

TEST_F(Owners, ResettingTheUuidNeedsEveryProof) {
  Start(true);
  TestPlayer ann = Register("Ann");
  for (const char* field : {"uno", "uname", "checkkey", "subkey"}) {
    Fields fields = ResetFields(ann, "fresh");
    // As a uno this is well formed but names another player: 0x3b9ac000 is 1000000000 - 2560, so
    // number 2560. In the other three fields it is simply a wrong value.
    fields[field] = "3b9ac000";
    EXPECT_EQ(Post("/re_owners.php", fields), "-9999") << field;
  }
  EXPECT_EQ(Post("/re_owners.php", ResetFields({101, "Barnaby"}, "fresh")), "-9999") << "a neighbour's farm";
  // The five refusals must not have touched the uuid, so the old one still logs in until the
  // complete claim replaces it.
  EXPECT_EQ(Auth(ann), "0");
  EXPECT_EQ(Post("/re_owners.php", ResetFields(ann, "fresh")), "1");
  EXPECT_EQ(Auth(ann), "-1");
  ann.uuid = "fresh";
  EXPECT_EQ(Auth(ann), "0");
}

TEST_F(Owners, ShipmentsFeedRankingsAndTomorrowsPaper) {
  Start();
  const TestPlayer ann = Register("Ann"), bob = Register("Bob");
  // The reply gives the total earned, then rank 1 of 2. Bob counts among the two although he has
  // shipped nothing yet.
  EXPECT_EQ(Ship(ann, {1}, 500), "1,500,1,2");
  EXPECT_EQ(Post("/bye.php", PigFields(ann, {1}, 3)), "1");
  EXPECT_EQ(Ship(ann, {1}, 500), "1,500,1,2") << "a repeat counts once, even after a late return report";
  // Weights run from 0.5 to 24, and 48 pigs at 10 make 480. The legend at 15 then brings Bob to
  // 495, just behind Ann's 500.
  for (int no = 1; no < 49; ++no) Ship(bob, {no, 1, 1, no / 2.0}, 10);
  EXPECT_EQ(Ship(bob, {49, kLegend}, 15), "1,495,2,2");
  Post("/reg_eventpig.php", bob.ById({{"pigNo", "49"}, {"nType", "508"}}));
  // Ann's pig 1 was shipped as kind 1, so she cannot register it as 508. Bob's pig 49 was shipped
  // as that kind.
  EXPECT_EQ(Post("/reg_eventpig.php", ann.ById({{"pigNo", "1"}, {"nType", "508"}})), "-9999");
  Fields birth = PigFields(ann, {2}, 1);
  birth["aType"] = "2";
  Post("/bye.php", birth);
  EXPECT_EQ(Ranking(ann, 1), "1&1,1001,Ann,500,0&2,1002,Bob,495,0");
  EXPECT_EQ(Ranking(ann, 2, 1), "1&1,1002,Bob,49,0&2,1001,Ann,1,0");
  // This ranking is for kind 1 only. Bob's 24 is pig 48 at half its number, and Ann's 12.3 is the
  // default weight of TestPig.
  EXPECT_EQ(Ranking(ann, 3, 0, 1), "1&1,1002,Bob,24,0&2,1001,Ann,12.3,0");
  EXPECT_EQ(Post("/getshipmentpigs.php", ann.ById({{"ono", bob.No()}, {"key", checksum::BookKey(bob.no)}})),
            "1,0,1,508");
  // The paper reports the day before, so it stays empty until Pass moves the clock to the next
  // day.
  EXPECT_EQ(News(ann, 0), "1&");

  Pass(24);
  // Both 50s are Ann's one pig and Bob's 49, so the shipment she sent twice is counted once here
  // too.
  EXPECT_EQ(Post("/getstatistics.php", ann.ByUuid()), "1&2,50,50,1,0");
  EXPECT_EQ(News(ann, 0), "1&1,1001,Ann,500&2,1002,Bob,495");
  // Bob's legend was the fiftieth shipment, after Ann's one and his own 48, and its price was 15.
  EXPECT_EQ(News(ann, 1), "1&50,1002,Bob,15");
  EXPECT_EQ(News(ann, 2), "1&1,1001,Ann,1");
  EXPECT_EQ(News(ann, 4, 1), News(ann, 0));
  EXPECT_EQ(News(ann, 4, 2), "1&");
  EXPECT_EQ(Post("/getextrabonus.php", ann.ByUuid()), "1&1002,508,Bob");
  Pass(24 * 30);
  // Thirty days on, the shipment ranking in mode 1 has emptied, while the ranking of type 5 below
  // still holds Ann's entry.
  EXPECT_EQ(Ranking(ann, 2, 1), "1");
  EXPECT_EQ(Ranking(ann, 5), "1&1,1001,Ann,1,0");
}

TEST_F(Owners, PracticeKeepsTheBestOfAllTimeAndOfTheDay) {
  Start();
  const TestPlayer ann = Register("Ann"), bob = Register("Bob"), cy = Register("Cy");
  Post("/huntdata.php", PracticeFields(ann, 9, 9));
  Pass(24);
  Post("/huntdata.php", PracticeFields(ann, 9, 4));
  // A lower score later the same day must not replace the 4, which the tie with Bob at rank 1
  // shows below.
  Post("/huntdata.php", PracticeFields(ann, 9, 2));
  Post("/huntdata.php", PracticeFields(bob, 4, 4));
  EXPECT_EQ(Ranking(ann, 6, 2), "1&1,1001,Ann,4,0&1,1002,Bob,4,0");
  EXPECT_EQ(News(ann, 3), "1&1,1001,Ann,9");
  // The first figure is the number of players ahead, so it starts at 0, and the second is the best
  // score of all time. Cy has never practised and still gets an answer.
  for (const auto& [who, reply] : {std::pair{ann, "1&0,9"}, {bob, "1&1,4"}, {cy, "1&2,0"}}) {
    EXPECT_EQ(Post("/get_my_hunt_rankdata.php", who.ByUuid({{"m", "0"}})), reply);
  }
}

// Adds the steps of moving a farm between devices. The password is sent as a hash, and the save
// travels as raw bytes.
class Saves : public Owners {
 protected:
  // The length of 17 is given because the text holds a zero byte, where a plain C string would
  // end. With the line break, the two-byte letter and the invalid last byte, it shows whether a
  // save comes back byte for byte.
  const std::string kPassword = crypto::Sha256Hex("truffle"), kDump = std::string("INSERT 'é'\r\n--\0\xff", 17);

  // Runs the three steps in the order the server needs: submit the password, upload the save, then
  // bind the uploaded name to the move. It expects that no move is open, so it works again only
  // after the last one has expired or been deleted.
  std::string RegisterMove(const TestPlayer& who) const {
    EXPECT_EQ(State(who), "1");
    EXPECT_EQ(Post("/migration_submit.php", who.ById({{"password", kPassword}}, "checkid")), "1");
    const std::string name =
        Upload("/marl/migration_upload.php", {{"uno", who.No()}, {"l", "en"}, {"sqlite_db", kDump}});
    EXPECT_THAT(name, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Post("/migration_regist_file.php", who.ById({{"password", kPassword}, {"filename_db", name}}, "checkid")),
              "1");
    return name;
  }
  std::string State(const TestPlayer& who) const {
    return Post("/migration_check_state_reg.php", who.ById({}, "checkid"));
  }
  std::string Fetch(const TestPlayer& who, const std::string& password) const {
    return Post("/migration_fetch.php", {{"id", who.Id()}, {"password", password}});
  }
  std::string Download(const std::string& name) const {
    return Post("/marl/migration_download.php", {{"filename", name}});
  }
};

TEST_F(Saves, AFarmMovesOnceAndTheOldDeviceIsLockedOut) {
  Start();
  // The same farm under another uuid, so No and Id agree with Ann's and only CheckId differs.
  const TestPlayer ann = Register("Ann"), moved{ann.no, ann.name, "new device"};
  const auto complete = [&](const std::string& uuid, const std::string& password) {
    return Post("/migration_fetch_complete.php", {{"id", ann.Id()}, {"uuid", uuid}, {"password", password}});
  };
  EXPECT_EQ(Fetch(ann, kPassword), "-5");
  EXPECT_EQ(Upload("/marl/migration_upload.php", {{"uno", ann.No()}, {"sqlite_db", kDump}}), "-1");
  const std::string name = RegisterMove(ann);
  EXPECT_THAT(StoredState(), Not(HasSubstr(kPassword)));
  // Seven days are left to finish the move. Another submit is refused while it is open.
  EXPECT_EQ(State(ann), "reg=7");
  EXPECT_EQ(Post("/migration_submit.php", ann.ById({{"password", kPassword}}, "checkid")), "-2");
  EXPECT_EQ(Fetch(ann, kPassword), "db=" + name);
  EXPECT_EQ(Download(name), kDump);
  EXPECT_EQ(Download("../state/server.db"), "-1");
  EXPECT_EQ(complete(moved.uuid, "wrong"), "-2");
  EXPECT_EQ(complete(moved.uuid, kPassword), "1");
  // A repeat from the same new device succeeds again, in case its first reply was lost, but a
  // third device is refused even with the right password.
  EXPECT_EQ(complete(moved.uuid, kPassword), "1");
  EXPECT_EQ(complete("third device", kPassword), "-2");

  EXPECT_EQ(Auth(moved), "0");
  EXPECT_EQ(Auth(ann), "-1");
  EXPECT_EQ(Post("/migration_check_already.php", {{"id", ann.Id()}, {"uuid", ann.uuid}}), "3");
  // Even with correct proofs, the farm cannot be reset to the uuid it moved away from.
  EXPECT_EQ(Post("/re_owners.php", ResetFields(ann, ann.uuid)), "-9999");
  EXPECT_EQ(Fetch(ann, kPassword), "-3");
  EXPECT_EQ(Download(name), "-1");
  // A further move is held back for one day, and after Pass(24) the state is free again.
  EXPECT_EQ(State(moved), "mig=1");
  Pass(24);
  EXPECT_EQ(State(moved), "1");
}

TEST_F(Saves, WrongGuessesAreSlowedAndRegistrationsEnd) {
  Start();
  const TestPlayer ann = Register("Ann");
  const Fields device = {{"id", ann.Id()}, {"uuid", ann.uuid}};
  const std::string name = RegisterMove(ann);
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Fetch(ann, "wrong"), "-2");
  // The server restarts between the guesses and the right password, so the count of wrong guesses
  // has to be stored and not just kept in memory.
  Start();
  EXPECT_EQ(Fetch(ann, kPassword), "-9999");
  // 0.02 hours are 72 seconds. That outlasts the first wait, but the wrong guess after it starts a
  // longer one, which 72 seconds do not cover and 144 do.
  Pass(0.02);
  EXPECT_EQ(Fetch(ann, "wrong"), "-2");
  Pass(0.02);
  EXPECT_EQ(Fetch(ann, kPassword), "-9999") << "the wait has doubled";
  Pass(0.02);
  EXPECT_EQ(Fetch(ann, kPassword), "db=" + name);
  Pass(24 * 7);
  EXPECT_EQ(Fetch(ann, kPassword), "-4");

  RegisterMove(ann);
  EXPECT_EQ(Post("/migration_check_already.php", device), "2");
  EXPECT_EQ(Post("/migration_del.php", device), "1");
  EXPECT_EQ(Post("/migration_check_already.php", device), "1");
  EXPECT_EQ(Fetch(ann, kPassword), "-5");
}

TEST_F(Saves, SupportGetsTheLatestBoundBackupAndTheSavesItAskedFor) {
  Start();
  const TestPlayer ann = Register("Ann"), bob = Register("Bob");
  const auto upload = [&](const std::string& bytes) {
    return Upload("/marl/backup_upload.php", {{"uno", ann.No()}, {"sqlite_db", bytes}});
  };
  const auto bind = [&](const TestPlayer& who, const std::string& name) {
    return Post("/backup_regist_file.php", {{"uno", who.No()}, {"checkid", who.CheckId()}, {"filename_db", name}});
  };
  const auto fetch = [&](const std::string& password) {
    return Post("/migration_fetch_on_release_db.php", {{"id", ann.Id()}, {"password", crypto::Sha256Hex(password)}});
  };
  EXPECT_EQ(fetch(Setting("support_password")), "-5");
  const std::string name = upload(kDump);
  // The name is bound to the number it was uploaded under, so Bob cannot claim it with his own
  // valid checkid.
  EXPECT_EQ(bind(bob, name), "-9999");
  EXPECT_EQ(bind(ann, name), "1");
  // An upload needs only a number and no proof, so these five must not push out the backup that
  // Ann has bound.
  for (int i = 0; i < 5; ++i) upload("a stranger's");
  // 33 << 20 is 34603008 bytes, or 33 MiB, which the server must turn down with a status other
  // than 200.
  EXPECT_EQ(upload(std::string(33 << 20, 'x')), "failed");
  EXPECT_EQ(fetch("guess"), "-2");
  EXPECT_EQ(fetch(Setting("support_password")), "db=" + name);
  EXPECT_EQ(Download(name), kDump);

  const Fields save = {{"uno", ann.No()}, {"user_db", kDump}};
  EXPECT_EQ(Post("/allow_user.php", ann.ByNumber()), "0");
  EXPECT_EQ(Upload("/upload_user_data.php", save), "-9999");
  // The list holds hexadecimal ids as players see them, and a blank after the comma must not spoil
  // the match.
  SetSetting("server_support_ids", "1234, " + ann.Id());
  EXPECT_EQ(Post("/allow_user.php", ann.ByNumber()), "1");
  EXPECT_EQ(Upload("/upload_user_data.php", save), "1");
  SetSetting("server_support_ids", "");
  // The stored name joins the id and the day of the upload, which is 4 March 2030 because this
  // test never moves the clock.
  EXPECT_EQ(Post("/dldb.php", {{"d", ann.Id() + "_20300304.db"}, {"k", Setting("user_db_key")}}), kDump);
  EXPECT_EQ(Post("/dldb.php", {{"d", ann.Id() + "_20300304.db"}, {"k", "00"}}), "-2");
  EXPECT_EQ(Post("/dldb.php", {{"d", "../server.db"}, {"k", Setting("user_db_key")}}), "-1");
}

}  // namespace
}  // namespace marl
