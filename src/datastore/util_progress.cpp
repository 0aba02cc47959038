/*
 * Keeps the records of badges, notices, tutorials and news lines. Descriptions and tutorial
 * messages come from the data database, while what the player has reached or read lies in the user
 * database. Badges and tutorials are looked up first and then updated or inserted, so that
 * repeated calls work on the same row. Registering a notice logs its failures and goes on, whereas
 * the news lines of a mode are replaced in one transaction.
 */
#include "datastore/numbers.h"
#include "datastore/row_readers.h"
#include "datastore/sqlite_database.h"
#include "datastore/util.h"
#include "engine/base/log.h"

namespace marl {
namespace {

using namespace datastore;

constexpr int kNewsLinesPerPage = 10;
constexpr int kServerNoticeTypes = 100;  // stands for 100 to 199

const std::string kSelectBadges = "SELECT no,badgeno,date,checknum,isGet FROM my_badge WHERE ";
// Shared by both badge setters, so that they agree on which row belongs to a badge, whichever is
// called first.
constexpr char kFindBadge[] = "SELECT no FROM my_badge WHERE badgeno = ?";
const std::string kSelectNotices = "SELECT no,date,notice_type,isCheck,title,comment,value,checkno FROM notice_info ";

StringMap ToBadge(const DataRow& row) { return AsTypedTexts(row, {"date"}); }

// An unreadable notice is left out; the notices around it are kept.
std::vector<StringMap> ToNotices(const DataRows& rows) {
  std::vector<StringMap> notices;
  for (const DataRow& row : rows) {
    if (auto notice = Try([&] { return AsTypedTexts(row, {"date", "title", "comment"}); })) {
      notices.push_back(std::move(*notice));
    }
  }
  return notices;
}

// Unreadable rows are dropped before the last one is taken, so a broken last row does not hide a
// good one before it. An empty map means that none was found.
StringMap LastNotice(const DataRows& rows) {
  const std::vector<StringMap> notices = ToNotices(rows);
  return notices.empty() ? StringMap() : notices.back();
}

std::string WithLineBreaksOutsideLinks(std::string_view text) {
  std::string result;
  // Each round handles the text up to one link and cuts it off, so the next search starts behind
  // that link. For "a L b" with the link L, the first round converts "a ", adds L unchanged and
  // leaves " b", which the return statement converts.
  for (auto link = Util::FindLink(text); !link.match.empty(); link = Util::FindLink(text)) {
    // The subtraction needs match to point into text itself; with a copy of the link it would be
    // meaningless.
    const size_t start = link.match.data() - text.data();
    result += WithLineBreaks(text.substr(0, start));
    // Past a link ended short of the next one, the words that the pattern took keep their slashes: the screen finds
    // its links in this text, and a line break there would end the link at that line, not where it ends here.
    result += link.reach;
    text.remove_prefix(start + link.reach.size());
  }
  return result + WithLineBreaks(text);
}

NewsData ToNews(const DataRow& row) {
  return {row.Int("no"),          row.Int("rank_no"), row.Int("owner_no"),
          row.Text("owner_name"), row.Int("num"),     row.Flag("isGetBonus")};
}

}  // namespace

// ---- Badges

std::vector<StringMap> Util::GetBadgeAbout(int badge_no) {
  // badge_no is compared with listno and not with the column no. 0 selects the whole list.
  const std::string query = "SELECT no,title,comment,num FROM badge_about ";
  const DataRows rows = badge_no == 0 ? SelectFromDataDB(query + "ORDER by listno")
                                      : SelectFromDataDB(query + "WHERE listno = ?", {badge_no});
  return List(rows, [](const DataRow& row) {
    StringMap about = AsTypedTexts(row, {"title", "comment"});
    about["comment"] = WithLineBreaks(about["comment"]);
    return about;
  });
}

int Util::GetBadgeCount(int badge_no) {
  // A stored count below 0 is reported as 0.
  return std::max(0,
                  LastInt(SelectFromUserDB("SELECT checknum FROM my_badge WHERE badgeno = ?", {badge_no}), "checknum"));
}

bool Util::IsBadgeGet(int badge_no) {
  return AnyFlag(SelectFromUserDB("SELECT isGet FROM my_badge WHERE badgeno = ?", {badge_no}), "isGet");
}

// A negative number is stored as 0. An existing badge keeps its isGet and date; a new one starts
// as not obtained.
void Util::SetBadgeCount(int badge_no, int setnum) {
  const int count = std::max(0, setnum);
  Upsert({kFindBadge, {badge_no}}, {"UPDATE my_badge SET checknum = ? WHERE badgeno = ?", {count, badge_no}},
         {"INSERT INTO my_badge (badgeno,checknum,isGet) VALUES(?,?,0)", {badge_no, count}});
}

// The date is written for false as well, so it tells when the mark was last set and not that the
// badge was obtained. The count is left alone.
void Util::SetBadgeGet(int badge_no, bool isGet) {
  const std::string now = UtcNowText();
  Upsert({kFindBadge, {badge_no}},
         {"UPDATE my_badge SET date = ?, isGet = ? WHERE badgeno = ?", {now, isGet, badge_no}},
         {"INSERT INTO my_badge (badgeno,date,isGet) VALUES(?,?,?)", {badge_no, now, isGet}});
}

std::vector<StringMap> Util::GetBadgeList(int mode) {
  // Mode 1 lists the badges 1000 to 1999, latest date first. Other modes list those below 20, in
  // no promised order.
  return List(SelectFromUserDB(kSelectBadges +
                               (mode == 1 ? "badgeno >= 1000 AND badgeno < 2000 ORDER BY date DESC" : "badgeno < 20")),
              ToBadge);
}

StringMap Util::GetBadgeData(int badge_no) {
  return Last(SelectFromUserDB(kSelectBadges + "badgeno = ?", {badge_no}), ToBadge).value_or(StringMap());
}

// Each call adds a line to the history, but the badge count is set to 1 and does not grow.
void Util::Set365BadgeDate() {
  ExecSQL("INSERT INTO badge365_history (date) VALUES(?)", {UtcNowText()});
  SetBadgeCount(badge::kYearOfLogins, 1);
}

void Util::DelBadgeData(int badge_no) {
  // A badge with a count of 0 keeps its row, even when it is marked as obtained.
  if (GetBadgeCount(badge_no) > 0) ExecSQL("DELETE FROM my_badge WHERE badgeno = ?", {badge_no});
}

// pig_no is the number of a kind here, as it is matched with pNo. Mode 1 gives minRange, other
// modes bigRange, and an unknown kind gives 0.
double Util::CheckBadgeWeight(int pig_no, int mode) {
  return Last(SelectFromDataDB("SELECT bigRange,minRange FROM pig_about WHERE pNo= ?", {pig_no}),
              [&](const DataRow& row) { return row.Double(mode == 1 ? "minRange" : "bigRange"); })
      .value_or(0);
}

// ---- Notices

// Every failure is passed over, and the log names the statement that failed.
void Util::RegNoticeData(int notice_type, int check_no, std::string_view title, std::string_view comment, int value) {
  // Changed before each step, so that the outer handler can name the one that failed.
  std::string_view statement = "SELECT no FROM notice_info";
  try {
    // Skips the 100 newest notices and takes the next. With notices 1 to 150 this is 50, so the
    // read ones among 1 to 49 are deleted and 50 stays. With 100 or fewer there is no such row,
    // and nothing is deleted.
    const int oldest_kept = LastInt(SelectFromUserDB("SELECT no FROM notice_info ORDER BY no DESC LIMIT 100,1"), "no");
    statement = "DELETE FROM notice_info";
    // Unread notices stay however old they are, so the table can hold more than the newest ones.
    if (oldest_kept != 0) ExecSQL("DELETE FROM notice_info WHERE no < ? AND isCheck >= 1", {oldest_kept});
    statement = "INSERT INTO notice_info";
    try {
      ExecSQL("INSERT INTO notice_info (date,notice_type,checkno,isCheck,title,comment,value) VALUES(?,?,?,0,?,?,?)",
              {UtcNowText(), notice_type, check_no, title, comment, value});
    } catch (const SqliteDatabase::ConstraintError&) {
      // The server names its notices again at every start. The one kept stays as it is, read or not.
      LogInfo("passed over: INSERT INTO notice_info of notice {}/{}, which is kept already", notice_type, check_no);
    }
  } catch (...) {
    LogCurrentException(LogLevel::kInfo,
                        fmt::format("passed over: {} of notice {}/{}", statement, notice_type, check_no));
  }
}

std::vector<StringMap> Util::GetNoticeDataList() {
  std::vector<StringMap> notices = ToNotices(SelectFromUserDB(kSelectNotices + "ORDER by no desc"));
  // Done for this list alone: GetNoticeData and GetNoticeDataWithTitle return the comment as it is
  // stored.
  for (StringMap& notice : notices) notice["comment"] = WithLineBreaksOutsideLinks(notice["comment"]);
  return notices;
}

void Util::SetNoticeCheckAll(int notice_type, int isCheck) {
  ExecSQL("UPDATE notice_info SET isCheck=? WHERE notice_type = ?", {isCheck, notice_type});
}

void Util::SetNoticeCheck(int notice_type, int checkno, int isCheck) {
  IgnoreErrors([&] {
    UpdateExisting(
        {"SELECT no FROM notice_info WHERE notice_type = ? AND checkno = ?", {notice_type, checkno}},
        {"UPDATE notice_info SET isCheck=? WHERE notice_type = ? AND checkno = ?", {isCheck, notice_type, checkno}});
  });
}

int Util::GetNoticeCheckNum() {
  // A notice whose isCheck is NULL counts as unread here, but GetNoticeNewInfo with 0 does not
  // find it.
  return LastInt(SelectFromUserDB("SELECT count(*) as cnt FROM notice_info WHERE isCheck = 0 OR isCheck IS NULL"),
                 "cnt");
}

std::vector<StringMap> Util::GetNoticeNewInfo(int isCheck, int notice_type) {
  // Both conditions have one mark, so the same two values fit either. Type 100 finds 100 to 199,
  // and a type such as 150 finds just itself.
  const std::string query =
      fmt::format("SELECT checkno,notice_type FROM notice_info WHERE isCheck = ? AND {}",
                  notice_type == kServerNoticeTypes ? "notice_type >= ? AND notice_type < 200" : "notice_type = ?");
  return List(SelectFromUserDB(query, {isCheck, notice_type}),
              [](const DataRow& row) { return AsTypedTexts(row, {}); });
}

StringMap Util::GetNoticeData(int notice_type, int checkno) {
  return LastNotice(SelectFromUserDB(kSelectNotices + "WHERE notice_type=? AND checkno=?", {notice_type, checkno}));
}

StringMap Util::GetNoticeDataWithTitle(int notice_type, std::string_view title) {
  return LastNotice(SelectFromUserDB(kSelectNotices + "WHERE notice_type=? AND title=?", {notice_type, title}));
}

// ---- Tutorials

std::vector<std::string> Util::GetTutorialData(int tutorial_no) {
  return ListUntilError(
      SelectFromDataDB("SELECT message FROM tutorial WHERE tutorial_no = ? ORDER BY no", {tutorial_no}),
      [](const DataRow& row) { return WithLineBreaks(row.Text("message")); });
}

bool Util::CheckTutorial(int tutorial_no) {
  return AnyFlag(SelectFromUserDB("SELECT isCheck FROM tutorial_data WHERE tutorial_no = ?", {tutorial_no}), "isCheck");
}

// A tutorial that is set to false gets a row too. GetTutorialDataList then lists it, although
// CheckTutorial still answers false.
void Util::SetTutorial(int tutorial_no, bool isEnd) {
  IgnoreErrors([&] {
    Upsert({"SELECT no FROM tutorial_data WHERE tutorial_no = ?", {tutorial_no}},
           {"UPDATE tutorial_data SET isCheck=? WHERE tutorial_no = ?", {isEnd, tutorial_no}},
           {"INSERT INTO tutorial_data (tutorial_no,isCheck) VALUES(?,?)", {tutorial_no, isEnd}});
  });
}

std::vector<int> Util::GetTutorialDataList() {
  return ListUntilError(SelectFromUserDB("SELECT tutorial_no FROM tutorial_data ORDER BY no"),
                        [](const DataRow& row) { return row.Int("tutorial_no"); });
}

void Util::DeleteTutorial(int tutorial_no) {
  ExecSQL("DELETE FROM tutorial_data WHERE tutorial_no = ?", {tutorial_no});
}

// ---- News

std::vector<NewsData> Util::GetNewsDataList(int mode, int page_no) {
  const std::string query = "SELECT * FROM news_data WHERE mode = ? ORDER BY rank_no";
  // Pages count from 1: page 3 skips 20 lines and reads 10. Page 0 gives the whole list.
  return ListUntilError(page_no == 0 ? SelectFromUserDB(query, {mode})
                                     : SelectFromUserDB(query + " LIMIT ?,?",
                                                        {mode, kNewsLinesPerPage * (page_no - 1), kNewsLinesPerPage}),
                        ToNews);
}

// Replaced whole or not at all: an insert that fails (a full disk) rolls the delete back too, so that the list is never
// left half written and the old lines stay, with the marks of the bonuses that were taken on them.
void Util::SetNewsDataList(int mode, const std::vector<NewsData>& data_array) {
  // Taken once before the loop, so that the lines of one list share a date even around midnight.
  // The day is that of UTC.
  const std::string today = Clock::UtcNow().ToString("yyyy-MM-dd");
  Transaction([&] {
    // Must come before the inserts, as it would remove the new lines as well. Lines of other modes
    // stay.
    DeleteNewsData(mode);
    for (const NewsData& line : data_array) {
      ExecSQL("INSERT INTO news_data (date,rank_no,owner_no,owner_name,num,mode,isGetBonus) VALUES(?,?,?,?,?,?,0)",
              {today, line.rankNo, line.ownerNo, line.ownerName, line.num, mode});
    }
  });
}

void Util::DeleteNewsData(int mode) { ExecSQL("DELETE FROM news_data WHERE mode = ?", {mode}); }

// Looks at the owner's lines in all modes, so one bonus taken in any list makes it true.
bool Util::IsGetNewsBonus(int owner_no) {
  return AnyFlag(SelectFromUserDB("SELECT isGetBonus FROM news_data WHERE owner_no = ?", {owner_no}), "isGetBonus");
}

void Util::SetAllNewsBonus(int owner_no) {
  ExecSQL("UPDATE news_data SET isGetBonus = 1 WHERE owner_no = ?", {owner_no});
}

// Both numbers have to fit, so a record that belongs to another owner is left unchanged.
void Util::SetGetNewsBonus(int owner_no, int record_no, bool isGetBonus) {
  ExecSQL("UPDATE news_data SET isGetBonus=? WHERE no=? AND owner_no=?", {isGetBonus, record_no, owner_no});
}

}  // namespace marl
