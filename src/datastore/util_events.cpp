#include "datastore/row_readers.h"
#include "datastore/util.h"
#include "engine/base/log.h"

namespace marl {
namespace {

using namespace datastore;

constexpr char kFindQuest[] = "SELECT * FROM bonus_quest_info WHERE quest_no = ?";
constexpr char kFindQuestCount[] = "SELECT count FROM bonus_quest_count_info WHERE quest_no = ? AND quest_count_no = ?";
constexpr char kFindMessage[] = "SELECT view_count FROM popup_message_info WHERE message_no = ?";
constexpr char kFindEntry[] = "SELECT * FROM event_data WHERE event_no=?";
constexpr char kFindStamp[] = "SELECT * FROM event_stamp_rally_data WHERE event_no=? AND pig_kind=?";

// The slash of a closing markup tag is no line break.
std::string QuestTitle(std::string_view stored) {
  std::string title(stored);
  for (size_t i = 0; i < title.size(); ++i) {
    if (title[i] == '/' && (i == 0 || title[i - 1] != '<')) title[i] = '\n';
  }
  return title;
}

BonusQuestAbout ToQuest(const DataRow& row) {
  return {.no = row.Int("no"),
          .title = QuestTitle(row.Text("title")),
          .sub_title = row.Text("sub_title"),
          .start_date = row.Text("start_date"),
          .end_date = row.Text("end_date")};
}

BonusQuestAbout ToQuestWithConditions(const DataRow& row) {
  BonusQuestAbout quest = ToQuest(row);
  quest.condition_quest_no = row.Int("condition_quest_no");
  quest.low_owner_rank = row.Int("low_owner_rank");
  quest.max_owner_rank = row.Int("max_owner_rank");
  return quest;
}

BonusQuestInfo ToQuestInfo(const DataRow& row) {
  return {.no = row.Int("no"),
          .quest_no = row.Int("quest_no"),
          .status = BonusQuestStatus(row.Int("status")),
          .is_new = !row.Flag("is_not_new")};
}

EventAbout ToEvent(const DataRow& row) {
  return {.event_no = row.Int("no"),
          .type = row.Int("type"),
          .info = WithLineBreaks(row.Text("detail")),
          .start_date_utc = DateCell(row, "start_date_utc"),
          .end_date_utc = DateCell(row, "end_date_utc"),
          .banner_image_filename = row.Text("image_filename"),
          .target_text = row.Text("target_text")};
}

EventPrizeAbout ToEventPrize(const DataRow& row) {
  return {row.Int("event_no"), row.Int("item_no"), row.Int("item_num"), row.Int("need_count")};
}

bool IsTakingPart(Util& util, int event_no) {
  const DataRows entries = util.SelectFromUserDB(kFindEntry, {event_no});
  return AnyFlag(entries, "is_entry") && !AnyFlag(entries, "is_end");
}

}  // namespace

// ---- Bonus quests

BonusQuestAbout Util::GetBonusQuestAbout(int quest_no) {
  return Last(SelectFromDataDB("SELECT * FROM bonus_quest_about WHERE no = ? AND is_view=1", {quest_no}), ToQuest)
      .value_or(BonusQuestAbout());
}

std::vector<BonusQuestAbout> Util::GetAllBonusQuestAbout(int start_quest_no, int end_quest_no) {
  std::string query = "SELECT * FROM bonus_quest_about WHERE is_view=1";
  SqlValues bounds;
  if (start_quest_no != 0) {
    query += " AND no >= ?";
    bounds.emplace_back(start_quest_no);
  }
  if (end_quest_no != 0) {
    query += " AND no <= ?";
    bounds.emplace_back(end_quest_no);
  }
  return List(SelectFromDataDB(query + " ORDER BY no DESC", bounds), ToQuestWithConditions);
}

std::vector<BonusQuestPrizeAbout> Util::GetBonusQuestPrizeAbout(int quest_no) {
  return List(SelectFromDataDB("SELECT no,type,kind,num FROM bonus_quest_prize_about WHERE quest_no = ? ORDER BY no",
                               {quest_no}),
              [](const DataRow& row) {
                return BonusQuestPrizeAbout{
                    .no = row.Int("no"), .type = row.Int("type"), .kind = row.Int("kind"), .num = row.Int("num")};
              });
}

std::vector<BonusQuestCountAbout> Util::GetBonusQuestCountAbout(int quest_no) {
  return List(SelectFromDataDB("SELECT * FROM bonus_quest_count_about WHERE quest_no = ?", {quest_no}),
              [](const DataRow& row) {
                return BonusQuestCountAbout{.no = row.Int("no"),
                                            .type = BonusQuestType(row.Int("type")),
                                            .kind = row.Int("kind"),
                                            .count = row.Int("quest_count")};
              });
}

BonusQuestInfo Util::GetBonusQuestInfo(int quest_no) {
  return Last(SelectFromUserDB(kFindQuest, {quest_no}), ToQuestInfo).value_or(BonusQuestInfo());
}

std::map<int, BonusQuestInfo> Util::GetAllBonusQuestInfo(BonusQuestStatus check_status) {
  const std::string query = "SELECT * FROM bonus_quest_info";
  const DataRows rows = check_status == BonusQuestStatus::All
                            ? SelectFromUserDB(query)
                            : SelectFromUserDB(query + " WHERE status = ?", {check_status});
  std::map<int, BonusQuestInfo> quests;
  for (const BonusQuestInfo& info : List(rows, ToQuestInfo)) {
    if (!quests.emplace(info.quest_no, info).second) return {};
  }
  return quests;
}

void Util::SetBonusQuestInfo(const BonusQuestInfo& info) {
  const SqlValues values = {info.status, !info.is_new, info.quest_no};
  Upsert({kFindQuest, {info.quest_no}}, {"UPDATE bonus_quest_info SET status=?, is_not_new=? WHERE quest_no=?", values},
         {"INSERT INTO bonus_quest_info (status,is_not_new,quest_no) VALUES(?,?,?)", values});
}

void Util::SetBonusQuestInfoNew(int quest_no, bool is_new) {
  Upsert({kFindQuest, {quest_no}}, {"UPDATE bonus_quest_info SET is_not_new=? WHERE quest_no=?", {!is_new, quest_no}},
         {"INSERT INTO bonus_quest_info (quest_no,is_not_new) VALUES(?,?)", {quest_no, !is_new}});
}

int Util::GetCurrentBonusQuestCount(int quest_no, int quest_count_no) {
  return LastInt(SelectFromUserDB(kFindQuestCount, {quest_no, quest_count_no}), "count");
}

void Util::SetCurrentBonusCount(int quest_no, int quest_count_no, int count) {
  const SqlValues values = {count, quest_no, quest_count_no};
  Upsert({kFindQuestCount, {quest_no, quest_count_no}},
         {"UPDATE bonus_quest_count_info SET count = ? WHERE quest_no = ? AND quest_count_no = ?", values},
         {"INSERT INTO bonus_quest_count_info (count,quest_no,quest_count_no) VALUES(?,?,?)", values});
}

bool Util::IsGetNewBonus() {
  return !SelectFromUserDB("SELECT no FROM bonus_quest_info WHERE status = ? OR status = ?",
                           {BonusQuestStatus::COMPLETE, BonusQuestStatus::CHECK})
              .empty();
}

// ---- Popup messages

int Util::GetPopupMessageCount(int message_no) {
  return LastInt(SelectFromUserDB(kFindMessage, {message_no}), "view_count");
}

void Util::SetPopupMessageCount(int message_no, int view_count) {
  IgnoreErrors([&] {
    Upsert({kFindMessage, {message_no}},
           {"UPDATE popup_message_info SET view_count=? WHERE message_no=?", {view_count, message_no}},
           {"INSERT INTO popup_message_info(message_no, view_count) VALUES(?,?)", {message_no, view_count}});
  });
}

// ---- Events

std::optional<EventAbout> Util::GetEventAbout(int event_no) {
  return Last(SelectFromDataDB("SELECT * FROM event_about WHERE no=? AND is_view=1", {event_no}), ToEvent);
}

std::optional<EventAbout> Util::GetCurrentEventAbout(std::string_view target_date_utc) {
  return Last(SelectFromDataDB("SELECT * FROM event_about WHERE start_date_utc < ? AND is_view=1", {target_date_utc}),
              ToEvent);
}

std::vector<EventPrizeAbout> Util::GetEventPrizeAbout(int event_no) {
  return List(SelectFromDataDB("SELECT * FROM event_prize_about WHERE event_no=? ORDER BY need_count DESC", {event_no}),
              ToEventPrize);
}

std::vector<EventPrizeAbout> Util::GetEventSpPrizeAbout(int event_no) {
  return List(
      SelectFromDataDB("SELECT * FROM event_sp_prize_about WHERE event_no=? ORDER BY need_count DESC", {event_no}),
      ToEventPrize);
}

std::vector<int> Util::GetEventStampRallyPigNo(int event_no) {
  return IntColumn(
      SelectFromDataDB("SELECT * FROM event_stamp_rally_pig_about WHERE event_no=? ORDER BY no", {event_no}), "pigNo");
}

bool Util::IsEventEntry(int event_no) { return AnyFlag(SelectFromUserDB(kFindEntry, {event_no}), "is_entry"); }

bool Util::IsEventEnd(int event_no) { return AnyFlag(SelectFromUserDB(kFindEntry, {event_no}), "is_end"); }

void Util::SetEventEntry(int event_no) {
  const std::string now = UtcNowText();
  if (!GetCurrentEventAbout(now)) return;
  IgnoreErrors([&] {
    InsertUnless({"SELECT no FROM event_data WHERE event_no=? AND (is_entry = 1 OR is_end = 1)", {event_no}},
                 {"INSERT INTO event_data (date,event_no,score,is_entry,is_end) VALUES(?,?,0,1,0)", {now, event_no}});
  });
}

void Util::SetEventEnd(int event_no) {
  if (IsTakingPart(*this, event_no)) ExecQuietly("UPDATE event_data SET is_end = 1 WHERE event_no=?", {event_no});
}

int Util::GetEventScore(int event_no) { return LastInt(SelectFromUserDB(kFindEntry, {event_no}), "score"); }

void Util::SetEventScore(int event_no, int score) {
  if (IsTakingPart(*this, event_no)) ExecQuietly("UPDATE event_data SET score=? WHERE event_no=?", {score, event_no});
}

std::vector<int> Util::GetEventStampRallyShipmentPigNo(int event_no) {
  return IntColumn(SelectFromUserDB("SELECT * FROM event_stamp_rally_data WHERE event_no=? ORDER BY no", {event_no}),
                   "pig_kind");
}

bool Util::IsEventStampRallyShipment(int event_no, int pigKind) {
  return !SelectFromUserDB(kFindStamp, {event_no, pigKind}).empty();
}

void Util::SetEventStampRallyShipmentPigNo(int event_no, int pigKind) {
  IgnoreErrors([&] {
    InsertUnless(
        {kFindStamp, {event_no, pigKind}},
        {"INSERT INTO event_stamp_rally_data (event_no,pig_kind,is_stamped) VALUES(?,?,0)", {event_no, pigKind}});
  });
}

bool Util::IsStampedStampRallyPig(int event_no, int pigKind) {
  return AnyFlag(SelectFromUserDB(kFindStamp, {event_no, pigKind}), "is_stamped");
}

void Util::SetStampedStampRallyPig(int event_no, int pigKind) {
  if (IsStampedStampRallyPig(event_no, pigKind)) return;
  ExecQuietly("UPDATE event_stamp_rally_data SET is_stamped=1 WHERE event_no=? AND pig_kind=?", {event_no, pigKind});
}

bool Util::IsEndEvent(std::string_view event_key) {
  return AnyFlag(SelectFromUserDB("SELECT is_end FROM event_log WHERE key = ?", {event_key}), "is_end");
}

void Util::SetEventLog(std::string_view event_key) {
  IgnoreErrors([&] {
    InsertUnless({"SELECT no FROM event_log WHERE key = ?", {event_key}},
                 {"INSERT INTO event_log (key,is_end) VALUES(?,1)", {event_key}});
  });
}

// ---- The sibling game's reward event

void Util::RegPyraRewardEventAbout(const StringMap& inputdata) {
  SqlValues values = ValuesOf(inputdata, {"aid", "eno", "start_date", "end_date"});
  values.emplace_back(UtcNowText());
  ExecSQL("INSERT INTO pyra_reward_event_about (aid, eno, start_date, end_date, date) VALUES(?,?,?,?,?)", values);
}

StringMap Util::GetPyRaRewardEventAbout() {
  const std::string now = UtcNowText();
  const DataRows rows = SelectFromUserDB(
      "SELECT aid,eno,start_date,end_date FROM pyra_reward_event_about WHERE start_date <= ? AND end_date >= ?",
      {now, now});
  return Last(rows, AsTexts).value_or(StringMap());
}

}  // namespace marl
